#pragma once

#include "Seat.h"

#include <cstdint>
#include <random>

namespace vakora {

// The easy computer player ("Makkelijk"). It buys every street its money
// covers, blind to the rents it will meet later, and then builds too
// cautiously: a house only out of money above a cushion and the worst rent
// of the next few squares, and now and then not at all on a whim, so money
// that would have made the others pay lies unused. It misjudges risk: it
// looks no further than six squares, borrows only once it is nearly broke
// and pays to leave jail whenever it can, however dangerous the board.
class EasySeat final : public Seat {
public:
    // The seed drives the whims: a seed and a game give the same answers.
    explicit EasySeat(unsigned seed) : generator_(seed) {}

    bool BuyStreet(const GameState& state, const StreetOffer& offer) override;
    OwnStreetChoice OwnStreet(const GameState& state, const OwnStreetQuestion& question) override;
    bool RepayMortgage(const GameState& state, const RepayQuestion& question) override;
    bool LeaveJail(const GameState& state, const JailQuestion& question) override;

    // The highest rent of another player's square 2..ShortSight squares
    // beyond square: all the danger it sees.
    static std::int32_t RentInSight(const GameState& state, int player, int square);

private:
    std::mt19937 generator_;
};

} // namespace vakora
