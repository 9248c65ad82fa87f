#include "ComputerSeat.h"

#include "Dice.h"
#include "RentRule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vakora {

namespace {

constexpr int LowestThrow = 2;
constexpr int HighestThrow = 2 * DieFaces;
// Money spent on a street is gone for several turns: three throws ahead.
constexpr int LongReach = 3 * HighestThrow;
// Houses are what make the others pay; for a house the next throw will do,
// and the worst squares of that throw may be left to chance as long as their
// chances together stay at this.
constexpr double ChanceRisked = 0.3;
// Kept in hand after a mortgage's question, on top of the likely rent: a tax
// square or an utility's throw must not end a game.
constexpr std::int32_t Margin = 2000;
// A street is bought only out of money well above the reserve: houses on the
// streets one has earn far more than one more street. Stations and utilities
// take no houses, so there is nothing to save for; one reserve will do. The
// counts (a street's is in ComputerTuning) hold with this many squares still
// for sale; early on streets go fast and each one not bought becomes
// another's, so fewer reserves will do, and the last few are worth little
// against the houses they would keep from us.
constexpr double StationReserves = 1;
constexpr double ForSaleAtTheseCounts = 16;

int OwnerOf(const GameState& state, int square)
{
    return OwnerSeat(state.Ownership[square].Owner);
}

int SquareAhead(int square, int steps)
{
    return (square - 1 + steps) % SquareCount + 1;
}

// The chance of a throw of sum with two dice of 1..DieFaces: the ways to
// throw it fall off by one a step from the middle sum, DieFaces + 1.
double ThrowChance(int sum)
{
    return (DieFaces - std::abs(sum - (DieFaces + 1))) / double{DieFaces * DieFaces};
}

int SquaresForSale(const GameState& state)
{
    int count = 0;
    for (int square = 1; square <= SquareCount; ++square) {
        if (ForSale(state, square))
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
    return RentFor(state, square, owner, throwSum);
}

std::int32_t ComputerSeat::RentsAhead(const GameState& state, int player, int square, int reach)
{
    std::int32_t worst = 0;
    for (int steps = LowestThrow; steps <= reach; ++steps) {
        const int ahead = SquareAhead(square, steps);
        // Most squares early on are nobody's: no need to ask the rent rule.
        if (state.Ownership[ahead].Owner <= 0)
            continue;
        // Beyond one throw the utilities' rent is taken at the highest throw.
        worst = std::max(worst, RentOnLanding(state, player, ahead, std::min(steps, HighestThrow)));
    }
    return worst;
}

std::int32_t ComputerSeat::LikelyRent(const GameState& state, int player, int square)
{
    std::array<std::pair<std::int32_t, double>, HighestThrow - LowestThrow + 1> rents{};
    for (int sum = LowestThrow; sum <= HighestThrow; ++sum)
        rents[sum - LowestThrow] = {RentOnLanding(state, player, SquareAhead(square, sum), sum), ThrowChance(sum)};
    std::sort(rents.begin(), rents.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    double risked = 0;
    for (const auto& [rent, chance] : rents) {
        risked += chance;
        if (risked > ChanceRisked)
            return rent;
    }
    return 0;
}

std::int32_t ComputerSeat::Reserve(const GameState& state, int player, int square, int reach, std::int32_t margin)
{
    return AddMoney(RentsAhead(state, player, square, reach), margin);
}

double ComputerSeat::ReservesToBuy(const GameState& state, int square) const
{
    const double reserves = IsStation(square) || IsUtility(square) ? StationReserves : tuning_.streetReserves;
    // The square offered is for sale, so the count is at least 1.
    return reserves * std::sqrt(ForSaleAtTheseCounts / std::max(SquaresForSale(state), 1));
}

bool ComputerSeat::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    // The cheapest squares, the first streets and the utilities, charge too
    // little to be worth their price and houses for the usual weights: three
    // houses on the dearest of them bring 8400, a utility at most 2400, where
    // a player with the money for a street can mostly pay that.
    if (offer.price <= tuning_.tooCheapToMatter || offer.price >= tuning_.tooDearToMatter)
        return false;
    const double reserves = ReservesToBuy(state, offer.square);
    const std::int64_t left = std::int64_t{offer.money} - offer.price;
    // A reserve is at least the margin: too little for that needs no look at the rents.
    if (left < reserves * tuning_.margin)
        return false;
    return left >= reserves * Reserve(state, offer.player, offer.square, LongReach, tuning_.margin);
}

OwnStreetChoice ComputerSeat::OwnStreet(const GameState& state, const OwnStreetQuestion& question)
{
    const std::int32_t likely = LikelyRent(state, question.player, question.square);
    // The street still costs the others the same rent, paid to the bank: a
    // mortgage only gives up income, and staying in the game is worth more.
    if (question.money < AddMoney(likely, Margin))
        return OwnStreetChoice::Mortgage;
    if (question.mayBuild &&
        std::int64_t{question.money} - question.housePrice >= AddMoney(likely, tuning_.buildMargin))
        return OwnStreetChoice::Build;
    return OwnStreetChoice::Nothing;
}

bool ComputerSeat::RepayMortgage(const GameState& state, const RepayQuestion& question)
{
    return question.mayRepay &&
           std::int64_t{question.money} - question.amount >=
                                   Reserve(state, question.player, question.square, LongReach, tuning_.margin);
}

bool ComputerSeat::LeaveJail(const GameState& state, const JailQuestion& question)
{
    // In jail no rent can be met: out only while no square of another player
    // charges anything, and streets are still for sale.
    bool forSale = false;
    for (int square = 1; square <= SquareCount; ++square) {
        if (RentOnLanding(state, question.player, square, HighestThrow) > 0)
            return false;
        if (ForSale(state, square))
            forSale = true;
    }
    return forSale && question.money >= question.fee;
}

} // namespace vakora
