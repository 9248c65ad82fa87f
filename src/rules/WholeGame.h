#pragma once

#include "Game.h"
#include "Indexed.h"
#include "Places.h"

#include <string>

namespace vakora {

// What the board holds of a game beyond its state: the turn buttons.
struct BoardButtons {
    bool diceEnabled = true;
    bool nextEnabled = false;
    NextButtonState nextState = NextButtonState::Next;

    friend bool operator==(const BoardButtons&, const BoardButtons&) = default;
};

using PlayerNames = Indexed<std::string, 1, MaxPlayers>;
// Where each pawn stands inside its square's panel. The state alone does not
// say: a new game's start row, or a pawn that paid its way out of jail and
// still stands on the jail spot.
using PawnPlaces = Indexed<Spot, 1, MaxPlayers>;

// Makes the whole board show the game as its state stands: square names and
// colours, house and hotel pictures, pawns, money fields and names, the turn
// banner, the dice and the turn buttons. The pictures the state refers to are
// freed and new ones made. Shows one error box when pictures cannot be read.
// With places, the pawns stand there; else on their squares' usual spots.
void ShowWholeGame(Game& game, const PlayerNames& names, const BoardButtons& buttons,
                   const PawnPlaces* places = nullptr);
// The same on a board just made, whose pawns wait where it made them in the
// start square: they stay there, shown or hidden. Putting them would stack
// them anew where they overlap.
void ShowWholeGameOnNewBoard(Game& game, const PlayerNames& names, const BoardButtons& buttons);

// Puts another game in place of the one on the board, e.g. one read from a
// file, and shows it. The old game's pictures leave the board.
void OpenGame(Game& game, const GameState& state, const PlayerNames& names, const BoardButtons& buttons,
              const PawnPlaces* places = nullptr);

} // namespace vakora
