#pragma once

#include "Seat.h"
#include "View.h"

namespace vakora {

// A person at the board: each question is the game's dialog, shown modally,
// with the answers the rules do not accept now disabled for that showing.
// Every answer but the one for yes (or house, or mortgage) means no.
class PersonSeat final : public Seat {
public:
    explicit PersonSeat(View& view) : view_(view) {}

    bool BuyStreet(const GameState& state, const StreetOffer& offer) override;
    OwnStreetChoice OwnStreet(const GameState& state, const OwnStreetQuestion& question) override;
    bool RepayMortgage(const GameState& state, const RepayQuestion& question) override;
    bool LeaveJail(const GameState& state, const JailQuestion& question) override;

private:
    View& view_;
};

// Another seat's decisions played out at the board: each question's dialog
// is filled as for a person and shows the answer the decider gave.
class ShownSeat final : public Seat {
public:
    ShownSeat(View& view, Seat& decider) : view_(view), decider_(decider) {}

    bool BuyStreet(const GameState& state, const StreetOffer& offer) override;
    OwnStreetChoice OwnStreet(const GameState& state, const OwnStreetQuestion& question) override;
    bool RepayMortgage(const GameState& state, const RepayQuestion& question) override;
    bool LeaveJail(const GameState& state, const JailQuestion& question) override;

private:
    View& view_;
    Seat& decider_;
};

} // namespace vakora
