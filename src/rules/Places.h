#pragma once

namespace vakora {

// A place inside a square's panel, in pixels.
struct Spot {
    int left;
    int top;
};

// Where a pawn stands on a square; pawns sharing it stand 18 px apart.
Spot PawnSpot(int square);
// The spot a pawn takes in jail, on the jail square's panel.
constexpr Spot JailSpot{60, 0};
constexpr int PawnSpacing = 18;

// Where house 1..4 stands on a square; the hotel takes house 1's place.
Spot BuildingPlace(int square, int house);

} // namespace vakora
