#pragma once

#include "PersonSeat.h"
#include "Protocol.h"
#include "Seat.h"
#include "View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace vakora::net {

// The players at other computers, as the host reaches them.
class RemotePlayers {
public:
    virtual ~RemotePlayers() = default;
    // Puts the question to the seat's player and waits for the answer up to
    // the deadline. Nothing when the player did not answer in time, is gone,
    // or gave an answer the question does not allow.
    virtual std::optional<ModalResult> Ask(const net::Ask& ask) = 0;
    // The seat's player is connected.
    virtual bool Present(int seat) const = 0;
};

// A seat whose player sits at another computer. Each question is filled on
// the host's board as for a person there and put to the player; the board
// then shows their answer as decided. When no answer comes, the fallback
// takes the seat over, its decisions shown as a computer's, so the game
// goes on without that player until the seat is given back.
class RemoteSeat final : public Seat {
public:
    using IdSource = std::function<std::uint64_t()>;
    using StepSource = std::function<std::int64_t()>;

    // ids gives the random ids of the asks; step the number of the last step
    // the room has seen.
    RemoteSeat(View& view, RemotePlayers& players, int seat, Seat& fallback, IdSource ids, StepSource step);
    ~RemoteSeat() override;

    bool BuyStreet(const GameState& state, const StreetOffer& offer) override;
    OwnStreetChoice OwnStreet(const GameState& state, const OwnStreetQuestion& question) override;
    bool RepayMortgage(const GameState& state, const RepayQuestion& question) override;
    bool LeaveJail(const GameState& state, const JailQuestion& question) override;

    bool TakenOver() const { return takenOver_; }
    // The player has come back: they decide again from the seat's next
    // question on, if they are still there when it comes.
    void GiveBack() { giveBack_ = true; }
    // The player let a turn pass: the fallback decides from now on.
    void TakeOver() { SetTakenOver(true); }
    // Whether the player decides the seat's next move, a given-back seat
    // returning to them here if they are there.
    bool PlayedRemotely();

    // Called each time the seat passes between its player and the fallback,
    // whichever decision it happens at: a question as well as a turn.
    std::function<void(bool takenOver)> handedOver;

private:
    void SetTakenOver(bool takenOver);
    class AskingView;
    template <typename ByPlayer, typename ByFallback>
    auto Decide(const net::Ask& ask, ByPlayer&& byPlayer, ByFallback&& byFallback);

    RemotePlayers& players_;
    int seat_;
    std::unique_ptr<AskingView> asking_;
    // The person's seat keeps the dialogs' texts and buttons the same for
    // a player here and one far away.
    PersonSeat player_;
    ShownSeat fallback_;
    bool takenOver_ = false;
    bool giveBack_ = false;
};

} // namespace vakora::net
