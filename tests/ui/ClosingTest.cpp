// Closing the board ends the program at any moment: while a computer's
// notice or answer shows, with other windows open, in the middle of a
// decision, and the game is kept as it stood after its last whole step.
#include "../setup/TempFolder.h"
#include "HistoryWindow.h"
#include "Modal.h"
#include "PreferencesDialog.h"
#include "QuestionDialog.h"
#include "SavedGame.h"
#include "SplashScreen.h"
#include "UiFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <memory>

namespace vakora::testing {
namespace {

// Long enough for the first computer's dialogs to come; the loop ends much sooner.
constexpr int FailSafeMs = 20000;

// Whether a window is blocked by a modal one, which would keep the window
// system's close request from it.
class BlockWatcher : public QObject {
public:
    explicit BlockWatcher(QWindow* window) { window->installEventFilter(this); }
    bool blocked = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
            blocked = event->type() == QEvent::WindowBlocked;
        return false;
    }
};

class ClosingTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string autosave = folder.Path("state/autosave.straatrijk");

    // Computers wait for the opening picture to go, as they do at the start.
    std::unique_ptr<ui::BoardWindow> Board(const std::string& settings, std::unique_ptr<DiceSource> dice,
                                           bool throughSplash = false)
    {
        folder.Write("preferences.ini", settings);
        auto form = std::make_unique<ui::BoardWindow>(ExecutableFolder(), SettingsIn(folder.Folder()), std::move(dice));
        if (!throughSplash)
            form->SplashTimer()->stop();
        form->SetAutosavePath(autosave);
        form->show();
        if (throughSplash) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return form->Windows().splashScreen != nullptr; }, 5000));
            form->splashScreen().ShowBoard();
        }
        return form;
    }

    // Runs the program's event loop, as main does, until the program ends;
    // false when it did not end by itself.
    static bool RunUntilTheProgramEnds()
    {
        bool timedOut = false;
        QTimer failSafe;
        failSafe.setSingleShot(true);
        QObject::connect(&failSafe, &QTimer::timeout, [&] {
            timedOut = true;
            QApplication::exit(1);
        });
        failSafe.start(FailSafeMs);
        const int code = QApplication::exec();
        return !timedOut && code == 0;
    }

    // What the board was like when the close came.
    struct Closed {
        bool shown = false;   // the window looked for showed
        bool blocked = true;  // the board was blocked by a modal window
    };
    // Once shows is true, runs atClose and closes the board through the
    // window system's interface, as its close request comes; the program
    // runs until it ends.
    static Closed CloseOnceShown(ui::BoardWindow& form, const std::function<bool()>& shows,
                                 const std::function<void()>& atClose = {})
    {
        BlockWatcher board(form.windowHandle());
        Closed closed;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (closed.shown || !shows())
                return;
            closed.shown = true;
            closed.blocked = board.blocked;
            if (atClose)
                atClose();
            form.windowHandle()->close();
        });
        look.start(5);
        EXPECT_TRUE(RunUntilTheProgramEnds()) << "the close ended the event loop";
        return closed;
    }
};

