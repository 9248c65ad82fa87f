// What the player does at the board: the turn buttons, the dice timer and
// the menu.
#include "BoardWindow.h"
#include "MenuWindow.h"

#include "Modal.h"
#include "NewGame.h"
#include "Preferences.h"
#include "PreferencesDialog.h"
#include "RulesWindow.h"
#include "Scaling.h"
#include "SessionPump.h"
#include "AboutDialog.h"
#include "SplashScreen.h"
#include "Widgets.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>

namespace vakora::ui {

namespace {
// The point of the board that full-screen mode puts at the screen's centre.
constexpr QPoint FullScreenCentre{310, 360};
} // namespace

// What the buttons do is the table's: a person's press here, or in a game
// hosted elsewhere this seat's press for the host.
void BoardWindow::PressDice() { table_->PressDice(); }

void BoardWindow::PressNext() { table_->PressNext(); }

void BoardWindow::DiceTick()
{
    Guard([this] { game_.DiceTick(); });
}

void BoardWindow::ShowSplash()
{
    // Made before the board hides, so that the screen is never left empty.
    SplashScreen& splash = splashScreen();
    hide();
    // The splash's pixels take the place of the board's: never both at once.
    DropPixels(this);
    splash.show();
    splashTimer_.stop();
}

void BoardWindow::Restart()
{
    ReplaceGame([this] {
        OwnGame();
        table_->StopComputer();
        Guard([this] { StartNewGame(game_, game_.state.PlayerCount, names_); });
        table_->NewGameStarted();
    });
}

void BoardWindow::PressNewGame()
{
    ReplaceGame([this] {
        table_->StopComputer();
        Guard([this] { PlayAgain(game_, names_); });
        table_->NewGameStarted();
        // Start is pressed with it, so the new game is kept as after any Start.
        table_->Autosave();
    });
}

void BoardWindow::ReplaceGame(std::function<void()> start)
{
    decisions_.Drop([this, start = std::move(start)] {
        start();
        ScheduleComputer();
    });
}

void BoardWindow::OpenPreferences()
{
    if (!table_->Settable())
        return;
    OwnGame();
    Guard([this] {
        const int result = RunMenuWindow(preferencesDialog());
        // What was stored counts from the end of a decision in progress; a
        // new count drops it for the new game.
        if (result == PreferencesDialog::NamesStoredResult) {
            decisions_.AfterDecision([this] {
                Guard([this] {
                    RenamePlayers(game_, SettingsNames(game_.state.PlayerCount));
                    table_->ReadSeatKinds();
                });
            });
        } else if (result == PreferencesDialog::CountChangedResult) {
            ReplaceGame([this] {
                table_->StopComputer();
                Guard([this] {
                    const int players = ReadPlayerCount(settings_);
                    StartNewGame(game_, players, SettingsNames(players));
                    table_->NewGameStarted();
                    table_->ReadSeatKinds();
                });
            });
        }
    });
}

void BoardWindow::ExitGame() { EndProgram(); }

void BoardWindow::EndProgram()
{
    if (decisions_.Closed())
        return;
    AutosaveOnClose();
    KeepWindowSize();
    decisions_.Close();
    table_->Close();
    diceTimer_.stop();
    // Every window closes with it, the history too; a hosted game's session
    // closes as the board goes.
    QApplication::quit();
}

QList<QWidget*> BoardWindow::BoardControls() const
{
    // A money field's caption label moves with its field.
    QList<QWidget*> controls;
    for (QWidget* child : board_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->objectName().endsWith(QLatin1String("Label")))
            controls.append(child);
    }
    return controls;
}

QSize BoardWindow::FullScreenSize() const { return screenSize.isValid() ? screenSize : screen()->size(); }

void BoardWindow::ToggleFullScreen()
{
    const QSize screen = FullScreenSize();
    // The action has already toggled its check mark.
    const bool toFull = fullScreenAction_->isChecked();
    if (toFull) {
        // Put back on leaving, maximised or not.
        normalMaximized_ = isMaximized();
        normalGeometry_ = normalMaximized_ ? normalGeometry() : geometry();
        normalInset_ = stage_->mapToGlobal(QPoint(0, 0)) - frameGeometry().topLeft();
        if (normalMaximized_)
            setWindowState(windowState() & ~Qt::WindowMaximized);
        setWindowFlag(Qt::FramelessWindowHint, true);
        const int frame = (frameGeometry().width() - width()) / 2;
        setGeometry(-frame, -frame, screen.width() + 2 * frame, screen.height() + 2 * frame);
        ShiftBoard(FullScreenScaled());
    } else {
        setWindowFlag(Qt::FramelessWindowHint, false);
        ShiftBoard(true);
        setGeometry(normalGeometry_);
        if (normalMaximized_)
            setWindowState(windowState() | Qt::WindowMaximized);
    }
    show();
    FitBoard();
}

void BoardWindow::ShiftBoard(bool scaled)
{
    const QSize screen = FullScreenSize();
    const QPoint offset = scaled ? QPoint() : QPoint(screen.width() / 2, screen.height() / 2) - FullScreenCentre;
    fullScreenScaledNow_ = scaled;
    if (offset == fullscreenOffset_)
        return;
    FitBoard();
    for (QWidget* control : BoardControls())
        MoveControl(control, boardLayout_->Designed(control).topLeft() - fullscreenOffset_ + offset);
    fullscreenOffset_ = offset;
}

QList<QAction*> BoardWindow::GameActions() const
{
    QList<QAction*> actions;
    for (const char* name : {"open1", "SaveAs1", "Restart1", "Preferences1"}) {
        if (auto* action = findChild<QAction*>(QString::fromLatin1(name)))
            actions << action;
    }
    return actions;
}

void BoardWindow::EnableGameActions(bool enabled)
{
    for (QAction* action : GameActions())
        action->setEnabled(enabled);
}

void BoardWindow::ShowRules() { RunMenuWindow(rulesWindow()); }

void BoardWindow::ShowAbout() { RunMenuWindow(aboutDialog()); }

int BoardWindow::RunMenuWindow(QDialog& window)
{
    MenuWindow open(*this);
    return RunModal(window);
}

void BoardWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    RepaintIfDropped(this);
    // The board shown after the opening picture.
    if (StartFilesPending() && windows_.splashScreen && !splashTimer_.isActive())
        QTimer::singleShot(0, this, [this] { decisions_.AfterDecision([this] { StartFromFiles(); }); });
    ScheduleComputer();
}

} // namespace vakora::ui
