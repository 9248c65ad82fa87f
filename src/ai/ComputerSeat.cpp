#include "ComputerSeat.h"

#include <algorithm>

namespace vakora {

namespace {

constexpr int LowestThrow = 2;
constexpr int HighestThrow = 10;

int OwnerOf(const GameState& state, int square)
{
    const int owner = state.Ownership[square].Owner;
    return owner > MaxPlayers ? owner - MaxPlayers : owner;
}

int SquareAhead(int square, int steps)
{
    return (square - 1 + steps) % SquareCount + 1;
}

int UnownedStreets(const GameState& state)
{
    int count = 0;
    for (int square = 1; square <= SquareCount; ++square) {
        if (state.StreetInfo[square].Price > 0 && state.Ownership[square].Owner <= 0)
            ++count;
    }
    return count;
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

std::int32_t ComputerSeat::Reserve(const GameState& state, int player, int square)
{
    std::int32_t worst = 0;
    for (int throwSum = LowestThrow; throwSum <= HighestThrow; ++throwSum)
        worst = std::max(worst, RentOnLanding(state, player, SquareAhead(square, throwSum), throwSum));
    return worst;
}

bool ComputerSeat::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    return offer.money - offer.price >= Reserve(state, offer.player, offer.square);
}

OwnStreetChoice ComputerSeat::OwnStreet(const GameState& state, const OwnStreetQuestion& question)
{
    const std::int32_t reserve = Reserve(state, question.player, question.square);
    if (question.money < reserve)
        return OwnStreetChoice::Mortgage;
    if (question.mayBuild && question.money - question.housePrice >= reserve)
        return OwnStreetChoice::Build;
    return OwnStreetChoice::Nothing;
}

bool ComputerSeat::RepayMortgage(const GameState& state, const RepayQuestion& question)
{
    return question.mayRepay &&
           question.money - question.amount >= Reserve(state, question.player, question.square);
}

bool ComputerSeat::LeaveJail(const GameState& state, const JailQuestion& question)
{
    return UnownedStreets(state) > 0 &&
           question.money - question.fee >= Reserve(state, question.player, JailSquare);
}

} // namespace vakora
