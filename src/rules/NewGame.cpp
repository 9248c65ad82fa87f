/*
 * Sets up a game in three steps: fill the state, report the new game, then show it whole. The
 * first game goes straight to player 1 with the dice ready, while later ones wait for Start with
 * no current player. PlayAgain presses that Start itself.
 */
#include "NewGame.h"

namespace vakora {

namespace {

void PutBoardData(GameState& s, const BoardData& data)
{
    s.StreetNames = data.streetNames;
    s.StreetInfo = data.streetInfo;
    s.RentTable = data.rentTable;
    SetPlayerColours(s);
}

// Seats above players are only marked as out of the game; the others get a clean jail count, the
// start square and the starting money. Every square loses its owner and houses.
void SeatPlayers(GameState& s, int players)
{
    s.PlayerCount = players;
    for (int p = 1; p <= MaxPlayers; ++p) {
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
    GameState& s = game.state;
    PutBoardData(s, data);
    SeatPlayers(s, players);
    s.CurrentPlayer = 1;
    s.Phase = TurnPhase::DiceMayStart;
    s.Pawns.Fill({StartSquare, PawnStand::NewBoard, 0});
    s.Names = names;
    game.view().Happened({.kind = GameEventKind::NewGame});
    ShowWholeGameOnNewBoard(game);
}

void StartNewGame(Game& game, int players, const PlayerNames& names)
{
    GameState& s = game.state;
    SeatPlayers(s, players);
    // No seat has the turn yet, and NextPlayer counts on from 0 to seat 1. Until then Position()
    // would throw, as seat 0 is outside the range.
    s.CurrentPlayer = 0;
    s.Phase = TurnPhase::NewGameToStart;
    s.Names = names;
    game.view().Happened({.kind = GameEventKind::NewGame});
    for (int p = 1; p <= MaxPlayers; ++p) {
        if (p <= players) {
            s.Pawns[p] = {StartSquare, PawnStand::StartRow, 0};
            continue;
        }
        // The hidden pawns of seats left out line up too, where they are.
        s.Pawns[p] = {s.Pawns[p].square, PawnStand::StartRow, 0};
        game.view().PutPawn(p, s.Pawns[p]);
    }
    ShowWholeGame(game);
}

void StartNewGame(Game& game, const BoardData& data, int players, const PlayerNames& names)
{
    // The data goes in first because the call below ends by showing the whole game.
    PutBoardData(game.state, data);
    StartNewGame(game, players, names);
}

void PlayAgain(Game& game, const PlayerNames& names)
{
    StartNewGame(game, game.state.PlayerCount, names);
    game.PressNext();
}

void RenamePlayers(Game& game, const PlayerNames& names)
{
    // Names for seats beyond PlayerCount are ignored.
    for (int p = 1; p <= game.state.PlayerCount; ++p)
        game.SetPlayerName(p, names[p]);
}

} // namespace vakora
