/*
 * Charges rent for the square the current player stands on, and takes a player who cannot pay out
 * of the game. PayRent is the way in: RentCanBePaid works out the rent and either lets the payment
 * go on or hands over to GoBankrupt, which ends with the check for a winner. They share
 * state.Rent, which ComputeRent must set before any notice or payment reads it.
 */
#include "Game.h"
#include "RentRule.h"

#include <algorithm>

namespace vakora {

void Game::ComputeRent(int square, int owner)
{
    // The sum of the dice matters for utilities only, whose rent is a multiple of the throw.
    state.Rent = RentFor(state, square, owner, state.Die1 + state.Die2);
}

// More than a test: when it returns false, the player has already been declared bankrupt, and the
// caller has nothing left to do. Money equal to the rent is enough.
bool Game::RentCanBePaid(int owner)
{
    ComputeRent(Position(), owner);
    if (state.PlayerState[state.CurrentPlayer].Money >= state.Rent)
        return true;
    GoBankrupt(owner);
    return false;
}

void Game::PayRent(int owner, RentTo to)
{
    if (!RentCanBePaid(owner))
        return;
    const int p = state.CurrentPlayer;
    const int s = Position();
    Tell({.kind = to == RentTo::Owner ? NoticeKind::Rent : NoticeKind::RentToBank,
          .player = p,
          .square = s,
          .owner = owner,
          .amount = state.Rent,
          .street = state.StreetNames[s]});
    const int payee = to == RentTo::Owner ? owner : BankAccount;
    Pay(PaymentFor::Rent, p, payee, state.Rent);
    ShowMoney(p);
    if (payee != BankAccount)
        ShowMoney(payee);
}

void Game::GoBankrupt(int owner)
{
    const int s = Position();
    const int p = state.CurrentPlayer;
    Tell({.kind = NoticeKind::CannotPayRent,
          .player = p,
          .square = s,
          .owner = owner,
          .amount = state.Rent,
          .street = state.StreetNames[s]});
    Tell({.kind = NoticeKind::Out, .player = p});
    view_.Happened({.kind = GameEventKind::Bankrupt, .player = p, .other = owner, .amount = state.Rent, .square = s});

    // A debt is not passed on: the owner gets only what the payer still has,
    // and the bank takes the rest.
    const std::int32_t money = state.PlayerState[p].Money;
    // With 300 left and a rent of 500 the owner is paid 300. With -200 the owner is paid 0, and
    // the bank pays the player 200 to clear the debt.
    Pay(PaymentFor::LastMoney, p, owner, std::max<std::int32_t>(money, 0));
    // Widened before the sign changes, because the lowest 32-bit value has no positive counterpart
    // in 32 bits.
    if (money < 0)
        Pay(PaymentFor::WrittenOffDebt, BankAccount, p, -std::int64_t{money});
    // Has to precede CheckWinner, which judges by the state as it is then.
    state.InGame[p] = false;

    ShowMoney(p);
    ShowMoney(owner);
    view_.ShowPawn(p, false);

    // Only a game that goes on needs its turn finished; the phase is set before the buttons are
    // shown.
    if (!CheckWinner()) {
        state.Phase = TurnPhase::NextMayBePressed;
        ShowTurnButtons();
    }
}

bool Game::CheckWinner()
{
    // Players count from 1, so 0 is free to mean that nobody has won yet.
    const int winner = Winner(state);
    if (winner == 0)
        return false;
    view_.Happened({.kind = GameEventKind::Winner, .player = winner});
    Tell({.kind = NoticeKind::Winner, .player = winner});
    ShowGameOver();
    return true;
}

} // namespace vakora
