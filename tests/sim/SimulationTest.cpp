/*
 * Checks the simulation as a whole: how its games start, what its totals add up to, that a seed
 * repeats its outcome, and that a broken rule is caught and named. Most tests build options, call
 * Simulate or RunSimulation, and look at the result or the printed text. Faults are planted
 * through the afterStep hook, which receives the live game and view after a step and may change
 * them; the invariant checks must then stop the run. Slot 0 of the wins holds the games without a
 * winner, and the sums below depend on that.
 */
#include "SimGame.h"
#include "SimulateCommand.h"
#include "TempFolder.h"

#include "DataFiles.h"
#include "NewGame.h"
#include "Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

namespace vakora::testing {
namespace {

// Turns a result into its full text, so that two runs can be compared with one check on everything
// the report shows.
std::string Report(const SimulationResult& result)
{
    std::ostringstream out;
    WriteReport(out, result, ShippedBoard());
    return out.str();
}

// Sets the three values a test nearly always chooses. Policies, threads, turn cap and hook keep
// their defaults until a test changes them.
SimulationOptions Options(int games, int players, std::uint32_t seed)
{
    SimulationOptions options;
    options.games = games;
    options.players = players;
    options.seed = seed;
    return options;
}

// Sets up one game by the board's route, from files and settings, and one by the simulation's
// route, from data already read, then compares the two states. A field that one route forgot to
// reset would show as a difference.
TEST(SimulationTest, StartsEachGameAsTheBoardRestarts)
{
    for (int players = 2; players <= MaxPlayers; ++players) {
        SCOPED_TRACE(players);
        TempFolder folder;
        for (const char* name : {"huur.txt", "gameinfo.ini", "streetnames.ini"})
            std::filesystem::copy_file(DataFolder() + name, folder.Path(name));
        folder.Write("preferences.ini", "[Players]\nPlayers=" + std::to_string(players) + "\n");
        // Each game has its own view and dice, so neither start can influence the other.
        SimView boardView;
        ScriptedDice boardDice;
        BasisSeat basis;
        Seats seats(basis);
        Game board(boardView, boardDice, seats);
        const int count = ReadPlayerCount(SettingsIn(folder.Folder()));
        StartFirstGame(board, ReadBoardData(folder.Folder()), count, PlayerNames{});
        // The second start makes this a restart, which is the state a simulated game must match.
        StartNewGame(board, count, PlayerNames{});
        const GameState& want = board.state;

        SimView view;
        ScriptedDice dice;
        Game game(view, dice, seats);
        StartNewGame(game, ShippedBoard(), players, PlayerNames{});
        const GameState& got = game.state;

        EXPECT_EQ(got.PlayerCount, want.PlayerCount);
        EXPECT_EQ(got.CurrentPlayer, want.CurrentPlayer);
        EXPECT_EQ(got.DiceStopped, want.DiceStopped);
        EXPECT_EQ(got.Pot, want.Pot);
        EXPECT_EQ(got.DoublesCount, want.DoublesCount);
        for (int p = 1; p <= MaxPlayers; ++p) {
            // Empty seats are compared too, since a leftover flag could bring a player in.
            // Position and money matter just for the seats that play.
            EXPECT_EQ(got.InGame[p], want.InGame[p]) << "seat " << p;
            EXPECT_EQ(got.JailCount[p], want.JailCount[p]) << "seat " << p;
            if (p <= players) {
                EXPECT_EQ(got.PlayerState[p].Position, want.PlayerState[p].Position) << "seat " << p;
                EXPECT_EQ(got.PlayerState[p].Money, want.PlayerState[p].Money) << "seat " << p;
            }
        }
        for (int i = 1; i <= 12; ++i)
            EXPECT_EQ(got.ColorTable[i], want.ColorTable[i]);
        for (int n = 1; n <= SquareCount; ++n) {
            EXPECT_EQ(got.StreetNames[n], want.StreetNames[n]);
            EXPECT_EQ(got.StreetInfo[n].Price, want.StreetInfo[n].Price);
            EXPECT_EQ(got.StreetInfo[n].HousePrice, want.StreetInfo[n].HousePrice);
            EXPECT_EQ(got.StreetInfo[n].MortgageValue, want.StreetInfo[n].MortgageValue);
            EXPECT_EQ(got.RentTable[n], want.RentTable[n]);
            EXPECT_EQ(got.Ownership[n].Owner, 0);
        }
        // Start is the first click.
        EXPECT_EQ(got.Phase, TurnPhase::NewGameToStart);
        EXPECT_EQ(got.Phase, want.Phase);
    }
}

TEST(SimulationTest, SmallRunsKeepEveryInvariantAndCountEveryGame)
{
    for (int players = 2; players <= MaxPlayers; ++players) {
        SCOPED_TRACE(players);
        // A failure is text, and empty text means that every step passed the checks.
        const auto result = Simulate(ShippedBoard(), Options(50, players, 7));
        ASSERT_EQ(result.failure, "");

        const int counted = std::accumulate(result.wins.begin(), result.wins.end(), 0);
        EXPECT_EQ(counted, 50);
        // A won game adds one entry to the turns and a game without a winner adds one to slot 0,
        // so together they make 50.
        EXPECT_EQ(result.turnsToWinner.size() + static_cast<std::size_t>(result.wins[0]), 50u);
        for (int p = players + 1; p <= MaxPlayers; ++p)
            EXPECT_EQ(result.wins[static_cast<std::size_t>(p)], 0) << "seat " << p << " is not playing";
        EXPECT_TRUE(std::is_sorted(result.turnsToWinner.begin(), result.turnsToWinner.end()));
        // The list is sorted, so its first entry is the shortest game. It must exist before front
        // may be called.
        ASSERT_FALSE(result.turnsToWinner.empty());
        // Someone has to go bankrupt, and every player needs a turn for that.
        EXPECT_GE(result.turnsToWinner.front(), players);

        std::int64_t landings = 0;
        for (int square = 1; square <= SquareCount; ++square) {
            landings += result.landings[static_cast<std::size_t>(square)];
            // A square without a price cannot be bought, so rent on it would be a mistake in the
            // counting.
            if (ShippedBoard().streetInfo[square].Price <= 0) {
                EXPECT_EQ(result.rent[static_cast<std::size_t>(square)], 0) << "square " << square << " has no owner";
            }
        }
        // At least one throw per turn.
        const auto turns = std::accumulate(result.turnsToWinner.begin(), result.turnsToWinner.end(), std::int64_t{0});
        // The turns come from won games alone while the landings come from all of them, so the
        // landings can be more but never fewer.
        EXPECT_GE(landings, turns);
    }
}

TEST(SimulationTest, RotationSeatsEveryPolicyInEverySeatEqually)
{
    for (const std::vector<std::string>& policies :
         {std::vector<std::string>{"a", "b"}, {"a", "b", "c"}, {"a", "b", "c", "d"}, {"a", "a", "b", "a"}}) {
        const int n = static_cast<int>(policies.size());
        std::map<std::pair<int, std::string>, int> sat; // (seat, policy) -> games
        // Three full rounds of n games. With a, a, b, a that is 12 games, in which a must sit in
        // each seat 9 times and b 3 times.
        for (int game = 1; game <= 3 * n; ++game) {
            std::multiset<std::string> atTable;
            for (int seat = 1; seat <= n; ++seat) {
                ++sat[{seat, SeatPolicy(policies, game, seat)}];
                atTable.insert(SeatPolicy(policies, game, seat));
            }
            // A multiset keeps duplicates, so this holds when the table is the given list in
            // another order, with nobody dropped or doubled.
            EXPECT_EQ(atTable, std::multiset<std::string>(policies.begin(), policies.end())) << "game " << game;
        }
        for (int seat = 1; seat <= n; ++seat) {
            for (const auto& policy : policies) {
                const auto copies = std::count(policies.begin(), policies.end(), policy);
                EXPECT_EQ(sat[std::make_pair(seat, policy)], 3 * copies) << "seat " << seat << ", " << policy;
            }
        }
    }
}

// Wins must follow the policy through the seats, because rotation gives it a different seat from
// game to game.
TEST(SimulationTest, WinsArePutToThePolicyInTheWinnersSeat)
{
    auto options = Options(60, 3, 9);
    options.policies = {"computer", "basis", "basis"};
    const auto result = Simulate(ShippedBoard(), options);
    ASSERT_EQ(result.failure, "");
    // Two entries for three players: both basis seats are counted under one name.
    ASSERT_EQ(result.winsByPolicy.size(), 2u);
    EXPECT_EQ(result.winsByPolicy.at("computer") + result.winsByPolicy.at("basis") + result.wins[0], 60);

    // All basis by name plays the very games of no names at all.
    auto named = Options(60, 3, 9);
    named.policies = {"basis", "basis", "basis"};
    const auto plain = Simulate(ShippedBoard(), Options(60, 3, 9));
    const auto byName = Simulate(ShippedBoard(), named);
    EXPECT_EQ(byName.wins, plain.wins);
    EXPECT_EQ(byName.turnsToWinner, plain.turnsToWinner);
    // Without names every seat plays basis, and its wins are still recorded under that name.
    EXPECT_EQ(plain.winsByPolicy.at("basis") + plain.wins[0], 60);

    // Two names for three players, and after that a name that is not known: both must throw rather
    // than play with a wrong table.
    options.policies = {"computer", "basis"};
    EXPECT_THROW(Simulate(ShippedBoard(), options), std::invalid_argument);
    options.policies = {"computer", "basis", "guess"};
    EXPECT_THROW(Simulate(ShippedBoard(), options), std::invalid_argument);
}

// A fast check that the computer player is not a step back; its strength
// is measured with --simulate over many more games.
TEST(SimulationTest, TheComputerBeatsBasisHeadToHead)
{
    auto options = Options(200, 2, 1);
    options.policies = {"computer", "basis"};
    const auto result = Simulate(ShippedBoard(), options);
    ASSERT_EQ(result.failure, "");
    // The bound is 70 percent. The seed decides every game, so this cannot fail by bad luck, but a
    // change to either policy can move the number.
    EXPECT_GE(result.winsByPolicy.at("computer"), 140) << "of 200";
}

// The text must be the same with one thread, with three, and with three once more, since threads
// may finish in a different order each time.
TEST(SimulationTest, TheSeedAloneDecidesTheReport)
{
    auto options = Options(40, 4, 11);
    options.threads = 1;
    const std::string one = Report(Simulate(ShippedBoard(), options));
    options.threads = 3;
    EXPECT_EQ(Report(Simulate(ShippedBoard(), options)), one) << "the thread count changed the outcome";
    EXPECT_EQ(Report(Simulate(ShippedBoard(), options)), one);

    options.seed = 12;
    EXPECT_NE(Report(Simulate(ShippedBoard(), options)), one);
}

// Columns line up by characters, also after a name with letters of two bytes.
TEST(SimulationTest, TheReportLinesUpNamesWithAccents)
{
    BoardData data = ShippedBoard();
    // The last letter takes two bytes in UTF-8, so the name is 5 bytes long but 4 characters wide.
    // Padding by bytes would shift its line by one.
    data.streetNames[2] = "Caf\xC3\xA9";
    std::ostringstream out;
    WriteReport(out, Simulate(data, Options(2, 2, 1)), data);
    std::istringstream lines(out.str());
    std::vector<std::size_t> widths;
    for (std::string line; std::getline(lines, line);) {
        // Keeps the lines of squares 2 and 3, the accented name and a plain neighbour to measure
        // it against.
        if (line.find("Caf\xC3\xA9") == std::string::npos && line.find(data.streetNames[3]) == std::string::npos)
            continue;
        // Counts the bytes that start a character. Continuation bytes have 10 as their top bits,
        // so C3 counts and A9 does not.
        widths.push_back(static_cast<std::size_t>(
            std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; })));
    }
    // Landings and rent: two lines each for squares 2 and 3.
    ASSERT_EQ(widths.size(), 4u);
    // The lines come in pairs, one pair from each table. Widths are compared within a pair,
    // because the tables may differ from each other.
    EXPECT_EQ(widths[0], widths[1]);
    EXPECT_EQ(widths[2], widths[3]);
}

