/*
 * Checks how the preferences dialog gives each seat to a person, the computer or a player
 * elsewhere, and how it sets the computer's level. Most tests prepare the settings file, work the
 * boxes inside the callback of ResultOf, end with OK or Abort and then read the file back. The
 * file is the state they share with the dialog: it is read at each showing and written on OK. The
 * last test also opens a board on the same file to see who plays a seat.
 */
#include "Announcer.h"
#include "BoardWindow.h"
#include "DataFiles.h"
#include "IniDocument.h"
#include "Preferences.h"
#include "PreferencesFixture.h"
#include "Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

namespace vakora::testing {
namespace {

class SeatKindsDialogTest : public PreferencesTest {
protected:
    // Gives the raw text in the file, with "missing" for a key that is not there, so a stored 0
    // can be told from a kind never written.
    std::string StoredKind(int n) const
    {
        return IniDocument::Parse(Stored()).ReadString("Computer", "player" + std::to_string(n), "missing");
    }
};

TEST_F(SeatKindsDialogTest, ATickedBoxIsStoredWithTheNames)
{
    struct Case {
        const char* what;
        int count;
        int result;
    };
    // Only a box changed is still a store the board has to follow.
    const Case cases[] = {{"same count", 4, NamesStored}, {"new count, Yes", 2, CountChanged}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases start without a settings file and with no titles noted, so neither sees what
        // the other left.
        std::filesystem::remove(path);
        modals.titles.clear();
        // Only a count other than the 4 at the start brings up the confirmation, so only that case
        // needs an answer. The number of titles below checks that the other case asks nothing.
        if (c.count != 4)
            AnswerConfirm(QMessageBox::Yes);
        ui::PreferencesDialog dialog(SettingsIn(folder));
        EXPECT_EQ(ResultOf(dialog, [&] {
                      QTest::mouseClick(dialog.ComputerBox(2), Qt::LeftButton);
                      EXPECT_TRUE(dialog.ComputerBox(2)->isChecked()) << "a click on the box ticks it";
                      EXPECT_FALSE(FileExists()) << "ticking writes nothing yet";
                      dialog.CountSlider()->setValue(c.count);
                      dialog.OkButton()->click();
                  }),
                  c.result);
        EXPECT_EQ(modals.titles.size(), c.count != 4 ? 1u : 0u);
        EXPECT_EQ(StoredKind(2), "1");
        // OK writes the kinds of all four seats, also of the three whose boxes were not touched.
        for (int n : {1, 3, 4})
            EXPECT_EQ(StoredKind(n), "0") << "seat " << n;
        // The file is read once more through the game's own reader, so that writer and reader
        // agree on the key and its value.
        EXPECT_TRUE(ReadSeatIsComputer(SettingsIn(folder), 2));
    }
}

TEST_F(SeatKindsDialogTest, EachShowingStartsFromTheStoredKinds)
{
    // "ja" is not a valid kind and must show as an unticked box. The pace has no part in these
    // boxes and is there to see that it survives the store.
    const std::string before = "[Computer]\nplayer1=1\nplayer2=0\nplayer3=ja\nplayer4=1\npace=50\n";
    Store(before);
    ui::PreferencesDialog dialog(SettingsIn(folder));
    const bool shown[] = {true, false, false, true};
    EXPECT_EQ(ResultOf(dialog, [&] {
                  for (int n = 1; n <= 4; ++n)
                      EXPECT_EQ(dialog.ComputerBox(n)->isChecked(), shown[n - 1]) << "seat " << n;
                  dialog.ComputerBox(1)->setChecked(false);
                  dialog.ComputerBox(3)->setChecked(true);
                  dialog.AbortButton()->click();
              }),
              Aborted);
    EXPECT_EQ(Stored(), before) << "Abort writes nothing";

    // The same dialog is shown again. Before Abort box 1 was off and box 3 on, so finding the
    // stored kinds here proves that a showing reads the file anew.
    EXPECT_EQ(ResultOf(dialog, [&] {
                  for (int n = 1; n <= 4; ++n)
                      EXPECT_EQ(dialog.ComputerBox(n)->isChecked(), shown[n - 1]) << "again, seat " << n;
                  dialog.ComputerBox(1)->setChecked(false);
                  dialog.OkButton()->click();
              }),
              NamesStored);
    // Seat 1 goes from 1 to 0 by the click, and the "ja" of seat 3 is replaced by a plain 0. The
    // names were not in the file, so their section is added with the default ones.
    EXPECT_EQ(Stored(), "[Computer]\nplayer1=0\nplayer2=0\nplayer3=0\nplayer4=1\npace=50\n"
                        "[Playernames]\nname1=Speler 1\nname2=Speler 2\nname3=Speler 3\nname4=Speler 4\n")
        << "the pace is kept";
}

TEST_F(SeatKindsDialogTest, BoxesSitOnTheStripsBesideTheNames)
{
    ui::PreferencesDialog dialog(SettingsIn(folder));
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        ui::SeatCheckBox* box = dialog.ComputerBox(n);
        EXPECT_EQ(box->objectName(), QStringLiteral("CheckBox%1").arg(n));
        EXPECT_EQ(box->text(), QStringLiteral("Computer"));
        // With one parent for both, their geometries are in the same coordinates and the edges
        // below can be compared directly.
        EXPECT_EQ(box->parentWidget(), dialog.NameEdit(n)->parentWidget());
        EXPECT_EQ(box->geometry().top(), dialog.NameEdit(n)->geometry().top());
        // Wholly inside the part of the panel the window shows.
        const QRect inWindow(box->mapTo(&dialog, QPoint(0, 0)), box->size());
        EXPECT_TRUE(dialog.rect().contains(inWindow)) << inWindow.x() << "," << inWindow.y();
        EXPECT_GE(box->x(), dialog.NameEdit(n)->geometry().right());
        EXPECT_GE(box->width(), QFontMetrics(box->font()).horizontalAdvance(box->text()) + 19)
            << "the caption is not cut";

        // The level beside the strip, in the column added beyond it.
        const QComboBox* level = dialog.LevelBox(n);
        // Mapped to the dialog before it is compared, so the check holds whatever parent the level
        // box has.
        const QRect levelInWindow(level->mapTo(&dialog, QPoint(0, 0)), level->size());
        EXPECT_EQ(levelInWindow.top(), inWindow.top());
        EXPECT_TRUE(dialog.rect().contains(levelInWindow));
        // Seat 1 has no remote box, so there the computer box is the last thing on the strip.
        const QWidget* lastOnStrip = n > 1 ? static_cast<QWidget*>(dialog.RemoteBox(n)) : box;
        EXPECT_GT(levelInWindow.left(), lastOnStrip->mapTo(&dialog, QPoint(lastOnStrip->width(), 0)).x());
        // The box must be wide enough for each level in its list, not just for the one it shows
        // now.
        for (int i = 0; i < level->count(); ++i)
            EXPECT_GE(level->width(), level->fontMetrics().horizontalAdvance(level->itemText(i)) + 20)
                << level->itemText(i).toStdString();
    }
}

TEST_F(SeatKindsDialogTest, ALevelIsChosenForASeatTheComputerMayPlay)
{
    Store("[Computer]\nplayer2=1\nlevel2=sterk\nlevel3=heel sterk\n[Online]\nRemote4=1\n");
    ui::PreferencesDialog dialog(SettingsIn(folder));
    EXPECT_EQ(ResultOf(dialog, [&] {
                  // Only seat 2 has a level the dialog knows. "heel sterk" is not one, so seat 3
                  // falls back to Normaal, as do seats 1 and 4, which have none stored.
                  const char* shown[] = {"Normaal", "Sterk", "Normaal", "Normaal"};
                  // Seat 2 is the computer's and seat 4 is remote, so both levels can be set. Seat
                  // 3 has a level in the file but is a person's, so its box stays shut.
                  const bool open[] = {false, true, false, true}; // seat 4 when nobody takes it
                  for (int n = 1; n <= 4; ++n) {
                      SCOPED_TRACE(n);
                      EXPECT_EQ(dialog.LevelBox(n)->currentText(), QString::fromLatin1(shown[n - 1]));
                      EXPECT_EQ(dialog.LevelBox(n)->isEnabled(), open[n - 1]);
                      EXPECT_EQ(dialog.LevelBox(n)->objectName(), QStringLiteral("LevelBox%1").arg(n));
                      EXPECT_EQ(dialog.LevelBox(n)->accessibleName(), QStringLiteral("Niveau van speler %1").arg(n));
                      EXPECT_EQ(dialog.LevelBox(n)->accessibleDescription(), dialog.LevelBox(n)->currentText())
                          << "a screen reader hears the choice";
                  }
                  QTest::mouseClick(dialog.ComputerBox(3), Qt::LeftButton);
                  EXPECT_TRUE(dialog.LevelBox(3)->isEnabled()) << "the box opens its level";
                  dialog.LevelBox(3)->setFocus();
                  // One step up from Normaal gives Makkelijk, which also replaces the unknown
                  // level in the file.
                  QTest::keyClick(dialog.LevelBox(3), Qt::Key_Up);
                  EXPECT_EQ(dialog.LevelBox(3)->currentText(), QStringLiteral("Makkelijk"));
                  EXPECT_EQ(dialog.findChild<ui::Announcer*>()->Text(), QStringLiteral("Makkelijk"))
                      << "the new level is said";
                  // Unticking seat 2 shuts its level box but must not remove the level: "sterk" is
                  // still in the file afterwards.
                  QTest::mouseClick(dialog.ComputerBox(2), Qt::LeftButton);
                  EXPECT_FALSE(dialog.LevelBox(2)->isEnabled());
                  dialog.OkButton()->click();
              }),
              NamesStored);
    const auto stored = IniDocument::Parse(Stored());
    // Seats 1 and 4 showed Normaal without having a key, and OK must not write that default for
    // them.
    const char* levels[] = {"missing", "sterk", "makkelijk", "missing"};
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(stored.ReadString("Computer", "level" + std::to_string(n), "missing"), levels[n - 1])
            << "only a change is written; seat " << n;
}

TEST_F(SeatKindsDialogTest, ASeatIsPlayedByTheComputerOrFromElsewhereNotBoth)
{
    // Seat 2: both in the file, the remote choice wins; seat 3: the computer's.
    Store("[Computer]\nplayer2=1\nplayer3=1\n[Online]\nRemote2=1\nRemote4=ja\n");
    ui::PreferencesDialog dialog(SettingsIn(folder));
    EXPECT_EQ(ResultOf(dialog, [&] {
                  EXPECT_TRUE(dialog.RemoteBox(2)->isChecked());
                  EXPECT_FALSE(dialog.ComputerBox(2)->isChecked());
                  EXPECT_FALSE(dialog.RemoteBox(4)->isChecked()) << "junk is not remote";
                  // Seat 3 goes from computer to remote and seat 2 below goes the other way, so
                  // the unticking is tried in both directions.
                  QTest::mouseClick(dialog.RemoteBox(3), Qt::LeftButton);
                  EXPECT_FALSE(dialog.ComputerBox(3)->isChecked()) << "ticking one unticks the other";
                  QTest::mouseClick(dialog.ComputerBox(2), Qt::LeftButton);
                  EXPECT_FALSE(dialog.RemoteBox(2)->isChecked());
                  dialog.OkButton()->click();
              }),
              NamesStored);
    const SettingsLocation settings = SettingsIn(folder);
    // The kinds after the two clicks: seat 3 is remote, seat 2 is the computer's, and seats 1 and
    // 4 are neither.
    const bool remote[] = {false, false, true, false};
    const bool computer[] = {false, true, false, false};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ReadSeatIsRemote(settings, n), remote[n - 1]);
        EXPECT_EQ(ReadSeatIsComputer(settings, n), computer[n - 1]);
    }
    EXPECT_EQ(IniDocument::Parse(Stored()).ReadString("Online", "Remote4", "missing"), "ja") << "unchanged, not written";
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("RemoteBox1")), nullptr) << "seat 1 is the host's own";

    // Without a hosted game the computer plays a remote seat.
    ui::BoardWindow board(ExecutableFolder(), settings);
    // Seat 3 was stored as remote with its computer box off, and still the computer plays it here.
    // Seat 4 has only the "ja" that counts as not remote, so it is left to a person.
    EXPECT_TRUE(board.CurrentTable().Computers().Plays(3));
    EXPECT_FALSE(board.CurrentTable().Computers().Plays(4));
}

} // namespace
} // namespace vakora::testing
