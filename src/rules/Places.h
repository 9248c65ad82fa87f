#pragma once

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

// Where house 1..4 stands on a square; the hotel takes house 1's place.
Spot BuildingPlace(int square, int house);

} // namespace vakora
