#pragma once

#include "Seat.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace vakora {

enum class QuestionKind; // Futures.h
class FutureTable;
class ComputerSeat;

// The strong computer player ("Sterk"). For each answer the rules accept it
// plays many futures of the game on copies of the state, with the real rules,
// fresh dice and fast rules of thumb for every seat, and judges where each
// future ends: won, out, or its share of what the players own. It gives the
// rules of thumb's own answer unless another did clearly better over the same
// dice. A question with one answer it may give costs nothing. The same seed
// and the same game give the same decisions.
//
// It watches the others: one who has never let a street go that they could
// pay for is played in the futures as buying and building whatever the money
// allows, anyone else by the computer player's rules of thumb. It plays the
// choosy weights itself, or among three or more others of whom any lets
// streets go the grabbing ones (ComputerTuning).
class LookaheadSeat final : public Seat {
public:
    // The most futures per answer at the default budget, and the turns each
    // plays before the position is judged.
    static constexpr int DefaultFutures = 400;
    static constexpr int DefaultHorizon = 150;
    // How many standard errors of its mean gain an answer needs over the
    // rules of thumb's: the futures only guess how the others play, and a
    // close call is mostly luck, so it stays with the rules of thumb.
    static constexpr double ClearGain = 2.0;
    // The futures come in batches, and stop early once every other answer's
    // mean gain lies this many standard errors from 0, either way: a clear
    // call needs no more luck tried.
    static constexpr int FirstFutures = 100;
    static constexpr int FuturesBatch = 50;
    static constexpr double SettledAt = 3.0;

    // Runs one decision's thinking: must call work exactly once, on any
    // thread, and return once it has returned. The work touches nothing but
    // its own copy of the game, made before the thinker is called. A stop
    // asked through the token ends it soon, with the rules of thumb's answer:
    // for a game that is going, whose decision nobody waits for any more.
    using Work = std::function<void(std::stop_token stop)>;
    using Thinker = std::function<void(const Work& work)>;

    explicit LookaheadSeat(unsigned seed, int futures = DefaultFutures, int horizon = DefaultHorizon);
    ~LookaheadSeat() override;

    // Without a thinker the work runs on the caller's thread.
    void SetThinker(Thinker thinker) { thinker_ = std::move(thinker); }

    bool BuyStreet(const GameState& state, const StreetOffer& offer) override;
    OwnStreetChoice OwnStreet(const GameState& state, const OwnStreetQuestion& question) override;
    bool RepayMortgage(const GameState& state, const RepayQuestion& question) override;
    bool LeaveJail(const GameState& state, const JailQuestion& question) override;

private:
    // usual, or the answer whose futures did clearly better.
    template <typename Answer>
    Answer Choose(const GameState& state, QuestionKind kind, int player, std::vector<Answer> answers, Answer usual);

    // Reads the others' squares since the last question: who stands on a
    // street still for sale that they could have paid for. Then settles the
    // weights it plays this question by.
    void Watch(const GameState& state, int player);
    // The rules of thumb of the weights Watch settled on.
    ComputerSeat& Usual() const;

    std::uint64_t seed_;
    std::array<int, MaxPlayers + 1> lastSquare_{};
    std::array<bool, MaxPlayers + 1> letGo_{};
    int owned_ = 0;
    bool grabbingNow_ = false;
    std::uint64_t decisions_ = 0;
    int futures_;
    int horizon_;
    Thinker thinker_;
    std::unique_ptr<FutureTable> table_;
    std::unique_ptr<ComputerSeat> choosy_;
    std::unique_ptr<ComputerSeat> grabbing_;
};

} // namespace vakora
