#pragma once

#include "SavedGame.h"

namespace vakora::testing {

// A game of three in full swing on a home-made board, every field away from
// its default: seat 2 went bankrupt, seat 3 sits in jail, seat 4 keeps what
// an earlier game of four left behind.
inline SavedGame SampleGame()
{
    SavedGame game;
    GameState& s = game.state;
    SetPlayerColours(s);
    for (int n = 1; n <= SquareCount; ++n) {
        s.StreetNames[n] = "Laan " + std::to_string(n);
        s.StreetInfo[n] = {100 * n, 50 * n, 40 * n + 1};
        for (int h = 0; h <= HotelHouses; ++h)
            s.RentTable[n][static_cast<std::size_t>(h)] = n * 10 + h;
    }
    s.StreetNames[7] = "Ĳsselkade – ‘t Hoekje";
    s.StreetNames[8] = "";
    s.StreetInfo[1] = {0, 0, 0};
    s.RentTable[40][5] = -2147483647 - 1;
    s.Ownership[2] = {1, 3};
    s.Ownership[4] = {MortgagedBy(1), 2}; // a mortgage keeps the houses
    s.Ownership[6] = {2, 0};              // the bankrupt seat keeps its station
    s.Ownership[9] = {MortgagedBy(3), 0};
    s.Ownership[12] = {3, HotelHouses};

    s.PlayerCount = 3;
    s.PlayerState[1] = {17, 28450};
    s.PlayerState[2] = {33, -1200};
    s.PlayerState[3] = {JailSquare, 31000};
    s.PlayerState[4] = {25, 4100};
    s.JailCount[3] = 4;
    s.JailCount[4] = 2;
    s.PlayerState[4].Position = JailSquare;
    s.InGame = {};
    s.InGame[1] = true;
    s.InGame[3] = true;
    s.CurrentPlayer = 3;
    s.DoublesCount = 3;
    s.JailThrowsLeft = -1;
    s.Pot = 6000;
    s.Die1 = 4;
    s.Die2 = 5;
    s.DiceStopped = false;
    s.Phase = TurnPhase::Rolling;
    s.Pawns[1] = {17, PawnStand::Queue, 1};
    s.Pawns[2] = {33, PawnStand::Queue, 0};
    s.Pawns[3] = {JailSquare, PawnStand::Jail, 0};
    s.Pawns[4] = {25, PawnStand::StartRow, 0}; // left out of a new game where it stood

    s.Names[1] = "Anna";
    s.Names[2] = "Bram van 't Veld";
    s.Names[3] = "Çeyda";
    s.Names[4] = "Speler 4";
    s.SeatKinds[2] = SeatKind::Computer;
    s.SeatKinds[3] = SeatKind::Computer;
    game.levels[2] = ComputerLevel::Strong;
    game.levels[3] = ComputerLevel::Easy;
    return game;
}

} // namespace vakora::testing
