#pragma once

#include "PersonSeat.h"
#include "Table.h"
#include "TurnDriver.h"

#include <QTimer>

#include <functional>

namespace vakora::ui {

// A game played at this window: the rules run here, people press the
// board's buttons, the computer plays its seats at the settings' pace, and
// the game in progress is kept between sessions.
class LocalTable : public Table {
public:
    // played: something was played already of the game on the board.
    LocalTable(BoardWindow& board, bool played = false);

    void PressDice() override;
    void PressNext() override;
    bool Pressable(TurnButton, bool enabled) const override { return enabled; }
    bool HoldsStart() const override { return false; }

    net::SeatKind ShownKind(int player) const override;
    void AssignSeat(int player) override;
    SeatKind PlayedBy(int player) const override;
    std::string SeatName(int, const std::string& fromSettings) const override { return fromSettings; }
    bool KnowsLevels() const override { return true; }
    void Schedule() override;
    void StopComputer() override;
    bool OthersAct() const override { return ComputerActs(); }
    void NoticeShown() override {}
    void NewGameStarted() override { played_ = false; }

    void Publish(const net::FactCall&) override {}
    void RollDice(bool running) override;
    bool ShowsBanner() const override { return true; }

    void Autosave() override;
    void AutosaveOnClose() override;
    std::optional<SavedGame> GameToSave() const override { return LastWholeGame(); }
    bool Played() const override { return played_; }
    void Opened() override { played_ = true; }

    bool Online() const override { return false; }
    bool Settable() const override { return true; }
    std::unique_ptr<Table> ForOwnGame() override { return nullptr; }
    void Close() override { computerTimer_.stop(); }

    // Paces the computer's actions; runs while a computer's seat is to act.
    QTimer* ComputerTimer() { return &computerTimer_; }
    // One action of the computer whose seat is to act.
    void ComputerStep();

protected:
    // Plays rules as one decision; false when refused or dropped (Decisions).
    bool Decide(const std::function<void()>& rules, const std::function<void()>& completed = {});
    // A computer plays the seat whose action the buttons wait for.
    virtual bool ComputerActs() const;
    // The buttons are not this window's people's now.
    virtual bool HeldFromHere() const { return ComputerActs(); }
    // The game after its last whole step: before the decision in progress, if any.
    SavedGame LastWholeGame() const;

    Game& game_;

private:
    // ... and has an action to take.
    bool ComputerToAct() const;

    // The computer's answers, shown at the board.
    Indexed<std::unique_ptr<ShownSeat>, 1, MaxPlayers> shownSeats_;
    TurnDriver driver_;
    QTimer computerTimer_;
    SavedGame lastWhole_; // and played_ then: kept as each decision starts
    bool lastWholePlayed_ = false;
    bool played_ = false;
    bool autosaveFailed_ = false;
};

} // namespace vakora::ui
