#include "../setup/TempFolder.h"
#include "Preferences.h"
#include "UiFixture.h"
#include "Unit3.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <fstream>
#include <iterator>

namespace vakora::testing {
namespace {

constexpr int StillOpen = -1;
constexpr int WaitMs = 5000;

// Shows a window and waits until it has the keyboard, as a player sees it.
bool Active(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, WaitMs);
}

// Hides a window and waits until it has given up the keyboard, so that the
// next window shown is not deactivated late by it.
void Hide(QWidget& window)
{
    window.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isActiveWindow(); }, WaitMs));
}

// A key pressed and released where the keyboard sends it: the widget with
// the focus, else the active window.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "nothing has the keyboard";
    QTest::keyClick(target, key, modifiers);
}

// Opens a dialog without a modal loop, presses the keys and returns the
// result it ended with, or StillOpen.
int ResultOfKeys(QDialog& dialog, const std::vector<Qt::Key>& keys)
{
    dialog.setResult(StillOpen);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (!Active(dialog))
        return -2;
    for (const Qt::Key key : keys) {
        if (!dialog.isVisible())
            break;
        Press(key);
    }
    const int result = dialog.isVisible() ? StillOpen : dialog.result();
    Hide(dialog);
    return result;
}

struct KeyCase {
    QDialog* dialog;
    std::vector<Qt::Key> keys;
    int result;
};

std::string Keys(const std::vector<Qt::Key>& keys)
{
    std::string text;
    for (const Qt::Key key : keys)
        text += QKeySequence(key).toString().toStdString() + " ";
    return text;
}

TEST(KeyboardTest, EnterAndSpacePressTheFocusedButtonOfEachDialog)
{
    ui::Tyesno1 yesno1;
    ui::Thypohuis hypohuis;
    ui::Tinfo1 info1;
    ui::TForm7 form7;
    ui::TForm6 form6(ExecutableFolder());
    using K = std::vector<Qt::Key>;
    constexpr Qt::Key Tab = Qt::Key_Tab, BackTab = Qt::Key_Backtab, Enter = Qt::Key_Return, Space = Qt::Key_Space,
                      Keypad = Qt::Key_Enter, Esc = Qt::Key_Escape;
    const KeyCase cases[] = {
        // The default button has the focus when the dialog opens.
        {&yesno1, K{Enter}, 6},
        {&yesno1, K{Space}, 6},
        {&yesno1, K{Keypad}, 6},
        {&yesno1, K{Tab, Enter}, 7},
        {&yesno1, K{Tab, Space}, 7},
        {&yesno1, K{Tab, Keypad}, 7},
        {&yesno1, K{Tab, Tab, Enter}, 6},
        {&yesno1, K{BackTab, Enter}, 7},
        {&yesno1, K{Esc}, 7},
        {&yesno1, K{Tab, Tab, Esc}, 7},
        {&hypohuis, K{Enter}, 6},
        {&hypohuis, K{Space}, 6},
        {&hypohuis, K{Tab, Enter}, 4},
        {&hypohuis, K{Tab, Space}, 4},
        {&hypohuis, K{Tab, Tab, Enter}, 2},
        {&hypohuis, K{Tab, Tab, Space}, 2},
        {&hypohuis, K{Esc}, 2},
        {&info1, K{Enter}, 1},
        {&info1, K{Space}, 1},
        {&info1, K{Tab, Enter}, 1},
        {&info1, K{Esc}, StillOpen},
        {&form7, K{Enter}, 1},
        {&form7, K{Space}, 1},
        {&form7, K{Tab, Enter}, 1}, // the note has the focus: the default button keeps its role
        {&form7, K{Esc}, 2},
        {&form6, K{Esc}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->objectName().toStdString() + ": " + Keys(c.keys));
        EXPECT_EQ(ResultOfKeys(*c.dialog, c.keys), c.result);
    }
}