// With four computers one of their dialogs is up most of the time. Each
// only shows what was decided: it holds no window, so the window system's
// close request reaches the board, and the close ends the game there.
TEST_F(ClosingTest, TheCloseBoxEndsTheGameWhileAComputersDialogShows)
{
    const struct {
        const char* name;
        std::function<bool(const ui::GameWindows&)> shows;
    } cases[] = {
        {"a notice", [](const ui::GameWindows& w) { return w.noticeDialog && w.noticeDialog->isVisible(); }},
        {"an answer",
         [](const ui::GameWindows& w) {
             return (w.questionDialog && w.questionDialog->isVisible()) ||
                    (w.streetDialog && w.streetDialog->isVisible());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = Board("[Players]\nPlayers=4\n[Computer]\nplayer1=1\nplayer2=1\nplayer3=1\nplayer4=1\npace=100\n",
                          std::make_unique<SeededDice>(11u), true);
        const Closed closed = CloseOnceShown(*form, [&] { return c.shows(form->Windows()); });
        ASSERT_TRUE(closed.shown);
        EXPECT_FALSE(closed.blocked) << "the board's close box worked";
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(c.shows(form->Windows())) << "the dialog went with the board";
        const std::string ended = SavedGameText(form->CurrentGame());
        QTest::qWait(400);
        EXPECT_EQ(SavedGameText(form->CurrentGame()), ended) << "nobody plays on";
        EXPECT_TRUE(std::filesystem::exists(autosave));
        std::filesystem::remove(autosave);
    }
}

// The history window stands beside the board; it does not keep the program
// going once the board is closed.
TEST_F(ClosingTest, ClosingTheBoardEndsTheProgramWithTheHistoryOpen)
{
    auto form = Board("[Players]\nPlayers=2\n", std::make_unique<SeededDice>(5u));
    form->ShowHistory();
    ASSERT_TRUE(form->historyWindow().isVisible());
    QTimer::singleShot(0, form.get(), [&] { form->close(); });
    EXPECT_TRUE(RunUntilTheProgramEnds());
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->historyWindow().isVisible());
}

// A person's own window waits for an answer and holds the board's buttons,
// but not its close box: the close ends the program, the window goes with
// the board, and the game is kept as before the step that opened it.
TEST_F(ClosingTest, TheCloseBoxEndsTheProgramWhileAPersonsWindowWaits)
{
    const struct {
        const char* name;
        bool rolling; // the dice roll before; their stop opens the window
        std::function<void(ui::BoardWindow&)> open;
        std::function<QWidget*(ui::BoardWindow&)> window;
    } cases[] = {
        {"a question", true, [](ui::BoardWindow& form) { form.PressDice(); },
         [](ui::BoardWindow& form) -> QWidget* { return form.Windows().questionDialog.get(); }},
        {"the preferences", false, [](ui::BoardWindow& form) { form.OpenPreferences(); },
         [](ui::BoardWindow& form) -> QWidget* { return form.Windows().preferencesDialog.get(); }},
        {"the file dialog", false, [](ui::BoardWindow& form) { form.ChooseGameToOpen(); },
         [](ui::BoardWindow&) -> QWidget* { return ui::OpenModal(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dice = new ScriptedDice;
        auto form = Board("[Players]\nPlayers=2\n", std::unique_ptr<DiceSource>(dice));
        dice->Push(1, 2); // onto square 4, a street for sale
        if (c.rolling)
            form->PressDice();
        const std::string before = SavedGameText(form->CurrentGame());
        QTimer::singleShot(0, form.get(), [&] { c.open(*form); });
        bool diceHeld = false;
        const Closed closed = CloseOnceShown(
            *form,
            [&] {
                QWidget* window = c.window(*form);
                return window && window->isVisible() && ui::OpenModal() == window;
            },
            [&] {
                // The board's buttons wait for the answer.
                const bool rolling = form->DiceTimer()->isActive();
                QTest::mouseClick(form->DiceButton(), Qt::LeftButton);
                diceHeld = form->DiceTimer()->isActive() == rolling;
            });
        ASSERT_TRUE(closed.shown);
        EXPECT_FALSE(closed.blocked) << "the board's close box worked";
        EXPECT_TRUE(diceHeld) << "the board's buttons waited";
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(ui::OpenModal(), nullptr) << "the window went with the board";
        if (std::filesystem::exists(autosave)) {
            EXPECT_EQ(SavedGameText(ReadSavedGame(autosave)), before) << "nothing half-played is kept";
            std::filesystem::remove(autosave);
        }
    }
}

// People at the board: player 1 throws onto square 4, a street for sale.
class ClosingPeopleTest : public ClosingTest {
protected:
    ScriptedModals modals;
    ScriptedDice* dice = new ScriptedDice;
    std::unique_ptr<ui::BoardWindow> form = Board("[Players]\nPlayers=2\n", std::unique_ptr<DiceSource>(dice));

    void Throw(int die1, int die2)
    {
        dice->Push(die1, die2);
        form->PressDice();
        form->PressDice();
    }
};

// The first turn is played as soon as its throw is: it is kept when the
// program ends, by Exit or by the close box.
TEST_F(ClosingPeopleTest, TheFirstTurnIsKeptOnClosing)
{
    const struct {
        const char* name;
        void (ui::BoardWindow::*end)();
    } cases[] = {{"Exit", &ui::BoardWindow::ExitGame}, {"close box", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form = Board("[Players]\nPlayers=2\n", std::unique_ptr<DiceSource>(dice = new ScriptedDice));
        modals.Answer(static_cast<int>(ModalResult::Yes));
        Throw(1, 2);
        ASSERT_EQ(form->game().state.Ownership[4].Owner, 1);
        if (c.end)
            (form.get()->*c.end)();
        else
            form->close();
        ASSERT_TRUE(std::filesystem::exists(autosave));
        const SavedGame kept = ReadSavedGame(autosave);
        EXPECT_EQ(kept.state.Ownership[4].Owner, 1);
        EXPECT_EQ(kept.state.PlayerState[1].Position, 4);
        EXPECT_EQ(kept.state.PlayerState[1].Money, form->game().state.PlayerState[1].Money);
        std::filesystem::remove(autosave);
    }
}

// Closed while a question waits, the game is kept as before the throw that
// raised it: the answer given as the board went is not played.
TEST_F(ClosingPeopleTest, AQuestionOpenAtTheCloseIsNotKeptHalfAnswered)
{
    modals.Answer(static_cast<int>(ModalResult::Yes));
    Throw(1, 2);
    form->PressNext();
    auto& s = form->game().state;
    ASSERT_EQ(s.CurrentPlayer, 2);
    s.PlayerState[2].Position = 10; // a throw of 3 to square 13, for sale
    dice->Push(1, 2);
    form->PressDice();
    const std::string rolling = SavedGameText(form->CurrentGame());
    modals.Answer([&](QDialog&) {
        form->close();
        return static_cast<int>(ModalResult::Yes);
    });
    const std::size_t asked = modals.titles.size();
    form->PressDice();

    EXPECT_EQ(modals.titles.size(), asked + 1) << "nothing was shown after the close";
    EXPECT_EQ(s.Ownership[13].Owner, 0) << "the answer was not played";
    ASSERT_TRUE(std::filesystem::exists(autosave));
    EXPECT_EQ(SavedGameText(ReadSavedGame(autosave)), rolling) << "as it stood before the throw";
    dice->Push(1, 2);
    form->PressDice();
    EXPECT_EQ(s.Ownership[13].Owner, 0) << "a closed board plays nothing";
}

} // namespace
} // namespace vakora::testing
