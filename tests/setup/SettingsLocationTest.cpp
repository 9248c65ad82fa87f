/*
 * Tests where the settings are kept: beside the program, or in the player's configuration home
 * with the other file as shipped settings to start from. Layout makes a fresh program folder and
 * names both places; a test brings that folder into some state, calls one of the Locate functions
 * and compares the answer with Portable or PerUser. Cases that depend on permissions run through
 * testing::RunAsPlayer and are skipped if it could not run them. Locating must not create
 * anything, so the tests check that the configuration home does not exist until something is
 * written.
 */
#include "FileLimits.h"
#include "IoError.h"
#include "Preferences.h"
#include "SettingsLocation.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace vakora {

// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of
// SettingsLocation and not in the unnamed one below. A failed comparison then prints both paths.
void PrintTo(const SettingsLocation& l, std::ostream* out) { *out << "{" << l.path << ", " << l.shipped << "}"; }

namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

TEST(SettingsLocationTest, ConfigHomeFollowsTheBaseDirectoryRules)
{
    // An absolute xdg wins. An empty or relative one is ignored and home with "/.config" takes its
    // place; if home is not absolute either, the answer is empty. Slashes at the end are dropped,
    // yet "/" itself stays "/", and a home of "/" gives "/.config" without a double slash.
    const struct {
        const char* xdg;
        const char* home;
        const char* base;
    } cases[] = {
        {"/srv/cfg", "/home/anna", "/srv/cfg"},
        {"/srv/cfg//", "/home/anna", "/srv/cfg"},
        {"", "/home/anna", "/home/anna/.config"},
        {"cfg", "/home/anna", "/home/anna/.config"},
        {nullptr, "/home/anna/", "/home/anna/.config"},
        {nullptr, "/", "/.config"},
        {"/", "/home/anna", "/"},
        {nullptr, "anna", ""},
        {nullptr, "", ""},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // A std::string cannot be made from nullptr, so an unset variable needs a text of its own.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(ConfigHome(c.xdg, c.home), c.base);
    }
}

// A program folder and a configuration home of one test's own.
struct Layout {
    // Members are initialised in the order they are declared, and the ones below build on those
    // above: dir must come first, program before beside, and config before own.
    TempFolder dir;
    std::string program = dir.Path("program") + "/";
    // Only a name. The folder is not made, so a test can tell whether the code under test made it.
    std::string config = dir.Path("config");
    std::string beside = program + PreferencesFileName;
    std::string own = config + "/vakora-straatrijk/" + PreferencesFileName;

    Layout() { fs::create_directory(program); }
    SettingsLocation Portable() const { return {beside, {}}; }
    // Here the file beside the program becomes the shipped settings, which are read as long as the
    // player has no file of their own.
    SettingsLocation PerUser() const { return {own, beside}; }
};