TEST(KeyboardTest, EachShowingStartsOnTheDefaultOrTheFirstButtonThatCanBePressed)
{
    ui::Tyesno1 yesno1;
    ui::Thypohuis hypohuis;
    EXPECT_EQ(ResultOfKeys(yesno1, {Qt::Key_Tab, Qt::Key_Return}), 7);
    EXPECT_EQ(ResultOfKeys(yesno1, {Qt::Key_Return}), 6) << "not the button used last time";

    yesno1.BitBtn(1)->setEnabled(false);
    EXPECT_EQ(ResultOfKeys(yesno1, {Qt::Key_Return}), 7) << "never a disabled default";
    EXPECT_EQ(ResultOfKeys(yesno1, {Qt::Key_Tab, Qt::Key_Space}), 7) << "Tab passes the disabled button by";

    hypohuis.BitBtn(1)->setEnabled(false);
    EXPECT_EQ(ResultOfKeys(hypohuis, {Qt::Key_Return}), 4);
    EXPECT_EQ(ResultOfKeys(hypohuis, {Qt::Key_Tab, Qt::Key_Space}), 2);
}

TEST(KeyboardTest, AHeldEnterAnswersNoDialogThatItsFirstPressOpened)
{
    ui::Tinfo1 info1;
    ASSERT_TRUE(Active(info1));
    info1.setResult(StillOpen);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(info1.BitBtn(1), &repeat);
    EXPECT_TRUE(info1.isVisible());
    Press(Qt::Key_Return);
    EXPECT_FALSE(info1.isVisible()) << "a fresh press answers";
}

TEST(KeyboardTest, TheFocusedButtonShowsAFrame)
{
    ui::Tyesno1 yesno1;
    ASSERT_TRUE(Active(yesno1));
    // The frame lies on the button's face, a few pixels in from its edge.
    auto framed = [](ui::TBitBtn* button) {
        const QImage image = button->grab().toImage();
        const QColor ring = button->palette().color(QPalette::Active, QPalette::Highlight);
        int count = 0;
        for (int x = 8; x < image.width() - 8; ++x)
            count += QColor(image.pixel(x, 3)) == ring && QColor(image.pixel(x, image.height() - 4)) == ring;
        return count > (image.width() - 16) / 2;
    };
    ASSERT_TRUE(yesno1.BitBtn(1)->hasFocus());
    EXPECT_TRUE(framed(yesno1.BitBtn(1)));
    EXPECT_FALSE(framed(yesno1.BitBtn(2)));
    Press(Qt::Key_Tab);
    EXPECT_FALSE(framed(yesno1.BitBtn(1)));
    EXPECT_TRUE(framed(yesno1.BitBtn(2)));
}

// --- The preferences dialog, with a settings folder of its own

std::string Stored(const TempFolder& folder)
{
    std::ifstream in(folder.Path(PreferencesFileName), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(KeyboardTest, PreferencesAnswerTheFocusedButton)
{
    const std::string names = "[Playernames]\nname1=Speler 1\nname2=Speler 2\nname3=Speler 3\nname4=Speler 4\n";
    using K = std::vector<Qt::Key>;
    struct Case {
        K keys;
        int result;
        std::string stored;
    };
    const Case cases[] = {
        {K{Qt::Key_Return}, 1, names},
        {K{Qt::Key_Space}, 1, names},
        {K{Qt::Key_Tab, Qt::Key_Return}, 3, ""}, // Abort: nothing written
        {K{Qt::Key_Tab, Qt::Key_Space}, 3, ""},
        {K{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, 1, names}, // in a name box: the default button
        {K{Qt::Key_Escape}, StillOpen, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Keys(c.keys));
        TempFolder folder;
        ui::TForm3 form3(folder.Folder());
        EXPECT_EQ(ResultOfKeys(form3, c.keys), c.result);
        EXPECT_EQ(Stored(folder), c.stored);
    }
}

// --- The real modal loop, with keys sent to the window it opens

// Answers the modal windows that open next, each with its keys once it has
// the keyboard. It looks from a timer and never waits inside a modal loop,
// so that each loop can end; a window still open long after is closed, so a
// test can fail but never hang.
class KeysToModals {
public:
    KeysToModals(std::initializer_list<std::vector<Qt::Key>> answers) : answers_(answers)
    {
        Look();
        QTimer::singleShot(WaitMs * 2, &context_, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->done(-3);
        });
    }
    std::vector<std::string> seen; // the titles of the windows answered

private:
    void Look()
    {
        QTimer::singleShot(10, &context_, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || !modal->isActiveWindow()) {
                Look();
                return;
            }
            seen.push_back(modal->windowTitle().toStdString());
            for (const Qt::Key key : answers_.front()) {
                if (modal->isVisible())
                    Press(key);
            }
            answers_.erase(answers_.begin());
            if (!answers_.empty())
                Look();
        });
    }

    std::vector<std::vector<Qt::Key>> answers_;
    QObject context_;
};

