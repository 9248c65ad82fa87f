#include "Game.h"

#include <array>

namespace vakora {

Game::Game(View& view, DiceSource& dice, Seats& seats) : view_(view), dice_(dice), seats_(seats) {}

void Game::ShowMoney(int player)
{
    // This runs on every payment: the text goes into a kept buffer, and a
    // board nobody sees gets none.
    if (!view_.Seen())
        return;
    const std::int32_t money = state.PlayerState[player].Money;
    if (state.InGame[player]) {
        view_.SetMoneyText(player, AppendNumber(money_.assign(""), money));
        return;
    }
    // Rent on their streets still reaches a player who is out.
    view_.SetMoneyText(player, "eruit");
    view_.ShowMoneyNote(player, AppendNumber(money_.assign("Nog "), money).append(" euro"));
}

void Game::SetPlayerName(int player, std::string_view name)
{
    // name may be the state's own.
    if (state.Names[player] != name)
        state.Names[player].assign(name);
    view_.SetPlayerName(player, name);
    std::string& banner = namedBanners_[player];
    if (name.empty() || name == "Speler " + std::to_string(player))
        banner.clear();
    else
        banner.assign(name).append(" aan de beurt.");
}

void Game::InsertMessage(std::string_view line1, std::string_view line2, std::string_view line3)
{
    FillMessage(view_, state.MessageKind, line1, line2, line3);
}

void Game::Tell(Message kind, std::string_view line1, std::string_view line2, std::string_view line3)
{
    state.MessageKind = kind;
    if (!view_.Seen())
        return;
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

std::string_view Game::BannerText(int seat) const
{
    // Made once for all games: the simulator and the computer's futures
    // show a banner at every turn.
    static const std::array<std::string, MaxPlayers + 1> banners = [] {
        std::array<std::string, MaxPlayers + 1> texts;
        for (int p = 1; p <= MaxPlayers; ++p)
            texts[static_cast<std::size_t>(p)] = "Speler " + std::to_string(p) + " aan de beurt.";
        return texts;
    }();
    if (seat >= 1 && seat <= MaxPlayers && !namedBanners_[seat].empty())
        return namedBanners_[seat];
    return banners.at(static_cast<std::size_t>(seat));
}

void Game::ShowBanner()
{
    if (!view_.Seen())
        return;
    const int p = state.CurrentPlayer;
    view_.ShowBanner(BannerText(p), SeatBannerColours(state, p));
}

void Game::ShowGameOver()
{
    const int winner = Winner(state);
    view_.ShowBanner(line_.assign(view_.PlayerName(winner)).append(" heeft gewonnen!"),
                     SeatBannerColours(state, winner));
    state.Phase = TurnPhase::GameWon;
    ShowTurnButton(TurnButton::Dice);
    view_.SetNextState(NextButtonFor(state.Phase));
    ShowTurnButton(TurnButton::Next);
}

} // namespace vakora
