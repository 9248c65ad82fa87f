// Whole turns per second through the rules, with the shipped board data and
// the recording fake view standing in for the window.
#include "BasisSeat.h"
#include "FakeView.h"
#include "Game.h"
#include "NewGame.h"

#include <benchmark/benchmark.h>

#include <string>

namespace vakora {
namespace {

const std::string DataFolder = VAKORA_BENCH_DATA_DIR "/";

// Games on the shipped data end within a few hundred turns; this only stops
// a rule fault from hanging the benchmark.
constexpr int MaxStepsPerTurn = 1000;
constexpr int MaxTurnsPerGame = 100000;

// Every seat the basis computer player: it buys and builds whenever it can
// pay, never mortgages and never pays to leave jail.
struct Table {
    testing::FakeView view;
    SeededDice dice;
    BasisSeat basis;
    Seats seats{basis};
    Game game{view, dice, seats};
    long games = 0;
    int turnsThisGame = 0;

    Table(unsigned seed, int players) : dice(seed)
    {
        SetUpFirstGame(game, DataFolder, SettingsIn(DataFolder));
        game.state.PlayerCount = players;
        // Leaves Start to press, so that every turn begins with Next.
        RestartGame(game, {}, false);
    }

    // Next, then the dice button (and one timer tick while the dice roll)
    // until the turn is handed over. False when the turn does not end.
    bool PlayTurn()
    {
        game.Button4Click();
        for (int step = 0; view.diceEnabled; ++step) {
            if (step == MaxStepsPerTurn)
                return false;
            game.Button1Click();
            if (view.diceTimer)
                game.Timer1Timer();
        }
        view.shown.clear();
        view.errors.clear();
        view.payments.clear();
        // Both buttons off: one player is left.
        if (!view.nextEnabled || ++turnsThisGame == MaxTurnsPerGame) {
            RestartGame(game, {}, false);
            ++games;
            turnsThisGame = 0;
        }
        return true;
    }
};

void BM_Turns(benchmark::State& st)
{
    Table table(20240601u, static_cast<int>(st.range(0)));
    long turns = 0;
    for (auto _ : st) {
        if (!table.PlayTurn()) {
            st.SkipWithError("a turn did not end");
            break;
        }
        ++turns;
    }
    st.SetItemsProcessed(turns);
    st.counters["turns_per_game"] = table.games > 0 ? static_cast<double>(turns) / table.games : 0.0;
}
BENCHMARK(BM_Turns)->ArgName("players")->Arg(4)->Arg(2);

} // namespace
} // namespace vakora

BENCHMARK_MAIN();