TEST(SimulationTest, GamesStopAtTheTurnCap)
{
    auto options = Options(10, 4, 3);
    options.turnCap = 8;
    // The hook below writes to a plain local variable, which is sound on one thread only.
    options.threads = 1;
    int lastTurn = 0;
    options.afterStep = [&lastTurn](const StepInfo& info, Game&, SimView&) { lastTurn = std::max(lastTurn, info.turn); };
    const auto result = Simulate(ShippedBoard(), options);
    ASSERT_EQ(result.failure, "");
    // Turn 8 is still played and no ninth begins. All ten games then count as having no winner.
    EXPECT_EQ(lastTurn, 8);
    EXPECT_EQ(result.wins[0], 10);
    EXPECT_TRUE(result.turnsToWinner.empty());
    EXPECT_NE(Report(result).find("no winner after 8 turns: 10  (100.0%)"), std::string::npos) << Report(result);
}

// A hook breaks the game from game 3, turn 10 on; the first break is reported.
struct Break {
    const char* name;
    int players;
    // Runs after a step and does the damage. It must change the state in such a way that the
    // intended check is the first to object.
    StepHook hook;
    // A part of the expected message, so a row fails when a different check catches the break.
    const char* reported;
};

// Stays true after its first moment, so a break that needs a built square can wait until there is
// one. Later games break as well, yet game 3 must be the one reported, whichever thread finishes
// first.
bool From(const StepInfo& info) { return info.game >= 3 && info.turn >= 10; }

