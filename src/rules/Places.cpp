/*
 * Works out pixel positions for pawns and buildings from the side of the board a square lies on.
 */
#include "Places.h"

#include "GameState.h"

namespace vakora {

namespace {
Spot FirstPawnSpot(int square)
{
    // The corner tests come before the range tests, which would otherwise take the start square
    // for a plain square of the first side.
    if (square == StartSquare || square == JailSquare)
        return {31, 40};
    if (square < JailSquare)
        return {21, 40};
    if (square < FreeParkingSquare)
        return {0, 15};
    if (square == FreeParkingSquare || square == GoToJailSquare)
        return {31, 30};
    if (square < GoToJailSquare)
        return {21, 30};
    return {31, 15};
}
} // namespace

Spot PawnSpot(int square, int pawnsBefore)
{
    const Spot first = FirstPawnSpot(square);
    return {first.left + PawnSpacing * pawnsBefore, first.top};
}

// Houses stand 15 px apart along the edge that faces the middle of the board.
Spot BuildingPlace(int square, int house)
{
    // Houses 1 to 4 give 0, 15, 30 and 45.
    const int along = 15 * (house - 1);
    if (square < JailSquare)
        return {along, 0};
    if (square < FreeParkingSquare)
        return {60, along};
    if (square < GoToJailSquare)
        return {along, 60};
    return {0, along};
}

} // namespace vakora
