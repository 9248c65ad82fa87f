#include "Game.h"
#include "RentRule.h"

#include <algorithm>

namespace vakora {

void Game::ComputeRent(int square, int owner)
{
    state.Rent = RentFor(state, square, owner, state.Die1 + state.Die2);
}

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
    TellRent(owner, to);
    const int payee = to == RentTo::Owner ? owner : BankAccount;
    Pay(PaymentFor::Rent, p, payee, state.Rent);
    ShowMoney(p);
    if (payee != BankAccount)
        ShowMoney(payee);
}

void Game::TellRent(int owner, RentTo to)
{
    // Rent is paid on most turns: the lines go into kept buffers, and a
    // board nobody sees is told without them.
    if (!view_.Seen()) {
        Tell(Message::Rent, "", "", "");
        return;
    }
    line_.assign(state.StreetNames[Position()]).append(" is van Speler ");
    AppendNumber(line_, owner).append("!");
    if (to == RentTo::Owner) {
        AppendNumber(line2_.assign(""), state.Rent).append(" Euro huur");
        Tell(Message::Rent, line_, "Je betaalt ", line2_);
    } else {
        AppendNumber(line2_.assign("Daarom betaal je "), state.Rent).append(" Euro huur aan de bank");
        Tell(Message::Rent, line_, "Helaas heeft hij een hypotheek op zijn straat!", line2_);
    }
}

void Game::GoBankrupt(int owner)
{
    const int s = Position();
    const int p = state.CurrentPlayer;
    Tell(Message::CannotPayRent, state.StreetNames[s] + " is van Speler " + std::to_string(owner) + "!",
         "Je kunt de huur van ", std::to_string(state.Rent) + " Euro niet betalen!");
    Tell(Message::Out, "", "Je vliegt eruit!", "");
    view_.Happened({.kind = GameEventKind::Bankrupt, .player = p, .other = owner, .amount = state.Rent, .square = s});

    // A debt is not passed on: the owner gets only what the payer still has,
    // and the bank takes the rest.
    const std::int32_t money = state.PlayerState[p].Money;
    Pay(PaymentFor::LastMoney, p, owner, std::max<std::int32_t>(money, 0));
    if (money < 0)
        Pay(PaymentFor::WrittenOffDebt, BankAccount, p, -std::int64_t{money});
    state.InGame[p] = false;

    ShowMoney(p);
    ShowMoney(owner);
    view_.ShowPawn(p, false);

    if (!CheckWinner()) {
        state.Phase = TurnPhase::NextMayBePressed;
        ShowTurnButton(TurnButton::Dice);
        ShowTurnButton(TurnButton::Next);
    }
}

bool Game::CheckWinner()
{
    const int winner = Winner(state);
    if (winner == 0)
        return false;
    view_.Happened({.kind = GameEventKind::Winner, .player = winner});
    Tell(Message::Winner, view_.PlayerName(winner) + " is de winner!!", "Hartelijk gefeliciteerd!", "-eind van het speel-");
    ShowGameOver();
    return true;
}

} // namespace vakora
