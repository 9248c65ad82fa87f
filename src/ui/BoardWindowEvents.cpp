// What the player does at the board: the turn buttons, the dice timer and
// the menu.
#include "BoardWindow.h"
#include "MenuWindow.h"

#include "Modal.h"
#include "NewGame.h"
#include "Preferences.h"
#include "PreferencesDialog.h"
#include "RulesWindow.h"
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

void BoardWindow::ToggleFullScreen()
{
    const QSize screen = screenSize.isValid() ? screenSize : this->screen()->size();
    // The action has already toggled its check mark.
    const bool toFull = fullScreenAction_->isChecked();
    if (toFull) {
        normalInset_ = board_->mapToGlobal(QPoint(0, 0)) - frameGeometry().topLeft();
        setWindowFlag(Qt::FramelessWindowHint, true);
        const int frame = (frameGeometry().width() - width()) / 2;
        fullscreenOffset_ = QPoint(screen.width() / 2, screen.height() / 2) - FullScreenCentre;
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        board_->setMinimumSize(0, 0);
        board_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(-frame, -frame, screen.width() + 2 * frame, screen.height() + 2 * frame);
        for (QWidget* control : BoardControls())
            control->move(control->pos() + fullscreenOffset_);
    } else {
        setWindowFlag(Qt::FramelessWindowHint, false);
        for (QWidget* control : BoardControls())
            control->move(control->pos() - fullscreenOffset_);
        fullscreenOffset_ = {};
        board_->setFixedSize(BoardSize);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        adjustSize();
    }
    show();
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
