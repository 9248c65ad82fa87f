/*
 * Gives each test a real Game wired to a FakeView, scripted dice and a person's seat, with a
 * made-up board whose streets a test sets up itself. SetUp starts four players; a test may call
 * StartGame again for fewer.
 */
#pragma once

#include "FakeView.h"
#include "Game.h"
#include "PersonSeat.h"
#include "ScriptedDice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>


namespace vakora::testing {

// A game as it stands right after the board was created: player 1 to throw.
class GameTest : public ::testing::Test {
protected:
    // The order matters: members are made from top to bottom, and each takes references to those
    // above it.
    FakeView view;
    ScriptedDice dice;
    PersonSeat person{view};
    Seats seats{person};
    Game game{view, dice, seats};
    GameState& s = game.state;

    void SetUp() override { StartGame(4); }

    void StartGame(int players)
    {
        s.PlayerCount = players;
        // Goes over every seat, so StartGame(2) after SetUp also clears seats 3 and 4.
        for (int p = 1; p <= MaxPlayers; ++p) {
            const bool playing = p <= players;
            s.InGame[p] = playing;
            s.PlayerState[p] = playing ? PlayerRecord{1, StartMoney} : PlayerRecord{};
            s.JailCount[p] = 0;
        }
        SetPlayerColours(s);
        for (int n = 1; n <= SquareCount; ++n)
            s.StreetNames[n] = "Straat" + std::to_string(n);
        s.CurrentPlayer = 1;
        s.DiceStopped = true;
        s.Phase = TurnPhase::DiceMayStart;
        // Set by hand because assigning the phase directly does not call ShowPhase.
        view.diceEnabled = true;
        view.nextEnabled = false;
    }

    // A starting click, which draws these dice, and a stopping click.
    void Throw(int die1, int die2)
    {
        dice.Push(die1, die2);
        game.PressDice();
        game.PressDice();
    }

    void Street(int square, int price, int housePrice = 0)
    {
        // The last value is half the price in whole numbers: 2000 gives 1000.
        s.StreetInfo[square] = {price, housePrice, price / 2};
    }

    void Own(int square, int owner, int houses = 0)
    {
        s.Ownership[square] = {owner, houses};
    }

    void StandOn(int player, int square) { s.PlayerState[player].Position = square; }
    int Money(int player) const { return s.PlayerState[player].Money; }
};

} // namespace vakora::testing
