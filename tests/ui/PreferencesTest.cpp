/*
 * Drives the preferences dialog as a player would and compares its result, the boxes it raised and
 * the exact bytes of the settings file. The expected files show OK's order of writing: a changed
 * count first, then the four names, then the seat kinds. A changed count needs a Yes in the
 * confirmation box, so each test queues its answers before the click that raises the box. The
 * lists in modals and the settings file outlive a single table case, so loops clear or rewrite
 * whichever of them they depend on.
 */
#include "FileLimits.h"
#include "IniDocument.h"
#include "NewGame.h"
#include "Preferences.h"
#include "PreferencesFixture.h"
#include "Widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vakora::testing {
namespace {

TEST_F(PreferencesTest, FirstStartShowsDefaultsAndStoresNamesAndSeatKinds)
{
    ui::PreferencesDialog dialog(SettingsIn(folder));
    const int result = ResultOf(dialog, [&] {
        EXPECT_EQ(dialog.CountSlider()->value(), 4);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(dialog.NameEdit(n)->text(), QStringLiteral("Speler %1").arg(n));
        dialog.OkButton()->click();
    });
    EXPECT_EQ(result, NamesStored);
    EXPECT_TRUE(modals.titles.empty()) << "an unchanged count asks nothing";
    // No [Players] section appears: a count that was not changed is not written, not even on the
    // first start.
    EXPECT_EQ(Stored(),
              "[Playernames]\nname1=Speler 1\nname2=Speler 2\nname3=Speler 3\nname4=Speler 4\n" + PersonsOnly);
}

TEST_F(PreferencesTest, OnlyAChangedCountAsksToRestart)
{
    struct Case {
        const char* what;
        // Slider values set one after another; an empty list means one press of the left arrow key
        // instead.
        std::vector<int> moves;
        // 0 means that no box may appear, so none is scripted.
        int answer;
        int result;
        const char* file;
    };
    const char* names = "[Playernames]\nname1=Speler 1\nname2=Speler 2\nname3=Speler 3\nname4=Speler 4\n";
    // Moving to 2 and back to 4 asks nothing, because what matters is where the slider stands at
    // OK and not that it moved. The arrow key takes one step, from 4 to 3.
    const Case cases[] = {
        {"4 to 2, Yes", {2}, QMessageBox::Yes, CountChanged, "[Players]\nPlayers=2\n"},
        {"4 to 2 and back", {2, 4}, 0, NamesStored, ""},
        {"4 to 3 by the keyboard, Yes", {}, QMessageBox::Yes, CountChanged, "[Players]\nPlayers=3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case must start without a file, so that the default count 4 is what the slider is
        // compared with.
        std::filesystem::remove(path);
        modals.titles.clear();
        if (c.answer)
            AnswerConfirm(c.answer);
        ui::PreferencesDialog dialog(SettingsIn(folder));
        const int result = ResultOf(dialog, [&] {
            for (int value : c.moves)
                dialog.CountSlider()->setValue(value);
            if (c.moves.empty())
                QTest::keyClick(dialog.CountSlider(), Qt::Key_Left);
            EXPECT_FALSE(FileExists()) << "moving the bar writes nothing";
            dialog.OkButton()->click();
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(modals.titles, c.answer ? std::vector<std::string>{"Confirm"} : std::vector<std::string>{});
        EXPECT_EQ(Stored(), std::string(c.file) + names + PersonsOnly);
    }
}

// Cancel in the confirmation box returns to the dialog with all edits intact and the file
// untouched. Abort then closes it, and only opening it again reloads the stored values.
TEST_F(PreferencesTest, CancelKeepsTheChoiceOpenAndAbortDropsIt)
{
    const std::string before = "[Players]\nPlayers=3\n[Playernames]\nname1=Anna\n";
    Store(before);
    ui::PreferencesDialog dialog(SettingsIn(folder));
    AnswerConfirm(QMessageBox::Cancel);
    EXPECT_EQ(ResultOf(dialog, [&] {
                  EXPECT_EQ(dialog.CountSlider()->value(), 3);
                  EXPECT_EQ(dialog.NameEdit(1)->text(), QStringLiteral("Anna"));
                  dialog.CountSlider()->setValue(2);
                  dialog.NameEdit(2)->setText(QStringLiteral("Bert"));
                  dialog.OkButton()->click();
              }),
              StillOpen);
    EXPECT_EQ(modals.titles, std::vector<std::string>{"Confirm"});
    EXPECT_EQ(dialog.CountSlider()->value(), 2);
    EXPECT_EQ(dialog.NameEdit(2)->text(), QStringLiteral("Bert"));
    EXPECT_EQ(Stored(), before);

    // The dialog is still visible here, so ResultOf does not call open() again; that would reload
    // the file and lose the edits before Abort is pressed.
    EXPECT_EQ(ResultOf(dialog, [&] { dialog.AbortButton()->click(); }), Aborted);
    EXPECT_EQ(Stored(), before);

    dialog.open();
    EXPECT_EQ(dialog.CountSlider()->value(), 3) << "the next showing forgets what was not stored";
    EXPECT_EQ(dialog.NameEdit(2)->text(), QStringLiteral("Speler 2"));
}

TEST_F(PreferencesTest, AnEmptiedNameStaysEmpty)
{
    ui::PreferencesDialog dialog(SettingsIn(folder));
    EXPECT_EQ(ResultOf(dialog, [&] {
                  dialog.NameEdit(2)->clear();
                  dialog.OkButton()->click();
              }),
              NamesStored);
    // The default "missing" tells an empty value from an absent key; with "" as the default both
    // would pass.
    EXPECT_EQ(IniDocument::Parse(Stored()).ReadString("Playernames", "name2", "missing"), "");
    dialog.open();
    EXPECT_EQ(dialog.NameEdit(2)->text(), QString()) << "not the default name again";
}

TEST_F(PreferencesTest, ANameCannotAddKeysOrSections)
{
    // Holds a line feed, a carriage return with line feed, a tab and a delete character. All of
    // them must vanish, while the brackets and the equals sign may stay, because within one line
    // they are just part of the value.
    const QString evil = QStringLiteral("Bob\n[Players]\r\nPlayers=9\tx\x7f");
    struct Case {
        const char* what;
        std::function<void(QLineEdit&)> enter;
    };
    const Case cases[] = {
        {"set", [&](QLineEdit& e) { e.setText(evil); }},
        {"pasted", [&](QLineEdit& e) {
             QApplication::clipboard()->setText(evil);
             // Without the selection the pasted text would join the default name already in the
             // box instead of replacing it.
             e.selectAll();
             e.paste();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Store("[Players]\nPlayers=3\n");
        ui::PreferencesDialog dialog(SettingsIn(folder));
        EXPECT_EQ(ResultOf(dialog, [&] {
                      c.enter(*dialog.NameEdit(1));
                      EXPECT_EQ(dialog.NameEdit(1)->text(), QStringLiteral("Bob[Players]Players=9x"))
                          << "the box shows what will be stored";
                      dialog.OkButton()->click();
                  }),
                  NamesStored);
        const IniDocument stored = IniDocument::Parse(Stored());
        // Three sections are the stored [Players] plus the two that OK adds. Had a line break
        // survived in the name, the text after it would be parsed as a section or key of its own,
        // and these counts and the player count 3 would show it.
        ASSERT_EQ(stored.Sections().size(), 3u) << Stored();
        EXPECT_EQ(stored.ReadInteger("Players", "Players", 0), 3);
        EXPECT_EQ(stored.FindSection("Players")->entries.size(), 1u);
        EXPECT_EQ(stored.FindSection("Playernames")->entries.size(), 4u);
        ASSERT_NE(stored.FindSection("Computer"), nullptr);
        EXPECT_EQ(stored.FindSection("Computer")->entries.size(), 4u);
        EXPECT_EQ(stored.ReadString("Playernames", "name1", ""), "Bob[Players]Players=9x");
    }
}

// Here the very first write fails, so nothing is stored and the dialog stays open with the
// player's edits. The test below covers a failure that comes after a successful write.
TEST_F(PreferencesTest, AFailedWriteIsShownAndKeepsTheChoice)
{
    // Running as root, so make the path unusable rather than read-only.
    struct Case {
        const char* what;
        std::string folder;
        int count;
    };
    const std::string plainFile = folder + "plain";
    std::ofstream(plainFile) << "x";
    // A folder that bears the settings file's own name cannot be opened as a file for writing.
    std::filesystem::create_directories(folder + "taken/" + PreferencesFileName);
    // None of these places yields readable settings, so the dialog starts from the default 4. Only
    // the counts 2 and 3 are therefore changes that raise the confirmation box.
    const Case cases[] = {
        {"file is a folder, same count", folder + "taken/", 4},
        {"file is a folder, new count", folder + "taken/", 2},
        {"parent is a file, new count", plainFile + "/", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        modals.titles.clear();
        // Answers are used in the order they are queued: the confirmation comes before the attempt
        // to write, the error box after it.
        if (c.count != 4)
            AnswerConfirm(QMessageBox::Yes);
        QString error;
        modals.Answer([&](QDialog& d) {
            if (auto* box = qobject_cast<QMessageBox*>(&d))
                error = box->text();
            return int{QMessageBox::Ok};
        });
        ui::PreferencesDialog dialog(SettingsIn(c.folder));
        EXPECT_EQ(ResultOf(dialog, [&] {
                      dialog.CountSlider()->setValue(c.count);
                      dialog.NameEdit(3)->setText(QStringLiteral("Cor"));
                      dialog.OkButton()->click();
                  }),
                  StillOpen);
        ASSERT_FALSE(modals.titles.empty());
        // With a new count the titles are the confirmation followed by the error, so the last one
        // is checked.
        EXPECT_EQ(modals.titles.back(), ui::GameTitle);
        EXPECT_EQ(error, QString::fromStdString("Unable to write to " + c.folder + PreferencesFileName + "."));
        EXPECT_EQ(dialog.CountSlider()->value(), c.count);
        EXPECT_EQ(dialog.NameEdit(3)->text(), QStringLiteral("Cor"));
        EXPECT_EQ(ResultOf(dialog, [&] { dialog.AbortButton()->click(); }), Aborted);
    }
}

// Once one write went through, the board must follow the file: the dialog
// ends with its result though a later write failed.
TEST_F(PreferencesTest, AFailureAfterAStoredWriteStillEndsTheDialog)
{
    struct Case {
        const char* what;
        int count;
        int longName;
        int length;
        int result;
        std::string file;
    };
    // A 930-character name still fits in the file, but the seat kinds after it do not.
    const std::string fits(930, 'x');
    // Each expected file ends just before the write that failed, and what was stored earlier
    // remains whole. In the last case the file holds 1012 bytes after name4; "[Computer]" and
    // "player1=0" with their line ends would bring it to 1033, past the limit of 1024. A name of
    // 2000 characters exceeds the limit by itself.
    const Case cases[] = {
        {"same count, name 3 fails", 4, 3, 2000, NamesStored,
         "[Players]\nPlayers=4\n[Playernames]\nname1=Anna\nname2=Speler 2\n"},
        {"new count, name 1 fails", 2, 1, 2000, CountChanged, "[Players]\nPlayers=2\n"},
        {"new count, name 4 fails", 3, 4, 2000, CountChanged,
         "[Players]\nPlayers=3\n[Playernames]\nname1=Anna\nname2=Speler 2\nname3=Speler 3\n"},
        {"same count, seat kind 1 fails", 4, 2, 930, NamesStored,
         "[Players]\nPlayers=4\n[Playernames]\nname1=Anna\nname2=" + fits + "\nname3=Speler 3\nname4=Speler 4\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The stored count makes 4 the unchanged choice, and it already stands in the file when
        // the limit is set.
        Store("[Players]\nPlayers=4\n");
        modals.titles.clear();
        modals.texts.clear();
        if (c.count != 4)
            AnswerConfirm(QMessageBox::Yes);
        ui::PreferencesDialog dialog(SettingsIn(folder));
        const int result = ResultOf(dialog, [&] {
            dialog.CountSlider()->setValue(c.count);
            dialog.NameEdit(1)->setText(QStringLiteral("Anna"));
            dialog.NameEdit(c.longName)->setText(QString(c.length, QLatin1Char('x')));
            // Makes a seat kind differ from its default; the expected files have no [Computer]
            // section, since the writing stops before any seat kind is stored.
            dialog.ComputerBox(3)->setChecked(true);
            // Declared inside the action so that it covers the writes OK makes, but not the Store
            // call that prepared the file.
            FileSizeLimit limit(1024);
            dialog.OkButton()->click();
        });
        EXPECT_EQ(result, c.result);
        // The error box is not scripted in this test; its text is taken from what modals recorded.
        EXPECT_EQ(modals.texts.back(), "Unable to write to " + path + ".");
        EXPECT_EQ(Stored(), c.file);
    }
}

// Settings kept in the player's own folder start from the shipped ones.
TEST_F(PreferencesTest, OwnSettingsStartFromTheShippedOnes)
{
    const std::string shipped = "[Players]\nPlayers=3\n[Playernames]\nname1=Anna\n";
    Store(shipped);
    const std::string own = folder + "config/vakora-straatrijk/" + PreferencesFileName;
    // The player's own file comes first and the shipped one second. The own file and its folders
    // do not exist yet, so the dialog shows the shipped values and OK has to create both.
    ui::PreferencesDialog dialog(SettingsLocation{own, path});
    EXPECT_EQ(ResultOf(dialog, [&] {
                  EXPECT_EQ(dialog.CountSlider()->value(), 3);
                  EXPECT_EQ(dialog.NameEdit(1)->text(), QStringLiteral("Anna"));
                  dialog.NameEdit(2)->setText(QStringLiteral("Bert"));
                  dialog.OkButton()->click();
              }),
              NamesStored);
    EXPECT_EQ(Stored(), shipped) << "the shipped settings are never written";
    std::ifstream in(own, std::ios::binary);
    // The shipped text is carried over whole, including the count that was not changed. Keys that
    // were absent follow at the end of their section, and the new [Computer] section comes last.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              shipped + "name2=Bert\nname3=Speler 3\nname4=Speler 4\n" + PersonsOnly);
    // A settings folder made by the dialog is open to its owner only.
    EXPECT_EQ(std::filesystem::status(folder + "config").permissions(), std::filesystem::perms(0700));
}

TEST_F(PreferencesTest, AHandEditedCountShowsAtTheNearestEnd)
{
    struct Case {
        const char* stored;
        int shown;
        bool asks;
    };
    // The slider ends at 2 and 4, so 9 shows as 4 while 1 and -5 show as 2. Since the value shown
    // differs from the stored number, OK asks although nobody moved the slider. "abc" is no number
    // and shows the default 4, which does not count as a change, so the text stays in the file.
    const Case cases[] = {{"9", 4, true}, {"1", 2, true}, {"-5", 2, true}, {"abc", 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Store(std::string("[Players]\nPlayers=") + c.stored + "\n");
        modals.titles.clear();
        if (c.asks)
            AnswerConfirm(QMessageBox::Yes);
        ui::PreferencesDialog dialog(SettingsIn(folder));
        const int result = ResultOf(dialog, [&] {
            EXPECT_EQ(dialog.CountSlider()->value(), c.shown);
            dialog.OkButton()->click();
        });
        // The question comes exactly when the board's count would change.
        EXPECT_EQ(modals.titles.size(), c.asks ? 1u : 0u);
        EXPECT_EQ(result, c.asks ? CountChanged : NamesStored);
        const std::string expected = c.asks ? std::to_string(c.shown) : c.stored;
        EXPECT_EQ(IniDocument::Parse(Stored()).ReadString("Players", "Players", ""), expected);
    }
}

TEST_F(PreferencesTest, KeysAndCloseBoxGiveTheirResults)
{
    struct Case {
        const char* what;
        std::function<void(ui::PreferencesDialog&)> act;
        int result;
        bool writes;
    };
    // Esc neither closes the dialog nor stores anything, wherever the focus is. The close box and
    // Abort both leave without writing but give different results, so a caller can tell them
    // apart.
    const Case cases[] = {
        {"Esc", [](ui::PreferencesDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, StillOpen, false},
        {"Esc in a name", [](ui::PreferencesDialog& d) { QTest::keyClick(d.NameEdit(2), Qt::Key_Escape); }, StillOpen, false},
        {"Enter in a name", [](ui::PreferencesDialog& d) { QTest::keyClick(d.NameEdit(2), Qt::Key_Return); }, NamesStored, true},
        {"close box", [](ui::PreferencesDialog& d) { d.close(); }, CloseBox, false},
        {"Abort", [](ui::PreferencesDialog& d) { d.AbortButton()->click(); }, Aborted, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case with Enter leaves a file behind, which would spoil the check in the cases after
        // it.
        std::filesystem::remove(path);
        ui::PreferencesDialog dialog(SettingsIn(folder));
        EXPECT_EQ(ResultOf(dialog, [&] { c.act(dialog); }), c.result);
        EXPECT_EQ(FileExists(), c.writes);
    }
    EXPECT_TRUE(modals.titles.empty());
}

TEST_F(PreferencesTest, OnlyTheChosenCountIsRaised)
{
    ui::PreferencesDialog dialog(SettingsIn(folder));
    dialog.open();
    // Sampled from the drawn bevel, since that is what the player sees.
    auto raised = [&](int n) {
        ui::BevelPanel* p = dialog.Indicator(n);
        // A raised bevel has its light edge at the top left, so the corner pixel of the rendered
        // panel tells raised from sunken.
        return p->grab().toImage().pixelColor(0, 0) == p->palette().color(QPalette::Light);
    };
    // Starts at the default, where setValue changes nothing, so the first drawing is checked too.
    // Coming back to 4 at the end shows that an indicator can be raised again.
    for (int value : {4, 2, 3, 4}) {
        dialog.CountSlider()->setValue(value);
        for (int n = 2; n <= 4; ++n)
            EXPECT_EQ(raised(n), n == value) << "bar at " << value << ", indicator " << n;
    }
}

} // namespace
} // namespace vakora::testing
