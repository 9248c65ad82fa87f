#include "Game.h"

namespace vakora {

namespace {
struct Spot {
    int left;
    int top;
};

// Where a pawn stands inside its square's panel.
Spot PawnSpot(int square)
{
    if (square == 1 || square == 11)
        return {31, 40};
    if (square < 11)
        return {21, 40};
    if (square < 21)
        return {0, 15};
    if (square == 21 || square == 31)
        return {31, 30};
    if (square < 31)
        return {21, 30};
    return {31, 15};
}
} // namespace

void Game::PlayThrow()
{
    const int p = state.CurrentPlayer;
    auto& player = state.PlayerState[p];
    player.Position += state.Die1 + state.Die2;

    // Square 1 is reached as position 41; anything beyond passes it.
    if (player.Position > SquareCount + 1) {
        Ask(7, "Je hebt het Af-veld gepasseerd.", "Inkomst:", "4000 Euro!");
        player.Position -= SquareCount;
        Pay(p, 4000);
        ShowMoney(p);
    }
    if (player.Position == SquareCount + 1) {
        Ask(8, "Voltreffer! Je staat direct op het Af-Veld!", "Je inkomst bedragt daarom:", "8000 Euro!");
        player.Position -= SquareCount;
        Pay(p, 8000);
        ShowMoney(p);
    }

    // After a third double the pawn already stands on the jail spot.
    if (state.JailCount[p] != 4)
        PlacePawn();

    if (player.Position == IncomeTaxSquare) {
        Ask(9, "Verdorie", "Inkomsten Belasting:", "4000 Euro!");
        Pay(p, -4000);
        state.Pot = AddMoney(state.Pot, 4000);
        ShowMoney(p);
    }
    if (player.Position == ExtraTaxSquare) {
        Ask(10, "Verdorie", "Extra Belasting:", "2000 Euro!");
        Pay(p, -2000);
        state.Pot = AddMoney(state.Pot, 2000);
        ShowMoney(p);
    }
    if (player.Position == FreeParkingSquare) {
        state.MessageKind = 11;
        if (state.Pot > 0) {
            InsertMessage("Vrij parkeren!", "Do inhoud van de pot is voor jou!", std::to_string(state.Pot) + " Euro!");
        } else {
            InsertMessage("Vrij parkeren!", "Helaas, de pot is leeg!", "");
            view_.SetDialogLine(DialogId::info1, 3, "");
        }
        view_.ShowModal(DialogId::info1);
        Pay(p, state.Pot);
        state.Pot = 0;
        ShowMoney(p);
    }
    if (player.Position == GoToJailSquare) {
        state.MessageKind = 13;
        InsertMessage("", "Je gaat naar het gevangenis!", "");
        view_.SetDialogLine(DialogId::info1, 1, "");
        view_.SetDialogLine(DialogId::info1, 3, "");
        view_.ShowModal(DialogId::info1);
        player.Position = JailSquare;
        state.JailCount[p] = 4;
        view_.PutPawn(p, JailSquare, 60, 0);
    }

    StreetStep();
}

void Game::PlacePawn()
{
    const int p = state.CurrentPlayer;
    const int square = state.PlayerState[p].Position;
    auto [left, top] = PawnSpot(square);
    // Pawns on one square stand side by side; seats out of the game count too.
    for (int i = 1; i <= state.PlayerCount; ++i) {
        if (i != p && state.PlayerState[i].Position == square)
            left += 18;
    }
    view_.PutPawn(p, square, left, top);
}

} // namespace vakora
