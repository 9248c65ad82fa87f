#include "Game.h"

#include <array>

namespace vakora {

Game::Game(View& view, DiceSource& dice, Seats& seats) : view_(view), dice_(dice), seats_(seats) {}

void Game::ShowMoney(int player)
{
    // Into a kept buffer: this runs on every payment.
    view_.SetMoneyText(player, AppendNumber(money_.assign(""), state.PlayerState[player].Money));
}

void Game::InsertMessage(std::string_view line1, std::string_view line2, std::string_view line3)
{
    FillMessage(view_, state.MessageKind, line1, line2, line3);
}

void Game::Tell(Message kind, std::string_view line1, std::string_view line2, std::string_view line3)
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
    static const std::array<std::string, MaxPlayers + 1> banners = [] {
        std::array<std::string, MaxPlayers + 1> texts;
        for (int seat = 1; seat <= MaxPlayers; ++seat)
            texts[static_cast<std::size_t>(seat)] = "Speler " + std::to_string(seat) + " aan de beurt.";
        return texts;
    }();
    view_.ShowBanner(banners.at(static_cast<std::size_t>(p)), SeatBannerColours(state, p));
}

} // namespace vakora
