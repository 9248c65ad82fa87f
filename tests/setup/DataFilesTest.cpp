/*
 * Checks the loaders that fill a GameState from the street name, street value and rent files, and
 * the search for the folder those files come from. The loader tests write small files into a
 * temporary folder, call a loader on it and compare the state, and for names also the captions
 * sent to the view. The folder tests need no game state: one moves the current folder of the
 * process, the other builds a small usr tree for each case.
 */
#include "DataFiles.h"
#include "FakeView.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vakora {
namespace {

using testing::FakeView;
using testing::TempFolder;

// GoogleTest constructs this anew for each test, so no file, state or caption carries over from
// one to the next.
class DataFilesTest : public ::testing::Test {
protected:
    TempFolder dir;
    GameState state;
    FakeView view;
};

TEST_F(DataFilesTest, StreetNames)
{
    std::string ini = "[Names]\r\n";
    // Square 17 gets no line, to show that a missing name becomes "foutmelding" while its
    // neighbours load. The tab and blanks around the other values must be dropped.
    for (int n = 1; n <= SquareCount; ++n)
        if (n != 17)
            ini += "NAME" + std::to_string(n) + "=\t Straat " + std::to_string(n) + "  \r\n";
    dir.Write("streetnames.ini", ini);

    LoadStreetNames(state, &view, dir.Folder());
    EXPECT_EQ(state.StreetNames[1], "Straat 1");
    EXPECT_EQ(state.StreetNames[40], "Straat 40");
    EXPECT_EQ(state.StreetNames[17], "foutmelding");
    ASSERT_EQ(view.squareCaptions.size(), 40u);
    for (int n = 1; n <= SquareCount; ++n)
        EXPECT_EQ(view.squareCaptions[n], state.StreetNames[n]) << n;
}

TEST_F(DataFilesTest, FilesSavedByAWindowsEditor)
{
    std::string names = "\xEF\xBB\xBF[names]\r\n";
    for (int n = 1; n <= SquareCount; ++n)
        names += "name" + std::to_string(n) + "=Caf\xE9 " + std::to_string(n) + "\r\n";
    dir.Write("streetnames.ini", names);
    dir.Write("gameinfo.ini", "\xEF\xBB\xBF[values]\r\nstreet2=600\r\n");
    // The literal is split after the mark because a hex escape takes every hex digit that follows:
    // written as one, \xBF would run on into the 10. The second row is short on purpose, and its
    // one number must still land in the first column.
    dir.Write("huur.txt", "\xEF\xBB\xBF" "10 20 30 40 50 60\r\n70\r\n");

    LoadStreetNames(state, &view, dir.Folder());
    LoadStreetInfo(state, dir.Folder());
    LoadRentTable(state, dir.Folder());
    EXPECT_EQ(state.StreetNames[1], "Caf\xC3\xA9 1");
    EXPECT_EQ(view.squareCaptions[40], "Caf\xC3\xA9 40");
    EXPECT_EQ(state.StreetInfo[2].Price, 600);
    EXPECT_EQ(state.RentTable[1], (RentRow{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(state.RentTable[2][0], 70);
}

TEST_F(DataFilesTest, StreetNamesWithoutFileOrView)
{
    // An old name shows that a missing file overwrites what was there. The null view must be
    // accepted, with the names still set.
    state.StreetNames[3] = "old";
    LoadStreetNames(state, nullptr, dir.Folder());
    for (int n = 1; n <= SquareCount; ++n)
        ASSERT_EQ(state.StreetNames[n], "foutmelding");
}

TEST_F(DataFilesTest, StreetInfo)
{
    // One square's values are spread over three sections, each with its own key prefix. $1F4 is
    // hexadecimal: 1*256 + 15*16 + 4 = 500.
    dir.Write("gameinfo.ini",
              "[VALUES]\nStreet2=600\nstreet3=12a\nstreet4=$1F4\n"
              "[House]\nPRICE2=500\nprice3=\n"
              "[hypo]\nvalue2=300\nvalue40=-1\n");
    // Filled beforehand so that the zeros below prove a write; fields left untouched would still
    // read 9.
    state.StreetInfo[3] = {9, 9, 9};

    LoadStreetInfo(state, dir.Folder());
    const auto& s2 = state.StreetInfo[2];
    EXPECT_EQ(s2.Price, 600);
    EXPECT_EQ(s2.HousePrice, 500);
    EXPECT_EQ(s2.MortgageValue, 300);
    const auto& s3 = state.StreetInfo[3];
    EXPECT_EQ(s3.Price, 0); // letters in it
    EXPECT_EQ(s3.HousePrice, 0); // empty
    EXPECT_EQ(s3.MortgageValue, 0); // missing
    EXPECT_EQ(state.StreetInfo[4].Price, 500);
    EXPECT_EQ(state.StreetInfo[40].MortgageValue, -1);
}

TEST_F(DataFilesTest, StreetInfoWithoutFile)
{
    state.StreetInfo[5] = {1, 2, 3};
    LoadStreetInfo(state, dir.Folder());
    EXPECT_EQ(state.StreetInfo[5].Price, 0);
    EXPECT_EQ(state.StreetInfo[5].MortgageValue, 0);
}

TEST(ExecutableFolderTest, FolderOfProgramWhateverTheCurrentFolder)
{
    const auto home = std::filesystem::current_path();
    const std::string before = ExecutableFolder();
    std::filesystem::current_path("/");
    const std::string after = ExecutableFolder();
    // The current folder belongs to the whole process, so it is put back before the checks: a
    // failing ASSERT returns at once and would leave later tests in "/".
    std::filesystem::current_path(home);

    EXPECT_EQ(after, before);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), '/');
    EXPECT_EQ(after.back(), '/');
    // Ties the test to the name of its own executable; renaming that target means changing it
    // here.
    EXPECT_TRUE(std::filesystem::exists(after + "setup_tests"));
    EXPECT_EQ(DataFilePath("huur.txt"), after + "huur.txt") << "a build keeps its data beside the program";
}

// A build tree and a portable folder keep the data beside the program; an
// installed game in share/vakora-straatrijk beside the program's bin folder.
TEST(DataFolderTest, BesideTheProgramElseTheInstalledFolder)
{
    const struct {
        const char* what;
        bool rentsBeside;
        const char* shareEntry; // nullptr: none; "dir": a folder; "file": a file of that name
        bool installed;
    } cases[] = {
        {"build tree or portable folder", true, nullptr, false},
        {"portable folder beside an installed game", true, "dir", false},
        {"installed", false, "dir", true},
        {"nothing anywhere: the error names the program's folder", false, nullptr, false},
        {"a file where the folder should be", false, "file", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        std::filesystem::create_directories(dir.Path("usr/bin"));
        std::filesystem::create_directories(dir.Path("usr/share"));
        const std::string program = dir.Path("usr/bin") + "/";
        if (c.rentsBeside)
            dir.Write("usr/bin/huur.txt", "0\n");
        // The null test comes first because a std::string must not be built from a null pointer.
        if (c.shareEntry && std::string(c.shareEntry) == "dir")
            std::filesystem::create_directory(dir.Path("usr/share/vakora-straatrijk"));
        else if (c.shareEntry)
            dir.Write("usr/share/vakora-straatrijk", "");
        // Both the folder passed in and the one returned end in a slash, so a file name can be
        // appended directly. The rents file beside the program decides first; the share entry
        // counts only when it is a folder.
        EXPECT_EQ(DataFolder(program), c.installed ? dir.Path("usr/share/vakora-straatrijk") + "/" : program);
    }
}

} // namespace
} // namespace vakora
