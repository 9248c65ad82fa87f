#include "Game.h"

namespace vakora {

Game::Game(View& view, DiceSource& dice) : view_(view), dice_(dice) {}

void Game::ShowMoney(int player)
{
    view_.SetMoneyText(player, MoneyText(state.PlayerState[player].Money));
}

void Game::Pay(int player, std::int64_t amount)
{
    auto& money = state.PlayerState[player].Money;
    money = AddMoney(money, amount);
}

void Game::ShowBanner()
{
    const int p = state.CurrentPlayer;
    view_.ShowBanner("Speler " + std::to_string(p) + " aan de beurt.",
                     {state.ColorTable[p + 8], state.ColorTable[p + 4], state.ColorTable[p]});
}

} // namespace vakora
