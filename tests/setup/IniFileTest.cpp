/*
 * Drives IniFile against real files in a temporary folder and compares the bytes on disk as well
 * as the values read back. The fixture gives each test its own folder and the path of a prefs.ini
 * that does not exist until something writes it. Successful writes are checked for what they leave
 * alone: other lines, line ends, file mode and symbolic links. Failing writes go through
 * ExpectWriteFails or a local try block, which check the error text and that the old file
 * survives. The permission tests stand outside the fixture because they depend on the user they
 * run as.
 */
#include "FileLimits.h"
#include "IniFile.h"
#include "IoError.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace vakora {
namespace {

using testing::FileSizeLimit;
using testing::TempFolder;

// Expects the write to fail as promised: the text names the file, and the
// folder holds exactly what it held before.
void ExpectWriteFails(const TempFolder& dir, IniFile& ini, const std::string& shownPath)
{
    // Both are taken before the write, so a half-written helper file left in the folder shows up
    // as a changed listing even when prefs.ini itself is intact.
    const std::string listing = dir.Listing();
    const std::string content = dir.Read("prefs.ini");
    try {
        // The value is longer than the 1024 bytes WriteCutShortLeavesOldFile allows a file to
        // have. In the permission cases its length does not matter.
        ini.WriteString("Players", "Name1", std::string(4096, 'x'));
        // ADD_FAILURE does not return from the function, so the folder and content are still
        // compared when no error came.
        ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + shownPath);
    }
    EXPECT_EQ(dir.Listing(), listing);
    EXPECT_EQ(dir.Read("prefs.ini"), content);
}

class IniFileTest : public ::testing::Test {
protected:
    TempFolder dir;
    // Must stay below dir: members are initialised in the order they are declared, and this one
    // calls dir.Path.
    std::string path = dir.Path("prefs.ini");

    void ExpectWriteFails(IniFile& ini, const std::string& shownPath)
    {
        // The qualified name is needed because this member hides the free function of the same
        // name. An unqualified call would look only at the member and not match its parameters.
        vakora::ExpectWriteFails(dir, ini, shownPath);
    }
};

TEST_F(IniFileTest, MissingFileGivesDefaults)
{
    const IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Players", "Name1", "Speler 1"), "Speler 1");
    EXPECT_EQ(ini.ReadInteger("Players", "Players", 4), 4);
    // Building the object and reading through it must not create the file.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(IniFileTest, WriteCreatesFileAndReadsBack)
{
    IniFile ini(path);
    ini.WriteInteger("Players", "Players", 3);
    ini.WriteString("Players", "Name1", "Anna");
    // The smallest 32-bit integer is written as a subtraction because 2147483648 does not fit an
    // int before the minus is applied. This second write to the key must replace its line in
    // place, so Players stays above Name1.
    ini.WriteInteger("Players", "Players", -2147483647 - 1);
    EXPECT_EQ(dir.Read("prefs.ini"), "[Players]\nPlayers=-2147483648\nName1=Anna\n");
    EXPECT_EQ(ini.ReadInteger("Players", "Players", 4), -2147483647 - 1);
    // Section and key are found whatever their case.
    EXPECT_EQ(ini.ReadString("players", "NAME1", ""), "Anna");
}

TEST_F(IniFileTest, NothingIsCachedBetweenCalls)
{
    // Two objects share one file, so a value kept in memory by the reader would show as a stale 4
    // or 2 below.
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
    // Windows line ends, blanks around an equals sign, a byte above 127, a line that is no key, a
    // second [Players] section and no line break at the end.
    const std::string before = "; Vakora\r\n[Players]\r\nplayers = 2 \r\nName1=J\xF6rg\r\n\r\n"
                               "junk line\r\n[Board]\r\nSize=3\r\n[Players]\r\nName2=ghost";
    dir.Write("prefs.ini", before);
    IniFile ini(path);
    // Only the characters of the value change: "players = 2 " becomes "players = 4 ", with the
    // key's spelling and the blanks kept.
    ini.WriteInteger("Players", "Players", 4);
    // Name2 exists only in the second [Players]. The first section of that name is the one that
    // counts, so the key is added there, below its last key and above the blank line.
    ini.WriteString("Players", "Name2", "Eva");
    // A new section goes at the end. The last line had no line break, so it gets one first, and
    // the added lines end in \r\n like the rest.
    ini.WriteString("Sound", "On", "1");
    EXPECT_EQ(dir.Read("prefs.ini"),
              "; Vakora\r\n[Players]\r\nplayers = 4 \r\nName1=J\xF6rg\r\nName2=Eva\r\n\r\n"
              "junk line\r\n[Board]\r\nSize=3\r\n[Players]\r\nName2=ghost\r\n[Sound]\r\nOn=1\r\n");
}

TEST_F(IniFileTest, LineBreaksInValueCannotAddKeys)
{
    dir.Write("prefs.ini", "[Players]\nPlayers=2\nName1=Anna\n");
    IniFile ini(path);
    // Line breaks are dropped from the value, which joins its three lines into one. Were they
    // kept, the text after them would read as a section and a key of its own.
    ini.WriteString("Players", "Name2", "Bob\n[Players]\nPlayers=9");
    ini.WriteString("Players", "Name1", "Eve\r\nPlayers=8\r\n");
    EXPECT_EQ(ini.ReadInteger("Players", "Players", 4), 2);
    EXPECT_EQ(ini.ReadString("Players", "Name2", ""), "Bob[Players]Players=9");
    EXPECT_EQ(ini.ReadString("Players", "Name1", ""), "EvePlayers=8");
    EXPECT_EQ(dir.Read("prefs.ini"), "[Players]\nPlayers=2\nName1=EvePlayers=8\nName2=Bob[Players]Players=9\n");
}

// As a Windows editor saves it: a byte-order mark before the first section
// and a name typed in its 8-bit code page.
TEST_F(IniFileTest, FileFromAWindowsEditor)
{
    // The mark must not become part of the section name, or [Players] would not be found. The byte
    // F6 is not valid UTF-8 here, so name1 needs converting when read.
    dir.Write("prefs.ini", "\xEF\xBB\xBF[Players]\r\nPlayers=3\r\n[Playernames]\r\nname1=J\xF6rg\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Players", "Players", 4), 3);
    EXPECT_EQ(ini.ReadString("Playernames", "name1", ""), "J\xC3\xB6rg");

    // New text is stored as UTF-8 while name1 keeps its single byte, so one file holds both forms.
    // Reading name2 back shows that valid UTF-8 is not converted a second time.
    ini.WriteString("Playernames", "name2", "Ren\xC3\xA9");
    EXPECT_EQ(dir.Read("prefs.ini"),
              "\xEF\xBB\xBF[Players]\r\nPlayers=3\r\n[Playernames]\r\nname1=J\xF6rg\r\nname2=Ren\xC3\xA9\r\n");
    EXPECT_EQ(ini.ReadString("Playernames", "name2", ""), "Ren\xC3\xA9");
    EXPECT_EQ(ini.ReadInteger("Players", "Players", 4), 3);
}

