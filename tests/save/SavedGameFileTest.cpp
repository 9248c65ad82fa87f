/*
 * Tests the reading and writing of saved games against a real folder, on paths that cannot be read
 * and on writes that are made to fail. Refusals to open arrive as SaveError and failed writes as
 * IoError, and both are compared as whole messages, path included. Each test starts with a fresh
 * temporary folder from the fixture.
 */
#include "SampleGame.h"
#include "SavedGame.h"

#include "FileLimits.h"
#include "IoError.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace vakora::testing {
namespace {

// Where saved games are written and read: files that cannot be, and writes
// that fail.
class SavedGameFileTest : public ::testing::Test {
protected:
    TempFolder dir;
    // Must stay below dir: members are initialised in the order of declaration, and this one calls
    // dir.
    std::string path = dir.Path("spel.straatrijk");
};

TEST_F(SavedGameFileTest, FilesThatCannotBeOpened)
{
    std::filesystem::create_directory(dir.Path("map.straatrijk"));
    dir.Write("groot.straatrijk", std::string(MaxSavedGameBytes + 1, ' '));
    // Opening a pipe to read normally waits for a writer, so a reader that does not look at the
    // kind of file first could hang here.
    ASSERT_EQ(::mkfifo(dir.Path("pijp").c_str(), 0600), 0);
    // The last path treats a plain file as a folder, which has to read the same as a file that is
    // not there.
    const std::pair<std::string, std::string> cases[] = {
        {dir.Path("map.straatrijk"), " is geen bewaard spel: het is een map"},
        {dir.Path("groot.straatrijk"), " is geen bewaard spel: het bestand is te groot"},
        {dir.Path("pijp"), " is geen bewaard spel: het is geen gewoon bestand"},
        {dir.Path("weg.straatrijk"), " bestaat niet"},
        {dir.Path("groot.straatrijk/x"), " bestaat niet"},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        try {
            ReadSavedGame(file);
            ADD_FAILURE() << "opened";
        } catch (const SaveError& e) {
            EXPECT_EQ(std::string(e.what()), file + message);
        }
    }
}

TEST_F(SavedGameFileTest, UnreadableFile)
{
    // Mode 0 does not keep root from reading, so the check depends on the user it runs as.
    const bool ran = RunAsPlayer([&] {
        TempFolder own;
        const std::string file = own.Path("geheim.straatrijk");
        WriteSavedGame(file, SampleGame());
        ::chmod(file.c_str(), 0);
        try {
            ReadSavedGame(file);
            ADD_FAILURE() << "opened";
        } catch (const SaveError& e) {
            EXPECT_EQ(std::string(e.what()), file + " kan niet worden gelezen: geen toegang");
        }
    });
    if (!ran)
        GTEST_SKIP() << "no player to run as";
}

TEST_F(SavedGameFileTest, FailedWriteLeavesTheEarlierFile)
{
    SavedGame first = SampleGame();
    WriteSavedGame(path, first);
    const std::string before = dir.Read("spel.straatrijk");
    SavedGame later = SampleGame();
    // Makes the two saves differ, so a partial or full overwrite would show in the comparison with
    // before.
    later.state.Pot = 0;
    try {
        // Declared within the try block so that it is gone, also after a throw, before the folder
        // is inspected.
        const FileSizeLimit limit(1000);
        WriteSavedGame(path, later);
        ADD_FAILURE() << "written";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
    EXPECT_EQ(dir.Read("spel.straatrijk"), before);
    EXPECT_EQ(dir.Listing(), "spel.straatrijk\n") << "no temporary file is left behind";
}

TEST_F(SavedGameFileTest, WriteMakesMissingFoldersForTheOwnerOnly)
{
    const std::string deep = dir.Path("a/b/spel.straatrijk");
    WriteSavedGame(deep, SampleGame());
    EXPECT_EQ(std::filesystem::status(dir.Path("a")).permissions(), std::filesystem::perms::owner_all);
    EXPECT_NO_THROW(ReadSavedGame(deep));

    // A plain file now stands where a folder is needed, so making the folders fails instead of the
    // writing.
    dir.Write("bestand", "");
    const std::string blocked = dir.Path("bestand/spel.straatrijk");
    try {
        WriteSavedGame(blocked, SampleGame());
        ADD_FAILURE() << "written";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + blocked);
    }
}

} // namespace
} // namespace vakora::testing
