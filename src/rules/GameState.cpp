/*
 * Answers small questions about squares, seats and money from the state alone, and fills the
 * colour table.
 */
#include "GameState.h"

namespace vakora {

void SetPlayerColours(GameState& state)
{
    for (int i = 1; i <= 12; ++i)
        state.ColorTable[i] = PlayerColours[static_cast<std::size_t>(i - 1)];
}

bool IsCorner(int square) { return (square - 1) % 10 == 0; }

int Winner(const GameState& state)
{
    int left = 0;
    int winner = 0;
    for (int p = 1; p <= MaxPlayers; ++p) {
        if (state.InGame[p]) {
            ++left;
            winner = p;
        }
    }
    return left == 1 ? winner : 0;
}

int NextPlayer(const GameState& state)
{
    const int count = state.PlayerCount;
    for (int step = 1; step <= count; ++step) {
        // Wraps within 1..count: with 4 seats and player 3, it tries 4, 1, 2 and last 3 again.
        // CurrentPlayer 0 starts at seat 1.
        const int seat = (state.CurrentPlayer + step - 1) % count + 1;
        if (state.InGame[seat])
            return seat;
    }
    return 0;
}

std::string MoneyText(std::int32_t money)
{
    return std::to_string(money);
}

} // namespace vakora
