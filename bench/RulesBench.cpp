// Whole turns per second through the rules, with the shipped board data and
// the recording fake view standing in for the window; and how long the
// computer player takes over one decision.
#include "BasisSeat.h"
#include "ComputerSeat.h"
#include "DataFiles.h"
#include "FakeView.h"
#include "LookaheadSeat.h"
#include "Futures.h"
#include "Game.h"
#include "NewGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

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
        // Leaves Start to press, so that every turn begins with Next.
        StartNewGame(game, ReadBoardData(DataFolder), players, view.ShownNames());
    }

    // Next, then the dice button (and one timer tick while the dice roll)
    // until the turn is handed over. False when the turn does not end.
    bool PlayTurn()
    {
        game.PressNext();
        for (int step = 0; DicePressable(game.state.Phase); ++step) {
            if (step == MaxStepsPerTurn)
                return false;
            game.PressDice();
            if (!game.state.DiceStopped)
                game.DiceTick();
        }
        view.shown.clear();
        view.errors.clear();
        view.payments.clear();
        view.story.clear();
        // Next offers a new game: one player is left.
        if (game.state.Phase == TurnPhase::GameWon || ++turnsThisGame == MaxTurnsPerGame) {
            StartNewGame(game, game.state.PlayerCount, view.ShownNames());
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

// Whole turns as the strong computer's futures play them: a board that shows
// nothing, the futures' own dice, every seat the computer player. This is
// what bounds how far it can look ahead.
void BM_FutureTurns(benchmark::State& st)
{
    SilentView view;
    FutureDice dice;
    dice.Seed(20240601u);
    ComputerSeat computer(1);
    Seats seats(computer);
    Game game(view, dice, seats);
    TurnDriver driver(game);
    const BoardData data = ReadBoardData(DataFolder);
    const int players = static_cast<int>(st.range(0));
    StartNewGame(game, data, players, PlayerNames{});
    long turns = 0;
    long games = 0;
    for (auto _ : st) {
        // One turn: Next, then the dice until the turn is handed on.
        TurnAction action = driver.NextAction();
        for (int step = 0; (action = driver.Upcoming()) != TurnAction::PressNext; ++step) {
            if (action == TurnAction::None || step == MaxStepsPerTurn) {
                StartNewGame(game, data, players, PlayerNames{});
                driver.Reset();
                ++games;
                break;
            }
            driver.Perform(action);
        }
        ++turns;
    }
    st.SetItemsProcessed(turns);
    st.counters["turns_per_game"] = games > 0 ? static_cast<double>(turns) / games : 0.0;
}
BENCHMARK(BM_FutureTurns)->ArgName("players")->Arg(4)->Arg(2);

using Question = std::variant<StreetOffer, OwnStreetQuestion, RepayQuestion, JailQuestion>;

struct Asked {
    GameState state;
    Question question;
};

// Plays as the computer and keeps every question with the board it was put on.
class RecordingSeat final : public Seat {
public:
    std::vector<Asked> asked;

    bool BuyStreet(const GameState& state, const StreetOffer& offer) override
    {
        asked.push_back({state, offer});
        return computer_.BuyStreet(state, offer);
    }
    OwnStreetChoice OwnStreet(const GameState& state, const OwnStreetQuestion& question) override
    {
        asked.push_back({state, question});
        return computer_.OwnStreet(state, question);
    }
    bool RepayMortgage(const GameState& state, const RepayQuestion& question) override
    {
        asked.push_back({state, question});
        return computer_.RepayMortgage(state, question);
    }
    bool LeaveJail(const GameState& state, const JailQuestion& question) override
    {
        asked.push_back({state, question});
        return computer_.LeaveJail(state, question);
    }

private:
    ComputerSeat computer_{1};
};

// The questions of whole four-player games with the computer in seat 1 and
// basis players around it, each with the board it was put on.
std::vector<Asked> RecordedQuestions()
{
    Table table(20240601u, 4);
    RecordingSeat recorder;
    table.seats.Assign(1, recorder);
    while (table.games < 20 && recorder.asked.size() < 5000) {
        if (!table.PlayTurn())
            return {};
    }
    return recorder.asked;
}

// The seat's answer to a recorded question, as a yes or a no.
bool Answer(Seat& seat, const Asked& a)
{
    return std::visit(
        [&](const auto& q) {
            using Q = std::decay_t<decltype(q)>;
            if constexpr (std::is_same_v<Q, StreetOffer>)
                return seat.BuyStreet(a.state, q);
            else if constexpr (std::is_same_v<Q, OwnStreetQuestion>)
                return seat.OwnStreet(a.state, q) == OwnStreetChoice::Build;
            else if constexpr (std::is_same_v<Q, RepayQuestion>)
                return seat.RepayMortgage(a.state, q);
            else
                return seat.LeaveJail(a.state, q);
        },
        a.question);
}

// One decision of a seat, over the recorded questions in turn; the slowest
// one in wall time as a counter.
void Decisions(benchmark::State& st, Seat& seat)
{
    const std::vector<Asked> asked = RecordedQuestions();
    if (asked.empty()) {
        st.SkipWithError("a turn did not end");
        return;
    }
    std::size_t next = 0;
    double slowest = 0;
    for (auto _ : st) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Answer(seat, asked[next]));
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        next = next + 1 == asked.size() ? 0 : next + 1;
    }
    st.SetItemsProcessed(st.iterations());
    st.counters["questions"] = static_cast<double>(asked.size());
    st.counters["slowest_ms"] = slowest;
}

void BM_ComputerDecision(benchmark::State& st)
{
    ComputerSeat computer(1);
    Decisions(st, computer);
}
BENCHMARK(BM_ComputerDecision);

// At the default budget. A question with one answer it may give costs
// nothing, so the mean is over every kind of question as games ask them.
void BM_StrongDecision(benchmark::State& st)
{
    LookaheadSeat strong(1);
    Decisions(st, strong);
}
BENCHMARK(BM_StrongDecision)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vakora

BENCHMARK_MAIN();
