/*
 * Plays whole games with computer players, checks the state after every step and adds up the
 * results. Simulate validates the options and starts worker threads that draw game numbers and run
 * PlayGame for each. A worker collects landings and rent in its own Tally and merges it under a
 * mutex when it stops. A game's dice and seating follow from the seed, the policies and its
 * number, not from the thread that plays it. After the workers are joined, CountWins turns the
 * per-game counts into wins. PlayHostedGame sends a single game through the same PlayGame with
 * hooks.
 */
#include "Simulation.h"

#include "DataFiles.h"
#include "Dice.h"
#include "FileIo.h"
#include "IoError.h"
#include "NewGame.h"
#include "Policies.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

namespace vakora {

namespace {

// A turn takes a handful of steps; thousands mean the turn never lets go.
constexpr long MaxStepsPerTurn = 10000;

// Counts all MaxPlayers seats, so money held by a seat that dropped out still takes part in the
// check. The sum is 64-bit because several seats near the 32-bit limit would overflow a smaller
// one.
std::int64_t MoneyInPlay(const GameState& s)
{
    std::int64_t sum = s.Pot;
    for (int p = 1; p <= MaxPlayers; ++p)
        sum += s.PlayerState[p].Money;
    return sum;
}

// Compares each square's slots with its Houses count first, then the total of live pictures,
// because a picture that no slot refers to would pass the slot checks.
std::string BrokenHousePictures(const GameState& s, const SimView& view)
{
    const auto& pictures = view.Pictures();
    int expected = 0;
    for (int square = 1; square <= SquareCount; ++square) {
        const int houses = s.Ownership[square].Houses;
        // Built only on failure: this runs after every step.
        const auto where = [&](int slot) {
            return "square " + std::to_string(square) + " with " + std::to_string(houses) + " houses" +
                   (slot > 0 ? ": slot " + std::to_string(slot) : std::string());
        };
        if (houses < 0 || houses > HotelHouses)
            return where(0);
        for (int slot = 1; slot <= HotelHouses; ++slot) {
            // With 3 houses, slots 1 to 3 must be filled and 4 and 5 empty; with a hotel only slot
            // 5 is filled. Handle 0 marks an empty slot.
            const bool filled = houses == HotelHouses ? slot == HotelHouses : slot <= houses;
            const PictureHandle handle = s.HouseImages[square][slot];
            if (filled != (handle != 0))
                return where(slot) + (filled ? " is empty" : " holds picture " + std::to_string(handle));
            if (!filled)
                continue;
            ++expected;
            // Handles count from 1, so handle 7 is pictures[6]. The range test has to come first,
            // or a bad handle would index outside the list.
            if (handle < 1 || static_cast<std::size_t>(handle) > pictures.size() ||
                !pictures[static_cast<std::size_t>(handle - 1)].alive)
                return where(slot) + " holds picture " + std::to_string(handle) + ", which is not on the board";
            const auto& picture = pictures[static_cast<std::size_t>(handle - 1)];
            const Building kind = slot == HotelHouses ? Building::Hotel : Building::House;
            if (picture.square != square || picture.building != kind)
                return where(slot) + " holds a picture of the wrong kind or square";
        }
    }
    // Every slot's picture is alive, so any surplus is a leak (or a shared handle).
    if (view.LivePictures() != expected)
        return std::to_string(view.LivePictures()) + " pictures on the board, the squares account for " +
               std::to_string(expected);
    return {};
}

// The first broken invariant after a step, or "" when all hold.
std::string BrokenInvariant(const GameState& s, const SimView& view, std::int64_t moneyBefore)
{
    if (!view.Errors().empty())
        return "the board showed an error: " + view.Errors().front();

    if (auto houses = BrokenHousePictures(s, view); !houses.empty())
        return "(a) house pictures: " + houses;

    for (int p = s.PlayerCount + 1; p <= MaxPlayers; ++p) {
        if (s.InGame[p])
            return "(b) seats: seat " + std::to_string(p) + " is in the game with " +
                   std::to_string(s.PlayerCount) + " players";
    }

    const std::int64_t after = MoneyInPlay(s);
    // Payments between players or into the pot cancel out in the sum, so only the bank can move
    // it: going from 6000 to 6200 needs a BankFlow of 200, paying the bank 50 needs -50.
    // moneyBefore must date from the start of the step that BankFlow covers.
    if (after - moneyBefore != view.BankFlow()) {
        std::string broken = "(c) money: players and pot went from " + std::to_string(moneyBefore) + " to " +
                             std::to_string(after) + ", but the bank paid out " + std::to_string(view.BankFlow());
        // Not a fault of the rules but of the board: say so, or its maker cannot tell.
        if (const int seat = view.SeatAtMoneyLimit(); seat != 0)
            broken += "; seat " + std::to_string(seat) + "'s money stopped at " +
                      std::to_string(view.MoneyLimitReached()) +
                      ", the 32-bit limit, where the rules cut a sum and the rest of a payment is lost"
                      " (--check-data names the values that lead there)";
        return broken;
    }

    for (int p = 1; p <= s.PlayerCount; ++p) {
        const int position = s.PlayerState[p].Position;
        if (s.InGame[p] && (position < 1 || position > SquareCount))
            return "(d) positions: seat " + std::to_string(p) + " stands on " + std::to_string(position);
    }
    if (s.Pot < 0)
        return "(d) pot: the pot holds " + std::to_string(s.Pot);
    return {};
}

struct Tally {
    std::array<std::int64_t, SquareCount + 1> landings{};
    std::array<std::int64_t, SquareCount + 1> rent{};
};

// winner also stays 0 when a step fails or a hook stops the game; failure tells those cases from
// the turn cap.
struct GameOutcome {
    int winner = 0; // seat; 0: stopped at the turn cap
    int turns = 0;
    std::string failure;
    std::array<std::int64_t, MaxPlayers + 1> money{};
};

// What the report needs of a game: a million games fit in a few megabytes.
struct GameCount {
    std::int32_t game = 0;
    std::int32_t winner = 0;
    std::int32_t turns = 0;
};

const char* EventName(TurnAction action)
{
    switch (action) {
    case TurnAction::PressNext:
        return "PressNext";
    case TurnAction::PressDice:
        return "PressDice";
    case TurnAction::Tick:
        return "DiceTick";
    case TurnAction::None:
        break;
    }
    return "none";
}

// Builds a fresh board, dice and seats, then asks the driver for the next action and carries it
// out through play, until no action is left, the cap is reached, a check fails or a hook stops it.
// tally gains this game's counts even when it fails.
GameOutcome PlayGame(const BoardData& data, const SimulationOptions& options, int number, Tally& tally,
                     const GameHooks* hooks = nullptr)
{
    SimView board;
    const unsigned diceSeed = GameDiceSeed(options.seed, number);
    SeededDice dice(diceSeed);
    std::vector<std::unique_ptr<Seat>> players;
    auto basis = MakePolicySeat("basis", 0);
    Seats seats(*basis);
    // Without named policies this loop does not run, and the basis seat given to seats plays
    // everywhere.
    for (int seat = 1; seat <= options.players && !options.policies.empty(); ++seat) {
        // Each seat's own generator: the same game plays the same way on any thread.
        players.push_back(MakePolicySeat(SeatPolicy(options.policies, number, seat),
                                         diceSeed ^ (0x9E3779B9u * static_cast<unsigned>(seat))));
        seats.Assign(seat, *players.back());
    }
    // The checks go on reading board even when the game is shown on a hook's view, so that view
    // has to pass the game's calls on to board.
    View& shown = hooks && hooks->view ? hooks->view(board) : board;
    for (int seat = 1; seat <= options.players && hooks && hooks->seat; ++seat)
        seats.Assign(seat, hooks->seat(seat, seats[seat], shown));
    Game game(shown, dice, seats);
    board.Attach(game.state);
    // As Restart leaves the board: Start hands player 1 the dice.
    StartNewGame(game, data, options.players, PlayerNames{});
    for (int seat = 1; seat <= options.players; ++seat)
        game.SetSeatKind(seat, SeatKind::Computer);
    TurnDriver driver(game);
    if (hooks && hooks->started)
        hooks->started(game, board);

    GameOutcome outcome;
    long step = 0;
    long stepsInTurn = 0;
    const auto where = [&] {
        return "game " + std::to_string(number) + " (dice seed " + std::to_string(diceSeed) + "), turn " +
               std::to_string(outcome.turns);
    };

    // Carries out and checks one action; false means outcome.failure is set and the game must end.
    // afterStep runs ahead of the checks, so what it changes is checked too. An exception becomes
    // this game's failure, as one escaping a worker thread would terminate the program.
    const auto play = [&](const char* event) {
        const std::int64_t before = MoneyInPlay(game.state);
        board.BeginStep();
        ++step;
        std::string broken;
        try {
            driver.NextAction();
            if (options.afterStep)
                options.afterStep(StepInfo{number, outcome.turns, step, event}, game, board);
            broken = BrokenInvariant(game.state, board, before);
        } catch (const std::exception& e) {
            broken = std::string("the step threw: ") + e.what();
        }
        // The count is reset before PressNext is played, so that press is step 1 of its turn and
        // step 10001 fails. This message replaces any from the checks.
        if (++stepsInTurn > MaxStepsPerTurn)
            broken = "the turn does not end after " + std::to_string(MaxStepsPerTurn) + " steps";
        if (!broken.empty()) {
            outcome.failure = where() + ", step " + std::to_string(step) + " (" + event + "): " + broken;
            return false;
        }
        if (const int square = board.LandedSquare(); square != 0)
            ++tally.landings[static_cast<std::size_t>(square)];
        return true;
    };

    for (;;) {
        const TurnAction next = driver.Upcoming();
        if (next == TurnAction::None) {
            const int left = PlayersLeft(game.state);
            outcome.winner = Winner(game.state);
            // Running out of actions is a normal end only with exactly one seat left; otherwise
            // the game is stuck, which counts as a failure.
            if (left != 1)
                outcome.failure = where() + ", step " + std::to_string(step) + ": both turn buttons are off with " +
                                  std::to_string(left) + " seats in the game";
            break;
        }
        if (next == TurnAction::PressNext) {
            // Tested before the count goes up: with a cap of 2000, turn 2000 is played out and the
            // next PressNext stops the game without a winner. A game won in turn 2000 meets None
            // first and keeps its winner.
            if (outcome.turns == options.turnCap)
                break;
            ++outcome.turns;
            stepsInTurn = 0;
        }
        if (hooks && hooks->beforeAction && !hooks->beforeAction(ActingSeat(game.state), next)) {
            outcome.failure = where() + ": the game was stopped";
            break;
        }
        if (!play(EventName(next)))
            break;
    }
    if (hooks && hooks->finished)
        hooks->finished(game);
    for (int square = 1; square <= SquareCount; ++square)
        tally.rent[static_cast<std::size_t>(square)] += board.RentBySquare()[static_cast<std::size_t>(square)];
    for (int p = 1; p <= MaxPlayers; ++p)
        outcome.money[static_cast<std::size_t>(p)] = game.state.PlayerState[p].Money;
    return outcome;
}

} // namespace

// The loop reads the two ini files just to prove them readable and drops the bytes; ReadBoardData
// then loads the data. Both error paths keep the code and put the file's path before the reason.
BoardData LoadBoardData(const std::string& folder)
{
    // The loaders read a missing ini file as empty; a simulation wants the real thing.
    for (const char* name : {StreetNamesFileName, StreetInfoFileName}) {
        std::string bytes;
        if (const int err = ReadWholeFile(folder + name, bytes); err != 0) {
            const IoError e = IoError::FromErrno(err);
            throw IoError(e.Code(), folder + name + ": " + e.what());
        }
    }
    // Only the rent table throws, so the error names it.
    try {
        return ReadBoardData(folder);
    } catch (const IoError& e) {
        throw IoError(e.Code(), folder + RentTableFileName + ": " + e.what());
    }
}

// With policies A and B, game 1 gives seat 1 index (0 + 1) % 2 = 1, so B, and seat 2 gets A; game
// 2 swaps them. The list must not be empty, as its size is the divisor, and must outlive the
// returned reference.
const std::string& SeatPolicy(const std::vector<std::string>& policies, int game, int seat)
{
    const auto count = static_cast<int>(policies.size());
    return policies[static_cast<std::size_t>((seat - 1 + game) % count)];
}

// The standard fixes the algorithm of seed_seq, so the same seed and game number give the same
// dice seed on every platform, and a single game can be replayed by its number.
unsigned GameDiceSeed(std::uint32_t seed, int game)
{
    std::seed_seq sequence{seed, static_cast<std::uint32_t>(game)};
    std::array<std::uint32_t, 1> out{};
    sequence.generate(out.begin(), out.end());
    return out[0];
}

namespace {

// Rejects bad options on the caller's thread, before any game starts. Zero games are accepted and
// lead to a result without wins.
SimulationResult EmptyResult(const SimulationOptions& options)
{
    if (options.games < 0 || options.players < 2 || options.players > MaxPlayers || options.turnCap < 1)
        throw std::invalid_argument("a simulation wants 2 to 4 players and a turn cap");
    if (!options.policies.empty()) {
        if (static_cast<int>(options.policies.size()) != options.players)
            throw std::invalid_argument("a simulation wants one policy per player");
        for (const auto& name : options.policies) {
            if (!IsPolicyName(name))
                throw std::invalid_argument("no computer player named '" + name + "'");
        }
    }
    SimulationResult result;
    result.games = options.games;
    result.players = options.players;
    result.seed = options.seed;
    result.turnCap = options.turnCap;
    result.policies = options.policies;
    return result;
}

// Goes through the games by number, not in order of finishing. After a failure the wins stay at
// zero, since later games may not have been played.
void CountWins(SimulationResult& result, const std::vector<GameCount>& counts, const SimulationOptions& options)
{
    if (!result.failure.empty())
        return;
    const std::vector<std::string> basisOnly(static_cast<std::size_t>(options.players), "basis");
    const auto& policies = options.policies.empty() ? basisOnly : options.policies;
    // Entering each name with 0 makes a policy that won nothing appear in the result too; a name
    // listed twice shares one entry.
    for (const auto& name : policies)
        result.winsByPolicy.emplace(name, 0);
    for (const auto& count : counts) {
        ++result.wins[static_cast<std::size_t>(count.winner)];
        if (count.winner != 0)
            ++result.winsByPolicy[SeatPolicy(policies, count.game, count.winner)];
        if (count.winner != 0)
            result.turnsToWinner.push_back(count.turns);
    }
    std::sort(result.turnsToWinner.begin(), result.turnsToWinner.end());
}

} // namespace

SimulationResult Simulate(const BoardData& data, const SimulationOptions& options,
                          const std::function<void(int)>& progress)
{
    SimulationResult result = EmptyResult(options);
    std::vector<GameCount> counts(static_cast<std::size_t>(options.games));
    std::atomic<int> nextGame{1};
    std::atomic<int> done{0};
    std::atomic<int> firstFailure{options.games + 1}; // written under the mutex
    std::mutex mutex;
    std::condition_variable finished;
    int workersLeft = 0;

    // Games are handed out in order, so every game before the first failure
    // is played whatever the threads do: the outcome is the same for any count.
    const auto work = [&] {
        Tally tally;
        for (;;) {
            // fetch_add gives each number to one worker. firstFailure starts at games + 1, above
            // every game, so the second test stops nobody until a game has failed.
            const int number = nextGame.fetch_add(1);
            if (number > options.games || number > firstFailure.load())
                break;
            const auto outcome = PlayGame(data, options, number, tally);
            if (!outcome.failure.empty()) {
                const std::lock_guard lock(mutex);
                // If game 7 fails and game 5, still being played, fails later, 5 replaces 7, so
                // the lowest number wins. Comparing and storing under the mutex keeps firstFailure
                // and result.failure in step.
                if (number < firstFailure.load()) {
                    firstFailure.store(number);
                    result.failure = outcome.failure;
                }
            }
            // Needs no lock: the vector has its full size beforehand, and each element is written
            // by the one worker that drew its number.
            counts[static_cast<std::size_t>(number - 1)] = {number, outcome.winner, outcome.turns};
            if (options.games == 1)
                result.finalMoney = outcome.money;
            done.fetch_add(1);
        }
        const std::lock_guard lock(mutex);
        for (std::size_t i = 0; i < tally.landings.size(); ++i) {
            result.landings[i] += tally.landings[i];
            result.rent[i] += tally.rent[i];
        }
        --workersLeft;
        finished.notify_all();
    };

    int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, which becomes 1 thread; 8 processors and 3 games make 3.
    // The inner max keeps the bounds in order for zero games, as clamp requires.
    threads = std::clamp(threads, 1, std::max(options.games, 1));
    std::vector<std::thread> pool;
    {
        // Set before the first thread starts, or a quick worker could lower the count before it
        // holds its value.
        const std::lock_guard lock(mutex);
        workersLeft = threads;
    }
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work);
    {
        std::unique_lock lock(mutex);
        // Wakes every 50 milliseconds to report until the last worker is done. The mutex is
        // released around progress, so a slow callback does not hold up workers that store a
        // failure or their totals.
        while (!finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return workersLeft == 0; })) {
            if (progress) {
                lock.unlock();
                progress(done.load());
                lock.lock();
            }
        }
    }
    // A worker counts itself out just before it returns, so its thread must still be joined;
    // destroying a joinable thread terminates the program.
    for (auto& thread : pool)
        thread.join();
    if (progress)
        progress(done.load());

    CountWins(result, counts, options);
    return result;
}

// Game number 1 fixes the dice seed and seating, whatever options.games says. The game runs on the
// caller's thread, so a hook that waits blocks this call. remoteSeats and takenOver are left
// empty.
SimulationResult PlayHostedGame(const BoardData& data, const SimulationOptions& options, const GameHooks& hooks)
{
    SimulationOptions one = options;
    one.games = 1;
    SimulationResult result = EmptyResult(one);
    Tally tally;
    const GameOutcome outcome = PlayGame(data, one, 1, tally, &hooks);
    result.failure = outcome.failure;
    result.landings = tally.landings;
    result.rent = tally.rent;
    result.finalMoney = outcome.money;
    CountWins(result, {{1, outcome.winner, outcome.turns}}, one);
    return result;
}

} // namespace vakora
