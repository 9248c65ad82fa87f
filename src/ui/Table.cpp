/*
 * Holds what the kinds of table share: bringing seat kinds from the settings to the computers, the
 * seats and the game's state, and passing calls on to the board. Who plays a seat and what happens
 * next is left to the virtual methods of the derived table.
 */
#include "Table.h"

#include "BoardWindow.h"
#include "Preferences.h"

namespace vakora::ui {

// The board is kept by reference, so it must outlive the table.
Table::Table(BoardWindow& board) : board_(board), computers_(board.decisions_) {}

void Table::ReadSeatKinds()
{
    const SettingsLocation& settings = board_.settings_;
    computers_.SetPace(ReadComputerPace(settings));
    Indexed<bool, 1, MaxPlayers> kinds;
    Indexed<ComputerLevel, 1, MaxPlayers> levels;
    // Without a hosted game nobody plays from elsewhere: the computer does.
    for (int p = 1; p <= MaxPlayers; ++p) {
        // A seat set as remote counts as a computer here: with seat 3 remote, kinds[3] is true.
        kinds[p] = ReadSeatIsComputer(settings, p) || ReadSeatIsRemote(settings, p);
        levels[p] = ReadComputerLevel(settings, p);
    }
    // Pace and levels go in before SetSeatKinds, since that ends in Schedule, which may give a
    // computer the move.
    computers_.SetLevels(levels);
    SetSeatKinds(kinds);
}

void Table::SetSeatKinds(const Indexed<bool, 1, MaxPlayers>& kinds)
{
    // The kinds are stored first, so that AssignSeat and PlayedBy can already ask ComputerPlays
    // about the new ones. Both are pure virtual here, so this must not run from Table's
    // constructor.
    computers_.Seats() = kinds;
    for (int p = 1; p <= MaxPlayers; ++p) {
        AssignSeat(p);
        board_.ShowName(p);
    }
    MarkSeatKinds();
    Schedule();
}

void Table::MarkSeatKinds()
{
    for (int p = 1; p <= MaxPlayers; ++p)
        board_.game_.SetSeatKind(p, PlayedBy(p));
}

// These can be const and still hand out parts that may be changed, because const doesn't reach
// through the reference board_.
Decisions& Table::decisions() const { return board_.decisions_; }
Seats& Table::seats() const { return board_.seats_; }
PersonSeat& Table::person() const { return board_.person_; }
const PlayerNames& Table::names() const { return board_.names_; }
View& Table::mirror() const { return board_.mirror_; }
const std::string& Table::autosavePath() const { return board_.autosavePath_; }
bool Table::MenuWindowOpen() const { return board_.menuWindowOpen_; }
QAction* Table::saveAsAction() const { return board_.saveAsAction_; }
bool Table::GameOver() const { return board_.GameOver(); }
void Table::Guard(const std::function<void()>& handler) const { board_.Guard(handler); }
void Table::EnableGameActions(bool enabled) const { board_.EnableGameActions(enabled); }
void Table::PressNewGame() const { board_.PressNewGame(); }
void Table::ShowName(int player) const { board_.ShowName(player); }
PlayerNames Table::SettingsNames(int players) const { return board_.SettingsNames(players); }
bool Table::StartFilesPending() const { return board_.StartFilesPending(); }
void Table::SetBanner(const QString& text, const BannerColours& colours) const { board_.SetBanner(text, colours); }
void Table::SetHistory(const std::vector<std::string>& lines) const { board_.SetHistory(lines); }
void Table::ForgetPictures() const { board_.ForgetPictures(); }
// Seats count from 1, so 0 stands for no player.
void Table::ForgetOwners() const { board_.shownOwners_.Fill(0); }

} // namespace vakora::ui
