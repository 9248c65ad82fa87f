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

bool BoardWindow::HostOnline(const net::HostOptions& options)
{
    if (table_->Online()) {
        ShowError("Er loopt al een spel met andere computers.");
        return false;
    }
    if (!setupError_.empty()) {
        ShowError(setupError_ + ".");
        return false;
    }
    if (options.players < 2 || options.players > MaxPlayers) {
        ShowError("Een spel heeft 2 tot 4 spelers.");
        return false;
    }
    bool anyRemote = false;
    for (int p = 1; p <= options.players; ++p)
        anyRemote = anyRemote || options.remote[p - 1];
    if (!anyRemote) {
        ShowError("Kies ten minste één speler op een andere computer.");
        return false;
    }
    OwnGame();
    table_->StopComputer();
    auto hosted = std::make_unique<HostedTable>(*this, table_->Played());
    HostedTable& table = *hosted;
    // The room opens with the new table in place; the old one comes back
    // when it does not.
    std::unique_ptr<Table> before = std::exchange(table_, std::move(hosted));
    if (!table.Connect(options)) {
        table_ = std::move(before);
        return false;
    }
    // The old table's seats play until the new one's take their place.
    table.Begin(options);
    return true;
}

bool BoardWindow::JoinOnline(const net::JoinOptions& options)
{
    if (table_->Online()) {
        ShowError("Er loopt al een spel met andere computers.");
        return false;
    }
    OwnGame();
    table_->StopComputer();
    diceTimer_.stop();
    auto joined = std::make_unique<JoinedTable>(*this);
    JoinedTable& table = *joined;
    std::unique_ptr<Table> before = std::exchange(table_, std::move(joined));
    const std::string failed = table.Connect(options);
    if (failed.empty())
        return true;
    table_ = std::move(before);
    EnableGameActions(true);
    table_->ReadSeatKinds();
    ShowError(failed);
    return false;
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
