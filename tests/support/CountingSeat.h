#pragma once

#include "Seat.h"

namespace vakora::testing {

// A seat that counts its questions and answers them the same way every
// time: buys, leaves jail when told to, builds and repays nothing.
class CountingSeat final : public Seat {
public:
    explicit CountingSeat(bool leaveJail = false) : leaveJail_(leaveJail) {}

    int asked = 0;

    bool BuyStreet(const GameState&, const StreetOffer&) override
    {
        ++asked;
        return true;
    }
    OwnStreetChoice OwnStreet(const GameState&, const OwnStreetQuestion&) override
    {
        ++asked;
        return OwnStreetChoice::Nothing;
    }
    bool RepayMortgage(const GameState&, const RepayQuestion&) override
    {
        ++asked;
        return false;
    }
    bool LeaveJail(const GameState&, const JailQuestion&) override
    {
        ++asked;
        return leaveJail_;
    }

private:
    bool leaveJail_;
};

} // namespace vakora::testing
