// Play across computers: the board changes tables as it hosts a game, takes
// a seat in one hosted elsewhere, or leaves that for a game of its own.
#include "BoardWindow.h"

#include "Fonts.h"
#include "HostedTable.h"
#include "JoinedTable.h"
#include "LocalTable.h"
#include "NewGame.h"
#include "Preferences.h"
#include "WaitingLabel.h"
#include "Widgets.h"

#include <QMessageBox>

#include <utility>

namespace vakora::ui {

void BoardWindow::MakeOnlineControls()
{
    // Inside the banner's frame, below its text.
    waitingLabel_ = new WaitingLabel(Square(SquareCount + 1));
    waitingLabel_->setGeometry(40, 40, 460, 26);
    waitingLabel_->setFont(GameFont(QStringLiteral("Tahoma"), 15, true));
    SetReadableTextColour(waitingLabel_, BoardColor);
}

bool BoardWindow::HostOnline(const net::HostOptions& options, std::string* reason)
{
    std::string why;
    return PlayOnline(HostedTable::Open(*this, *table_, options, why), why, reason);
}

bool BoardWindow::JoinOnline(const net::JoinOptions& options, std::string* reason)
{
    if (table_->JoinAgain(options))
        return true;
    std::string why;
    return PlayOnline(JoinedTable::Open(*table_, *this, options, why), why, reason);
}

bool BoardWindow::PlayOnline(std::unique_ptr<Table> online, std::string why, std::string* reason)
{
    if (online) {
        OwnGame();
        table_->StopComputer();
        diceTimer_.stop();
        // The new table connects in the board's place; the old one comes
        // back when it does not.
        Table& table = *online;
        std::unique_ptr<Table> before = std::exchange(table_, std::move(online));
        why = table.Connect();
        if (why.empty())
            return true;
        table_ = std::move(before);
        EnableGameActions(true);
        table_->ReadSeatKinds();
    }
    if (reason)
        *reason = why;
    else
        ShowError(why);
    return false;
}

void BoardWindow::CancelOnline() { table_->Cancel(); }

void BoardWindow::LeaveOnline()
{
    if (!table_->Online())
        return;
    ReplaceGame([this] {
        if (std::unique_ptr<Table> next = table_->Leave()) {
            table_ = std::move(next);
            table_->ReadSeatKinds();
        }
        waitingLabel_->Stop();
    });
}

bool BoardWindow::MayQuit()
{
    if (!table_->Online() || decisions_.Closed())
        return true;
    QMessageBox question(QMessageBox::Question, QString::fromLatin1(GameTitle),
                         QStringLiteral("Het spel met andere computers stopt dan. Toch afsluiten?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("QuitOnlineQuestion"));
    question.setDefaultButton(QMessageBox::No);
    // Only a clear no keeps the program going.
    return RunModal(question) != QMessageBox::No;
}

void BoardWindow::OwnGame()
{
    std::unique_ptr<Table> own = table_->ForOwnGame();
    if (!own)
        return;
    table_ = std::move(own);
    ForgetPictures();
    EnableGameActions(true);
    table_->ReadSeatKinds();
    const int players = ReadPlayerCount(settings_);
    StartNewGame(game_, players, SettingsNames(players));
    table_->NewGameStarted();
}

void BoardWindow::ForgetPictures()
{
    for (const auto& [handle, picture] : pictures_)
        delete picture;
    pictures_.clear();
}

} // namespace vakora::ui
