#include "TurnDriver.h"

namespace vakora {

int ActingSeat(const GameState& state)
{
    return state.CurrentPlayer != 0 ? state.CurrentPlayer : NextPlayer(state);
}

TurnAction TurnDriver::Upcoming() const
{
    // A won game's Next offers a new one. That is for a person to choose:
    // a table of computers stops at its winner, as a simulated game does.
    const GameState& state = game_.state;
    if (PlayersLeft(state) <= 1)
        return TurnAction::None;
    // One tick right after the press that set the dice rolling, and no more:
    // a throw left rolling for the next player is stopped by that player's
    // first press.
    if (last_ == TurnAction::PressDice && !state.DiceStopped)
        return TurnAction::Tick;
    if (DicePressable(state.Phase))
        return TurnAction::PressDice;
    if (NextPressable(state.Phase))
        return TurnAction::PressNext;
    return TurnAction::None;
}

TurnAction TurnDriver::NextAction() { return Perform(Upcoming()); }

TurnAction TurnDriver::Perform(TurnAction action)
{
    switch (action) {
    case TurnAction::PressNext:
        game_.PressNext();
        break;
    case TurnAction::PressDice:
        game_.PressDice();
        break;
    case TurnAction::Tick:
        game_.DiceTick();
        break;
    case TurnAction::None:
        break;
    }
    last_ = action;
    return action;
}

} // namespace vakora
