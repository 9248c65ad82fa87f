/*
 * Sets up a first or a later game and hands it to the view. The state is filled first, then the
 * NewGame event tells the view that earlier events belong to another game, and only then is the
 * whole board shown. A first game starts with player 1 on turn; a later one waits for PressNext.
 */
#include "NewGame.h"

#include "Places.h"

namespace vakora {

namespace {

void PutBoardData(GameState& s, const BoardData& data)
{
    s.StreetNames = data.streetNames;
    s.StreetInfo = data.streetInfo;
    s.RentTable = data.rentTable;
    SetPlayerColours(s);
}

void SeatPlayers(GameState& s, int players)
{
    s.PlayerCount = players;
    for (int p = 1; p <= MaxPlayers; ++p) {
        // With 2 players, seats 3 and 4 are only marked as out; the rest of their state stays.
        s.InGame[p] = p <= players;
        if (p > players)
            continue;
        s.JailCount[p] = 0;
        s.PlayerState[p] = {StartSquare, StartMoney};
    }
    for (int square = 1; square <= SquareCount; ++square)
        s.Ownership[square] = {};
    s.Pot = 0;
    s.DoublesCount = 0;
    // Dice left rolling would carry a throw of the old game into the new one.
    s.DiceStopped = true;
}

} // namespace

void StartFirstGame(Game& game, const BoardData& data, int players, const PlayerNames& names)
{
    PutBoardData(game.state, data);
    SeatPlayers(game.state, players);
    game.state.CurrentPlayer = 1;
    game.view().Happened({.kind = GameEventKind::NewGame});
    ShowWholeGameOnNewBoard(game, names, {true, false, NextButtonState::Next});
}

void StartNewGame(Game& game, int players, const PlayerNames& names)
{
    SeatPlayers(game.state, players);
    // No one is on turn yet; PressNext picks the first player.
    game.state.CurrentPlayer = 0;
    game.view().Happened({.kind = GameEventKind::NewGame});
    PawnPlaces startRow;
    for (int p = 1; p <= MaxPlayers; ++p) {
        startRow[p] = StartRowSpot(p);
        // The hidden pawns of seats left out line up too: a saved game
        // keeps their places.
        if (p > players)
            game.view().SetPawnLeft(p, startRow[p].left);
    }
    ShowWholeGame(game, names, {false, true, NextButtonState::Start}, &startRow);
}

void StartNewGame(Game& game, const BoardData& data, int players, const PlayerNames& names)
{
    PutBoardData(game.state, data);
    StartNewGame(game, players, names);
}

void PlayAgain(Game& game, const PlayerNames& names)
{
    // Seating comes first: PressNext returns at once while only the winner is left in the game.
    StartNewGame(game, game.state.PlayerCount, names);
    game.PressNext();
}

void RenamePlayers(Game& game, const PlayerNames& names)
{
    for (int p = 1; p <= game.state.PlayerCount; ++p)
        game.SetPlayerName(p, names[p]);
}

} // namespace vakora
