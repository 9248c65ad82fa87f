// The board's saved games: Open and Save As in the File menu, and the game
// in progress kept from one session to the next.
#include "Unit1.h"

#include "Autosave.h"
#include "Modal.h"
#include "Unit8.h"
#include "WholeGame.h"
#include "Widgets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <iostream>

namespace vakora::ui {

// Takes what is on the screen along with the state: which buttons are enabled, the caption of the
// second, and each pawn's place within its square. Players count from 1, so pawns[0] is not filled
// here.
SavedGame TForm1::CurrentGame() const
{
    SavedGame saved;
    saved.state = game_.state;
    saved.names = names_;
    saved.computer = computer_;
    saved.buttons = {button1_->isEnabled(), button4_->isEnabled(), button4_->text().toStdString()};
    for (int p = 1; p <= MaxPlayers; ++p)
        saved.pawns[p] = {Image(p)->x(), Image(p)->y()};
    return saved;
}

void TForm1::ShowSavedGame(const SavedGame& saved)
{
    StopComputer();
    SetSeatKinds(saved.computer);
    OpenGame(game_, saved.state, saved.names, saved.buttons, &saved.pawns);
    // An opened game counts as played, so closing without another turn still keeps it.
    played_ = true;
    ScheduleComputer();
}

bool TForm1::OpenGameFile(const std::string& path)
{
    // The file is read in full into a local copy first. If that fails, the error is shown and the
    // running game stays as it was.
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

QString TForm1::ChooseGameFile(FileChoice choice)
{
    // Holds the computer's turn while the file window is open. An empty path means the choice was
    // cancelled, and the remembered folder then stays the same.
    MenuWindow open(*this);
    const QString path = ChooseFile(choice, this, lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_);
    if (!path.isEmpty())
        lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

void TForm1::open1Click()
{
    const QString path = ChooseGameFile(FileChoice::Open);
    if (!path.isEmpty())
        OpenGameFile(QFile::encodeName(path).toStdString());
}

void TForm1::SaveAs1Click()
{
    // A throw in the air is no state to keep: saving waits for the dice.
    if (timer1_.isActive())
        return;
    const QString path = ChooseGameFile(FileChoice::Save);
    if (!path.isEmpty())
        Guard([&] { WriteSavedGame(QFile::encodeName(path).toStdString(), CurrentGame()); });
}

void TForm1::NewGameStarted() { played_ = false; }

void TForm1::Autosave()
{
    // Set even when there is no autosave path, and before writing, so a failed write still leaves
    // the game marked for saving at closing.
    played_ = true;
    if (autosavePath_.empty())
        return;
    try {
        WriteSavedGame(autosavePath_, CurrentGame());
        // A write that succeeds clears the mark, so a later failure is reported again.
        autosaveFailed_ = false;
    } catch (const std::exception& e) {
        // Said once, not after every turn.
        if (!autosaveFailed_)
            ShowError(std::string(e.what()) + ".");
        autosaveFailed_ = true;
    }
}

void TForm1::AutosaveOnClose()
{
    // Without a finished turn or an opened game nothing is written, so a file from an earlier
    // session stays as it is.
    if (autosavePath_.empty() || !played_)
        return;
    try {
        if (GameOver()) {
            // A finished game cannot be carried on.
            std::error_code ignored;
            // The error code version does not throw, and a file that is not there is no error.
            std::filesystem::remove(autosavePath_, ignored);
        } else {
            WriteSavedGame(autosavePath_, CurrentGame());
        }
    } catch (const std::exception& e) {
        // The window is going: no box to answer any more.
        std::cerr << "vakora-straatrijk: " << e.what() << '\n';
    }
}

bool TForm1::StartFilesPending() const
{
    return !startFilesDone_ && (!openAtStart_.empty() || !autosavePath_.empty());
}

void TForm1::StartFromFiles()
{
    if (startFilesDone_)
        return;
    // Held for the whole method, so that the computer does not move behind an error box or the
    // question.
    MenuWindow hold(*this);
    // Set before any box opens: a box runs its own event loop, in which a second queued call could
    // arrive.
    startFilesDone_ = true;
    if (!openAtStart_.empty()) {
        // A file named for the start goes before the autosave, even when it cannot be read.
        OpenGameFile(openAtStart_);
        return;
    }
    std::error_code ec;
    if (autosavePath_.empty() || !std::filesystem::exists(autosavePath_, ec))
        return;
    SavedGame saved;
    try {
        // Read before asking, so that the question is put only for a game that can be carried on.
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
    question.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    question.button(QMessageBox::No)->setText(QStringLiteral("&Nee"));
    question.setDefaultButton(QMessageBox::Yes);
    // Any other answer leaves both the new game and the autosave file alone; the file is replaced
    // at the next autosave.
    if (RunModal(question) == QMessageBox::Yes)
        ShowSavedGame(saved);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    AutosaveOnClose();
    QMainWindow::closeEvent(event);
}

// These may be nested. An inner one finds the flag already set, puts it back as true and leaves
// the scheduling to the outermost, which found it false.
TForm1::MenuWindow::MenuWindow(TForm1& form) : form_(form), was_(form.menuWindowOpen_)
{
    form_.menuWindowOpen_ = true;
}

TForm1::MenuWindow::~MenuWindow()
{
    form_.menuWindowOpen_ = was_;
    if (!was_)
        form_.ScheduleComputer();
}

} // namespace vakora::ui
