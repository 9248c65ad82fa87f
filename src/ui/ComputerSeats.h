#pragma once

#include "ComputerLevel.h"
#include "ComputerPlayer.h"
#include "GameState.h"
#include "LookaheadSeat.h"

#include <memory>

namespace vakora::ui {

class Decisions;

// A table's computers: a player for each seat at the seat's level, which
// seats they play, how long each of their actions shows, and the thinking
// of those that look ahead, on a thread of its own while the window goes on.
class ComputerSeats {
public:
    explicit ComputerSeats(Decisions& decisions);
    ComputerSeats(const ComputerSeats&) = delete;
    ComputerSeats& operator=(const ComputerSeats&) = delete;

    ComputerPlayer& Player(int player) { return *players_[player]; }
    ComputerLevel Level(int player) const { return players_[player]->Level(); }
    // Never while a decision is running: the policies are made anew.
    void SetLevels(const Indexed<ComputerLevel, 1, MaxPlayers>& levels);

    // Where a computer plays the seat, as the table last assigned its seats.
    bool Plays(int player) const { return plays_[player]; }
    Indexed<bool, 1, MaxPlayers>& Seats() { return plays_; }

    int Pace() const { return pace_; }
    void SetPace(int ms) { pace_ = ms; }

    // Runs a computer's thinking on a thread of its own, the window going on
    // meanwhile; a dropped decision, or the board's closing, stops it.
    void Think(const LookaheadSeat::Work& work);

private:
    Decisions& decisions_;
    Indexed<std::unique_ptr<ComputerPlayer>, 1, MaxPlayers> players_;
    Indexed<bool, 1, MaxPlayers> plays_;
    int pace_ = 0;
};

} // namespace vakora::ui
