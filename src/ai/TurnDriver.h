#pragma once

#include "Game.h"

namespace vakora {

// The seat whose press comes next: the player at turn, or after a new game
// the one Start hands the dice to.
int ActingSeat(const GameState& state);

enum class TurnAction {
    None,      // neither button can be pressed, or the game is won
    PressNext, // Next, or Start after a new game
    PressDice, // start or stop the dice
    Tick,      // the dice roll once
};

// Plays a game's turns the way a player at the board does, one action per
// call, so that a window can pause between them: press Next, start the dice,
// let them roll for one tick, stop them. The questions a press raises go to
// the game's seats. What may be pressed it reads from the game's phase.
class TurnDriver {
public:
    explicit TurnDriver(Game& game) : game_(game) {}

    // What NextAction will do now.
    TurnAction Upcoming() const;
    // Does it, and says what it did.
    TurnAction NextAction();
    // Does action, which Upcoming has just given with nothing pressed since:
    // for a loop that looks before it acts, so that it asks only once.
    TurnAction Perform(TurnAction action);
    // Forgets the last action: a new game starts.
    void Reset() { last_ = TurnAction::None; }

private:
    Game& game_;
    TurnAction last_ = TurnAction::None;
};

} // namespace vakora
