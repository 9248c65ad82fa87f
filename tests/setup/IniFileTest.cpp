#include "IniFile.h"
#include "IoError.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace vakora {
namespace {

using testing::TempFolder;

class IniFileTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::string path = dir.Path("prefs.ini");

    // Expects the write to fail as promised: the text names the file, and
    // the folder holds exactly what it held before.
    void ExpectWriteFails(IniFile& ini, const std::string& shownPath)
    {
        const std::string listing = dir.Listing();
        const std::string content = dir.Read("prefs.ini");
        try {
            ini.WriteString("Players", "Name1", std::string(4096, 'x'));
            FAIL() << "no error";
        } catch (const IoError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + shownPath);
        }
        EXPECT_EQ(dir.Listing(), listing);
        EXPECT_EQ(dir.Read("prefs.ini"), content);
    }
};

TEST_F(IniFileTest, MissingFileGivesDefaults)
{
    const IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Players", "Name1", "Speler 1"), "Speler 1");
    EXPECT_EQ(ini.ReadInteger("Players", "Players", 4), 4);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(IniFileTest, WriteCreatesFileAndReadsBack)
{
    IniFile ini(path);
    ini.WriteInteger("Players", "Players", 3);
    ini.WriteString("Players", "Name1", "Anna");
    ini.WriteInteger("Players", "Players", -2147483647 - 1);
    EXPECT_EQ(dir.Read("prefs.ini"), "[Players]\nPlayers=-2147483648\nName1=Anna\n");
    EXPECT_EQ(ini.ReadInteger("Players", "Players", 4), -2147483647 - 1);
    EXPECT_EQ(ini.ReadString("players", "NAME1", ""), "Anna");
}

TEST_F(IniFileTest, NothingIsCachedBetweenCalls)
{
    IniFile reader(path);
    IniFile writer(path);
    EXPECT_EQ(reader.ReadInteger("Players", "Players", 4), 4);
    writer.WriteInteger("Players", "Players", 2);
    EXPECT_EQ(reader.ReadInteger("Players", "Players", 4), 2);
    dir.Write("prefs.ini", "[players]\nplayers=3\n");
    EXPECT_EQ(reader.ReadInteger("Players", "Players", 4), 3);
}

TEST_F(IniFileTest, WriteKeepsEveryOtherLineByteForByte)
{
    const std::string before = "; Vakora\r\n[Players]\r\nplayers = 2 \r\nName1=J\xF6rg\r\n\r\n"
                               "junk line\r\n[Board]\r\nSize=3\r\n[Players]\r\nName2=ghost";
    dir.Write("prefs.ini", before);
    IniFile ini(path);
    ini.WriteInteger("Players", "Players", 4);
    ini.WriteString("Players", "Name2", "Eva");
    ini.WriteString("Sound", "On", "1");
    EXPECT_EQ(dir.Read("prefs.ini"),
              "; Vakora\r\n[Players]\r\nplayers = 4 \r\nName1=J\xF6rg\r\nName2=Eva\r\n\r\n"
              "junk line\r\n[Board]\r\nSize=3\r\n[Players]\r\nName2=ghost\r\n[Sound]\r\nOn=1\r\n");
}

TEST_F(IniFileTest, LineBreaksInValueCannotAddKeys)
{
    dir.Write("prefs.ini", "[Players]\nPlayers=2\nName1=Anna\n");
    IniFile ini(path);
    ini.WriteString("Players", "Name2", "Bob\n[Players]\nPlayers=9");
    ini.WriteString("Players", "Name1", "Eve\r\nPlayers=8\r\n");
    EXPECT_EQ(ini.ReadInteger("Players", "Players", 4), 2);
    EXPECT_EQ(ini.ReadString("Players", "Name2", ""), "Bob[Players]Players=9");
    EXPECT_EQ(ini.ReadString("Players", "Name1", ""), "EvePlayers=8");
    EXPECT_EQ(dir.Read("prefs.ini"), "[Players]\nPlayers=2\nName1=EvePlayers=8\nName2=Bob[Players]Players=9\n");
}

TEST_F(IniFileTest, KeepsPermissionsAndFollowsLinks)
{
    dir.Write("real.ini", "[a]\nk=1\n");
    std::filesystem::permissions(dir.Path("real.ini"), std::filesystem::perms(0640));
    std::filesystem::create_symlink("real.ini", path);
    IniFile(path).WriteInteger("a", "k", 2);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(dir.Read("real.ini"), "[a]\nk=2\n");
    EXPECT_EQ(std::filesystem::status(dir.Path("real.ini")).permissions(), std::filesystem::perms(0640));
}

TEST_F(IniFileTest, FolderThatIsAFileFails)
{
    dir.Write("notadir", "plain file");
    const std::string bad = dir.Path("notadir/prefs.ini");
    IniFile ini(bad);
    EXPECT_EQ(ini.ReadInteger("Players", "Players", 4), 4);
    try {
        ini.WriteInteger("Players", "Players", 3);
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.Code(), IoError::InvalidFilename);
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + bad);
    }
    EXPECT_EQ(dir.Read("notadir"), "plain file");
}

