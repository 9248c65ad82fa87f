/*
 * Moves money and passes news from the rules to the board. State is changed before the view is
 * asked whether anyone sees it, so a game without a visible board plays on with the same values.
 */
#include "Game.h"

#include "Texts.h"

namespace vakora {

Game::Game(View& view, DiceSource& dice, Seats& seats) : view_(view), dice_(dice), seats_(seats) {}

void Game::ShowMoney(int player)
{
    // This runs on every payment: a board nobody sees is not told.
    if (!view_.Seen())
        return;
    view_.ShowMoney(player, state.PlayerState[player].Money, state.InGame[player]);
}

void Game::SetPlayerName(int player, std::string_view name)
{
    // name may be the state's own.
    if (state.Names[player] != name)
        state.Names[player].assign(name);
    view_.SetPlayerName(player, name);
}

void Game::Tell(const Notice& notice)
{
    if (const auto kind = MessageOf(notice.kind))
        state.MessageKind = *kind;
    if (!view_.Seen())
        return;
    view_.Tell(notice);
}

// The bank keeps no balance, so its side of a payment is skipped; other accounts are the pot or a
// seat number. The amount is 64 bits wide, so negating a 32-bit value cannot overflow, and
// AddMoney then stops at the 32-bit limits.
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
    if (!view_.Seen())
        return;
    view_.ShowBanner(BannerKind::Turn, state.CurrentPlayer);
}

void Game::ShowGameOver()
{
    view_.ShowBanner(BannerKind::Winner, Winner(state));
    state.Phase = TurnPhase::GameWon;
    view_.ShowPhase(state.Phase);
}

} // namespace vakora
