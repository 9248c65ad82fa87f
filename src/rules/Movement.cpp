#include "Game.h"
#include "Places.h"

#include <array>

namespace vakora {

namespace {
// Both taxes go into the pot that free parking pays out.
struct TaxSquare {
    int square;
    Message kind;
    const char* line2;
    std::int32_t amount;
    PaymentFor reason;
};
constexpr std::array<TaxSquare, 2> TaxSquares{{
    {IncomeTaxSquare, Message::IncomeTax, "Inkomsten Belasting:", IncomeTaxAmount, PaymentFor::IncomeTax},
    {ExtraTaxSquare, Message::ExtraTax, "Extra Belasting:", ExtraTaxAmount, PaymentFor::ExtraTax},
}};
} // namespace

void Game::PlayThrow()
{
    const int p = state.CurrentPlayer;
    auto& player = state.PlayerState[p];
    player.Position += state.Die1 + state.Die2;

    // The start square is reached as position 41; anything beyond passes it.
    if (player.Position > SquareCount + StartSquare) {
        Tell(Message::PassedStart, "Je hebt het Af-veld gepasseerd.", "Inkomst:", EuroText(PassStartIncome));
        player.Position -= SquareCount;
        Pay(PaymentFor::PassingStart, BankAccount, p, PassStartIncome);
        ShowMoney(p);
    }
    if (player.Position == SquareCount + StartSquare) {
        Tell(Message::LandedOnStart, "Voltreffer! Je staat direct op het Af-Veld!", "Je inkomst bedragt daarom:",
             EuroText(LandOnStartIncome));
        player.Position -= SquareCount;
        Pay(PaymentFor::LandingOnStart, BankAccount, p, LandOnStartIncome);
        ShowMoney(p);
    }

    // After a third double the pawn already stands on the jail spot.
    if (state.JailCount[p] != JailedThisTurn)
        PlacePawn();

    for (const auto& tax : TaxSquares) {
        if (player.Position == tax.square) {
            Tell(tax.kind, "Verdorie", tax.line2, EuroText(tax.amount));
            Pay(tax.reason, p, PotAccount, tax.amount);
            ShowMoney(p);
        }
    }
    if (player.Position == FreeParkingSquare) {
        state.MessageKind = Message::FreeParking;
        if (state.Pot > 0) {
            InsertMessage("Vrij parkeren!", "Do inhoud van de pot is voor jou!", EuroText(state.Pot));
        } else {
            InsertMessage("Vrij parkeren!", "Helaas, de pot is leeg!", "");
            view_.SetDialogLine(DialogId::Notice, 3, "");
        }
        view_.ShowModal(DialogId::Notice);
        Pay(PaymentFor::FreeParking, PotAccount, p, state.Pot);
        ShowMoney(p);
    }
    if (player.Position == GoToJailSquare) {
        state.MessageKind = Message::GoToJail;
        InsertMessage("", "Je gaat naar het gevangenis!", "");
        view_.SetDialogLine(DialogId::Notice, 1, "");
        view_.SetDialogLine(DialogId::Notice, 3, "");
        view_.ShowModal(DialogId::Notice);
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
    state.Pawns[p] = {square, PawnStand::Queue, others};
    if (!view_.Seen())
        return;
    const auto [left, top] = PawnPixels(state.Pawns[p], p);
    view_.PutPawn(p, square, left, top);
}

} // namespace vakora
