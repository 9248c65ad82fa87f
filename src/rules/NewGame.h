#pragma once

#include "BoardData.h"
#include "Game.h"
#include "WholeGame.h"

namespace vakora {

// Puts the first game in place when the board is created, with the data
// files' contents and players (2..4) in seats 1..players: player 1 to throw.
void StartFirstGame(Game& game, const BoardData& data, int players, const PlayerNames& names);

// A new game with the same data: the Start button has to be pressed first.
// Seats left out keep the money and square an earlier, larger game left.
// The old game's pictures leave the board.
void StartNewGame(Game& game, int players, const PlayerNames& names);
// The same with the data of another board.
void StartNewGame(Game& game, const BoardData& data, int players, const PlayerNames& names);

// Next on a won game: a new game with the same players and names, Start
// pressed at once, so that the first player can throw.
void PlayAgain(Game& game, const PlayerNames& names);

// Shows the names for the players in the game; nothing else changes.
void RenamePlayers(Game& game, const PlayerNames& names);

} // namespace vakora
