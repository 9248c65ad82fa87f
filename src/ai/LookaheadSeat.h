#pragma once

#include "Seat.h"

#include <cstdint>
#include <functional>

namespace vakora {

// The strong computer player ("Sterk"). For each answer the rules accept it
// plays many futures of the game on copies of the state, with the real rules,
// fresh dice and a fast policy for every seat, and takes the answer whose
// futures went best. A question with one answer it may give costs nothing.
// The same seed and the same game give the same decisions.
class LookaheadSeat final : public Seat {
public:
    // Futures per answer at the default budget.
    static constexpr int DefaultFutures = 200;

    // Runs one decision's thinking: must call work exactly once, on any
    // thread, and return once it has returned. The work touches nothing but
    // its own copy of the game, made before the thinker is called.
    using Thinker = std::function<void(const std::function<void()>& work)>;

    explicit LookaheadSeat(unsigned seed, int futures = DefaultFutures);
    ~LookaheadSeat() override;

    // Without a thinker the work runs on the caller's thread.
    void SetThinker(Thinker thinker) { thinker_ = std::move(thinker); }

    bool BuyStreet(const GameState& state, const StreetOffer& offer) override;
    OwnStreetChoice OwnStreet(const GameState& state, const OwnStreetQuestion& question) override;
    bool RepayMortgage(const GameState& state, const RepayQuestion& question) override;
    bool LeaveJail(const GameState& state, const JailQuestion& question) override;

private:
    void Think(const std::function<void()>& work);

    std::uint64_t seed_;
    std::uint64_t decisions_ = 0;
    int futures_;
    Thinker thinker_;
};

} // namespace vakora
