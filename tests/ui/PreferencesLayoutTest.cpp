/*
 * Checks the preferences dialog's fixed layout and tab order, then follows the pace from the ini
 * file through the slider to a running board. The tests share the fixture's temporary settings
 * folder, so a test that needs stored text calls Store before it creates the dialog or board. The
 * slider's value is an index into PaceSteps, not the pause itself, and the expectations convert
 * between the two. Most presses of OK or Abort run through ResultOf; the board test scripts the
 * dialog instead, because there the board opens it.
 */
#include "Preferences.h"
#include "PreferencesFixture.h"
#include "Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

namespace vakora::testing {
namespace {

TEST_F(PreferencesTest, ControlsSitWhereTheyBelong)
{
    ui::PreferencesDialog dialog(SettingsIn(folder));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Form3"));
    EXPECT_EQ(dialog.size(), QSize(442, 423)) << "the designed 342 and a column for the levels";
    // Equal minimum and maximum sizes are what keep the player from resizing the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    auto* countPanel = dialog.findChild<QWidget*>(QStringLiteral("Panel3"));
    auto* namePanel = dialog.findChild<QWidget*>(QStringLiteral("Panel2"));
    ASSERT_TRUE(countPanel && namePanel);
    EXPECT_EQ(countPanel->geometry(), QRect(8, 128, 321, 105));
    EXPECT_EQ(dialog.CountSlider()->parentWidget(), countPanel);
    // geometry() counts from the parent widget, so this rectangle means something only together
    // with the parent check before it.
    EXPECT_EQ(dialog.CountSlider()->geometry(), QRect(8, 52, 297, 45));
    EXPECT_EQ(dialog.Indicator(4)->geometry(), QRect(232, 16, 25, 25));
    EXPECT_EQ(dialog.NameEdit(3)->parentWidget(), namePanel);
    EXPECT_EQ(dialog.NameEdit(3)->geometry(), QRect(100, 70, 120, 20));
    EXPECT_EQ(dialog.AbortButton()->geometry(), QRect(176, 376, 75, 25));
    auto* caption3 = namePanel->findChild<QLabel*>(QStringLiteral("Label6"));
    ASSERT_NE(caption3, nullptr);
    EXPECT_EQ(caption3->text(), QStringLiteral("Speler 3 naam: "));
    EXPECT_EQ(caption3->palette().color(QPalette::Window), ui::ToQColor(0x01EBFE));

    const auto Level = [&](int n) -> QWidget* { return dialog.LevelBox(n); };
    QList<QWidget*> order;
    QWidget* w = dialog.OkButton();
    // The focus chain is a ring that also passes through widgets Tab skips, such as labels. The
    // walk starts at OK, keeps what accepts Tab and ends when it is back at OK.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            order << w;
        w = w->nextInFocusChain();
    } while (w != dialog.OkButton());
    // Seat 1 has no remote box in this order, unlike seats 2 to 4. A control added to the dialog
    // must be entered here at its tab position.
    EXPECT_EQ(order, (QList<QWidget*>{dialog.OkButton(), dialog.AbortButton(), dialog.NameEdit(1), dialog.ComputerBox(1),
                                      Level(1), dialog.NameEdit(2), dialog.ComputerBox(2), dialog.RemoteBox(2),
                                      Level(2), dialog.NameEdit(3), dialog.ComputerBox(3), dialog.RemoteBox(3),
                                      Level(3), dialog.NameEdit(4), dialog.ComputerBox(4), dialog.RemoteBox(4),
                                      Level(4), dialog.CountSlider(), dialog.PaceSlider()}));
}

TEST_F(PreferencesTest, ThePaceSitsBesideTheCountInSpaceLeftFree)
{
    ui::PreferencesDialog dialog(SettingsIn(folder));
    auto* pacePanel = dialog.findChild<QWidget*>(QStringLiteral("PacePanel"));
    ASSERT_NE(pacePanel, nullptr);
    EXPECT_TRUE(dialog.rect().contains(pacePanel->geometry()));
    for (const char* name : {"Bevel1", "Label1", "Panel3", "Panel2", "LevelPanel", "LevelCaption", "BitBtn1", "BitBtn2"}) {
        auto* other = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(other, nullptr) << name;
        // Both rectangles count from their own parent, so the comparison holds only while these
        // widgets and the pace panel share one.
        EXPECT_FALSE(other->geometry().intersects(pacePanel->geometry())) << name;
    }
    auto* fast = pacePanel->findChild<QLabel*>(QStringLiteral("PaceFast"));
    auto* slow = pacePanel->findChild<QLabel*>(QStringLiteral("PaceSlow"));
    ASSERT_TRUE(fast && slow);
    EXPECT_EQ(fast->text(), QStringLiteral("snel"));
    EXPECT_EQ(slow->text(), QStringLiteral("rustig"));
    EXPECT_LT(fast->x(), slow->x()) << "fast at the left end";
    EXPECT_EQ(dialog.PaceSlider()->orientation(), Qt::Horizontal);
    EXPECT_FALSE(dialog.PaceSlider()->invertedAppearance());
}

TEST_F(PreferencesTest, ThePaceShowsAtTheNearestStepAndIsWrittenOnlyWhenMoved)
{
    const int slowest = static_cast<int>(ui::PreferencesDialog::PaceSteps.size()) - 1;
    struct Case {
        const char* stored; // the line in [Computer], if any
        int shown;          // the pause of the step the slider shows
        int moveTo;         // a step, or -1 for none
        const char* written; // pace afterwards, or "" for none
    };
    // 800 lies 100 from step 700 and 200 from step 1000, so it shows as 700; 1300 is nearer to
    // 1500 than to 1000. Text that is no number and the too large 99999 show the default 700, yet
    // stay in the file if the slider is not moved.
    const Case cases[] = {
        {nullptr, 700, -1, ""},    {"pace=0", 0, -1, "0"},          {"pace=10000", 10000, 0, "0"},
        {"pace=800", 700, -1, "800"}, {"pace=1300", 1500, slowest, "10000"}, {"pace=abc", 700, 5, "1000"},
        {"pace=99999", 700, -1, "99999"}, {nullptr, 700, 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no pace");
        // PersonsOnly ends inside [Computer], so the appended line becomes a key of that section.
        Store(PersonsOnly + (c.stored ? std::string(c.stored) + "\n" : std::string()));
        ui::PreferencesDialog dialog(SettingsIn(folder));
        const int result = ResultOf(dialog, [&] {
            EXPECT_EQ(ui::PreferencesDialog::PaceSteps.at(dialog.PaceSlider()->value()), c.shown);
            if (c.moveTo >= 0)
                dialog.PaceSlider()->setValue(c.moveTo);
            dialog.OkButton()->click();
        });
        EXPECT_EQ(result, NamesStored);
        // The default "" makes a missing key compare equal to the "" that stands for none in the
        // table.
        EXPECT_EQ(IniDocument::Parse(Stored()).ReadString("Computer", "pace", ""), c.written);
    }

    Store(PersonsOnly + "pace=300\n");
    ui::PreferencesDialog dialog(SettingsIn(folder));
    EXPECT_EQ(ResultOf(dialog, [&] {
                  dialog.PaceSlider()->setValue(0);
                  dialog.AbortButton()->click();
              }),
              Aborted);
    EXPECT_EQ(ReadComputerPace(SettingsIn(folder)), 300) << "Abort writes nothing";
}

TEST_F(PreferencesTest, TheBoardTakesTheNewPaceOnOk)
{
    Store(PersonsOnly);
    ui::BoardWindow board(ExecutableFolder(), SettingsIn(folder));
    ASSERT_EQ(board.CurrentTable().Computers().Pace(), 700);
    // The cast relies on the preferences dialog being the first one the board brings up. No
    // confirmation is scripted, since the count stays as it is.
    modals.Answer([](QDialog& d) {
        auto& dialog = static_cast<ui::PreferencesDialog&>(d);
        dialog.open();
        dialog.PaceSlider()->setValue(0);
        dialog.OkButton()->click();
        return dialog.result();
    });
    board.OpenPreferences();
    EXPECT_EQ(board.CurrentTable().Computers().Pace(), 0);
}

} // namespace
} // namespace vakora::testing
