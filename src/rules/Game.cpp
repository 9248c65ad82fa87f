#include "Game.h"

namespace vakora {

Game::Game(View& view, DiceSource& dice, Seats& seats) : view_(view), dice_(dice), seats_(seats) {}

void Game::ShowMoney(int player)
{
    view_.SetMoneyText(player, MoneyText(state.PlayerState[player].Money));
}

void Game::InsertMessage(const std::string& line1, const std::string& line2, const std::string& line3)
{
    FillMessage(view_, state.MessageKind, line1, line2, line3);
}

void Game::Tell(Message kind, const std::string& line1, const std::string& line2, const std::string& line3)
{
    state.MessageKind = kind;
    InsertMessage(line1, line2, line3);
    view_.ShowModal(FindMessageKind(kind)->dialog);
}

void Game::Pay(PaymentFor reason, int from, int to, std::int64_t amount)
{
    const auto move = [&](int account, std::int64_t change) {
        auto& money = account == PotAccount ? state.Pot : state.PlayerState[account].Money;
        money = AddMoney(money, change);
    };
    if (from != BankAccount)
        move(from, -amount);
    if (to != BankAccount)
        move(to, amount);
    view_.MoneyMoved({reason, from, to, amount, Position()});
}

void Game::ShowBanner()
{
    const int p = state.CurrentPlayer;
    view_.ShowBanner("Speler " + std::to_string(p) + " aan de beurt.", SeatBannerColours(state, p));
}

} // namespace vakora
