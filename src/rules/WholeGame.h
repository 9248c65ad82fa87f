#pragma once

#include "Game.h"
#include "Places.h"

namespace vakora {

// Makes the whole board show the game as its state stands: square names and
// colours, house and hotel pictures, pawns, money fields and names, the turn
// banner, the dice and the turn buttons. The pictures the state refers to are
// freed and new ones made. Shows one error box when pictures cannot be read.
void ShowWholeGame(Game& game);
// The same on a board just made, whose pawns wait where it made them in the
// start square: they stay there, shown or hidden. Putting them would stack
// them anew where they overlap.
void ShowWholeGameOnNewBoard(Game& game);

// Puts another game in place of the one on the board, e.g. one read from a
// file, and shows it. The old game's pictures leave the board.
void OpenGame(Game& game, const GameState& state);

} // namespace vakora
