/*
 * Plays a throw from the dice to the square it ends on. The position is brought back into 1..40
 * first, with any start income, then the pawn is placed and taxes, free parking or the way to jail
 * are settled. StreetStep comes last and works with the final position, which is the jail for a
 * player just sent there.
 */
#include "Game.h"
#include "Places.h"

#include <algorithm>
#include <array>

namespace vakora {

namespace {
// Both taxes go into the pot that free parking pays out.
struct TaxSquare {
    int square;
    NoticeKind kind;
    std::int32_t amount;
    PaymentFor reason;
};
constexpr std::array<TaxSquare, 2> TaxSquares{{
    {IncomeTaxSquare, NoticeKind::IncomeTax, IncomeTaxAmount, PaymentFor::IncomeTax},
    {ExtraTaxSquare, NoticeKind::ExtraTax, ExtraTaxAmount, PaymentFor::ExtraTax},
}};
} // namespace

void Game::PlayThrow()
{
    const int p = state.CurrentPlayer;
    auto& player = state.PlayerState[p];
    // The sum can run past 40 until one of the two blocks below takes off 40. From 38 a throw of 5
    // gives 43, which becomes square 3 with 4000; from 36 it gives 41, which becomes square 1 with
    // 8000. The first block leaves at least 2, so both never pay for one throw.
    player.Position += state.Die1 + state.Die2;

    // The start square is reached as position 41; anything beyond passes it.
    if (player.Position > SquareCount + StartSquare) {
        Tell({.kind = NoticeKind::PassedStart, .player = p, .amount = PassStartIncome});
        // Done before Pay, which reports the current position to the view.
        player.Position -= SquareCount;
        Pay(PaymentFor::PassingStart, BankAccount, p, PassStartIncome);
        ShowMoney(p);
    }
    if (player.Position == SquareCount + StartSquare) {
        Tell({.kind = NoticeKind::LandedOnStart, .player = p, .amount = LandOnStartIncome});
        player.Position -= SquareCount;
        Pay(PaymentFor::LandingOnStart, BankAccount, p, LandOnStartIncome);
        ShowMoney(p);
    }

    // After a third double the pawn already stands on the jail spot.
    if (state.JailCount[p] != JailedThisTurn)
        PlacePawn();

    for (const auto& tax : TaxSquares) {
        if (player.Position == tax.square) {
            Tell({.kind = tax.kind, .player = p, .amount = tax.amount});
            // Pay does not look at the balance, so a tax can take a player's money below zero.
            Pay(tax.reason, p, PotAccount, tax.amount);
            ShowMoney(p);
        }
    }
    if (player.Position == FreeParkingSquare) {
        Tell({.kind = NoticeKind::FreeParking, .player = p, .amount = std::max<std::int32_t>(state.Pot, 0)});
        // The pot is passed by value, so taking it out leaves exactly 0: a pot of 6000 gives the
        // player 6000.
        Pay(PaymentFor::FreeParking, PotAccount, p, state.Pot);
        ShowMoney(p);
    }
    if (player.Position == GoToJailSquare) {
        Tell({.kind = NoticeKind::GoToJail, .player = p});
        view_.Happened({.kind = GameEventKind::GoToJail, .player = p, .square = GoToJailSquare});
        player.Position = JailSquare;
        state.JailCount[p] = JailedThisTurn;
        PutPawnInJail(p);
    }

    StreetStep();
}

void Game::PlacePawn()
{
    const int p = state.CurrentPlayer;
    const int square = state.PlayerState[p].Position;
    // Seats out of the game count too.
    int others = 0;
    for (int i = 1; i <= state.PlayerCount; ++i) {
        if (i != p && state.PlayerState[i].Position == square)
            ++others;
    }
    // Kept in the state even when no board is seen. If two other seats stand on the square, the
    // queue value is 2.
    state.Pawns[p] = {square, PawnStand::Queue, others};
    if (!view_.Seen())
        return;
    view_.PutPawn(p, state.Pawns[p]);
}

} // namespace vakora
