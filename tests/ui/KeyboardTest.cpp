/*
 * Presses keys at the dialogs as a player would and checks which result each dialog ends with.
 * Most cases come from tables run through ResultOfKeys, which shows a dialog, sends the keys to
 * whatever has the focus, reads the result and hides the dialog again. The preferences cases also
 * compare the settings file left in a folder of their own. Where a modal loop runs, KeysToModals
 * has to exist before the loop starts, because its timer sends the keys while the test itself is
 * blocked.
 */
#include "../setup/TempFolder.h"
#include "Keys.h"
#include "Preferences.h"
#include "UiFixture.h"
#include "PreferencesDialog.h"
#include "RulesWindow.h"
#include "AboutDialog.h"
#include "Widgets.h"

#include <QSlider>
#include <QTest>

#include <fstream>
#include <iterator>

namespace vakora::testing {
namespace {

// Lies outside the results the dialogs give here, so a window that ignored its keys cannot be
// mistaken for one that was answered.
constexpr int StillOpen = -1;

// Opens a dialog without a modal loop, presses the keys and returns the
// result it ended with, or StillOpen.
int ResultOfKeys(QDialog& dialog, const std::vector<Qt::Key>& keys)
{
    // The same dialog serves many cases, so the result of the last one is wiped before new keys
    // are pressed.
    dialog.setResult(StillOpen);
    dialog.setWindowModality(Qt::ApplicationModal);
    // A dialog that never got the keyboard returns -2, which no case expects, so the failure does
    // not look like a wrong answer to the keys.
    if (!Active(dialog))
        return -2;
    for (const Qt::Key key : keys) {
        // Once the dialog has closed, the keys that remain would go to another window or find no
        // window at all.
        if (!dialog.isVisible())
            break;
        Press(key);
    }
    // Read before hiding, because after Hide the dialog would count as closed even if no key had
    // ended it.
    const int result = dialog.isVisible() ? StillOpen : dialog.result();
    Hide(dialog);
    return result;
}

struct KeyCase {
    QDialog* dialog;
    std::vector<Qt::Key> keys;
    int result;
};

// Names the keys for the trace of a failing case, each followed by a blank: Tab and Return give
// "Tab Return ".
std::string Keys(const std::vector<Qt::Key>& keys)
{
    std::string text;
    for (const Qt::Key key : keys)
        text += QKeySequence(key).toString().toStdString() + " ";
    return text;
}

TEST(KeyboardTest, EnterAndSpacePressTheFocusedButtonOfEachDialog)
{
    ui::QuestionDialog questionDialog;
    ui::StreetDialog streetDialog;
    ui::NoticeDialog noticeDialog;
    ui::AboutDialog aboutDialog;
    const DataCopy data;
    ui::RulesWindow rulesWindow(data.Folder(), SettingsIn(data.Folder()));
    using K = std::vector<Qt::Key>;
    constexpr Qt::Key Tab = Qt::Key_Tab, BackTab = Qt::Key_Backtab, Enter = Qt::Key_Return, Space = Qt::Key_Space,
                      Keypad = Qt::Key_Enter, Esc = Qt::Key_Escape;
    // The results show where the focus went. The question has two buttons, 6 and 7, so one Tab
    // reaches 7, two Tabs come round to 6 again, and one step back from the first also lands on 7.
    // The notice has a single button, so Tab changes nothing there, and Escape leaves it open.
    const KeyCase cases[] = {
        // The default button has the focus when the dialog opens.
        {&questionDialog, K{Enter}, 6},
        {&questionDialog, K{Space}, 6},
        {&questionDialog, K{Keypad}, 6},
        {&questionDialog, K{Tab, Enter}, 7},
        {&questionDialog, K{Tab, Space}, 7},
        {&questionDialog, K{Tab, Keypad}, 7},
        {&questionDialog, K{Tab, Tab, Enter}, 6},
        {&questionDialog, K{BackTab, Enter}, 7},
        {&questionDialog, K{Esc}, 7},
        {&questionDialog, K{Tab, Tab, Esc}, 7},
        {&streetDialog, K{Enter}, 6},
        {&streetDialog, K{Space}, 6},
        {&streetDialog, K{Tab, Enter}, 4},
        {&streetDialog, K{Tab, Space}, 4},
        {&streetDialog, K{Tab, Tab, Enter}, 2},
        {&streetDialog, K{Tab, Tab, Space}, 2},
        {&streetDialog, K{Esc}, 2},
        {&noticeDialog, K{Enter}, 1},
        {&noticeDialog, K{Space}, 1},
        {&noticeDialog, K{Tab, Enter}, 1},
        {&noticeDialog, K{Esc}, StillOpen},
        {&aboutDialog, K{Enter}, 1},
        {&aboutDialog, K{Space}, 1},
        {&aboutDialog, K{Tab, Enter}, 1}, // the note has the focus: the default button keeps its role
        {&aboutDialog, K{Esc}, 2},
        {&rulesWindow, K{Esc}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->objectName().toStdString() + ": " + Keys(c.keys));
        EXPECT_EQ(ResultOfKeys(*c.dialog, c.keys), c.result);
    }
}

TEST(KeyboardTest, EachShowingStartsOnTheDefaultOrTheFirstButtonThatCanBePressed)
{
    ui::QuestionDialog questionDialog;
    ui::StreetDialog streetDialog;
    // This run leaves the focus on the second button. The next showing must still answer 6, which
    // proves that the focus is set anew each time.
    EXPECT_EQ(ResultOfKeys(questionDialog, {Qt::Key_Tab, Qt::Key_Return}), 7);
    EXPECT_EQ(ResultOfKeys(questionDialog, {Qt::Key_Return}), 6) << "not the button used last time";

    questionDialog.ButtonAt(1)->setEnabled(false);
    EXPECT_EQ(ResultOfKeys(questionDialog, {Qt::Key_Return}), 7) << "never a disabled default";
    // Only the second button can take the focus now, so Tab comes back to it and the result stays
    // 7.
    EXPECT_EQ(ResultOfKeys(questionDialog, {Qt::Key_Tab, Qt::Key_Space}), 7) << "Tab passes the disabled button by";

    streetDialog.ButtonAt(1)->setEnabled(false);
    // With the first button disabled the focus starts on the second, which gives 4, and one Tab
    // from there reaches the third, which gives 2.
    EXPECT_EQ(ResultOfKeys(streetDialog, {Qt::Key_Return}), 4);
    EXPECT_EQ(ResultOfKeys(streetDialog, {Qt::Key_Tab, Qt::Key_Space}), 2);
}

TEST(KeyboardTest, AltAndTheUnderlinedLetterPressThatButton)
{
    ui::QuestionDialog questionDialog;
    ui::StreetDialog streetDialog;
    // The letter is the one after the ampersand in a button's text: the street dialog's first
    // button reads "Huis &kopen", so Alt+K ends it with 6.
    const struct {
        ui::MessageDialog* dialog;
        Qt::Key letter;
        int result;
    } cases[] = {{&questionDialog, Qt::Key_N, 7}, {&questionDialog, Qt::Key_J, 6}, {&streetDialog, Qt::Key_H, 4}, {&streetDialog, Qt::Key_K, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->objectName().toStdString() + " Alt+" + QKeySequence(c.letter).toString().toStdString());
        c.dialog->setResult(StillOpen);
        ASSERT_TRUE(Active(*c.dialog));
        Press(c.letter, Qt::AltModifier);
        // The button shows itself pressed for a moment first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !c.dialog->isVisible(); }, 1000));
        EXPECT_EQ(c.dialog->result(), c.result);
        Hide(*c.dialog);
    }
}

TEST(KeyboardTest, AHeldEnterAnswersNoDialogThatItsFirstPressOpened)
{
    ui::NoticeDialog noticeDialog;
    ASSERT_TRUE(Active(noticeDialog));
    noticeDialog.setResult(StillOpen);
    // The last argument marks the event as an auto-repeat, which is what a key held down sends. It
    // is built by hand and sent straight to the button, since Press makes a fresh key press.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(noticeDialog.ButtonAt(1), &repeat);
    EXPECT_TRUE(noticeDialog.isVisible());
    Press(Qt::Key_Return);
    EXPECT_FALSE(noticeDialog.isVisible()) << "a fresh press answers";
}

TEST(KeyboardTest, TheFocusedButtonShowsAFrame)
{
    ui::QuestionDialog questionDialog;
    ASSERT_TRUE(Active(questionDialog));
    // The frame lies on the button's face, a few pixels in from its edge.
    auto framed = [](ui::PictureButton* button) {
        const QImage image = button->grab().toImage();
        const QColor ring = button->palette().color(QPalette::Active, QPalette::Highlight);
        int count = 0;
        for (int x = 8; x < image.width() - 8; ++x)
            count += QColor(image.pixel(x, 3)) == ring && QColor(image.pixel(x, image.height() - 4)) == ring;
        return count > (image.width() - 16) / 2;
    };
    ASSERT_TRUE(questionDialog.ButtonAt(1)->hasFocus());
    EXPECT_TRUE(framed(questionDialog.ButtonAt(1)));
    EXPECT_FALSE(framed(questionDialog.ButtonAt(2)));
    Press(Qt::Key_Tab);
    EXPECT_FALSE(framed(questionDialog.ButtonAt(1)));
    EXPECT_TRUE(framed(questionDialog.ButtonAt(2)));
}

// --- The preferences dialog, with a settings folder of its own

std::string Stored(const TempFolder& folder)
{
    // A file that was never written cannot be opened and reads as an empty string, which is what
    // the aborted cases expect. Binary mode leaves the line ends as they were stored.
    std::ifstream in(folder.Path(PreferencesFileName), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(KeyboardTest, PreferencesAnswerTheFocusedButton)
{
    const std::string names = "[Playernames]\nname1=Speler 1\nname2=Speler 2\nname3=Speler 3\nname4=Speler 4\n";
    // Builds the whole file expected for the seats whose digits are given: "1" yields player1=1
    // and 0 for the other three, and an empty text yields four zeros.
    auto kinds = [&](const char* ticked) {
        std::string text = names + "[Computer]\n";
        for (int n = 1; n <= 4; ++n)
            text += "player" + std::to_string(n) + "=" + (std::string_view(ticked).find(char('0' + n)) != std::string_view::npos ? "1\n" : "0\n");
        return text;
    };
    using K = std::vector<Qt::Key>;
    constexpr int NamesStored = ui::PreferencesDialog::NamesStoredResult;
    constexpr int Aborted = ui::PreferencesDialog::AbortResult;
    struct Case {
        K keys;
        int result;
        std::string stored;
    };
    // The dialog opens with the focus on OK. The first Tab goes to the button that aborts, the
    // second to seat 1's name box and the third to its Computer box, so a Space there changes only
    // player1.
    const Case cases[] = {
        {K{Qt::Key_Return}, NamesStored, kinds("")},
        {K{Qt::Key_Space}, NamesStored, kinds("")},
        {K{Qt::Key_Tab, Qt::Key_Return}, Aborted, ""}, // nothing written
        {K{Qt::Key_Tab, Qt::Key_Space}, Aborted, ""},
        {K{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, NamesStored, kinds("")}, // in a name box: the default button
        {K{Qt::Key_Escape}, StillOpen, ""},
        // Each seat's Computer box follows its name box; Space ticks it, Enter still means OK.
        {K{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return}, NamesStored, kinds("1")},
        {K{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Space,
           Qt::Key_Return},
         NamesStored, kinds("")},
        // Backwards from OK past the pace and count sliders: seat 4's globe box, then its Computer box.
        {K{Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return}, NamesStored,
         kinds("") + "[Online]\nRemote4=1\n"},
        {K{Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return},
         NamesStored, kinds("4")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Keys(c.keys));
        // A new folder for each case, so that a file stored by an earlier one cannot pass for this
        // one's. It is declared before the dialog and so outlives it.
        TempFolder folder;
        ui::PreferencesDialog preferencesDialog(SettingsIn(folder.Folder()));
        EXPECT_EQ(ResultOfKeys(preferencesDialog, c.keys), c.result);
        EXPECT_EQ(Stored(folder), c.stored);
    }
}

// --- The real modal loop, with keys sent to the window it opens


TEST(KeyboardTest, TheRealModalLoopEndsWithTheFocusedButton)
{
    ui::QuestionDialog questionDialog;
    questionDialog.setWindowTitle(QStringLiteral("Wil je deze straat kopen?"));
    {
        // Made before the loop is entered, as RunModal does not return until a key has closed the
        // dialog. The block ends the helper and its timers before the next one starts.
        KeysToModals keys{{Qt::Key_Tab, Qt::Key_Return}};
        EXPECT_EQ(ui::RunModal(questionDialog), 7);
        EXPECT_EQ(keys.seen, Seen{"Wil je deze straat kopen?"});
    }
    {
        KeysToModals keys{{Qt::Key_Space}};
        EXPECT_EQ(ui::RunModal(questionDialog), 6);
    }
    {
        KeysToModals keys{{Qt::Key_Space}};
        ui::ShowErrorBox(nullptr, QStringLiteral("File not found."));
        EXPECT_EQ(keys.seen, Seen{"Vakora Straatrijk"}) << "Space ends the error box";
    }
}

TEST(KeyboardTest, TheRestartQuestionAnswersTheFocusedButton)
{
    struct Case {
        std::vector<Qt::Key> keys;
        int result;
        bool stored;
    };
    const Case cases[] = {
        {{Qt::Key_Return}, ui::PreferencesDialog::CountChangedResult, true},
        {{Qt::Key_Tab, Qt::Key_Return}, StillOpen, false}, // Cancel
        {{Qt::Key_Tab, Qt::Key_Space}, StillOpen, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Keys(c.keys));
        TempFolder folder;
        ui::PreferencesDialog preferencesDialog(SettingsIn(folder.Folder()));
        ASSERT_TRUE(Active(preferencesDialog));
        preferencesDialog.setResult(StillOpen);
        // Changing the number of players is what makes OK ask for confirmation first.
        preferencesDialog.CountSlider()->setValue(2);
        KeysToModals keys{c.keys};
        // This press opens the Confirm window and returns only after that has been answered, so
        // the keys for it are already waiting in the line above.
        Press(Qt::Key_Return);
        EXPECT_EQ(keys.seen, Seen{"Confirm"});
        // Cancel ends only the confirmation: the preferences stay open and the file stays empty.
        EXPECT_EQ(preferencesDialog.isVisible() ? StillOpen : preferencesDialog.result(), c.result);
        EXPECT_EQ(Stored(folder).starts_with("[Players]\nPlayers=2\n"), c.stored);
        Hide(preferencesDialog);
    }
}

} // namespace
} // namespace vakora::testing
