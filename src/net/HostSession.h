#pragma once

#include "Protocol.h"
#include "RemoteSeat.h"
#include "XmppLink.h"

#include "LinkEvents.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace vakora::net {

using namespace std::chrono_literals;

// The room every copy of a game meets in, and the host's name there.
constexpr std::string_view HostNick = "host";
// A player's name as the host takes it, in characters; longer ones are cut.
constexpr std::size_t MaxPlayerName = 32;
// A hello's window name, as kept and echoed in welcomes.
constexpr std::size_t MaxWindowName = 32;
// A seat gets the whole game again at most this often.
constexpr auto ResyncInterval = std::chrono::seconds(3);

struct HostOptions {
    LinkOptions link;
    // The room service; empty: "conference." and the address's domain.
    std::string service;
    int players = 4;
    std::array<bool, MaxPlayers> remote{}; // [seat - 1]: played from another computer
    std::chrono::milliseconds answerDeadline = 60s;
    std::chrono::milliseconds turnDeadline = 90s;
    // "Gasten via de browser toestaan": addresses at the guest domain may
    // take seats, and the invitation carries the WebSocket for a web page.
    // Empty guestDomain: "guest." and the address's domain.
    bool guests = false;
    std::string webSocket{};
    std::string guestDomain{};
};

// The host's side of a game played across computers: it opens a room,
// hands the remote seats to the players who come with the invitation, sends
// every step of the board to the room, and puts questions and turns to the
// players. It accepts an answer or a press only from the address bound to
// the seat, quoting the open question's id or the turn's step; anything
// else is dropped with a line on stderr.
//
// Nothing here waits unless asked to: Pump takes what the link has queued.
// Ask and AwaitPress wait through the waiter, which a window makes turn its
// own event loop.
class HostSession final : public RemotePlayers {
public:
    using Clock = std::chrono::steady_clock;
    // The saved-game text of the game as it stands.
    using GameText = std::function<std::string()>;
    // Returns once the link has an event or the time has passed.
    using Waiter = std::function<void(std::chrono::milliseconds)>;

    // Starts connecting at once.
    HostSession(HostOptions options, GameText gameText, Waiter waiter = {});
    ~HostSession() override;
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // The line to send the friends; ready from the start.
    const Invitation& Invite() const { return invitation_; }

    // The room is open for joiners.
    bool Open() const { return open_; }
    // The link failed or went down: the text says why, in Dutch.
    bool Failed() const { return failed_; }
    LinkError Error() const { return error_; }
    const std::string& ErrorText() const { return errorText_; }

    void Pump();
    // Waits for the link up to timeout, then pumps.
    void WaitAndPump(std::chrono::milliseconds timeout);

    // --- Seats
    SeatKind Kind(int seat) const { return kinds_[Index(seat)]; }
    // The remote player's name as they gave it; empty before they came.
    const std::string& PlayerName(int seat) const { return seats_[Index(seat)].name; }
    // Every remote seat has had its player.
    bool AllSeated() const;
    bool Present(int seat) const override;
    // Here, computer, remote or taken over, as the windows show it.
    void SetKind(int seat, SeatKind kind);
    // From now on no new player gets a seat; those who had one may come back.
    void CloseLobby() { lobbyClosed_ = true; }
    // A new game took the old one's place: every player here gets it whole.
    void NewGame();
    // The seat is played from elsewhere from now on, or no longer; a seat
    // added after the lobby closed still takes a new player.
    void SetRemote(int seat, bool remote);
    bool Remote(int seat) const;

