#include "ComputerSeat.h"

#include <algorithm>

namespace vakora {

namespace {

constexpr int LowestThrow = 2;
constexpr int HighestThrow = 10;
// Money spent on a street is gone for several turns: three throws ahead.
constexpr int LongReach = 3 * HighestThrow;
// Houses are what make the others pay; for a house the next throw will do.
constexpr int ShortReach = HighestThrow;
// On top of the rents: a tax square or an utility's throw must not end a game.
constexpr std::int32_t Margin = 2000;
// A street is bought only out of money well above the reserve: houses on the
// streets one has earn far more than one more street. Stations and utilities
// take no houses, so there is nothing to save for; one reserve will do.
constexpr std::int64_t StreetReserves = 4;
constexpr std::int64_t StationReserves = 1;

int OwnerOf(const GameState& state, int square)
{
    const int owner = state.Ownership[square].Owner;
    return owner > MaxPlayers ? owner - MaxPlayers : owner;
}

int SquareAhead(int square, int steps)
{
    return (square - 1 + steps) % SquareCount + 1;
}

} // namespace

std::int32_t RentOnLanding(const GameState& state, int player, int square, int throwSum)
{
    const int owner = OwnerOf(state, square);
    if (owner <= 0 || owner == player || state.StreetInfo[square].Price <= 0)
        return 0;
    if (IsUtility(square)) {
        const int other = square == FirstUtilitySquare ? SecondUtilitySquare : FirstUtilitySquare;
        return throwSum * (state.Ownership[other].Owner == owner ? UtilityRentBoth : UtilityRentOne);
    }
    std::int32_t rent = state.RentTable[square][std::clamp(state.Ownership[square].Houses, 0, HotelHouses)];
    if (IsStation(square)) {
        for (const int station : StationSquares) {
            if (state.Ownership[station].Owner == owner)
                rent = AddMoney(rent, StationRentStep);
        }
    }
    return rent;
}

std::int32_t ComputerSeat::RentsAhead(const GameState& state, int player, int square, int reach)
{
    std::int32_t worst = 0;
    for (int steps = LowestThrow; steps <= reach; ++steps) {
        // Beyond one throw the utilities' rent is taken at the highest throw.
        worst = std::max(worst, RentOnLanding(state, player, SquareAhead(square, steps), std::min(steps, HighestThrow)));
    }
    return worst;
}

std::int32_t ComputerSeat::Reserve(const GameState& state, int player, int square, int reach)
{
    return AddMoney(RentsAhead(state, player, square, reach), Margin);
}

bool ComputerSeat::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    const std::int64_t reserves = IsStation(offer.square) || IsUtility(offer.square) ? StationReserves : StreetReserves;
    return std::int64_t{offer.money} - offer.price >= reserves * Reserve(state, offer.player, offer.square, LongReach);
}

OwnStreetChoice ComputerSeat::OwnStreet(const GameState& state, const OwnStreetQuestion& question)
{
    const std::int32_t reserve = Reserve(state, question.player, question.square, ShortReach);
    // The street still costs the others the same rent, paid to the bank: a
    // mortgage only gives up income, and staying in the game is worth more.
    if (question.money < reserve)
        return OwnStreetChoice::Mortgage;
    if (question.mayBuild && std::int64_t{question.money} - question.housePrice >= reserve)
        return OwnStreetChoice::Build;
    return OwnStreetChoice::Nothing;
}

bool ComputerSeat::RepayMortgage(const GameState& state, const RepayQuestion& question)
{
    return question.mayRepay &&
           std::int64_t{question.money} - question.amount >=
                                   Reserve(state, question.player, question.square, LongReach);
}

bool ComputerSeat::LeaveJail(const GameState& state, const JailQuestion& question)
{
    // In jail no rent can be met: out only while no square of another player
    // charges anything, and streets are still for sale.
    bool forSale = false;
    for (int square = 1; square <= SquareCount; ++square) {
        if (RentOnLanding(state, question.player, square, HighestThrow) > 0)
            return false;
        if (state.StreetInfo[square].Price > 0 && state.Ownership[square].Owner <= 0)
            forSale = true;
    }
    return forSale && question.money >= question.fee;
}

} // namespace vakora
