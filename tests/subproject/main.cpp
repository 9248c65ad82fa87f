// Uses the rules the way another program would: only what GameState.h
// declares, with nothing of the game's own build setup but the library.
#include "GameState.h"

#include <cstdio>
#include <string>

namespace {

int failures = 0;

void Expect(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

} // namespace

int main()
{
    using namespace vakora;

    Expect(MoneyText(-1500) == "-1500", "MoneyText");

    GameState state;
    state.PlayerCount = 3;
    for (int p = 1; p <= 3; ++p)
        state.InGame[p] = true;
    state.InGame[2] = false;
    state.CurrentPlayer = 1;
    Expect(PlayersLeft(state) == 2, "PlayersLeft");
    Expect(NextPlayer(state) == 3, "NextPlayer skips the seat out of the game");

    if (failures == 0)
        std::puts("the rules work from another project");
    return failures == 0 ? 0 : 1;
}
