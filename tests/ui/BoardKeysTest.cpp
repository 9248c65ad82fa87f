/*
 * Works the board window by keyboard and checks focus, buttons and game state after the keys. A
 * throw takes two presses, one to start the dice and one to stop them, so dice values and dialog
 * answers must be queued before the press that uses them. One test puts the real modal loop back
 * and sends keys to the dialogs themselves; the last ones cover the tooltips and the splash
 * screen's keys.
 */
#include "Keys.h"
#include "UiFixture.h"
#include "SplashScreen.h"
#include "Widgets.h"

#include <algorithm>

namespace vakora::testing {
namespace {

constexpr int WaitMs = KeyWaitMs;

class BoardKeysTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        form.SplashTimer()->stop(); // no hand-over to the splash
        ASSERT_TRUE(Active(form));
    }
    void TearDown() override
    {
        // The window turns an error in a handler into a dialog with this title, so without this
        // count a test could pass in spite of one.
        EXPECT_EQ(std::count(modals.titles.begin(), modals.titles.end(), "Vakora Straatrijk"), 0) << "no error box";
        Hide(form);
    }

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
    ASSERT_EQ(Focused(), form.DiceButton()) << "the dice have the focus at start";
    dice->Push(1, 2);
    Press(Qt::Key_Return);
    EXPECT_TRUE(form.DiceTimer()->isActive()) << "Enter starts the dice";
    // From square 1 a throw of 1 and 2 ends on square 4, a street for sale, so the answer must be
    // waiting before the dice stop.
    modals.Answer(static_cast<int>(ModalResult::No));
    Press(Qt::Key_Space);
    EXPECT_FALSE(form.DiceTimer()->isActive()) << "Space stops them";
    EXPECT_EQ(form.Pawn(1)->parentWidget(), form.Square(4));

    EXPECT_EQ(Focused(), form.NextButton()) << "the focus moves on to Next";
    Press(Qt::Key_Return);
    EXPECT_EQ(form.game().state.CurrentPlayer, 2);
    EXPECT_EQ(Focused(), form.DiceButton());
}

TEST_F(BoardKeysTest, DiceAndNextKeysWorkWhereverTheFocusIs)
{
    auto& s = form.game().state;
    form.NextButton()->setFocus();
    dice->Push(1, 2);
    Press(Qt::Key_R);
    EXPECT_TRUE(form.DiceTimer()->isActive()) << "R starts the dice";
    modals.Answer(static_cast<int>(ModalResult::No));
    Press(Qt::Key_R);
    EXPECT_FALSE(form.DiceTimer()->isActive()) << "R stops them";
    EXPECT_EQ(s.PlayerState[1].Position, 4);

    Press(Qt::Key_R);
    EXPECT_FALSE(form.DiceTimer()->isActive()) << "R does nothing while the dice button is disabled";
    Press(Qt::Key_N);
    EXPECT_EQ(s.CurrentPlayer, 2) << "N presses Next";
    Press(Qt::Key_N);
    EXPECT_EQ(s.CurrentPlayer, 2) << "N does nothing while Next is disabled";

    // Player 2 has not thrown yet, so Next is switched on by hand to try its mnemonic.
    form.EnableButton(TurnButton::Next, true);
    PressMnemonic(Qt::Key_N);
    EXPECT_EQ(s.CurrentPlayer, 3) << "Alt+N";

    // After a restart the same button reads Start, and its mnemonic changes from N to S.
    form.Restart();
    ASSERT_EQ(form.NextButton()->text(), QStringLiteral("&Start"));
    PressMnemonic(Qt::Key_S);
    EXPECT_EQ(form.NextButton()->text(), QStringLiteral("&Next")) << "Alt+S";
    EXPECT_TRUE(form.DiceButton()->isEnabled());
}

TEST_F(BoardKeysTest, TheLastThrowInJailLeavesTheFocusOnNext)
{
    auto& s = form.game().state;
    // Sets up dice that are already rolling for the last jail throw, showing 1 and 2, which is no
    // double. One Space therefore ends the throw.
    s.JailCount[1] = 2;
    s.JailThrowsLeft = 1;
    s.DiceStopped = false;
    s.Die1 = 1;
    s.Die2 = 2;
    ASSERT_EQ(Focused(), form.DiceButton());
    Press(Qt::Key_Space);
    EXPECT_FALSE(form.DiceButton()->isEnabled());
    EXPECT_EQ(Focused(), form.NextButton()) << "the dice button was disabled before Next was enabled";
}

TEST_F(BoardKeysTest, AfterItsDialogsTheBoardHasTheKeyboardAgain)
{
    ui::SetModalRunner({}); // the real modal loop
    ModalGuard guard;
    auto& s = form.game().state;
    dice->Push(1, 2);
    Press(Qt::Key_R);
    {
        // Tab moves to the refusing button before Return presses it, which is why street 4 stays
        // without an owner.
        KeysToModals keys{{Qt::Key_Tab, Qt::Key_Return}};
        Press(Qt::Key_R);
        EXPECT_EQ(keys.seen, Seen{"Wil je deze straat kopen?"});
        EXPECT_EQ(s.Ownership[4].Owner, 0) << "Nee.";
    }
    // The dialog was the active window until now, and focusWidget gives null while no window of
    // the program has the keyboard, so wait before reading the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, WaitMs));
    EXPECT_EQ(Focused(), form.NextButton());
    Press(Qt::Key_N);
    EXPECT_EQ(s.CurrentPlayer, 2);

    // A double onto the tax square: two dialogs, one right after the other.
    dice->Push(2, 2);
    Press(Qt::Key_R);
    {
        // One list of keys for each dialog, in the order they open: Return closes the first, Space
        // the second.
        KeysToModals keys{{Qt::Key_Return}, {Qt::Key_Space}};
        Press(Qt::Key_R);
        EXPECT_EQ(keys.seen, (Seen{"Dubbel!", "Inkomsten belasting!"}));
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, WaitMs));
    EXPECT_EQ(Focused(), form.DiceButton()) << "a double: the same player throws again";
    dice->Push(3, 4);
    Press(Qt::Key_R);
    EXPECT_TRUE(form.DiceTimer()->isActive());
}

TEST_F(BoardTest, TheDiceButtonSaysHowAThrowIsMade)
{
    EXPECT_EQ(form.DiceButton()->toolTip().toStdString(),
              "Klik om de dobbelstenen te laten rollen en klik nog eens om ze te stoppen (toets R).");
    EXPECT_EQ(form.NextButton()->toolTip().toStdString(), "Geef de beurt aan de volgende speler (toets N).");
}

class SplashKeysTest : public BoardTest {
protected:
    // Built on the fixture's board and, as a member of the derived class, destroyed before it.
    ui::SplashScreen splash{&form};
};

TEST_F(SplashKeysTest, EnterSpaceAndEscBringTheBoardBack)
{
    form.SplashTimer()->stop();
    // Key A is the counter-example: the splash screen must stay up.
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
            // Without this the next case would find the board visible whatever its key did.
            Hide(form);
        }
        Hide(splash);
    }
}

} // namespace
} // namespace vakora::testing
