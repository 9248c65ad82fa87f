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

void Game::StartDice()
{
    view_.SetDiceTimer(true);
    state.DiceStopped = false;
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
        view_.SetDiceTimer(false);
        state.DiceStopped = true;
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
            view_.EnableButton(TurnButton::Dice, false);
            view_.EnableButton(TurnButton::Next, true);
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
    view_.SetDiceTimer(false);
    state.DiceStopped = true;
    view_.ShowDice(state.Die1, state.Die2);
    // A double that freed a jailed player was told as that player's throw.
    if (!thrownInJail)
        view_.Happened({.kind = GameEventKind::Throw, .player = p, .die1 = state.Die1, .die2 = state.Die2});

    if (state.Die1 == state.Die2) {
        state.DoublesCount += 1;
        if (state.DoublesCount == DoublesToJail) {
            view_.FillDialog(DialogId::Notice, "Drie dubbel in een beurt!", "Je moet naar het gevangenis!", "",
                             "Derde Dubbel!");
            view_.ShowModal(DialogId::Notice);
            view_.Happened({.kind = GameEventKind::ThirdDouble, .player = p});
            // PlayThrow adds the throw again and so lands exactly on the jail.
            state.PlayerState[p].Position = JailSquare - state.Die1 - state.Die2;
            view_.PutPawn(p, JailSquare, JailSpot.left, JailSpot.top);
            state.JailCount[p] = JailedThisTurn;
        } else {
            view_.FillDialog(DialogId::Notice, "Dubbel!", "Je maag nog een keer!", "", "Dubbel!");
            view_.ShowModal(DialogId::Notice);
        }
    } else {
        state.DoublesCount = 0;
        view_.EnableButton(TurnButton::Next, true);
        view_.EnableButton(TurnButton::Dice, false);
    }
    PlayThrow();
}

void Game::PressNext()
{
    // A won game goes on only as a new one.
    if (PlayersLeft(state) <= 1)
        return;
    view_.SetNextState(NextButtonState::Next);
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

    view_.EnableButton(TurnButton::Dice, true);
    view_.EnableButton(TurnButton::Next, false);
}

} // namespace vakora
