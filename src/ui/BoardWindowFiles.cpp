// The board's saved games: Open and Save As in the File menu, and the game
// in progress kept from one session to the next.
#include "BoardWindow.h"
#include "MenuWindow.h"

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

namespace vakora::ui {

SavedGame BoardWindow::CurrentGame() const
{
    // A new game waiting for its players elsewhere is kept as ready to
    // start: the phase does not hold it.
    SavedGame saved;
    saved.state = game_.state;
    for (int p = 1; p <= MaxPlayers; ++p)
        saved.levels[p] = table_->Computers().Level(p);
    saved.history.assign(history_.Lines().begin(), history_.Lines().end());
    return saved;
}

void BoardWindow::ShowSavedGame(const SavedGame& saved)
{
    table_->StopComputer();
    // A person's seat keeps the level it had, for when a computer takes it.
    Indexed<ComputerLevel, 1, MaxPlayers> levels;
    Indexed<bool, 1, MaxPlayers> computer;
    for (int p = 1; p <= MaxPlayers; ++p) {
        computer[p] = saved.state.SeatKinds[p] == SeatKind::Computer;
        levels[p] = computer[p] ? saved.levels[p] : table_->Computers().Level(p);
    }
    table_->Computers().SetLevels(levels);
    table_->SetSeatKinds(computer);
    OpenGame(game_, saved.state);
    // The file's seats as this window plays them, a hosted game's too.
    table_->MarkSeatKinds();
    SetHistory(saved.history);
    table_->Opened();
    ScheduleComputer();
}

std::optional<SavedGame> BoardWindow::ReadGameFile(const std::string& path)
{
    try {
        return ReadSavedGame(path);
    } catch (const std::runtime_error& e) {
        ShowError(std::string(e.what()) + ".");
        return std::nullopt;
    }
}

bool BoardWindow::OpenGameFile(const std::string& path)
{
    const std::optional<SavedGame> saved = ReadGameFile(path);
    if (saved)
        ShowSavedGame(*saved);
    return saved.has_value();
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
    const QString path = ChooseGameFile(FileChoice::Open);
    if (path.isEmpty())
        return;
    // Read first: a file that is no game leaves the game on the board alone,
    // a decision in progress too.
    std::optional<SavedGame> saved = ReadGameFile(QFile::encodeName(path).toStdString());
    if (!saved)
        return;
    ReplaceGame([this, saved = std::move(*saved)] {
        OwnGame();
        ShowSavedGame(saved);
    });
}

void BoardWindow::SaveGameAs()
{
    // A throw in the air is no state to keep: saving waits for the dice.
    // A game hosted elsewhere is the host's to keep. In the middle of a
    // decision the game is kept as it stood before it.
    if (diceTimer_.isActive() || !table_->GameToSave())
        return;
    const QString path = ChooseGameFile(FileChoice::Save);
    if (path.isEmpty())
        return;
    if (const std::optional<SavedGame> game = table_->GameToSave())
        Guard([&] { WriteSavedGame(QFile::encodeName(path).toStdString(), *game); });
}

void BoardWindow::AutosaveOnClose() { table_->AutosaveOnClose(); }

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
    } catch (const std::runtime_error& e) {
        // Reported once: it is moved aside, never read again, and not lost.
        std::string text = std::string(e.what()) + ".";
        try {
            text += "\nHet is bewaard als " + SetAsideDamaged(autosavePath_) + ".";
        } catch (const std::runtime_error& notMoved) {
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

// The board is the program: closing it ends the game at any moment, a
// decision in progress too, and other windows still open with it.
void BoardWindow::closeEvent(QCloseEvent* event)
{
    EndProgram();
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
