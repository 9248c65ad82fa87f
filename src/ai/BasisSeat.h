#pragma once

#include "Seat.h"

namespace vakora {

// The baseline computer player: buys and builds whenever the money covers
// it, never takes a mortgage, never pays one back and never pays to leave
// jail. It looks at nothing but the question.
class BasisSeat final : public Seat {
public:
    bool BuyStreet(const GameState& state, const StreetOffer& offer) override;
    OwnStreetChoice OwnStreet(const GameState& state, const OwnStreetQuestion& question) override;
    bool RepayMortgage(const GameState& state, const RepayQuestion& question) override;
    bool LeaveJail(const GameState& state, const JailQuestion& question) override;
};

} // namespace vakora