TEST_F(IniFileTest, ErrorNamesFullPathOfRelativeFile)
{
    dir.Write("notadir", "");
    const auto home = std::filesystem::current_path();
    std::filesystem::current_path(dir.Folder());
    IniFile ini("notadir/../notadir/prefs.ini");
    std::filesystem::current_path(home);
    const auto full = std::filesystem::canonical(dir.Folder()) / "notadir" / "prefs.ini";
    EXPECT_EQ(ini.Path(), full.string());
    try {
        ini.WriteInteger("Players", "Players", 3);
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + full.string());
    }
}

// Replacing a file we could not read would lose its other keys.
TEST_F(IniFileTest, UnreadableFileIsNotReplaced)
{
    std::filesystem::create_directory(dir.Path("folder.ini"));
    std::filesystem::create_symlink("loop.ini", dir.Path("loop.ini"));
    for (const char* name : {"folder.ini", "loop.ini"}) {
        IniFile ini(dir.Path(name));
        EXPECT_THROW(ini.WriteInteger("Players", "Players", 3), IoError) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("folder.ini")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("loop.ini")));
    EXPECT_EQ(dir.Listing(), "folder.ini\nloop.ini\n");
}

TEST_F(IniFileTest, FileWithoutReadPermissionIsNotReplaced)
{
    dir.Write("prefs.ini", "[Players]\nPlayers=2\n");
    std::filesystem::permissions(path, std::filesystem::perms(0200));
    if (::access(path.c_str(), R_OK) == 0)
        GTEST_SKIP() << "permissions do not stop this user (root)";
    IniFile ini(path);
    EXPECT_THROW(ini.WriteInteger("Players", "Players", 3), IoError);
    std::filesystem::permissions(path, std::filesystem::perms(0600));
    EXPECT_EQ(dir.Read("prefs.ini"), "[Players]\nPlayers=2\n");
}

TEST_F(IniFileTest, ReadOnlyFolderFails)
{
    dir.Write("prefs.ini", "[Players]\nPlayers=2\n");
    std::filesystem::permissions(dir.Folder(), std::filesystem::perms(0555));
    if (::access(dir.Folder().c_str(), W_OK) == 0)
        GTEST_SKIP() << "permissions do not stop this user (root)";
    IniFile ini(path);
    ExpectWriteFails(ini, path);
    EXPECT_EQ(ini.ReadInteger("Players", "Players", 4), 2);
}

// A file size limit makes the write stop half way, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(IniFileTest, WriteCutShortLeavesOldFile)
{
    dir.Write("prefs.ini", "[Players]\nPlayers=2\nName1=Anna\n");
    IniFile ini(path);
    {
        FileSizeLimit limit(1024);
        ExpectWriteFails(ini, path);
    }
    EXPECT_EQ(ini.ReadString("Players", "Name1", ""), "Anna");
}

} // namespace
} // namespace vakora
