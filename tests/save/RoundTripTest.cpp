// Games saved and opened again at random moments end exactly as the same
// games played without a break.
#include "SavedGame.h"
#include "Simulation.h"
#include "WholeGame.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vakora::testing {
namespace {

struct Ending {
    int turns = 0;
    int winner = 0;
    std::array<std::int32_t, MaxPlayers + 1> money{};
    std::int32_t pot = 0;
    int reopened = 0;

    bool operator==(const Ending& other) const
    {
        return turns == other.turns && winner == other.winner && money == other.money && pot == other.pot;
    }
};

SavedGame Save(const Game& game, const SimView& view)
{
    SavedGame saved;
    saved.state = game.state;
    for (int p = 1; p <= MaxPlayers; ++p)
        saved.state.Names[p] = view.PlayerName(p);
    return saved;
}

// Saves to text and opens it over a game whose phase, dice and pawns were
// set wrong first, so that only what the file holds can bring them back.
void SaveAndOpen(Game& game, SimView& view)
{
    const GameState kept = game.state;
    const SavedGame opened = ParseSavedGame(SavedGameText(Save(game, view)), "roundtrip.straatrijk");
    GameState wrong = game.state;
    wrong.Phase = DicePressable(wrong.Phase) ? TurnPhase::NewGameToStart : TurnPhase::DiceMayStart;
    wrong.DiceStopped = !wrong.DiceStopped;
    wrong.Pawns.Fill({SquareCount, PawnStand::Queue, 3});
    OpenGame(game, wrong);
    OpenGame(game, opened.state);
    EXPECT_EQ(game.state.Phase, kept.Phase);
    EXPECT_EQ(game.state.DiceStopped, kept.DiceStopped);
    for (int p = 1; p <= MaxPlayers; ++p)
        EXPECT_EQ(game.state.Pawns[p], kept.Pawns[p]) << "seat " << p;
}

// Plays the games, opening each again at random moments when reopen is set.
std::vector<Ending> Play(int games, int players, std::uint32_t seed, bool reopen)
{
    static const BoardData data = LoadBoardData(std::string(VAKORA_DATA_DIR) + "/");
    std::vector<Ending> endings(static_cast<std::size_t>(games) + 1);
    std::vector<std::mt19937> moments;
    for (int g = 0; g <= games; ++g)
        moments.emplace_back(seed * 7919u + static_cast<unsigned>(g));

    SimulationOptions options;
    options.games = games;
    options.players = players;
    options.seed = seed;
    options.threads = 2;
    options.policies.assign(static_cast<std::size_t>(players), "basis");
    options.policies[0] = "computer";
    // Each game is played on one thread at a time: its own slots need no lock.
    options.afterStep = [&](const StepInfo& info, Game& game, SimView& view) {
        Ending& ending = endings[static_cast<std::size_t>(info.game)];
        auto& moment = moments[static_cast<std::size_t>(info.game)];
        // The driver ticks rolling dice once after a start; a fresh board
        // does not know of that tick, so the open waits for the next step.
        const bool tickDue = std::string(info.event) == "PressDice" && !game.state.DiceStopped;
        if (reopen && !tickDue && moment() % 40 == 0) {
            SaveAndOpen(game, view);
            ++ending.reopened;
        }
        ending.turns = info.turn;
        for (int p = 1; p <= MaxPlayers; ++p) {
            ending.money[static_cast<std::size_t>(p)] = game.state.PlayerState[p].Money;
            if (game.state.InGame[p])
                ending.winner = p;
        }
        ending.pot = game.state.Pot;
    };
    const SimulationResult result = Simulate(data, options);
    EXPECT_EQ(result.failure, "");
    return endings;
}

TEST(RoundTripTest, GamesOpenedAgainEndAsTheyWouldHave)
{
    struct Run {
        int games;
        int players;
        std::uint32_t seed;
    };
    for (const Run run : {Run{400, 2, 11}, Run{300, 3, 12}, Run{300, 4, 13}}) {
        SCOPED_TRACE(std::to_string(run.players) + " players");
        const auto plain = Play(run.games, run.players, run.seed, false);
        const auto reopened = Play(run.games, run.players, run.seed, true);
        int games = 0;
        int opens = 0;
        for (int g = 1; g <= run.games; ++g) {
            const auto& a = plain[static_cast<std::size_t>(g)];
            const auto& b = reopened[static_cast<std::size_t>(g)];
            EXPECT_TRUE(a == b) << "game " << g << " reopened " << b.reopened << " times: turns " << a.turns
                                << " / " << b.turns << ", winner " << a.winner << " / " << b.winner;
            games += b.reopened > 0 ? 1 : 0;
            opens += b.reopened;
        }
        EXPECT_GE(games, run.games * 9 / 10) << "most games are opened again at least once";
        EXPECT_GT(opens, run.games * 3);
    }
}

} // namespace
} // namespace vakora::testing
