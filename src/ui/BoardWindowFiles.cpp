// The board's saved games: Open and Save As in the File menu, and the game
// in progress kept from one session to the next.
#include "BoardWindow.h"

#include "Autosave.h"
#include "Modal.h"
#include "SplashScreen.h"
#include "WholeGame.h"
#include "Widgets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <iostream>

namespace vakora::ui {

SavedGame BoardWindow::CurrentGame() const
{
    // A new game waiting for its players elsewhere is kept as ready to
    // start: the phase does not hold it.
    SavedGame saved;
    saved.state = game_.state;
    for (int p = 1; p <= MaxPlayers; ++p)
        saved.levels[p] = Level(p);
    saved.history.assign(history_.Lines().begin(), history_.Lines().end());
    return saved;
}

void BoardWindow::ShowSavedGame(const SavedGame& saved)
{
    StopComputer();
    // A person's seat keeps the level it had, for when a computer takes it.
    Indexed<ComputerLevel, 1, MaxPlayers> levels;
    Indexed<bool, 1, MaxPlayers> computer;
    for (int p = 1; p <= MaxPlayers; ++p) {
        computer[p] = saved.state.SeatKinds[p] == SeatKind::Computer;
        levels[p] = computer[p] ? saved.levels[p] : Level(p);
    }
    SetLevels(levels);
    SetSeatKinds(computer);
    OpenGame(game_, saved.state);
    // The file's seats as this window plays them, a hosted game's too.
    MarkSeatKinds();
    SetHistory(saved.history);
    played_ = true;
    ScheduleComputer();
}

bool BoardWindow::OpenGameFile(const std::string& path)
{
    SavedGame saved;
    try {
        saved = ReadSavedGame(path);
    } catch (const std::exception& e) {
        ShowError(std::string(e.what()) + ".");
        return false;
    }
    ShowSavedGame(saved);
    return true;
}

QString BoardWindow::ChooseGameFile(FileChoice choice)
{
    MenuWindow open(*this);
    const QString path = ChooseFile(choice, this, lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_);
    if (!path.isEmpty())
        lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

void BoardWindow::ChooseGameToOpen()
{
    if (DecisionRunning())
        return;
    const QString path = ChooseGameFile(FileChoice::Open);
    if (path.isEmpty())
        return;
    if (join_)
        LeaveJoinedGame();
    OpenGameFile(QFile::encodeName(path).toStdString());
}

void BoardWindow::SaveGameAs()
{
    // A throw in the air is no state to keep: saving waits for the dice.
    // A game hosted elsewhere is the host's to keep.
    if (diceTimer_.isActive() || join_)
        return;
    const QString path = ChooseGameFile(FileChoice::Save);
    if (!path.isEmpty())
        Guard([&] { WriteSavedGame(QFile::encodeName(path).toStdString(), CurrentGame()); });
}

void BoardWindow::NewGameStarted()
{
    played_ = false;
    hostEnded_ = false;
    prompt_.reset();
    turnTimer_.stop();
    // A hosted game starts once its players are there.
    if (lobbyOpen_)
        EnableButton(TurnButton::Next, false);
}

void BoardWindow::Autosave()
{
    if (join_)
        return; // the host keeps the game
    played_ = true;
    if (autosavePath_.empty())
        return;
    try {
        WriteSavedGame(autosavePath_, CurrentGame());
        autosaveFailed_ = false;
    } catch (const std::exception& e) {
        // Said once, not after every turn.
        if (!autosaveFailed_)
            ShowError(std::string(e.what()) + ".");
        autosaveFailed_ = true;
    }
}

void BoardWindow::AutosaveOnClose()
{
    if (autosavePath_.empty() || !played_ || join_)
        return;
    try {
        if (GameOver()) {
            // A finished game cannot be carried on.
            std::error_code ignored;
            std::filesystem::remove(autosavePath_, ignored);
        } else {
            WriteSavedGame(autosavePath_, CurrentGame());
        }
    } catch (const std::exception& e) {
        // The window is going: no box to answer any more.
        std::cerr << "vakora-straatrijk: " << e.what() << '\n';
    }
}

bool BoardWindow::StartFilesPending() const
{
    return !startFilesDone_ && (!openAtStart_.empty() || !autosavePath_.empty());
}

void BoardWindow::StartFromFiles()
{
    if (startFilesDone_)
        return;
    MenuWindow hold(*this);
    startFilesDone_ = true;
    // A file that cannot be opened is reported; the autosave is still offered.
    if (!openAtStart_.empty() && OpenGameFile(openAtStart_))
        return;
    std::error_code ec;
    if (autosavePath_.empty() || !std::filesystem::exists(autosavePath_, ec))
        return;
    SavedGame saved;
    try {
        saved = ReadSavedGame(autosavePath_);
    } catch (const std::exception& e) {
        // Reported once: it is moved aside, never read again, and not lost.
        std::string text = std::string(e.what()) + ".";
        try {
            text += "\nHet is bewaard als " + SetAsideDamaged(autosavePath_) + ".";
        } catch (const std::exception& notMoved) {
            text += "\n" + std::string(notMoved.what()) + ".";
        }
        ShowError(text);
        return;
    }
    QMessageBox question(QMessageBox::Question, QString::fromLatin1(GameTitle),
                         QStringLiteral("Wil je verder met het spel van de vorige keer?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("ResumeQuestion"));
    question.setDefaultButton(QMessageBox::Yes);
    if (RunModal(question) == QMessageBox::Yes)
        ShowSavedGame(saved);
}

void BoardWindow::closeEvent(QCloseEvent* event)
{
    AutosaveOnClose();
    QMainWindow::closeEvent(event);
}

BoardWindow::MenuWindow::MenuWindow(BoardWindow& board) : board_(board), wasOpen_(board.menuWindowOpen_)
{
    board_.menuWindowOpen_ = true;
}

BoardWindow::MenuWindow::~MenuWindow()
{
    board_.menuWindowOpen_ = wasOpen_;
    if (!wasOpen_)
        board_.ScheduleComputer();
}

} // namespace vakora::ui
