#pragma once

#include "GameState.h"

#include <optional>

namespace vakora {

// A place inside a square's panel, in pixels.
struct Spot {
    int left;
    int top;
};

// Pawns side by side stand a pawn's width apart.
constexpr int PawnSpacing = 18;

// Where a pawn stands on a square when pawnsBefore others already stand
// there: side by side, from the square's own spot.
Spot PawnSpot(int square, int pawnsBefore);
// The spot a pawn takes in jail, on the jail square's panel.
constexpr Spot JailSpot{60, 0};
// Where seat's pawn waits for a new game's first throw, in the start
// square's panel: one row, every seat in its own place.
constexpr Spot StartRowSpot(int seat) { return {PawnSpacing * (seat - 1), 45}; }
// Where a new board puts seat's pawn in the start square: closer together,
// each made over the last.
constexpr Spot NewBoardSpot(int seat) { return {15 * (seat - 1), 45}; }

// Where seat's pawn stands in its square's panel when it stands at place.
Spot PawnPixels(const PawnPlace& place, int seat);
// The place on square that puts seat's pawn at spot, if one does.
std::optional<PawnPlace> PlaceAtSpot(int seat, int square, Spot spot);
// Where seat's square and the jail put its pawn, for a game that does not
// say: on the jail spot when jailed, else beside the pawns of the seats
// before it that are in the game and free.
PawnPlace UsualPawnPlace(const GameState& state, int seat);

// Where house 1..4 stands on a square; the hotel takes house 1's place.
Spot BuildingPlace(int square, int house);

} // namespace vakora
