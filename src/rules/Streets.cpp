#include "Game.h"

namespace vakora {

void Game::StreetStep()
{
    const int s = Position();
    if (state.StreetInfo[s].Price <= 0)
        return;
    if (state.Ownership[s].Owner <= 0) {
        OfferStreet();
        return;
    }
    // An owner value names one player, so at most one pass acts.
    const int count = state.PlayerCount;
    for (int i = 1; i <= count; ++i) {
        if (i == state.CurrentPlayer) {
            if (state.Ownership[s].Owner == i)
                AskAboutOwnStreet();
            // Reads the owner as the dialog left it: a fresh mortgage is offered back at once.
            if (state.Ownership[s].Owner == MortgagedBy(i))
                RepayMortgage();
        } else {
            if (state.Ownership[s].Owner == i)
                PayRent(i, RentTo::Owner);
            if (state.Ownership[s].Owner == MortgagedBy(i))
                PayRent(i, RentTo::Bank);
        }
    }
}

void Game::OfferStreet()
{
    const int s = Position();
    const int p = state.CurrentPlayer;
    const std::int32_t price = state.StreetInfo[s].Price;

    const std::int32_t money = state.PlayerState[p].Money;
    if (money < price) {
        Tell({.kind = NoticeKind::TooLittleMoney, .player = p, .square = s});
        return;
    }
    state.MessageKind = Message::BuyStreet;
    if (!CurrentSeat().BuyStreet(state, {p, s, price, money}))
        return;
    Pay(PaymentFor::Street, p, BankAccount, price);
    ShowMoney(p);
    state.Ownership[s].Owner = p;
    view_.ShowOwner(s, p);
}

} // namespace vakora
