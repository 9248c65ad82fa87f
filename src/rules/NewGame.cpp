#include "NewGame.h"

#include "Places.h"

namespace vakora {

namespace {
void ShowMoneyFields(View& view, int count)
{
    for (int n = 1; n <= MaxPlayers; ++n)
        view.ShowMoneyField(n, n <= count);
}

// Frees every building picture by the slots' invariant, then forgets them.
void FreeBuildingPictures(GameState& s, View& view)
{
    for (int h = 1; h < HotelHouses; ++h) {
        for (int square = 1; square <= SquareCount; ++square) {
            if (s.Ownership[square].Houses != h)
                continue;
            for (int k = 1; k <= h; ++k) {
                if (s.HouseImages[square][k] != 0)
                    view.FreePicture(s.HouseImages[square][k]);
            }
        }
    }
    for (int square = 1; square <= SquareCount; ++square) {
        if (s.Ownership[square].Houses == HotelHouses && s.HouseImages[square][HotelHouses] != 0)
            view.FreePicture(s.HouseImages[square][HotelHouses]);
        s.HouseImages[square].Fill(0);
    }
}

void PutBoardData(GameState& s, const BoardData& data)
{
    s.StreetNames = data.streetNames;
    s.StreetInfo = data.streetInfo;
    s.RentTable = data.rentTable;
    SetPlayerColours(s);
}
} // namespace

void StartFirstGame(Game& game, const BoardData& data, int players, const PlayerNames& names)
{
    auto& s = game.state;
    View& view = game.view();

    s.DoublesCount = 0;
    s.PlayerCount = players;
    ShowMoneyFields(view, s.PlayerCount);
    for (int n = 1; n <= MaxPlayers; ++n)
        view.ShowPawn(n, n <= s.PlayerCount);
    for (int n = 1; n <= s.PlayerCount; ++n) {
        s.JailCount[n] = 0;
        s.InGame[n] = true;
        view.SetPlayerName(n, names[n]);
    }
    PutBoardData(s, data);
    s.Pot = 0;
    s.DiceStopped = true;

    for (int n = 1; n <= s.PlayerCount; ++n) {
        s.PlayerState[n] = {StartSquare, StartMoney};
        game.ShowMoney(n);
    }
    s.CurrentPlayer = 1;
    for (int n = 1; n <= SquareCount; ++n) {
        view.SetSquareCaption(n, s.StreetNames[n]);
        s.Ownership[n] = {};
    }
}

void StartNewGame(Game& game, int players, const PlayerNames& names)
{
    auto& s = game.state;
    View& view = game.view();

    s.PlayerCount = players;
    ShowMoneyFields(view, s.PlayerCount);
    for (int n = 1; n <= s.PlayerCount; ++n) {
        s.JailCount[n] = 0;
        s.InGame[n] = true;
        s.PlayerState[n] = {StartSquare, StartMoney};
        view.PutPawn(n, StartSquare, StartRowSpot(n).left, StartRowSpot(n).top);
        view.ShowPawn(n, true);
        game.ShowMoney(n);
        view.SetPlayerName(n, names[n]);
    }
    for (int square = 1; square <= SquareCount; ++square) {
        if (!IsCorner(square)) // the corners keep their colours
            view.SetSquareColour(square, BoardColor);
    }
    for (int n = s.PlayerCount + 1; n <= MaxPlayers; ++n) {
        view.ShowPawn(n, false);
        s.InGame[n] = false;
    }
    // Dice left rolling would carry a throw of the old game into the new one.
    view.SetDiceTimer(false);
    s.DiceStopped = true;
    view.SetNextState(NextButtonState::Start);
    view.EnableButton(TurnButton::Next, true);
    view.EnableButton(TurnButton::Dice, false);
    s.CurrentPlayer = 0;
    for (int n = 1; n <= MaxPlayers; ++n)
        view.SetPawnLeft(n, StartRowSpot(n).left);
    s.Pot = 0;
    s.DoublesCount = 0;

    // Reads the house counts, so it comes before the ownership is cleared.
    FreeBuildingPictures(s, view);
    for (int square = 1; square <= SquareCount; ++square)
        s.Ownership[square] = {};
}

void StartNewGame(Game& game, const BoardData& data, int players, const PlayerNames& names)
{
    PutBoardData(game.state, data);
    StartNewGame(game, players, names);
}

void RenamePlayers(Game& game, const PlayerNames& names)
{
    for (int n = 1; n <= game.state.PlayerCount; ++n)
        game.view().SetPlayerName(n, names[n]);
}

} // namespace vakora
