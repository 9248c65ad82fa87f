#include "CheckDataCommand.h"
#include "DataCheck.h"
#include "TempFolder.h"

#include "DataFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vakora::testing {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

Outcome Command(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    Outcome run;
    run.status = RunCheckDataCommand(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

// The shipped data with a case's files laid over it; a fixture folder holds
// only the files that case breaks.
void CopyShippedData(const TempFolder& folder, const std::string& fixture = "")
{
    fs::copy(VAKORA_DATA_DIR, folder.Folder(), fs::copy_options::recursive);
    if (fixture.empty())
        return;
    for (const auto& entry : fs::directory_iterator(fs::path(VAKORA_CHECK_FIXTURES) / fixture)) {
        const fs::path target = folder.Path(entry.path().filename().string());
        fs::remove_all(target);
        fs::copy(entry.path(), target, fs::copy_options::recursive);
    }
}

struct BrokenCase {
    std::string fixture;              // folder under fixtures, may be empty
    std::vector<std::string> removed; // shipped files taken away
    std::vector<std::string> expected;
    int status;
};

const std::string Cut = std::string(32, '0');

const std::vector<BrokenCase> BrokenCases{
    {"", {"streetnames.ini", "gameinfo.ini", "huur.txt", "haus.bmp", "hotel.bmp", "regels.html"},
     {"streetnames.ini: missing file", "gameinfo.ini: missing file", "huur.txt: missing file",
      "haus.bmp: missing file", "hotel.bmp: missing file", "regels.html: missing file"},
     1},
    {"streetnames-broken", {},
     {"streetnames.ini: missing key [names] name7",
      "streetnames.ini:1: key \"name0\" above the first section, ignored",
      "streetnames.ini:11: unreadable line, ignored",
      "streetnames.ini:14: [names] name12 is longer than 2047 characters and is cut",
      "streetnames.ini:23: duplicate key \"NAME9\" in [names], ignored (first at line 10)",
      "streetnames.ini:44: duplicate section [Names], ignored (first at line 2)"},
     1},
    {"streetnames-no-section", {}, {"streetnames.ini: missing section [names]"}, 1},
    {"gameinfo-broken", {},
     // Square 8 without a price needs no [house] or [hypo] key, square 1
     // with one does; square 3's unreadable price is not weighed against its
     // rents a second time.
     {"gameinfo.ini: missing key [house] price1", "gameinfo.ini: missing key [house] price10",
      "gameinfo.ini: missing key [hypo] value1",
      "gameinfo.ini: missing key [values] street8; square 8 has rents in huur.txt but no price",
      "gameinfo.ini: missing key [values] street13; utility square 13 has no price",
      "gameinfo.ini:2: [values] street1 is 500 but square 1 has no rents in huur.txt",
      "gameinfo.ini:4: [values] street3 \"1.300\" is not an integer, read as 0",
      "gameinfo.ini:6: [values] street6 is 0; station square 6 has rent 500 in huur.txt but no price",
      "gameinfo.ini:88: [hypo] value20 \"tweeduizend\" is not an integer, read as 0"},
     1},
    {"gameinfo-no-sections", {}, {"gameinfo.ini: missing section [house]", "gameinfo.ini: missing section [hypo]"}, 1},
    // Squares 39 and 40 are not there to be weighed against their prices.
    {"rents-short", {}, {"huur.txt: 228 of 240 rent values; the rest read as 0"}, 1},
    {"rents-end-mark", {}, {"huur.txt:21: end mark 0x1A after 120 of 240 rent values; the rest read as 0"}, 1},
    {"rents-not-integer", {},
     {"huur.txt:3: \"1.500\" is not an integer; the game stops with \"Invalid numeric input\""}, 1},
    {"rents-cut-and-extra", {},
     {"huur.txt:40: value starting \"" + Cut + "\" is longer than 32 characters; the rest is read as the next value",
      "huur.txt:40: 4 values after the 240th, ignored"},
     1},
    // Stations weigh only their first value, utilities none.
    {"rents-against-prices", {},
     {"gameinfo.ini: missing key [values] street21; square 21 has rents in huur.txt but no price",
      "gameinfo.ini:2: [values] street2 is 1200 but square 2 has no rents in huur.txt",
      "gameinfo.ini:5: [values] street6 is 4000 but station square 6 has rent 0 in huur.txt"},
     1},
    // Another rules address: regels.html is not needed.
    {"preferences-broken", {"regels.html"},
     {"preferences.ini:1: key \"Players\" above the first section, ignored",
      "preferences.ini:3: [Players] Players is 5, outside 2..4; the game plays with 4",
      "preferences.ini:6: duplicate key \"name1\" in [Playernames], ignored (first at line 5)",
      "preferences.ini:8: [Rules] Address \"ftp://example.org/regels.html\" has scheme \"ftp\"; the game shows "
      "only file, http and https pages"},
     1},
    // A blank address shows regels.html.
    {"preferences-no-count", {"regels.html"},
     {"preferences.ini:2: [Players] Players \"drie\" is not an integer, read as 4", "regels.html: missing file"}, 1},
    {"preferences-computer", {},
     {"preferences.ini:3: [Computer] player2 is 2; only 1 gives the seat to the computer, read as 0",
      "preferences.ini:4: [Computer] player3 \"ja\" is not an integer, read as 0",
      "preferences.ini:6: [Computer] level2 \"hard\" is not makkelijk, normaal or sterk, read as normaal",
      "preferences.ini:8: [Computer] pace is 20000, outside 0..10000; read as 700"},
     1},
    // One without a byte-order mark, one with: both are named, not read as junk.
    {"utf16", {},
     {"streetnames.ini: saved as UTF-16; the game reads only UTF-8 or Windows-1252, so save it as UTF-8",
      "preferences.ini: saved as UTF-16; the game reads only UTF-8 or Windows-1252, so save it as UTF-8"},
     1},
    {"folders-for-files", {},
     {"huur.txt: cannot be read: File access denied", "haus.bmp: cannot be read: File access denied"}, 1},
    // Saved by a Windows editor: the game reads it all, but says how.
    {"windows-editor", {},
     {"streetnames.ini:1: warning: starts with a UTF-8 byte-order mark; the game skips it",
      "streetnames.ini:4: warning: [names] name3 is not UTF-8; read as Windows-1252: \"Caf\xC3\xA9 Turf\"",
      "huur.txt:1: warning: starts with a UTF-8 byte-order mark; the game skips it",
      "preferences.ini:1: warning: starts with a UTF-8 byte-order mark; the game skips it",
      "preferences.ini:4: warning: [Playernames] name1 is not UTF-8; read as Windows-1252: \"J\xC3\xB6rg\"",
      "preferences.ini:6: warning: [Playernames] name3 is not UTF-8; read as Windows-1252: \"\xE2\x82\xAC 100\""},
     1},
    // Money the wrong way or up to the 32-bit limit, only where the rules use
    // the value: not for utility rents or house prices, a station's rents
    // with houses, a square without a price, or a street rent with no sum.
    {"money-values", {},
     {"gameinfo.ini:2: warning: [values] street2 is -1200, below 0: square 2 cannot be bought",
      "gameinfo.ini:39: warning: [house] price3 is -500, below 0: buying a house pays the player",
      "gameinfo.ini:40: warning: [house] price4 is -2147483000, below 0: buying a house pays the player; from the "
      "start money of 30000, one such payment passes 2147483647, the 32-bit limit of money, and the rest is lost",
      "gameinfo.ini:78: warning: [hypo] value7 is -1, below 0: the game does not use it (a mortgage pays half the "
      "price)",
      "huur.txt:6: warning: rent 2147482000 of station square 6 plus 500 a station owned passes 2147483647, the "
      "32-bit limit of money; the rent stops there",
      "huur.txt:7: warning: rent -750 of square 7 with 1 house is below 0: the player who lands there is paid "
      "instead of paying",
      "huur.txt:8: warning: rent -2147483648 of square 8 with a hotel is below 0: the player who lands there is paid "
      "instead of paying; from the start money of 30000, one such payment passes 2147483647, the 32-bit limit of "
      "money, and the rest is lost",
      "huur.txt:9: warning: rent -30000000 of square 9 with 2 houses is below 0: the player who lands there is paid "
      "instead of paying; from the start money of 30000, 72 such payments pass 2147483647, the 32-bit limit of "
      "money, and the rest is lost",
      "huur.txt:16: warning: rent -500 of station square 16 is below 0: the player who lands there is paid instead "
      "of paying unless 500 a station owned makes up for it",
      "huur.txt:26: warning: rent -3000 of station square 26 is below 0: the player who lands there is paid "
      "instead of paying"},
     1},
    // Line ends, name case, hexadecimal values, an end mark after the last
    // value and a web page for the rules are all as the game reads them.
    {"clean-variants", {"regels.html"}, {}, 0},
};

TEST(CheckDataCommandTest, ListsWhatTheGameWouldReplaceOrStopOn)
{
    for (const BrokenCase& broken : BrokenCases) {
        SCOPED_TRACE(broken.fixture.empty() ? "missing files" : broken.fixture);
        const TempFolder folder;
        CopyShippedData(folder, broken.fixture);
        for (const auto& name : broken.removed)
            fs::remove(folder.Path(name));

        const Outcome run = Command({folder.Folder()});
        EXPECT_EQ(run.out, Lines(broken.expected));
        EXPECT_EQ(run.status, broken.status);
        EXPECT_EQ(run.err, "");
    }
}

TEST(CheckDataCommandTest, ShippedDataIsClean)
{
    const Outcome run = Command({VAKORA_DATA_DIR});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");

    // The game's own preferences file, as its dialog writes it, is clean too.
    const TempFolder folder;
    CopyShippedData(folder);
    folder.Write("preferences.ini", "[Playernames]\nname1=Speler 1\nname2=Speler 2\nname3=Speler 3\nname4=Speler 4\n"
                                    "[Players]\nPlayers=3\n");
    EXPECT_EQ(Command({folder.Folder()}).out, "");
}

TEST(CheckDataCommandTest, ThePlayersOwnSettingsFollowByTheirPath)
{
    const TempFolder data;
    CopyShippedData(data);
    const TempFolder own;
    own.Write("preferences.ini", "[Computer]\nlevel4=expert\n");
    const std::string path = own.Path("preferences.ini");
    const auto problems = CheckDataFolder(data.Folder(), path);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(FormatProblem(problems[0]),
              path + ":2: [Computer] level4 \"expert\" is not makkelijk, normaal or sterk, read as normaal");

    // The same file as the folder's is checked once; a missing one is fine.
    own.Write("preferences.ini", "[Players]\nPlayers=9\n");
    const auto once = CheckDataFolder(own.Folder(), path);
    EXPECT_EQ(std::count_if(once.begin(), once.end(),
                            [](const Problem& p) { return p.text.find("Players is 9") != std::string::npos; }),
              1);
    EXPECT_TRUE(CheckDataFolder(data.Folder(), own.Path("geen.ini")).empty());
}

TEST(CheckDataCommandTest, RefusesFoldersItCannotReadAndBadArguments)
{
    const TempFolder folder;
    folder.Write("huur.txt", "1 2 3");
    const std::vector<std::vector<std::string>> refused{
        {folder.Path("nothing-here")},
        {folder.Path("huur.txt")},
        {folder.Folder(), folder.Folder()},
        {"--verbose"},
    };
    for (const auto& args : refused) {
        SCOPED_TRACE(args.front());
        const Outcome run = Command(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }

    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    for (const mode_t mode : {mode_t{0}, mode_t{S_IRUSR | S_IWUSR}, mode_t{S_IXUSR}}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(folder.Folder().c_str(), mode), 0);
        const Outcome run = Command({folder.Folder()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("File access denied"), std::string::npos) << run.err;
    }
}

// Every entry's times and bytes, and the folder's own time, which moves
// when a file is made, renamed or removed in it.
std::map<std::string, std::pair<fs::file_time_type, std::string>> Snapshot(const TempFolder& folder)
{
    std::map<std::string, std::pair<fs::file_time_type, std::string>> shot;
    shot["."] = {fs::last_write_time(folder.Folder()), ""};
    for (const auto& entry : fs::recursive_directory_iterator(folder.Folder())) {
        const std::string name = fs::relative(entry.path(), folder.Folder()).string();
        shot[name] = {entry.last_write_time(), entry.is_regular_file() ? folder.Read(name) : ""};
    }
    return shot;
}

TEST(CheckDataCommandTest, WritesNothingInTheFolder)
{
    const TempFolder folder;
    CopyShippedData(folder, "preferences-broken");
    fs::remove(folder.Path("huur.txt"));
    // Times well in the past, so that even a rewrite of the same bytes shows.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (const auto& entry : fs::directory_iterator(folder.Folder()))
        fs::last_write_time(entry.path(), past);
    fs::last_write_time(folder.Folder(), past);

    const auto before = Snapshot(folder);
    ASSERT_EQ(Command({folder.Folder()}).status, 1);
    EXPECT_EQ(Snapshot(folder), before);
}

} // namespace
} // namespace vakora::testing