// Gives the lowest square with exactly this many houses, or 0 when there is none. Squares count
// from 1, so callers can test the result as a condition.
int BuiltSquare(const GameState& s, int houses)
{
    for (int square = 1; square <= SquareCount; ++square) {
        if (s.Ownership[square].Houses == houses)
            return square;
    }
    return 0;
}

TEST(SimulationTest, ABrokenStepIsCaughtAndNamed)
{
    const Break breaks[] = {
        {"money out of nowhere", 4,
         [](const StepInfo& info, Game& game, SimView&) {
             // Money rises by 1 while the view has announced no payment for it.
             if (From(info))
                 game.state.PlayerState[1].Money += 1;
         },
         "(c) money"},
        {"a picture left on the board", 4,
         [](const StepInfo& info, Game&, SimView& view) {
             // The picture exists in the view, but no slot holds its handle.
             std::string error;
             if (From(info))
                 view.AddPicture(2, Building::House, 1, error);
         },
         "(a) house pictures: 1 pictures on the board, the squares account for 0"},
        {"a house forgotten by its slot", 4,
         [](const StepInfo& info, Game& game, SimView&) {
             // Only the slot is cleared. The square still says 2 houses, so the count and the
             // slots disagree.
             if (const int square = BuiltSquare(game.state, 2); From(info) && square)
                 game.state.HouseImages[square][2] = 0;
         },
         "houses: slot 2 is empty"},
        {"a hotel that keeps its houses", 4,
         [](const StepInfo& info, Game& game, SimView&) {
             // The count jumps from 1 to a hotel while slot 1 still holds the house, which a hotel
             // should have replaced.
             if (const int square = BuiltSquare(game.state, 1); From(info) && square)
                 game.state.Ownership[square].Houses = HotelHouses;
         },
         "5 houses: slot 1 holds picture"},
        {"a house drawn on the next square", 4,
         [](const StepInfo& info, Game& game, SimView& view) {
             // The number of live pictures stays right, so counting alone would miss this. The
             // remainder wraps the last square round to square 1.
             if (const int square = BuiltSquare(game.state, 1); From(info) && square) {
                 std::string error;
                 view.FreePicture(game.state.HouseImages[square][1]);
                 game.state.HouseImages[square][1] =
                     view.AddPicture(square % SquareCount + 1, Building::House, 1, error);
             }
         },
         "1 houses: slot 1 holds a picture of the wrong kind or square"},
        {"a picture freed twice", 4,
         [](const StepInfo& info, Game& game, SimView& view) {
             // The second call makes the view record an error, and a recorded error is enough to
             // stop the run.
             if (const int square = BuiltSquare(game.state, 1); From(info) && square) {
                 view.FreePicture(game.state.HouseImages[square][1]);
                 view.FreePicture(game.state.HouseImages[square][1]);
             }
         },
         "the board showed an error: picture"},
        {"an empty seat joins", 3,
         [](const StepInfo& info, Game& game, SimView&) {
             // The row plays with three players, so seat 4 must stay out of the game.
             if (From(info))
                 game.state.InGame[4] = true;
         },
         "(b) seats: seat 4"},
        {"a pawn off the board", 4,
         [](const StepInfo& info, Game& game, SimView&) {
             if (From(info))
                 game.state.PlayerState[game.state.CurrentPlayer].Position = SquareCount + 1;
         },
         "(d) positions: seat"},
        {"a pot in debt", 4,
         [](const StepInfo& info, Game& game, SimView&) {
             // Player 1 gets the pot plus 1 and the pot becomes -1, so the total does not change:
             // with 300 in the pot, 301 - 1 is still 300. The money check passes and the check on
             // the pot itself has to find it.
             if (From(info)) {
                 game.state.PlayerState[1].Money += game.state.Pot + 1;
                 game.state.Pot = -1;
             }
         },
         "(d) pot: the pot holds -1"},
        {"a step that throws", 4,
         [](const StepInfo& info, Game& game, SimView&) {
             // The names start at 1, so reading index 0 throws. The exception must become a
             // reported failure and not end the program.
             if (From(info))
                 (void)game.state.StreetNames[0];
         },
         "the step threw: index out of range"},
        {"turn buttons switched off", 4,
         [](const StepInfo& info, Game& game, SimView&) {
             // With neither button pressable the simulation has no move left, so it must report
             // this instead of waiting.
             if (From(info))
                 game.state.Phase = TurnPhase::NothingPressable;
         },
         "both turn buttons are off with 4 seats in the game"},
        {"a turn that never ends", 4,
         [](const StepInfo& info, Game& game, SimView&) {
             // Whenever the dice may not be thrown, this makes them throwable again, so the turn
             // never passes to the next player. A limit within the turn has to end it.
             if (From(info) && !DicePressable(game.state.Phase))
                 game.state.Phase = TurnPhase::DiceMayStart;
         },
         "the turn does not end"},
    };
    for (const auto& b : breaks) {
        SCOPED_TRACE(b.name);
        auto options = Options(6, b.players, 5);
        options.afterStep = b.hook;
        std::ostringstream out;
        std::ostringstream err;
        // Status 1 marks a broken run, and the report stays empty so that no totals from a faulty
        // game are printed.
        EXPECT_EQ(RunSimulation(options, DataFolder(), out, err, false), 1);
        EXPECT_EQ(out.str(), "");
        const std::string text = err.str();
        // The message must carry the dice seed of the game itself, derived from run seed 5 and
        // game number 3, so that this one game can be told from the others.
        EXPECT_NE(text.find("invariant broken in game 3 (dice seed " + std::to_string(GameDiceSeed(5, 3)) + "), turn "),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(b.reported), std::string::npos) << text;
    }
}

