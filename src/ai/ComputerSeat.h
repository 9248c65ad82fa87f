#pragma once

#include "Seat.h"

#include <cstdint>
#include <random>

namespace vakora {

// How freely the computer player buys and builds. The usual weights are the
// computer player's own. The choosy ones also leave the dearest streets:
// their houses cost 4000 and more, and a game rarely lasts long enough for
// them to pay. Among three or more others who let streets go, the cheap
// streets are there for the taking and every street has more players to pay
// it: the grabbing weights buy all but the dearest, out of less reserve.
struct ComputerTuning {
    double streetReserves = 4;                  // reserves left after buying a street
    std::int32_t tooCheapToMatter = 3000;       // streets at or below this price are left
    std::int32_t tooDearToMatter = INT32_MAX;   // and at or above this one
    std::int32_t margin = 2000;                 // kept on top of the rents ahead
    std::int32_t buildMargin = 2000;            // left after a house, on top of the likely rent
};
inline constexpr ComputerTuning ChoosyTuning{4, 3000, 6500, 2000, 2000};
inline constexpr ComputerTuning GrabbingTuning{2.5, 0, 6500, 1500, 0};

// The computer player. A player who cannot pay a rent is out at once, and
// money can only be raised by a mortgage on the street one stands on, so it
// keeps a reserve against the rents ahead and spends only what lies above
// it: on houses against the likely rents of the next throw, on stations
// against the worst of three throws, and on new streets only out of plenty,
// the more so the fewer are left for sale. The cheapest squares, the first
// streets and the utilities, it leaves to others: their rents stay too small
// to be worth the money. It mortgages the street it stands on when its money
// is below the next throw's reserve, and pays to leave jail only while
// nobody's street charges rent: a jailed player meets no rent at all.
class ComputerSeat final : public Seat {
public:
    // The seed is kept for choices between equals; the rules of thumb
    // above draw nothing yet, so every answer follows from the state.
    explicit ComputerSeat(unsigned seed, const ComputerTuning& tuning = {}) : tuning_(tuning), generator_(seed) {}

    bool BuyStreet(const GameState& state, const StreetOffer& offer) override;
    OwnStreetChoice OwnStreet(const GameState& state, const OwnStreetQuestion& question) override;
    bool RepayMortgage(const GameState& state, const RepayQuestion& question) override;
    bool LeaveJail(const GameState& state, const JailQuestion& question) override;

    // The highest rent of another player's square 2..reach squares beyond square.
    static std::int32_t RentsAhead(const GameState& state, int player, int square, int reach);
    // The money the player wants to keep in hand when standing on square:
    // that rent and a margin.
    static std::int32_t Reserve(const GameState& state, int player, int square, int reach,
                                std::int32_t margin = ComputerTuning{}.margin);
    // The highest rent of the next throw once the worst squares, whose
    // chances together are at most 30 %, are left to chance.
    static std::int32_t LikelyRent(const GameState& state, int player, int square);
    // How many long-reach reserves must be left after buying square.
    double ReservesToBuy(const GameState& state, int square) const;

private:
    ComputerTuning tuning_;
    std::mt19937 generator_;
};

// The rent player would owe on landing on square with a throw of throwSum, as
// the board stands; 0 on their own or an unowned square.
std::int32_t RentOnLanding(const GameState& state, int player, int square, int throwSum);

// A square the bank still sells: nobody owns it and it has a price.
inline bool ForSale(const GameState& state, int square)
{
    return state.StreetInfo[square].Price > 0 && state.Ownership[square].Owner <= 0;
}

} // namespace vakora
