#include "Game.h"

#include <algorithm>

namespace vakora {

void Game::ComputeRent(int square, int owner)
{
    auto& rent = state.Rent;
    rent = state.RentTable[square][state.Ownership[square].Houses];
    if (IsStation(square)) {
        for (const int station : StationSquares) {
            if (state.Ownership[station].Owner == owner)
                rent = AddMoney(rent, 500);
        }
    }
    const int throwSum = state.Die1 + state.Die2;
    if (square == 13)
        rent = throwSum * (state.Ownership[29].Owner == owner ? 200 : 80);
    if (square == 29)
        rent = throwSum * (state.Ownership[13].Owner == owner ? 200 : 80);
}

bool Game::RentCanBePaid(int owner)
{
    ComputeRent(Position(), owner);
    if (state.PlayerState[state.CurrentPlayer].Money >= state.Rent)
        return true;
    GoBankrupt(owner);
    return false;
}

void Game::PayRent(int owner)
{
    if (!RentCanBePaid(owner))
        return;
    const int s = Position();
    const int p = state.CurrentPlayer;
    Ask(3, state.StreetNames[s] + " is van Speler " + std::to_string(owner) + "!", "Je betaalt ",
        std::to_string(state.Rent) + " Euro huur");
    Pay(p, -std::int64_t{state.Rent});
    Pay(owner, state.Rent);
    ShowMoney(p);
    ShowMoney(owner);
}

void Game::PayBankRent(int owner)
{
    if (!RentCanBePaid(owner))
        return;
    const int s = Position();
    const int p = state.CurrentPlayer;
    Ask(3, state.StreetNames[s] + " is van Speler " + std::to_string(owner) + "!",
        "Helaas heeft hij een hypotheek op zijn straat!",
        "Daarom betaal je " + std::to_string(state.Rent) + " Euro huur aan de bank");
    Pay(p, -std::int64_t{state.Rent});
    ShowMoney(p);
}

void Game::GoBankrupt(int owner)
{
    const int s = Position();
    const int p = state.CurrentPlayer;
    Ask(5, state.StreetNames[s] + " is van Speler " + std::to_string(owner) + "!", "Je kunt de huur van ",
        std::to_string(state.Rent) + " Euro niet betalen!");
    Ask(6, "", "Je vliegt eruit!", "");

    // A debt is not passed on: the owner gets only what the payer still has.
    Pay(owner, std::max<std::int32_t>(state.PlayerState[p].Money, 0));
    state.PlayerState[p].Money = 0;
    state.InGame[p] = false;

    view_.SetMoneyText(p, "eruit");
    ShowMoney(owner);
    view_.ShowPawn(p, false);

    if (!CheckWinner()) {
        view_.EnableButton(TurnButton::Dice, false);
        view_.EnableButton(TurnButton::Next, true);
    }
}

bool Game::CheckWinner()
{
    int left = 0;
    int winner = 0;
    for (int k = 1; k <= MaxPlayers; ++k) {
        if (state.InGame[k]) {
            ++left;
            winner = k;
        }
    }
    if (left != 1)
        return false;
    Ask(3000, view_.PlayerName(winner) + " is de winner!!", "Hartelijk gefeliciteerd!", "-eind van het speel-");
    view_.EnableButton(TurnButton::Dice, false);
    view_.EnableButton(TurnButton::Next, false);
    return true;
}

} // namespace vakora
