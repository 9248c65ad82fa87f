/*
 * Works out where pawns and buildings stand inside a square's panel. PawnPixels turns a pawn's
 * place into pixels, and PlaceAtSpot goes the other way by trying places through PawnPixels until
 * one lands on the spot. UsualPawnPlace derives a place from the game's state instead. The
 * functions keep no state of their own.
 */
#include "Places.h"

namespace vakora {

namespace {
// The comparisons need this rising order, as each side is found by what the tests before it left
// over. With the test against GoToJailSquare first, the earlier sides would get its spot too.
Spot FirstPawnSpot(int square)
{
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
    // With two pawns already on the jail square, a visitor stands at 31 + 18 * 2 = 67 from the
    // left and 40 from the top.
    return {first.left + PawnSpacing * pawnsBefore, first.top};
}

Spot PawnPixels(const PawnPlace& place, int seat)
{
    switch (place.stand) {
    case PawnStand::Queue:
        break;
    case PawnStand::Jail:
        // All jailed pawns share this one spot, whatever their seat.
        return JailSpot;
    case PawnStand::StartRow:
        return StartRowSpot(seat);
    case PawnStand::NewBoard:
        return NewBoardSpot(seat);
    }
    return PawnSpot(place.square, place.queue);
}

std::optional<PawnPlace> PlaceAtSpot(int seat, int square, Spot spot)
{
    // Gives the place only when its pixels match the spot exactly; a pixel off counts as no match.
    const auto at = [&](PawnStand stand, int queue = 0) -> std::optional<PawnPlace> {
        const PawnPlace place{square, stand, queue};
        const Spot there = PawnPixels(place, seat);
        if (there.left == spot.left && there.top == spot.top)
            return place;
        return std::nullopt;
    };
    for (int queue = 0; queue <= MaxQueuePlace; ++queue) {
        if (auto place = at(PawnStand::Queue, queue))
            return place;
    }
    if (square == JailSquare) {
        if (auto place = at(PawnStand::Jail))
            return place;
    }
    if (square != StartSquare)
        return std::nullopt;
    // The order matters for seat 1, whose start row and new board spots are both {0, 45}: it is
    // read as StartRow. Seat 2 differs, with 18 against 15.
    if (auto place = at(PawnStand::StartRow))
        return place;
    return at(PawnStand::NewBoard);
}

PawnPlace UsualPawnPlace(const GameState& s, int seat)
{
    const int square = s.PlayerState[seat].Position;
    if (s.JailCount[seat] > 0)
        return {square, PawnStand::Jail, 0};
    int before = 0;
    // Only lower seats count, so free pawns on one square get different places. With seats 1 and 3
    // there, seat 1 has place 0 and seat 3 place 1.
    for (int other = 1; other < seat; ++other) {
        if (s.InGame[other] && s.PlayerState[other].Position == square && s.JailCount[other] == 0)
            ++before;
    }
    return {square, PawnStand::Queue, before};
}

// Houses stand 15 px apart along the edge that faces the middle of the board.
Spot BuildingPlace(int square, int house)
{
    // House 3 gives 30: {30, 0} before the jail square, but {60, 30} on the side after it, where
    // the row runs downwards.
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
