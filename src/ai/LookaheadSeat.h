#pragma once

#include "Seat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vakora {

enum class QuestionKind; // Futures.h
class FutureTable;

// The strong computer player ("Sterk"). For each answer the rules accept it
// plays many futures of the game on copies of the state, with the real rules,
// fresh dice and the computer player's rules of thumb for every seat, and
// judges where each future ends: won, out, or its share of what the players
// own. It gives the rules of thumb's own answer unless another did clearly
// better over the same dice. A question with one answer it may give costs
// nothing. The same seed and the same game give the same decisions.
class LookaheadSeat final : public Seat {
public:
    // Futures per answer at the default budget, and the turns each plays
    // before the position is judged.
    static constexpr int DefaultFutures = 100;
    static constexpr int DefaultHorizon = 150;
    // How many standard errors of its mean gain an answer needs over the
    // rules of thumb's: against players who risk more than it does, the
    // futures misjudge a close call more often than the rules of thumb.
    static constexpr double ClearGain = 1.0;

    // Runs one decision's thinking: must call work exactly once, on any
    // thread, and return once it has returned. The work touches nothing but
    // its own copy of the game, made before the thinker is called.
    using Thinker = std::function<void(const std::function<void()>& work)>;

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

    std::uint64_t seed_;
    std::uint64_t decisions_ = 0;
    int futures_;
    int horizon_;
    Thinker thinker_;
    std::unique_ptr<FutureTable> table_;
    std::unique_ptr<Seat> usual_;
};

} // namespace vakora