TEST(SimulationTest, TheFailureNamesTheTurnAndStep)
{
    auto options = Options(3, 2, 5);
    options.afterStep = [](const StepInfo& info, Game& game, SimView&) {
        // The event is a C string and is compared by its text, not by its address.
        if (info.game == 2 && info.turn == 4 && std::string(info.event) == "DiceTick")
            game.state.Pot += 10;
    };
    const auto result = Simulate(ShippedBoard(), options);
    EXPECT_NE(result.failure.find("game 2 "), std::string::npos) << result.failure;
    EXPECT_NE(result.failure.find(", turn 4, step "), std::string::npos) << result.failure;
    EXPECT_NE(result.failure.find(" (DiceTick): (c) money: players and pot went from "), std::string::npos)
        << result.failure;
    // The pot grew by 10 while the bank paid 0, and the message must show both sides of the sum.
    EXPECT_NE(result.failure.find(", but the bank paid out 0"), std::string::npos) << result.failure;
    // No sum came near the limit here, so the explanation about it must not appear.
    EXPECT_EQ(result.failure.find("32-bit"), std::string::npos) << result.failure;
}

// Rents of minus two milliard pay the player who lands: two such payments
// take money past the 32-bit limit, where the rules stop the sum.
TEST(SimulationTest, SaysWhenMoneyStopsAtTheLimit)
{
    TempFolder folder;
    for (const char* name : {"gameinfo.ini", "streetnames.ini"})
        std::filesystem::copy_file(DataFolder() + name, folder.Path(name));
    std::string rents;
    // The file gets one line for each square. Only ordinary streets carry the negative rent;
    // stations and utilities get zeros.
    for (int square = 1; square <= SquareCount; ++square)
        rents += IsStation(square) || IsUtility(square) ? "0 0 0 0 0 0\n" : "-2000000000 0 0 0 0 0\n";
    folder.Write("huur.txt", rents);

    std::ostringstream out;
    std::ostringstream err;
    // The largest 32-bit value is 2147483647. One payment of 2000000000 fits on top of the start
    // money, but a second would make over 4000000000, so the sum is cut and no longer matches the
    // announced flow.
    EXPECT_EQ(RunSimulation(Options(5, 2, 1), folder.Folder(), out, err, false), 1);
    const std::string text = err.str();
    EXPECT_NE(text.find("(c) money: players and pot went from "), std::string::npos) << text;
    EXPECT_NE(text.find("'s money stopped at "), std::string::npos) << text;
    // The hint matters to the user: the cause lies in the data, and the message names the option
    // that finds it.
    EXPECT_NE(text.find(", the 32-bit limit, where the rules cut a sum and the rest of a payment is lost "
                        "(--check-data names the values that lead there)\n"),
              std::string::npos)
        << text;
}

} // namespace
} // namespace vakora::testing
