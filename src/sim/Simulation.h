#pragma once

#include "BoardData.h"
#include "Game.h"
#include "SimView.h"
#include "TurnDriver.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace vakora {

// Reads streetnames.ini, gameinfo.ini and huur.txt from folder (ending in
// '/'). Throws IoError "<path>: <reason>" when a file cannot be read or
// huur.txt holds a value that is not a number; the game itself would play on
// with empty names and prices, which makes no sense to simulate.
// Read once for all simulated games.
BoardData LoadBoardData(const std::string& folder);

// Where a simulation stands, for a step hook.
struct StepInfo {
    int game = 0;               // 1-based
    int turn = 0;               // Start and Next clicks so far in this game
    long step = 0;              // steps so far in this game, this one included
    const char* event = nullptr; // "PressDice", "DiceTick" or "PressNext"
};

// Runs after every step, before the checks; tests break the game here.
// Games run on several threads at once: a hook must not share unguarded state.
using StepHook = std::function<void(const StepInfo&, Game&, SimView&)>;

struct SimulationOptions {
    int games = 1;
    int players = 4;
    std::uint32_t seed = 1;
    int turnCap = 2000; // a game without a winner after this many turns is stopped
    int threads = 0;    // 0: one per processor; the result does not depend on it
    // The computer player of each seat (PolicyNames), one per player; empty:
    // basis everywhere. Game g seats them rotated by g (SeatPolicy).
    std::vector<std::string> policies;
    StepHook afterStep;
};

struct SimulationResult {
    int games = 0;
    int players = 0;
    std::uint32_t seed = 0;
    int turnCap = 0;
    // wins[p]: games won by seat p; wins[0]: games stopped at the turn cap.
    std::array<int, MaxPlayers + 1> wins{};
    std::vector<int> turnsToWinner; // ascending
    // The policies as asked for (empty: basis everywhere) and the games won by each.
    std::vector<std::string> policies;
    std::map<std::string, int> winsByPolicy;
    // Throws that ended on each square, [0] unused.
    std::array<std::int64_t, SquareCount + 1> landings{};
    // Rent paid on each square over all games, [0] unused.
    std::array<std::int64_t, SquareCount + 1> rent{};
    // The first broken invariant, naming game, turn and step; empty when
    // every check held. The counts above are then incomplete.
    std::string failure;
    // With one game: each seat's money at its end, [0] unused.
    std::array<std::int64_t, MaxPlayers + 1> finalMoney{};
    // A hosted game: the seats played from other computers, and those of
    // them the computer had to take over.
    std::vector<int> remoteSeats;
    std::vector<int> takenOver;
};

// How a hosted game differs from a simulated one: others look on, and some
// seats are played elsewhere.
struct GameHooks {
    // The view the game is shown on, around the simulator's own board.
    std::function<View&(View& board)> view;
    // Who decides for the seat instead of its policy, which it may fall back on.
    std::function<Seat&(int seat, Seat& policy, View& view)> seat;
    // Once the game is set up, before its first action.
    std::function<void(Game& game, const SimView& board)> started;
    // Before each action of the acting seat; may wait for its player. False
    // ends the game there.
    std::function<bool(int acting, TurnAction action)> beforeAction;
    // Once the game has ended or stopped, while it still stands.
    std::function<void(const Game& game)> finished;
};

// The dice seed of game g (1-based) of a simulation seeded with seed.
unsigned GameDiceSeed(std::uint32_t seed, int game);

// The policy that plays seat (1-based) in game g (1-based): the list rotated
// by g, so that over any run of policies.size() games every policy sits in
// every seat once.
const std::string& SeatPolicy(const std::vector<std::string>& policies, int game, int seat);

// Plays options.games games with the real rules, the seats played by the
// options' policies, checking after every step:
//   (a) house pictures: with Houses h in 1..4 exactly slots 1..h hold live
//       pictures of houses on that square, with 5 only slot 5 a hotel, with
//       0 none, and no other picture is on the board;
//   (b) no seat above PlayerCount is in the game;
//   (c) the players' money plus the pot changes only by what the bank paid
//       or took in, as the rules booked it;
//   (d) every seat in the game stands on 1..40, and the pot is not negative;
// and that the rules showed no error box and each turn ends.
// progress, when given, is called now and then with the games finished so far.
// Throws std::invalid_argument for players outside 2..4, fewer than 0 games,
// a turn cap below 1, or policies that are not one known name per player.
SimulationResult Simulate(const BoardData& data, const SimulationOptions& options,
                          const std::function<void(int)>& progress = {});

// Plays game 1 of the options as Simulate plays it, with the same dice and
// policies, through the hooks; the result is the one Simulate gives for one
// game when every seat decides as its policy would.
SimulationResult PlayHostedGame(const BoardData& data, const SimulationOptions& options, const GameHooks& hooks);

// The plain-text report of a finished simulation; the same result gives the
// same text.
void WriteReport(std::ostream& out, const SimulationResult& result, const BoardData& data);

// The same result as one JSON object: games, players, seed, turn_cap,
// policies, wins_by_seat, wins_by_policy, no_winner and median_turns (null
// when no game had a winner).
void WriteJsonReport(std::ostream& out, const SimulationResult& result);

} // namespace vakora
