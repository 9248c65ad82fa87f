/*
 * Brings the state and the view to the start of a game, in two ways. SetUpFirstGame takes the
 * player count from the settings and loads the rents and streets; RestartGame keeps the count and
 * data already in the state and clears away what the last game left on the board. The first ends
 * with player 1 to move, the second with no current player until the game is started.
 */
#include "NewGame.h"

#include "DataFiles.h"
#include "Places.h"

namespace vakora {

namespace {
void ShowMoneyFields(View& view, int count)
{
    // Goes through all the fields, so those above count are hidden again after a game with more
    // players.
    for (int n = 1; n <= MaxPlayers; ++n)
        view.ShowMoneyField(n, n <= count);
}

// Frees every building picture by the slots' invariant, then forgets them.
void FreeBuildingPictures(GameState& s, View& view)
{
    // A square with 3 houses has its pictures in slots 1 to 3, but a hotel has one picture, in
    // slot HotelHouses, so hotels are freed separately below. A slot of 0 holds no picture.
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
        // Cleared on each square, so that a freed picture cannot be freed again later.
        s.HouseImages[square].Fill(0);
    }
}
} // namespace

void SetUpFirstGame(Game& game, const std::string& folder, const SettingsLocation& settings)
{
    auto& s = game.state;
    View& view = game.view();

    s.DoublesCount = 0;
    // Comes first, since the loops below run to this count.
    s.PlayerCount = ReadPlayerCount(settings);
    ShowMoneyFields(view, s.PlayerCount);
    for (int n = 1; n <= MaxPlayers; ++n)
        view.ShowPawn(n, n <= s.PlayerCount);
    for (int n = 1; n <= s.PlayerCount; ++n) {
        s.JailCount[n] = 0;
        s.InGame[n] = true;
        view.SetPlayerName(n, ReadPlayerName(settings, n));
    }
    SetPlayerColours(s);
    s.Pot = 0;
    s.DiceStopped = true;

    // When this throws, names and pawns are already set, but money, street data and ownership are
    // not.
    LoadRentTable(s, folder);

    for (int n = 1; n <= s.PlayerCount; ++n) {
        s.PlayerState[n] = {StartSquare, StartMoney};
        game.ShowMoney(n);
    }
    s.CurrentPlayer = 1;
    LoadStreetNames(s, &view, folder);
    LoadStreetInfo(s, folder);
    for (int n = 1; n <= SquareCount; ++n)
        s.Ownership[n] = {};
}

void RestartGame(Game& game, const SettingsLocation& settings, bool readNames)
{
    auto& s = game.state;
    View& view = game.view();

    // The count comes from the state, so a caller that wants another number of players must set it
    // there first.
    ShowMoneyFields(view, s.PlayerCount);
    for (int n = 1; n <= s.PlayerCount; ++n) {
        s.JailCount[n] = 0;
        s.InGame[n] = true;
        s.PlayerState[n] = {StartSquare, StartMoney};
        view.PutPawn(n, StartSquare, StartRowSpot(n).left, StartRowSpot(n).top);
        view.ShowPawn(n, true);
        game.ShowMoney(n);
        if (readNames)
            view.SetPlayerName(n, ReadPlayerName(settings, n));
    }
    for (int square = 1; square <= SquareCount; ++square) {
        if (!IsCorner(square)) // the corners keep their colours
            view.SetSquareColour(square, BoardColor);
    }
    // With two players this hides pawns 3 and 4 and takes their seats out of the game.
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
    // Players are numbered from 1, so 0 is nobody's turn.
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

void RefreshPlayerNames(Game& game, const SettingsLocation& settings)
{
    for (int n = 1; n <= game.state.PlayerCount; ++n)
        game.view().SetPlayerName(n, ReadPlayerName(settings, n));
}

} // namespace vakora
