#pragma once

#include "BasisSeat.h"
#include "Game.h"
#include "NewGame.h"
#include "ScriptedDice.h"
#include "SimView.h"
#include "Simulation.h"

#include <string>

namespace vakora::testing {

inline std::string DataFolder() { return std::string(VAKORA_DATA_DIR) + "/"; }

// The shipped board, read once.
inline const BoardData& ShippedBoard()
{
    static const BoardData data = LoadBoardData(DataFolder());
    return data;
}


// A game on the shipped board with a SimView and basis players, Start
// already clicked: player 1 to throw from the start square.
struct SimGame {
    SimView view;
    ScriptedDice dice;
    BasisSeat basis;
    Seats seats{basis};
    Game game{view, dice, seats};
    GameState& s = game.state;

    explicit SimGame(int players = 2)
    {
        view.Attach(s);
        StartNewGame(game, ShippedBoard(), players, PlayerNames{});
        game.PressNext();
    }

    // Start the dice (which draws these), stop them.
    void Throw(int die1, int die2)
    {
        dice.Push(die1, die2);
        game.PressDice();
        game.PressDice();
    }

    std::int64_t MoneyInPlay() const
    {
        std::int64_t sum = s.Pot;
        for (int p = 1; p <= MaxPlayers; ++p)
            sum += s.PlayerState[p].Money;
        return sum;
    }
};

} // namespace vakora::testing
