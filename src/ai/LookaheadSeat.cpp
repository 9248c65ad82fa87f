#include "LookaheadSeat.h"

#include "ComputerSeat.h"

namespace vakora {

// A first body: decides as the computer does, through the thinker.
LookaheadSeat::LookaheadSeat(unsigned seed, int futures) : seed_(seed), futures_(futures) {}

LookaheadSeat::~LookaheadSeat() = default;

void LookaheadSeat::Think(const std::function<void()>& work)
{
    if (thinker_)
        thinker_(work);
    else
        work();
}

bool LookaheadSeat::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    bool answer = false;
    Think([&] { answer = ComputerSeat(1).BuyStreet(state, offer); });
    return answer;
}

OwnStreetChoice LookaheadSeat::OwnStreet(const GameState& state, const OwnStreetQuestion& question)
{
    OwnStreetChoice answer = OwnStreetChoice::Nothing;
    Think([&] { answer = ComputerSeat(1).OwnStreet(state, question); });
    return answer;
}

bool LookaheadSeat::RepayMortgage(const GameState& state, const RepayQuestion& question)
{
    bool answer = false;
    Think([&] { answer = ComputerSeat(1).RepayMortgage(state, question); });
    return answer;
}

bool LookaheadSeat::LeaveJail(const GameState& state, const JailQuestion& question)
{
    bool answer = false;
    Think([&] { answer = ComputerSeat(1).LeaveJail(state, question); });
    return answer;
}

} // namespace vakora
