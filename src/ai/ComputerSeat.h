#pragma once

#include "Seat.h"

#include <random>

namespace vakora {

// The computer player. A player who cannot pay a rent is out at once, and
// money can only be raised by a mortgage on the street one stands on, so it
// keeps a reserve against the rents the next throw can meet and spends only
// what lies above it: on streets while there are streets to buy, then on
// houses. It leaves jail early in the game, when streets are still for sale,
// and sits out its throws later, when every move is a risk.
class ComputerSeat final : public Seat {
public:
    explicit ComputerSeat(unsigned seed) : generator_(seed) {}

    bool BuyStreet(const GameState& state, const StreetOffer& offer) override;
    OwnStreetChoice OwnStreet(const GameState& state, const OwnStreetQuestion& question) override;
    bool RepayMortgage(const GameState& state, const RepayQuestion& question) override;
    bool LeaveJail(const GameState& state, const JailQuestion& question) override;

    // The money the player wants to keep in hand when standing on square.
    static std::int32_t Reserve(const GameState& state, int player, int square);

private:
    std::mt19937 generator_;
};

// The rent player would owe on landing on square with a throw of throwSum, as
// the board stands; 0 on their own or an unowned square.
std::int32_t RentOnLanding(const GameState& state, int player, int square, int throwSum);

} // namespace vakora