TEST_F(IniFileTest, KeepsPermissionsAndFollowsLinks)
{
    dir.Write("real.ini", "[a]\nk=1\n");
    std::filesystem::permissions(dir.Path("real.ini"), std::filesystem::perms(0640));
    // The target is relative, so it is looked up in the folder that holds the link.
    std::filesystem::create_symlink("real.ini", path);
    // The new content has to land in real.ini. Replacing the path itself would turn the link into
    // a plain file and leave real.ini at k=1.
    IniFile(path).WriteInteger("a", "k", 2);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(dir.Read("real.ini"), "[a]\nk=2\n");
    EXPECT_EQ(std::filesystem::status(dir.Path("real.ini")).permissions(), std::filesystem::perms(0640));
}

TEST_F(IniFileTest, FolderThatIsAFileFails)
{
    dir.Write("notadir", "plain file");
    // The path runs through a plain file, so no folder can be made or opened there.
    const std::string bad = dir.Path("notadir/prefs.ini");
    IniFile ini(bad);
    // Reading treats the unusable path like a missing file and gives the default; only the write
    // reports it.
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
    // The folder is current only while the object is built. The write happens after the old one is
    // back, so the full path must be fixed in the constructor.
    std::filesystem::current_path(dir.Folder());
    // The ".." has to be folded in the text of the path: notadir is a file, so the system could
    // not step through it.
    IniFile ini("notadir/../notadir/prefs.ini");
    std::filesystem::current_path(home);
    // Canonical, since the current folder is reported with links resolved and the temporary folder
    // may be reached through one.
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
    // A link to itself: opening it fails with too many levels, which is not the same as a missing
    // file.
    std::filesystem::create_symlink("loop.ini", dir.Path("loop.ini"));
    for (const char* name : {"folder.ini", "loop.ini"}) {
        IniFile ini(dir.Path(name));
        EXPECT_THROW(ini.WriteInteger("Players", "Players", 3), IoError) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("folder.ini")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("loop.ini")));
    EXPECT_EQ(dir.Listing(), "folder.ini\nloop.ini\n");
}

