#pragma once

#include "GameState.h"
#include "Indexed.h"

#include <cstdint>

namespace vakora {

// The questions the rules put to a player, with what the answer depends on.
// "may" fields say which answers the rules accept now; an answer they do not
// accept counts as doing nothing.

// An unowned street the player can pay for.
struct StreetOffer {
    int player = 0;
    int square = 0;
    std::int32_t price = 0;
    std::int32_t money = 0;
};

enum class OwnStreetChoice { Build, Mortgage, Nothing };

// The player's own street without a mortgage (never a station or utility).
struct OwnStreetQuestion {
    int player = 0;
    int square = 0;
    int houses = 0; // 0..4, or HotelHouses
    std::int32_t housePrice = 0;
    std::int32_t mortgage = 0; // what a mortgage brings in
    std::int32_t money = 0;
    bool mayBuild = false; // the money covers a house and there is no hotel yet
};

// The player's own street with a mortgage on it.
struct RepayQuestion {
    int player = 0;
    int square = 0;
    std::int32_t amount = 0;
    std::int32_t money = 0;
    bool mayRepay = false; // the money covers the amount
};

// A jailed player at the start of a turn; the fee may take the money below zero.
struct JailQuestion {
    int player = 0;
    std::int32_t fee = 0;
    std::int32_t money = 0;
};

// Who decides for one seat: a person at the board, a computer, or anything
// else that can answer. Each call is one decision, made on the game as it
// stands when the question is put.
class Seat {
public:
    virtual ~Seat() = default;
    virtual bool BuyStreet(const GameState& state, const StreetOffer& offer) = 0;
    virtual OwnStreetChoice OwnStreet(const GameState& state, const OwnStreetQuestion& question) = 0;
    virtual bool RepayMortgage(const GameState& state, const RepayQuestion& question) = 0;
    virtual bool LeaveJail(const GameState& state, const JailQuestion& question) = 0;
};

// Which seat decides for each player. A seat can be handed to someone else
// between two questions; the rules only ever ask through this table.
class Seats {
public:
    // Every player decided by the same seat.
    explicit Seats(Seat& everyone) { seats_.Fill(&everyone); }

    Seat& operator[](int player) const { return *seats_[player]; }
    void Assign(int player, Seat& seat) { seats_[player] = &seat; }

private:
    Indexed<Seat*, 1, MaxPlayers> seats_;
};

} // namespace vakora
