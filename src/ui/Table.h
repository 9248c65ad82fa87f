#pragma once

#include "ComputerSeats.h"
#include "PersonSeat.h"
#include "SavedGame.h"
#include "View.h"
#include "ViewMirror.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QString;

namespace vakora::net {
class HostSession;
class JoinSession;
} // namespace vakora::net

namespace vakora::ui {

class BoardWindow;
class ComputerPlayer;
class Decisions;

// The game the board shows, as it is played: at this window, hosted here
// for players elsewhere, or joined from here. The board shows the table's
// game and hands it the player's presses; the table decides what they do,
// who plays each seat, when a computer or a player elsewhere acts, and
// whether the game is kept. Another kind of game is another table.
class Table {
public:
    explicit Table(BoardWindow& board);
    virtual ~Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // --- The player's presses
    virtual void PressDice() = 0;
    virtual void PressNext() = 0;
    // Whether a turn button the rules enable may be pressed here.
    virtual bool Pressable(TurnButton button, bool enabled) const = 0;
    // A new game's Start waits, for its players to come.
    virtual bool HoldsStart() const = 0;

    // --- Who plays
    // Who plays a seat as this window shows it: here, a computer, or elsewhere.
    virtual net::SeatKind ShownKind(int player) const = 0;
    // The rules ask the seat's player: a computer where the board's kinds
    // say so, else a person here, or the table's own.
    virtual void AssignSeat(int player) = 0;
    // Who plays the seat, as the game's state keeps it.
    virtual SeatKind PlayedBy(int player) const = 0;
    // The name a seat takes in a new game; fromSettings is the settings' own.
    virtual std::string SeatName(int player, const std::string& fromSettings) const = 0;
    // Whether the board knows the levels the computer plays at.
    virtual bool KnowsLevels() const = 0;
    // The table's computers, at the levels and pace they play.
    ComputerSeats& Computers() { return computers_; }
    const ComputerSeats& Computers() const { return computers_; }
    // Who plays each seat and at what level and pace, as the settings say
    // now. Takes effect from each seat's next action.
    void ReadSeatKinds();
    // A computer plays where kinds says so; the table assigns the others.
    void SetSeatKinds(const Indexed<bool, 1, MaxPlayers>& kinds);
    // The game learns who plays each seat here.
    void MarkSeatKinds();
    // After each change that may give a computer or a player elsewhere the move.
    virtual void Schedule() = 0;
    // Any new game: the computer's turn in progress is dropped.
    virtual void StopComputer() = 0;
    // A computer or a player elsewhere acts now, not a person here: a
    // notice goes by itself.
    virtual bool OthersAct() const = 0;
    // A notice the rules show, before it shows.
    virtual void NoticeShown() = 0;
    // A new game on the board: nothing of it played yet.
    virtual void NewGameStarted() = 0;

    // --- What the board does with the rules' calls
    // Every change the rules make to the board.
    virtual void Publish(const net::FactCall& call) = 0;
    // The dice start or stop rolling.
    virtual void RollDice(bool running) = 0;
    // A banner of the rules still shows.
    virtual bool ShowsBanner() const = 0;

    // --- Keeping the game
    // After each Start and Next.
    virtual void Autosave() = 0;
    // The board closes: the game still being played is kept.
    virtual void AutosaveOnClose() = 0;
    // What Save As writes; none when the game is not this window's to keep.
    virtual std::optional<SavedGame> GameToSave() const = 0;
    // Something was played of the game, which makes it worth keeping.
    virtual bool Played() const = 0;
    // A saved game took the board's place.
    virtual void Opened() = 0;

    // --- Tables of their own
    // A game across computers is going on.
    virtual bool Online() const = 0;
    // The settings may change now.
    virtual bool Settable() const = 0;
    // A game of this window's own takes the board's place: the table that
    // plays it, or none when this one does.
    virtual std::unique_ptr<Table> ForOwnGame() = 0;
    // The program ends: every wait ends.
    virtual void Close() = 0;
    // nullptr when not hosting.
    virtual const net::HostSession* Hosting() const { return nullptr; }
    // nullptr when not in a game hosted elsewhere.
    virtual const net::JoinSession* Joined() const { return nullptr; }

protected:
    // The board's own parts, as tables play with them; the board lets no
    // one else reach them.
    Decisions& decisions() const;
    Seats& seats() const;
    PersonSeat& person() const;
    ComputerPlayer& computerPlayer(int player) { return computers_.Player(player); }
    // Where the settings have a computer play.
    Indexed<bool, 1, MaxPlayers>& computerSeats() { return computers_.Seats(); }
    bool ComputerPlays(int player) const { return computers_.Plays(player); }
    const PlayerNames& names() const;
    // Every change made here passes it, and reaches the room of a hosted game.
    View& mirror() const;
    const std::string& autosavePath() const;
    bool MenuWindowOpen() const;
    QAction* saveAsAction() const;
    bool GameOver() const;
    void Guard(const std::function<void()>& handler) const;
    void EnableGameActions(bool enabled) const;
    void PressNewGame() const;
    void ShowName(int player) const;
    PlayerNames SettingsNames(int players) const;
    bool StartFilesPending() const;
    void SetBanner(const QString& text, const BannerColours& colours) const;
    void SetHistory(const std::vector<std::string>& lines) const;
    // A game that comes whole: no picture or owner of the old one stays.
    void ForgetPictures() const;
    void ForgetOwners() const;

    BoardWindow& board_;

private:
    ComputerSeats computers_;
};

} // namespace vakora::ui