using Seen = std::vector<std::string>;

TEST(KeyboardTest, TheRealModalLoopEndsWithTheFocusedButton)
{
    ui::Tyesno1 yesno1;
    yesno1.setWindowTitle(QStringLiteral("Wil je deze straat kopen?"));
    {
        KeysToModals keys{{Qt::Key_Tab, Qt::Key_Return}};
        EXPECT_EQ(ui::RunModal(yesno1), 7);
        EXPECT_EQ(keys.seen, Seen{"Wil je deze straat kopen?"});
    }
    {
        KeysToModals keys{{Qt::Key_Space}};
        EXPECT_EQ(ui::RunModal(yesno1), 6);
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
        {{Qt::Key_Return}, 4, true},
        {{Qt::Key_Tab, Qt::Key_Return}, StillOpen, false}, // Cancel
        {{Qt::Key_Tab, Qt::Key_Space}, StillOpen, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Keys(c.keys));
        TempFolder folder;
        ui::TForm3 form3(folder.Folder());
        ASSERT_TRUE(Active(form3));
        form3.setResult(StillOpen);
        form3.TrackBar1()->setValue(2);
        KeysToModals keys{c.keys};
        Press(Qt::Key_Return);
        EXPECT_EQ(keys.seen, Seen{"Confirm"});
        EXPECT_EQ(form3.isVisible() ? StillOpen : form3.result(), c.result);
        EXPECT_EQ(Stored(folder).starts_with("[Players]\nPlayers=2\n"), c.stored);
        Hide(form3);
    }
}

// --- The board and the splash

class BoardKeysTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        form.Timer2()->stop(); // no hand-over to the splash
        ASSERT_TRUE(Active(form));
    }
    void TearDown() override { Hide(form); }

    QWidget* Focused() const { return QApplication::focusWidget(); }
    // A click from a mnemonic comes a moment after the key.
    void PressMnemonic(Qt::Key key)
    {
        Press(key, Qt::AltModifier);
        QTest::qWait(250);
    }
};

TEST_F(BoardKeysTest, AWholeTurnByEnterAndSpace)
{
    ASSERT_EQ(Focused(), form.Button1()) << "the dice have the focus at start";
    Press(Qt::Key_Return);
    EXPECT_TRUE(form.Timer1()->isActive()) << "Enter starts the dice";
    dice->Push(1, 2);
    form.Timer1Timer();
    modals.Answer(static_cast<int>(ModalResult::No));
    Press(Qt::Key_Space);
    EXPECT_FALSE(form.Timer1()->isActive()) << "Space stops them";
    EXPECT_EQ(form.Image(1)->parentWidget(), form.Panel(4));

    EXPECT_EQ(Focused(), form.Button4()) << "the focus moves on to Next";
    Press(Qt::Key_Return);
    EXPECT_EQ(form.game().state.CurrentPlayer, 2);
    EXPECT_EQ(Focused(), form.Button1());
}

