#include "WholeGame.h"


namespace vakora {

namespace {

// By what the slots hold, not by the house counts: a new game clears the
// counts before its show.
void FreeAllPictures(GameState& s, View& view)
{
    for (auto& slots : s.HouseImages) {
        for (PictureHandle& picture : slots) {
            if (picture != 0)
                view.FreePicture(picture);
            picture = 0;
        }
    }
}

void ShowSquares(GameState& s, View& view)
{
    std::string error;
    for (int square = 1; square <= SquareCount; ++square) {
        view.ShowStreetName(square, s.StreetNames[square]);
        // An unowned corner keeps the colour of its own, as on a new board.
        view.ShowOwner(square, s.Ownership[square].Owner);

        const int houses = s.Ownership[square].Houses;
        auto& slots = s.HouseImages[square];
        const auto add = [&](int slot, Building building, int house) {
            std::string why;
            slots[slot] = view.AddPicture(square, building, house, why);
            if (slots[slot] == 0 && error.empty())
                error = why;
        };
        if (houses == HotelHouses)
            add(HotelHouses, Building::Hotel, 1);
        for (int k = 1; k <= houses && houses < HotelHouses; ++k)
            add(k, Building::House, k);
    }
    // One box for the whole board, not one for every picture.
    if (!error.empty())
        view.ShowError(error + ".");
}

void ShowPlayers(Game& game, bool movePawns)
{
    const GameState& s = game.state;
    View& view = game.view();
    for (int p = 1; p <= MaxPlayers; ++p) {
        game.SetPlayerName(p, s.Names[p]);
        const bool seated = p <= s.PlayerCount;
        view.ShowSeated(p, seated);
        view.ShowPawn(p, seated && s.InGame[p]);
        if (!seated)
            continue;
        // Also takes away the note of a player who was out in the game shown before.
        game.ShowMoney(p);
        if (!movePawns)
            continue;

        view.PutPawn(p, s.Pawns[p]);
    }
}

void ShowGame(Game& game, bool movePawns)
{
    GameState& s = game.state;
    View& view = game.view();
    FreeAllPictures(s, view);
    ShowSquares(s, view);
    ShowPlayers(game, movePawns);

    // A won game shows its end, banner and buttons, whatever phase it was
    // kept in.
    const bool won = Winner(s) != 0;
    // Before the first Start nobody has had a turn: the banner of a new board.
    if (!won && s.CurrentPlayer == 0)
        view.ShowBanner(BannerKind::Turn, 1);
    else if (!won)
        game.ShowBanner();
    view.ShowDice(s.Die1, s.Die2);
    view.SetDiceTimer(!s.DiceStopped);
    if (won) {
        game.ShowGameOver();
        return;
    }
    game.ShowTurnButtons();
}

} // namespace

void ShowWholeGame(Game& game) { ShowGame(game, true); }

void ShowWholeGameOnNewBoard(Game& game) { ShowGame(game, false); }

void OpenGame(Game& game, const GameState& state)
{
    // The old pictures ride along in the new state until the board frees them.
    const auto oldPictures = game.state.HouseImages;
    game.state = state;
    game.state.HouseImages = oldPictures;
    ShowWholeGame(game);
}

} // namespace vakora