    // --- The game
    // One step of the board, numbered, to the room.
    void Publish(const FactCall& call);
    std::int64_t StepNumber() const { return step_; }
    // A random id for a question.
    std::uint64_t NewId() { return ids_(); }
    // Waits for the answer up to the answer deadline; nothing when it does
    // not come or the player left.
    std::optional<ModalResult> Ask(const net::Ask& ask) override;
    // Tells the seat's player it is their move; the press is taken once,
    // through pressed or AwaitPress.
    void Prompt(int seat, PressedButton button);
    // Prompts and waits up to the turn deadline; false when no press came
    // or the player left.
    bool AwaitPress(int seat, PressedButton button);
    // The game has started: the players welcomed before it get it whole.
    void SendGameToAll();
    // The game is over, or the host stops it.
    void End(int winner, const std::string& text);
    // Waits up to patience for the players to leave after the end, so that
    // none sees the host go before the end reaches them.
    void SeeOff(std::chrono::milliseconds patience);

    // --- For the window; each may be left empty
    std::function<void()> seatsChanged;                  // a player came or left
    std::function<void(int seat)> cameBack;              // give the seat back
    std::function<void(int seat)> left;                  // the player of a remote seat went
    std::function<void(int seat, PressedButton)> pressed; // an accepted press
    // Waiting for the seat's player until then; seat 0: no longer waiting.
    std::function<void(int seat, Clock::time_point until)> waiting;

private:
    struct RemotePlace {
        std::string address; // bare; empty until a player takes the seat
        std::string name;
        std::string window; // the copy whose hello was welcomed last
        bool present = false;
        Clock::time_point welcomed{};  // the last whole game sent
        bool resyncDue = false;        // asked again too soon: sent when the interval has passed
        std::optional<Hello> helloDue; // a hello that came too soon, taken when the interval has passed
        bool late = false;             // made remote after the lobby closed
        std::string secret;            // quoted by a hello from a new address to get the seat back
    };
    struct OpenAsk {
        std::uint64_t id = 0;
        std::int64_t step = 0;
        int seat = 0;
        std::string body; // as sent, for a player who greets again meanwhile
        std::optional<ModalResult> answer;
    };
    struct OpenTurn {
        std::int64_t step = 0;
        int seat = 0;
        PressedButton button = PressedButton::Dice;
        bool pressed = false;
    };

    static std::size_t Index(int seat) { return static_cast<std::size_t>(seat - 1); }
    void Handle(const LinkEvent& event);
    void HandleMessage(const LinkEvent& event);
    void Greet(const std::string& from, const Hello& hello);
    void Welcome(int seat);
    void ResyncSeat(int seat);
    void SendDueResyncs();
    void OccupantLeft(const LinkEvent& event);
    void Refuse(const std::string& to, RefuseReason reason);
    void TakeAnswer(const std::string& from, const Answer& answer);
    void TakePress(const std::string& from, const Press& press);
    void SendSeats(const std::string& to = {});
    int SeatOf(const std::string& address) const;
    int SeatOfSecret(const std::string& secret) const;
    // Waits until done or the deadline, or the seat's player leaves.
    bool WaitUntil(int seat, std::chrono::milliseconds deadline, const std::function<bool()>& done);

    HostOptions options_;
    GameText gameText_;
    Waiter waiter_;
    std::unique_ptr<XmppLink> link_;
    Invitation invitation_;
    std::string roomAddress_;
    std::array<RemotePlace, MaxPlayers> seats_{};
    std::array<SeatKind, MaxPlayers> kinds_{};
    bool open_ = false;
    bool failed_ = false;
    bool lobbyClosed_ = false;
    LinkError error_ = LinkError::Other;
    std::string errorText_;
    std::int64_t step_ = 0;
    std::optional<OpenAsk> ask_;
    std::optional<OpenTurn> turn_;
    std::mt19937_64 ids_;
    // Everyone in the room but us: nick -> bare address. A seat's player is
    // present while any of their occupants is, e.g. a second device.
    std::map<std::string, std::string> occupants_;
    DropLog dropped_;
    // Refusals sent to each address in the current second: a flood of
    // hellos gets a few answers, not one each.
    std::map<std::string, std::pair<Clock::time_point, int>> refusals_;
};

// A fresh room name or invitation code from the system's randomness.
std::string RandomWord(std::size_t length);

} // namespace vakora::net