TEST_F(IniFileTest, FallbackStandsInUntilTheFirstWrite)
{
    const std::string shipped = "; shipped\n[Players]\nPlayers=3\n[Rules]\nAddress=x.html\n";
    dir.Write("shipped.ini", shipped);
    std::filesystem::create_directory(dir.Path("config"));
    std::filesystem::permissions(dir.Path("config"), std::filesystem::perms(0755));
    const std::string own = dir.Path("config/game/prefs.ini");
    // The second path is the fallback, read as long as the first file does not exist.
    IniFile ini(own, dir.Path("shipped.ini"));
    EXPECT_EQ(ini.ReadInteger("Players", "Players", 4), 3);
    EXPECT_EQ(ini.ReadString("Rules", "Address", ""), "x.html");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("config/game"))) << "reading makes nothing";

    // The first write starts from the whole fallback, comment line included, and adds the new
    // section to it. The fallback file itself is not changed.
    ini.WriteString("Playernames", "name1", "Anna");
    EXPECT_EQ(dir.Read("config/game/prefs.ini"), shipped + "[Playernames]\nname1=Anna\n");
    EXPECT_EQ(dir.Read("shipped.ini"), shipped);
    EXPECT_EQ(std::filesystem::status(dir.Path("config/game")).permissions(), std::filesystem::perms(0700));
    EXPECT_EQ(std::filesystem::status(dir.Path("config")).permissions(), std::filesystem::perms(0755))
        << "a folder that was there keeps its mode";

    // The fallback now says 2, but the own file holds the 3 copied at the first write.
    dir.Write("shipped.ini", "[Players]\nPlayers=2\n");
    EXPECT_EQ(ini.ReadInteger("Players", "Players", 4), 3) << "once written, the own file alone counts";
}

TEST_F(IniFileTest, MissingFallbackGivesDefaultsAndMissingFoldersAreMade)
{
    const std::string own = dir.Path("a/b/prefs.ini");
    IniFile ini(own, dir.Path("none.ini"));
    EXPECT_EQ(ini.ReadInteger("Players", "Players", 4), 4);
    ini.WriteInteger("Players", "Players", 2);
    EXPECT_EQ(dir.Read("a/b/prefs.ini"), "[Players]\nPlayers=2\n");
    // Both levels were missing, and each gets mode 0700, not just the innermost.
    for (const char* folder : {"a", "a/b"})
        EXPECT_EQ(std::filesystem::status(dir.Path(folder)).permissions(), std::filesystem::perms(0700)) << folder;
    EXPECT_EQ(dir.Listing(), "a\n");
}

// Permissions stop a player, so these run as one even when the tests run as
// root.
TEST(IniFilePermissionTest, WhatThePlayerMayNotWriteStaysAsItWas)
{
    struct Case {
        const char* what;
        unsigned fileMode;
        unsigned folderMode;
    };
    // In the first case the folder would let a new file be renamed over the old one, so the
    // refusal must come from the file's own mode. In the last the file is writable, but nothing
    // can be created beside it.
    const Case cases[] = {
        {"read-only file in a writable folder", 0444, 0700},
        {"file without read permission", 0200, 0700},
        {"read-only folder", 0644, 0555},
    };
    const bool ran = testing::RunAsPlayer([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // Made inside the lambda so that it belongs to the user the lambda runs as; only an
            // owner may change the modes below.
            TempFolder dir;
            const std::string path = dir.Path("prefs.ini");
            // Written before the modes are set, as a 0555 folder would refuse the new file.
            dir.Write("prefs.ini", "[Players]\nPlayers=2\n");
            std::filesystem::permissions(path, std::filesystem::perms(c.fileMode));
            std::filesystem::permissions(dir.Folder(), std::filesystem::perms(c.folderMode));
            IniFile ini(path);
            ExpectWriteFails(dir, ini, path);
            EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(c.fileMode));
            // With mode 0200 the helper could not see the content, so it is compared again once
            // the owner may read it.
            std::filesystem::permissions(path, std::filesystem::perms(0600));
            EXPECT_EQ(dir.Read("prefs.ini"), "[Players]\nPlayers=2\n");
        }
    });
    if (!ran)
        GTEST_SKIP() << "cannot run as a user whom permissions stop";
}

// Root may write any file, as it may change its mode; the mode stays.
TEST(IniFilePermissionTest, RootWritesAReadOnlyFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "for root only";
    TempFolder dir;
    const std::string path = dir.Path("prefs.ini");
    dir.Write("prefs.ini", "[Players]\nPlayers=2\n");
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    IniFile(path).WriteInteger("Players", "Players", 3);
    EXPECT_EQ(dir.Read("prefs.ini"), "[Players]\nPlayers=3\n");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0444));
}

TEST_F(IniFileTest, WriteCutShortLeavesOldFile)
{
    dir.Write("prefs.ini", "[Players]\nPlayers=2\nName1=Anna\n");
    IniFile ini(path);
    {
        // The inner block lifts the limit before the file is read again. The old content is 31
        // bytes, well under the limit, so only the long new value runs into it.
        FileSizeLimit limit(1024);
        ExpectWriteFails(ini, path);
    }
    EXPECT_EQ(ini.ReadString("Players", "Name1", ""), "Anna");
}

} // namespace
} // namespace vakora
