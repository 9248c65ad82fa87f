/*
 * Runs the simulate command inside the test process and checks its exit status, its report and its
 * error text. Every test goes through Command, which hands the arguments to RunSimulateCommand
 * with two string streams and returns what came out. Good runs are compared as whole reports,
 * because the same games must give the same text whatever the order of the options, the progress
 * bar or the number of jobs. Bad arguments and unreadable data must end with status 2, an empty
 * report and a single line of error.
 */
#include "SimGame.h"
#include "SimulateCommand.h"
#include "TempFolder.h"

#include "DataFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace vakora::testing {
namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Keeps the report and the errors in separate streams, so a test can tell that nothing leaked from
// one into the other.
Outcome Command(const std::vector<std::string>& args, bool progressBar = false)
{
    std::ostringstream out;
    std::ostringstream err;
    Outcome run;
    run.status = RunSimulateCommand(args, out, err, progressBar);
    run.out = out.str();
    run.err = err.str();
    return run;
}

TEST(SimulateCommandTest, ReportsTheRunAsAsked)
{
    const Outcome run = Command({"20", "--players", "3", "--seed", "5", DataFolder()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // means "begins with".
    EXPECT_EQ(run.out.rfind("Simulated games: 20\nPlayers: 3\nSeed: 5\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("  Speler 3  "), std::string::npos);
    // With three players the report must not list a fourth seat.
    EXPECT_EQ(run.out.find("  Speler 4  "), std::string::npos);
    EXPECT_NE(run.out.find("Burchtplein"), std::string::npos);

    // Options in any order, a folder without its slash: the same games.
    std::string folder = DataFolder();
    // The folder of the tests ends in a slash, which this takes off.
    folder.pop_back();
    EXPECT_EQ(Command({"20", folder, "--seed", "5", "--players", "3"}).out, run.out);
    EXPECT_NE(Command({"20", "--players", "3", "--seed", "6", DataFolder()}).out, run.out);
}

// That no folder means the program's own is checked on a copy of the real
// program (tests/package/command-line.sh): the folder of the tests may hold
// a player's settings.
TEST(SimulateCommandTest, DefaultsToFourPlayersAndSeedOne)
{
    const Outcome run = Command({"5", DataFolder()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Simulated games: 5\nPlayers: 4\nSeed: 1\n", 0), 0u) << run.out;
    // Naming the defaults must give the same text as leaving them out.
    EXPECT_EQ(run.out, Command({"5", "--seed", "1", "--players", "4", DataFolder()}).out);
}

TEST(SimulateCommandTest, TheProgressBarStaysOutOfTheReport)
{
    const Outcome quiet = Command({"30", DataFolder()}, false);
    const Outcome bar = Command({"30", DataFolder()}, true);
    ASSERT_EQ(bar.status, 0);
    EXPECT_EQ(bar.out, quiet.out);
    EXPECT_EQ(quiet.err, "");
    EXPECT_NE(bar.err.find("100% of 30 games"), std::string::npos) << bar.err;

    // The last thing on err blanks the bar's line and returns to its start.
    const auto cleared = bar.err.find_last_of('\r', bar.err.size() - 2);
    // The search started one character before the end, to skip the closing return and find the one
    // before it.
    ASSERT_NE(cleared, std::string::npos);
    const std::string tail = bar.err.substr(cleared);
    EXPECT_EQ(tail.back(), '\r');
    // The tail is a return, blanks and a return, so all but two of its characters are spaces.
    EXPECT_EQ(std::count(tail.begin(), tail.end(), ' '), static_cast<long>(tail.size()) - 2) << tail;
    // The blanks must cover at least the final text: "[] 100% of 30 games" is 19 characters, so
    // the tail has 21 or more. A shorter one would leave bits of the bar on the screen.
    EXPECT_GE(tail.size(), std::string("[] 100% of 30 games").size() + 2);
}

TEST(SimulateCommandTest, BadArgumentsStopWithOneLine)
{
    // Each row names a part of the message, enough to tell which check refused the arguments. The
    // limits are tried one step outside: 0 and 1000001 games, 1 and 5 players, and a seed of
    // 4294967296, one more than 32 bits hold.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{}, "--simulate wants the number of games"},
        {{"0"}, "not '0'"},
        {{"-3"}, "not '-3'"},
        {{"+3"}, "not '+3'"},
        {{"12x"}, "not '12x'"},
        {{"1000001"}, "from 1 to 1000000"},
        {{"5", "--players"}, "--players wants a value"},
        {{"5", "--players", "1"}, "--players wants 2, 3 or 4, not '1'"},
        {{"5", "--players", "5"}, "--players wants 2, 3 or 4, not '5'"},
        {{"5", "--players", "3", "--players", "3"}, "--players is given twice"},
        {{"5", "--seed", "-1"}, "--seed wants a number from 0 to 4294967295, not '-1'"},
        {{"5", "--seed", "4294967296"}, "not '4294967296'"},
        {{"5", "--seed"}, "--seed wants a value"},
        {{"5", "--turbo"}, "unknown option '--turbo'"},
        {{"5", "a", "b"}, "one data folder only, not both 'a' and 'b'"},
        {{"5", "--policies"}, "--policies wants a value"},
        {{"5", "--policies", "computer,smart"}, "--policies knows basis, computer, makkelijk and sterk, not 'smart'"},
        {{"5", "--policies", "computer,,basis"}, "not ''"},
        {{"5", "--policies", "Computer,basis"}, "not 'Computer'"},
        {{"5", "--policies", "computer"}, "--policies wants 2 to 4 names, not 1"},
        {{"5", "--policies", "basis,basis,basis,basis,basis"}, "not 5"},
        {{"5", "--players", "3", "--policies", "computer,basis"}, "--policies names 2 players, --players says 3"},
        {{"5", "--policies", "basis,basis", "--policies", "basis,basis"}, "--policies is given twice"},
        {{"5", "--format", "xml"}, "--format wants text or json, not 'xml'"},
        {{"5", "--format"}, "--format wants a value"},
        {{"5", "--jobs", "0"}, "--jobs wants a number from 1 to 256, not '0'"},
        {{"5", "--jobs", "two"}, "not 'two'"},
        {{"5", "--jobs", "2", "--jobs", "2"}, "--jobs is given twice"},
    };
    for (const auto& c : cases) {
        const Outcome run = Command(c.args);
        // The trace shows the message itself, which identifies the row when a check fails.
        SCOPED_TRACE(run.err);
        // Status 2 stands for input the command refuses. A simulation that breaks an invariant
        // ends with 1 instead.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("vakora-straatrijk: ", 0), 0u);
        EXPECT_NE(run.err.find(c.says), std::string::npos);
        // One line break in total, and the next check finds it at the end: together they mean
        // exactly one complete line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_EQ(run.err.back(), '\n');
    }
}

// The number of names sets the number of players, so three names need no --players.
TEST(SimulateCommandTest, PoliciesSetThePlayersAndJsonSumsUpTheRun)
{
    const Outcome run = Command({"12", "--policies", "computer,basis,basis", "--seed", "3", "--format", "json",
                                 DataFolder()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string& json = run.out;
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
    // The object stays on one line, so a reader can take the output line by line.
    EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 1);
    // The policies are listed as given, but the wins are summed by name and sorted: basis comes
    // first and appears once, although it was named for two players.
    for (const char* part : {"\"games\": 12,", "\"players\": 3,", "\"seed\": 3,",
                             "\"policies\": [\"computer\", \"basis\", \"basis\"]", "\"wins_by_seat\": [",
                             "\"wins_by_policy\": {\"basis\": ", ", \"computer\": ", "\"no_winner\": ",
                             "\"median_turns\": "}) {
        EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
    }

    // The same games as --players 3 and the same counts as the text report.
    EXPECT_EQ(Command({"12", "--players", "3", "--policies", "computer,basis,basis", "--seed", "3", "--format",
                       "json", DataFolder()})
                  .out,
              json);
    const Outcome text = Command({"12", "--policies", "computer,basis,basis", "--seed", "3", DataFolder()});
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(text.out.rfind("Simulated games: 12\nPlayers: 3\nSeed: 3\n", 0), 0u);
    EXPECT_NE(text.out.find("Games won by policy"), std::string::npos);
    // Without --policies the text is as it always was.
    EXPECT_EQ(Command({"12", "--seed", "3", DataFolder()}).out.find("by policy"), std::string::npos);
}

TEST(SimulateCommandTest, AnyNumberOfJobsGivesTheSameReport)
{
    // The strong player thinks with its own dice: its games too must not
    // depend on the thread they ran on.
    const std::vector<std::string> run{"6", "--policies", "sterk,computer,makkelijk,basis", "--seed", "4",
                                       DataFolder()};
    // Adds the option to a copy of the arguments, so the shared list stays without --jobs for the
    // last check.
    auto with = [&](const char* jobs) {
        auto args = run;
        args.insert(args.end(), {"--jobs", jobs});
        return Command(args);
    };
    // One job is the reference. Three jobs and the default number must both repeat it to the
    // letter.
    const Outcome one = with("1");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(with("3").out, one.out);
    EXPECT_EQ(Command(run).out, one.out);
}

TEST(SimulateCommandTest, UnreadableDataStopsNamingTheFile)
{
    // A row either leaves one file out or replaces the text of the rents. The pointer that does
    // not apply is null.
    const struct {
        const char* name;
        const char* missing;     // left out of the copy of the data
        const char* rents;       // huur.txt's text when not copied
        const char* says;
    } cases[] = {
        {"no street names", "streetnames.ini", nullptr, "streetnames.ini: File not found"},
        {"no prices", "gameinfo.ini", nullptr, "gameinfo.ini: File not found"},
        {"no rents", "huur.txt", nullptr, "huur.txt: File not found"},
        {"a rent that is no number", nullptr, "100 200 abc", "huur.txt: Invalid numeric input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        for (const char* name : {"huur.txt", "gameinfo.ini", "streetnames.ini"}) {
            // Test for null first: a null pointer must not be compared as text.
            if (c.missing && std::string(name) == c.missing)
                continue;
            if (c.rents && std::string(name) == "huur.txt")
                folder.Write(name, c.rents);
            else
                std::filesystem::copy_file(DataFolder() + name, folder.Path(name));
        }
        const Outcome run = Command({"5", folder.Folder()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // The whole text is compared, so the path must show the folder as it was given, followed
        // directly by the file's name.
        EXPECT_EQ(run.err, "vakora-straatrijk: " + folder.Folder() + c.says + "\n");
    }
}

} // namespace
} // namespace vakora::testing
