/*
 * Checks where the autosave goes and what happens to one that is damaged. StateHome picks a base
 * folder from two settings, AutosavePath adds the program's folder and file name, and an empty
 * result from the first passes through the second. SetAsideDamaged moves a file to the first free
 * name, so earlier damaged files survive.
 */
#include "Autosave.h"

#include "IoError.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace vakora::testing {
namespace {

TEST(AutosaveTest, StateHomeTakesOnlyAnAbsoluteSetting)
{
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A trailing slash is dropped. A relative, empty or absent first setting falls back to the
    // home folder, and a home that is relative or absent gives an empty path.
    const Case cases[] = {
        {"/srv/state/", "/home/anna", "/srv/state"},
        {"state", "/home/anna", "/home/anna/.local/state"},
        {"", "/home/anna/", "/home/anna/.local/state"},
        {nullptr, "/", "/.local/state"},
        {nullptr, "anna", ""},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(none)") + " " + (c.home ? c.home : "(none)"));
        EXPECT_EQ(StateHome(c.xdg, c.home), c.expected);
    }
    EXPECT_EQ(AutosavePath("/home/anna/.local/state"),
              "/home/anna/.local/state/vakora-straatrijk/autosave.straatrijk");
    EXPECT_EQ(AutosavePath("/"), "/vakora-straatrijk/autosave.straatrijk");
    EXPECT_EQ(AutosavePath(""), "");
}

TEST(AutosaveTest, DamagedFilesAreSetAsideNeverOverwritten)
{
    TempFolder dir;
    const std::string path = dir.Path("autosave.straatrijk");
    // Each round puts a new file at the same path. The first moves to the bare suffix and the
    // later ones get numbers from 2 up.
    for (const char* content : {"eerste", "tweede", "derde"}) {
        dir.Write("autosave.straatrijk", content);
        SetAsideDamaged(path);
    }
    EXPECT_EQ(dir.Listing(),
              "autosave.straatrijk.beschadigd\nautosave.straatrijk.beschadigd.2\nautosave.straatrijk.beschadigd.3\n");
    EXPECT_EQ(dir.Read("autosave.straatrijk.beschadigd"), "eerste");
    EXPECT_EQ(dir.Read("autosave.straatrijk.beschadigd.3"), "derde");

    dir.Write("autosave.straatrijk", "vierde");
    EXPECT_EQ(SetAsideDamaged(path), path + ".beschadigd.4");
    EXPECT_THROW(SetAsideDamaged(path), IoError) << "nothing left to set aside";
}

} // namespace
} // namespace vakora::testing
