#include "Game.h"
#include "Places.h"

namespace vakora {

void Game::DiceTick()
{
    dice_.Reseed();
    state.Die1 = dice_.Roll();
    state.Die2 = dice_.Roll();
    view_.ShowDice(state.Die1, state.Die2);
}

void Game::SetDiceRolling(bool rolling)
{
    view_.SetDiceTimer(rolling);
    state.DiceStopped = !rolling;
    if (DicePressable(state.Phase))
        state.Phase = rolling ? TurnPhase::Rolling : TurnPhase::DiceMayStart;
}

void Game::ShowTurnButtons() { view_.ShowPhase(state.Phase); }

void Game::PutPawnInJail(int p)
{
    state.Pawns[p] = {JailSquare, PawnStand::Jail, 0};
    view_.PutPawn(p, state.Pawns[p]);
}

void Game::StartDice()
{
    SetDiceRolling(true);
    // Drawn at once, as a tick would: a stop before the first tick must not
    // replay the last throw (or 0 + 0 at the very start).
    DiceTick();
}

void Game::PressDice()
{
    // Both phases can run on one click: the jail phase may bring the counter to 0.
    bool thrownInJail = false;
    if (state.JailCount[state.CurrentPlayer] > 0)
        thrownInJail = JailPhase();
    if (state.JailCount[state.CurrentPlayer] == 0)
        FreePhase(thrownInJail);
}

bool Game::JailPhase()
{
    const int p = state.CurrentPlayer;
    const bool stopping = !state.DiceStopped;
    bool doubleThrown = false;
    if (!stopping) {
        StartDice();
    } else {
        SetDiceRolling(false);
        state.JailThrowsLeft -= 1;
        view_.ShowDice(state.Die1, state.Die2);
        view_.Happened({.kind = GameEventKind::JailThrow, .player = p, .die1 = state.Die1, .die2 = state.Die2});
        doubleThrown = state.Die1 == state.Die2;
        if (doubleThrown) {
            // A double frees the player; the free phase plays it at once.
            view_.Happened({.kind = GameEventKind::FreedByDouble, .player = p});
            state.JailCount[p] = 1;
            state.JailThrowsLeft = 0;
            state.DiceStopped = false;
        }
        if (state.JailThrowsLeft == 0) {
            state.Phase = TurnPhase::NextMayBePressed;
            ShowTurnButtons();
        }
    }
    // Counts down on starting and stopping clicks alike.
    state.JailCount[p] -= 1;
    if (state.JailCount[p] == 0 && !doubleThrown)
        view_.Happened({.kind = GameEventKind::TimeServed, .player = p});
    return stopping;
}

void Game::FreePhase(bool thrownInJail)
{
    const int p = state.CurrentPlayer;
    state.JailThrowsLeft = 0;
    if (state.DiceStopped) {
        StartDice();
        return;
    }
    SetDiceRolling(false);
    view_.ShowDice(state.Die1, state.Die2);
    // A double that freed a jailed player was told as that player's throw.
    if (!thrownInJail)
        view_.Happened({.kind = GameEventKind::Throw, .player = p, .die1 = state.Die1, .die2 = state.Die2});

    if (state.Die1 == state.Die2) {
        state.DoublesCount += 1;
        if (state.DoublesCount == DoublesToJail) {
            Tell({.kind = NoticeKind::ThirdDouble, .player = p});
            view_.Happened({.kind = GameEventKind::ThirdDouble, .player = p});
            // PlayThrow adds the throw again and so lands exactly on the jail.
            state.PlayerState[p].Position = JailSquare - state.Die1 - state.Die2;
            PutPawnInJail(p);
            state.JailCount[p] = JailedThisTurn;
        } else {
            Tell({.kind = NoticeKind::Double, .player = p});
        }
    } else {
        state.DoublesCount = 0;
        state.Phase = TurnPhase::NextMayBePressed;
        ShowTurnButtons();
    }
    PlayThrow();
}

void Game::PressNext()
{
    // A won game goes on only as a new one.
    if (PlayersLeft(state) <= 1)
        return;
    // Start is a plain Next from here on.
    state.Phase = TurnPhase::NextMayBePressed;
    ShowTurnButtons();
    state.DoublesCount = 0;

    const int next = NextPlayer(state);
    if (next == 0)
        return; // nobody left to play
    state.CurrentPlayer = next;
    const int p = next;

    ShowBanner();

    if (state.JailCount[p] > 0) {
        state.MessageKind = Message::Jailed;
        if (CurrentSeat().LeaveJail(state, {p, JailFee, state.PlayerState[p].Money})) {
            Pay(PaymentFor::JailFee, p, BankAccount, JailFee);
            ShowMoney(p);
            state.JailCount[p] = 0;
        }
    }

    const int c = state.JailCount[p];
    if (c > 0 && c < JailedThisTurn)
        state.JailThrowsLeft = JailThrows;
    else if (c == JailedThisTurn)
        state.JailCount[p] = JailThrows; // jailed during the last turn; JailThrowsLeft stays

    // Dice a jailed player left rolling are stopped by the first press.
    state.Phase = state.DiceStopped ? TurnPhase::DiceMayStart : TurnPhase::Rolling;
    ShowTurnButtons();
}

void Game::ReplayQuestion(const GameState& copy, AskedIn step)
{
    state = copy;
    if (step == AskedIn::StreetStep) {
        StreetStep();
        return;
    }
    // Next from the seat before hands the player the turn again.
    const int player = state.CurrentPlayer;
    state.CurrentPlayer = (player + state.PlayerCount - 2) % state.PlayerCount + 1;
    PressNext();
}

} // namespace vakora
