/*
 * Checks how the [Computer] section of the preferences file is read and written: which seats the
 * computer plays, at what level and at what pace. Every test writes a preferences file into a
 * TempFolder of its own and reaches it through In, so no case sees what another left behind. The
 * table tests write at most one line and read it back through the Read functions. The tests of
 * writing mostly compare the whole text of the file, so lines that should stay and the order of
 * lines count too.
 */
#include "Preferences.h"
#include "SettingsLocation.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace vakora {
namespace {

using testing::TempFolder;

// The second member, the shipped settings, stays empty: whatever a test reads comes from its own
// file or from the built-in defaults.
SettingsLocation In(const TempFolder& dir) { return {dir.Path(PreferencesFileName), {}}; }

TEST(SeatKindsTest, OnlyAStoredOneIsTheComputer)
{
    // Just the number 1 makes a seat the computer's. Blanks around it and the form "$1" are
    // accepted, while 2, -1, trailing letters as in "1x" and a number too large for 32 bits all
    // read as false.
    const struct {
        const char* line; // the [Computer] line for seat 2, or none
        bool computer;
    } cases[] = {
        {nullptr, false}, {"player2=0", false}, {"player2=1", true},   {"player2= 1 ", true},
        {"player2=$1", true}, {"player2=2", false}, {"player2=-1", false}, {"player2=ja", false},
        {"player2=", false},  {"player2=1x", false}, {"player2=99999999999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "(missing)");
        TempFolder dir;
        // A nullptr case writes an empty file, so the section header is missing as well as the
        // line.
        dir.Write(PreferencesFileName, c.line ? std::string("[Computer]\n") + c.line + "\n" : "");
        EXPECT_EQ(ReadSeatIsComputer(In(dir), 2), c.computer);
        EXPECT_FALSE(ReadSeatIsComputer(In(dir), 1)) << "another seat is untouched";
    }
}

TEST(SeatKindsTest, APaceOutOfRangeGivesTheDefault)
{
    // The range is 0 to 10000 with both ends included: 10000 is kept and 10001 gives 700. A value
    // outside is not moved to the nearest end, so -1 gives 700 and not 0.
    const struct {
        const char* line;
        int pace;
    } cases[] = {
        {nullptr, 700},        {"pace=0", 0},          {"pace=250", 250},      {"pace=10000", 10000},
        {"pace=10001", 700},   {"pace=-1", 700},       {"pace=-2147483648", 700}, {"pace=2147483647", 700},
        {"pace=99999999999", 700}, {"pace=snel", 700}, {"pace=", 700},         {"pace=1.5", 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "(missing)");
        TempFolder dir;
        dir.Write(PreferencesFileName, c.line ? std::string("[Computer]\n") + c.line + "\n" : "");
        EXPECT_EQ(ReadComputerPace(In(dir)), c.pace);
    }
}

TEST(SeatKindsTest, ALevelIsNormalUnlessTheFileNamesAnother)
{
    // Upper or lower case and blanks around the word do not matter, but the word must match as a
    // whole: "sterker" and "st erk" fall back to Normal, and so does a number.
    const struct {
        const char* line; // the [Computer] line for seat 3, or none
        ComputerLevel level;
    } cases[] = {
        {nullptr, ComputerLevel::Normal},          {"level3=makkelijk", ComputerLevel::Easy},
        {"level3=normaal", ComputerLevel::Normal}, {"level3=sterk", ComputerLevel::Strong},
        {"level3=STERK", ComputerLevel::Strong},   {"level3= Makkelijk ", ComputerLevel::Easy},
        {"level3=", ComputerLevel::Normal},        {"level3=sterker", ComputerLevel::Normal},
        {"level3=2", ComputerLevel::Normal},       {"level3=st erk", ComputerLevel::Normal},
        {"level3=computer", ComputerLevel::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "(missing)");
        TempFolder dir;
        dir.Write(PreferencesFileName, c.line ? std::string("[Computer]\n") + c.line + "\n" : "");
        EXPECT_EQ(ReadComputerLevel(In(dir), 3), c.level);
        EXPECT_EQ(ReadComputerLevel(In(dir), 4), ComputerLevel::Normal) << "another seat is untouched";
    }
}

TEST(SeatKindsTest, WrittenLevelsReadBackInLowerCase)
{
    TempFolder dir;
    dir.Write(PreferencesFileName, "[Computer]\nplayer1=1\nlevel1=STERK\n");
    WriteComputerLevel(In(dir), 1, ComputerLevel::Easy);
    WriteComputerLevel(In(dir), 2, ComputerLevel::Strong);
    // Normal is written out like the others, although a missing line would read the same.
    WriteComputerLevel(In(dir), 4, ComputerLevel::Normal);
    // The existing level1 line is replaced where it stood, and the new lines follow at the end of
    // the section in the order they were written.
    EXPECT_EQ(dir.Read(PreferencesFileName),
              "[Computer]\nplayer1=1\nlevel1=makkelijk\nlevel2=sterk\nlevel4=normaal\n");
    for (const ComputerLevel level : ComputerLevels) {
        WriteComputerLevel(In(dir), 3, level);
        EXPECT_EQ(ReadComputerLevel(In(dir), 3), level) << LevelWord(level);
    }
    // Labels start with a capital, unlike the words stored in the file.
    EXPECT_STREQ(LevelLabel(ComputerLevel::Easy), "Makkelijk");
    EXPECT_STREQ(LevelLabel(ComputerLevel::Normal), "Normaal");
    EXPECT_STREQ(LevelLabel(ComputerLevel::Strong), "Sterk");
}

TEST(SeatKindsTest, WrittenKindsReadBackAndKeepTheRest)
{
    TempFolder dir;
    dir.Write(PreferencesFileName, "[Players]\nPlayers=3\n[Computer]\npace=50\n");
    WriteSeatIsComputer(In(dir), 2, true);
    // False is stored as an explicit 0; the line is not left out.
    WriteSeatIsComputer(In(dir), 4, false);
    EXPECT_EQ(dir.Read(PreferencesFileName), "[Players]\nPlayers=3\n[Computer]\npace=50\nplayer2=1\nplayer4=0\n");
    EXPECT_TRUE(ReadSeatIsComputer(In(dir), 2));
    EXPECT_FALSE(ReadSeatIsComputer(In(dir), 4));
    EXPECT_EQ(ReadComputerPace(In(dir)), 50);

    // This time the line exists, so a 1 has to be replaced by a 0. A second line added after the
    // old one could leave the seat with the computer.
    WriteSeatIsComputer(In(dir), 2, false);
    EXPECT_FALSE(ReadSeatIsComputer(In(dir), 2));
}

TEST(SeatKindsTest, AFailedWriteNamesTheFile)
{
    TempFolder dir;
    std::filesystem::create_directory(dir.Path(PreferencesFileName)); // not writable as a file, also for root
    try {
        WriteSeatIsComputer(In(dir), 1, true);
        // Reached only if the write did not throw. Without this line a write that failed silently
        // would pass the test.
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + dir.Path(PreferencesFileName));
    }
}

} // namespace
} // namespace vakora
