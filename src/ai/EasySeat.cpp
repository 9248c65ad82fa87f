#include "EasySeat.h"

#include "ComputerSeat.h"

#include <algorithm>

namespace vakora {

namespace {

// Six squares: a short look that misses most of what one throw can reach.
constexpr int ShortSight = 6;
// A house, or a mortgage paid back, only out of money above this cushion,
// on top of the danger in sight: money that would have made the others pay
// lies unused.
constexpr std::int32_t Cushion = 5000;
// One chance to build in this many it lets go on a whim.
constexpr int WhimOneIn = 4;
// It borrows only when the money is nearly gone, mostly too late.
constexpr std::int32_t BrokeBelow = 500;

} // namespace

std::int32_t EasySeat::RentInSight(const GameState& state, int player, int square)
{
    return ComputerSeat::RentsAhead(state, player, square, ShortSight);
}

bool EasySeat::BuyStreet(const GameState&, const StreetOffer& offer)
{
    // A street looks like a safe buy: the rents it will meet later go unseen.
    return offer.money >= offer.price;
}

OwnStreetChoice EasySeat::OwnStreet(const GameState& state, const OwnStreetQuestion& question)
{
    if (question.money < BrokeBelow)
        return OwnStreetChoice::Mortgage;
    if (!question.mayBuild || std::uniform_int_distribution<int>(1, WhimOneIn)(generator_) == 1)
        return OwnStreetChoice::Nothing;
    if (std::int64_t{question.money} - question.housePrice >=
        std::int64_t{Cushion} + RentInSight(state, question.player, question.square))
        return OwnStreetChoice::Build;
    return OwnStreetChoice::Nothing;
}

bool EasySeat::RepayMortgage(const GameState&, const RepayQuestion& question)
{
    return question.mayRepay && std::int64_t{question.money} - question.amount >= Cushion;
}

bool EasySeat::LeaveJail(const GameState&, const JailQuestion& question)
{
    return question.money >= question.fee;
}

} // namespace vakora