TEST_F(BoardKeysTest, DiceAndNextKeysWorkWhereverTheFocusIs)
{
    auto& s = form.game().state;
    form.Button4()->setFocus();
    Press(Qt::Key_R);
    EXPECT_TRUE(form.Timer1()->isActive()) << "R starts the dice";
    dice->Push(1, 2);
    form.Timer1Timer();
    modals.Answer(static_cast<int>(ModalResult::No));
    Press(Qt::Key_R);
    EXPECT_FALSE(form.Timer1()->isActive()) << "R stops them";
    EXPECT_EQ(s.PlayerState[1].Position, 4);

    Press(Qt::Key_R);
    EXPECT_FALSE(form.Timer1()->isActive()) << "R does nothing while the dice button is disabled";
    Press(Qt::Key_N);
    EXPECT_EQ(s.CurrentPlayer, 2) << "N presses Next";
    Press(Qt::Key_N);
    EXPECT_EQ(s.CurrentPlayer, 2) << "N does nothing while Next is disabled";

    form.EnableButton(TurnButton::Next, true);
    PressMnemonic(Qt::Key_N);
    EXPECT_EQ(s.CurrentPlayer, 3) << "Alt+N";

    form.Restart1Click();
    ASSERT_EQ(form.Button4()->text(), QStringLiteral("&Start"));
    PressMnemonic(Qt::Key_S);
    EXPECT_EQ(form.Button4()->text(), QStringLiteral("&Next")) << "Alt+S";
    EXPECT_TRUE(form.Button1()->isEnabled());
}

TEST_F(BoardKeysTest, TheLastThrowInJailLeavesTheFocusOnNext)
{
    auto& s = form.game().state;
    s.JailCount[1] = 2;
    s.JailThrowsLeft = 1;
    s.DiceStopped = false;
    s.Die1 = 1;
    s.Die2 = 2;
    ASSERT_EQ(Focused(), form.Button1());
    Press(Qt::Key_Space);
    EXPECT_FALSE(form.Button1()->isEnabled());
    EXPECT_EQ(Focused(), form.Button4()) << "the dice button was disabled before Next was enabled";
}

TEST_F(BoardKeysTest, AfterItsDialogsTheBoardHasTheKeyboardAgain)
{
    ui::SetModalRunner({}); // the real modal loop
    auto& s = form.game().state;
    Press(Qt::Key_R);
    dice->Push(1, 2);
    form.Timer1Timer();
    {
        KeysToModals keys{{Qt::Key_Tab, Qt::Key_Return}};
        Press(Qt::Key_R);
        EXPECT_EQ(keys.seen, Seen{"Wil je deze straat kopen?"});
        EXPECT_EQ(s.Ownership[4].Owner, 0) << "Nee.";
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, WaitMs));
    EXPECT_EQ(Focused(), form.Button4());
    Press(Qt::Key_N);
    EXPECT_EQ(s.CurrentPlayer, 2);

    // A double onto the tax square: two dialogs, one right after the other.
    Press(Qt::Key_R);
    dice->Push(2, 2);
    form.Timer1Timer();
    {
        KeysToModals keys{{Qt::Key_Return}, {Qt::Key_Space}};
        Press(Qt::Key_R);
        EXPECT_EQ(keys.seen, (Seen{"Dubbel!", "Inkomsten belasting!"}));
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, WaitMs));
    EXPECT_EQ(Focused(), form.Button1()) << "a double: the same player throws again";
    Press(Qt::Key_R);
    EXPECT_TRUE(form.Timer1()->isActive());
}

TEST_F(BoardTest, TheDiceButtonSaysHowAThrowIsMade)
{
    EXPECT_EQ(form.Button1()->toolTip().toStdString(),
              "Klik om de dobbelstenen te laten rollen en klik nog eens om ze te stoppen (toets R).");
    EXPECT_EQ(form.Button4()->toolTip().toStdString(), "Geef de beurt aan de volgende speler (toets N).");
}

class SplashKeysTest : public BoardTest {
protected:
    ui::TForm8 splash{&form};
};

TEST_F(SplashKeysTest, EnterSpaceAndEscBringTheBoardBack)
{
    form.Timer2()->stop();
    const struct {
        Qt::Key key;
        bool backToBoard;
    } cases[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Space, true}, {Qt::Key_Escape, true},
                 {Qt::Key_A, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        ASSERT_TRUE(Active(splash));
        Press(c.key);
        EXPECT_EQ(splash.isVisible(), !c.backToBoard);
        if (c.backToBoard) {
            EXPECT_TRUE(form.isVisible());
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form, WaitMs)) << "the board takes the keyboard";
            Hide(form);
        }
        Hide(splash);
    }
}

} // namespace
} // namespace vakora::testing
