/*
 * Checks how the window's size and its two flags are read from the preferences file, and that
 * writing them leaves other settings alone. Each case in the table gets its own folder, so no
 * value carries over from one to the next.
 */
#include "Preferences.h"
#include "SettingsLocation.h"
#include "TempFolder.h"
#include "WindowSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace vakora {
namespace {

using testing::TempFolder;

SettingsLocation In(const TempFolder& dir) { return {dir.Path(PreferencesFileName), {}}; }

TEST(WindowSettingsTest, JunkGivesTheLaidOutSize)
{
    // Width and height stand or fall together: one that is missing, unreadable or out of range
    // makes both 0. The limits are tried at their edges, with 390 accepted and 389 refused. A flag
    // that is neither 0 nor 1 gets its default, so "nee" still leaves scaling on.
    const struct {
        const char* text; // the whole file
        int width;
        int height;
        bool maximized;
        bool scaled;
    } cases[] = {
        {"", 0, 0, false, true},
        {"[Window]\nWidth=1200\nHeight=900\n", 1200, 900, false, true},
        {"[Window]\nWidth=1200\nHeight=900\nMaximized=1\nFullScreenScaled=0\n", 1200, 900, true, false},
        {"[Window]\nWidth=1200\n", 0, 0, false, true},
        {"[Window]\nWidth=groot\nHeight=900\n", 0, 0, false, true},
        {"[Window]\nWidth=-1200\nHeight=900\n", 0, 0, false, true},
        {"[Window]\nWidth=389\nHeight=900\n", 0, 0, false, true},
        {"[Window]\nWidth=390\nHeight=370\n", 390, 370, false, true},
        {"[Window]\nWidth=1200\nHeight=16385\n", 0, 0, false, true},
        {"[Window]\nWidth=99999999999\nHeight=900\n", 0, 0, false, true},
        {"[Window]\nMaximized=ja\nFullScreenScaled=nee\n", 0, 0, false, true},
        {"[Window]\nMaximized=2\nFullScreenScaled=1\n", 0, 0, false, true},
        {"[Screen]\nWidth=1200\nHeight=900\nMaximized=1\n", 0, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TempFolder dir;
        dir.Write(PreferencesFileName, c.text);
        // The last two arguments are the smallest width and height accepted.
        const WindowSize size = ReadWindowSize(In(dir), 390, 370);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
        EXPECT_EQ(size.maximized, c.maximized);
        EXPECT_EQ(ReadFullScreenScaled(In(dir)), c.scaled);
    }
}

TEST(WindowSettingsTest, WrittenSizeReadsBackAndKeepsTheRest)
{
    TempFolder dir;
    // A count of 3 differs from the default of 4, so the last check fails if writing the window
    // settings drops this section.
    dir.Write(PreferencesFileName, "[Players]\nPlayers=3\n");
    WriteWindowSize(In(dir), {1500, 1100, true});
    WriteFullScreenScaled(In(dir), false);
    const WindowSize size = ReadWindowSize(In(dir), 390, 370);
    EXPECT_EQ(size.width, 1500);
    EXPECT_EQ(size.height, 1100);
    EXPECT_TRUE(size.maximized);
    EXPECT_FALSE(ReadFullScreenScaled(In(dir)));
    EXPECT_EQ(ReadPlayerCount(In(dir)), 3);
}

} // namespace
} // namespace vakora