TEST(SettingsLocationTest, AWritableProgramFolderKeepsTheSettings)
{
    // A settings file that is write-protected still counts as portable: protecting the file does
    // not move the settings. A folder with the name of the file does, since no settings can be
    // stored there.
    const struct {
        const char* what;
        std::optional<fs::perms> file; // none: no file; perms::unknown: a folder of that name
        bool portable;
    } cases[] = {
        {"no settings yet", std::nullopt, true},
        {"settings there", fs::perms(0644), true},
        {"settings protected by the player", fs::perms(0444), true},
        {"a folder in the way", fs::perms::unknown, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Layout l;
        // An empty optional is unequal to any value, so the case without a file passes both
        // branches and creates nothing.
        if (c.file == fs::perms::unknown) {
            fs::create_directory(l.beside);
        } else if (c.file) {
            // The stream is a temporary, closed at the end of this statement, so the text is on
            // disk before the permissions change.
            std::ofstream(l.beside) << "[Players]\nPlayers=3\n";
            fs::permissions(l.beside, *c.file);
        }
        EXPECT_EQ(LocateSettings(l.program, l.config), c.portable ? l.Portable() : l.PerUser());
        EXPECT_FALSE(fs::exists(l.config)) << "deciding makes nothing";
    }
    Layout l;
    // The same obstacle as in the last case above, which sent the settings to the configuration
    // home. Without such a home the place beside the program is still the answer.
    fs::create_directory(l.beside);
    EXPECT_EQ(LocateSettings(l.program, ""), l.Portable()) << "no configuration home to go to";
}

TEST(SettingsLocationTest, AProgramFolderThePlayerCannotWriteSendsThemHome)
{
    const bool ran = testing::RunAsPlayer([] {
        for (const bool shipped : {false, true}) {
            SCOPED_TRACE(shipped ? "settings shipped" : "none shipped");
            Layout l;
            if (shipped)
                l.dir.Write("program/preferences.ini", "; shipped\n[Players]\nPlayers=3\n[Playernames]\nname1=Anna\n");
            // Must come after the shipped file is written, because 0555 stops new files from being
            // made in the folder.
            fs::permissions(l.program, fs::perms(0555));
            const SettingsLocation settings = LocateSettings(l.program, l.config);
            // ASSERT_EQ returns from the lambda only, which also skips the second round of the
            // loop.
            ASSERT_EQ(settings, l.PerUser());

            // Without shipped settings these are the defaults: four players, and "Speler" with the
            // seat number as name.
            EXPECT_EQ(ReadPlayerCount(settings), shipped ? 3 : 4);
            EXPECT_EQ(ReadPlayerName(settings, 1), shipped ? "Anna" : "Speler 1");
            EXPECT_FALSE(fs::exists(l.config)) << "reading makes nothing";

            // The first write creates the player's file. It starts as a copy of the shipped text,
            // comment line included, and then gets the new name; without shipped settings it holds
            // just the new section.
            WritePlayerName(settings, 2, "Bert");
            EXPECT_EQ(l.dir.Read("config/vakora-straatrijk/preferences.ini"),
                      std::string(shipped ? "; shipped\n[Players]\nPlayers=3\n[Playernames]\nname1=Anna\n"
                                          : "[Playernames]\n") +
                          "name2=Bert\n");
            // Both new folder levels are open to the player alone.
            EXPECT_EQ(fs::status(l.config).permissions(), fs::perms(0700));
            EXPECT_EQ(fs::status(l.config + "/vakora-straatrijk").permissions(), fs::perms(0700));
            // The player's own file is now the one read, so Anna has to come from the copied text.
            EXPECT_EQ(ReadPlayerName(settings, 1), shipped ? "Anna" : "Speler 1");
            EXPECT_EQ(ReadPlayerName(settings, 2), "Bert");
            EXPECT_EQ(fs::exists(l.beside), shipped) << "nothing is written beside the program";
        }
    });
    if (!ran)
        GTEST_SKIP() << "cannot run as a user whom permissions stop";
}

// The place is decided at start. A folder made read-only later gives the
// error, and the settings stay where they were; the next start reads them
// from there as shipped settings, so nothing is lost.
TEST(SettingsLocationTest, AFolderMadeReadOnlyLaterFailsTheWriteAndLosesNothing)
{
    const bool ran = testing::RunAsPlayer([] {
        Layout l;
        const std::string stored = "[Players]\nPlayers=2\n[Playernames]\nname1=Anna\n";
        l.dir.Write("program/preferences.ini", stored);
        const SettingsLocation settings = LocateSettings(l.program, l.config);
        ASSERT_EQ(settings, l.Portable());

        // Done after locating, so settings still names a place that was writable when it was
        // chosen.
        fs::permissions(l.program, fs::perms(0555));
        try {
            WritePlayerName(settings, 1, "Bert");
            // Unlike FAIL, this does not return, so the checks on the stored file below still run.
            ADD_FAILURE() << "no error";
        } catch (const IoError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + l.beside);
        }
        EXPECT_EQ(l.dir.Read("program/preferences.ini"), stored);
        // The failed write must not quietly move the settings to the configuration home either.
        EXPECT_FALSE(fs::exists(l.config));

        const SettingsLocation next = LocateSettings(l.program, l.config);
        EXPECT_EQ(next, l.PerUser());
        EXPECT_EQ(ReadPlayerCount(next), 2);
        EXPECT_EQ(ReadPlayerName(next, 1), "Anna");
    });
    if (!ran)
        GTEST_SKIP() << "cannot run as a user whom permissions stop";
}

// Installed, the game never writes beside its program, even where it could
// (root); the settings an installer put with the data are read until the
// player's own exist.
TEST(SettingsLocationTest, AnInstalledGameKeepsSettingsInTheConfigurationHome)
{
    Layout l;
    const std::string data = l.dir.Path("data") + "/";
    fs::create_directory(data);
    // The shipped settings lie with the data, not beside the program.
    const SettingsLocation perUser{l.own, data + PreferencesFileName};
    EXPECT_EQ(LocateInstalledSettings(data, l.config), perUser);
    EXPECT_EQ(LocateInstalledSettings(data, ""), SettingsIn(data)) << "no configuration home to go to";

    const char* before = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("XDG_CONFIG_HOME", l.config.c_str(), 1);
    // Program and data in different folders mean an installed game; the next check passes the same
    // folder twice, which means a portable one.
    EXPECT_EQ(LocateSettingsOfUser(l.program, data), perUser) << "the program's folder is writable here";
    EXPECT_EQ(LocateSettingsOfUser(l.program, l.program), l.Portable()) << "a portable folder";
    // The environment belongs to the whole process, so later tests would see a value left behind.
    // An unset variable is unset again, since setting it to an empty string would not be the same.
    // The checks above are EXPECTs, which do not return, so this is reached even when one fails.
    if (saved)
        ::setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_FALSE(fs::exists(l.config)) << "deciding makes nothing";
}

} // namespace
} // namespace vakora
