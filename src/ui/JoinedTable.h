#pragma once

#include "JoinSession.h"
#include "Table.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>

namespace vakora::ui {

class SessionPump;

// A seat in a game hosted elsewhere. The board only shows the host's game
// and hands on this seat's answers and presses; its own rules never run,
// no computer plays here, and the game is the host's to keep.
class JoinedTable final : public Table {
public:
    explicit JoinedTable(BoardWindow& board);
    ~JoinedTable() override;

    // Takes the seat: empty, or why none was given.
    std::string Connect(const net::JoinOptions& options);

    void PressDice() override { PressForHost(net::PressedButton::Dice); }
    void PressNext() override { PressForHost(net::PressedButton::Next); }
    bool Pressable(TurnButton button, bool enabled) const override;
    bool HoldsStart() const override { return false; }

    net::SeatKind ShownKind(int player) const override;
    void AssignSeat(int player) override;
    SeatKind PlayedBy(int) const override { return SeatKind::Person; }
    std::string SeatName(int, const std::string& fromSettings) const override { return fromSettings; }
    // The host does not say the level it plays at.
    bool KnowsLevels() const override { return false; }
    void Schedule() override {}
    void StopComputer() override {}
    bool OthersAct() const override { return false; }
    void NoticeShown() override {}
    void NewGameStarted() override {}

    void Publish(const net::FactCall&) override {}
    // The host's dice roll there; here only their faces show.
    void RollDice(bool) override {}
    // The host's word on the end stays, also when the host's own banner of
    // the end comes after it.
    bool ShowsBanner() const override { return !(session_ && session_->Over()); }

    // The host keeps the game.
    void Autosave() override {}
    void AutosaveOnClose() override {}
    std::optional<SavedGame> GameToSave() const override { return std::nullopt; }
    bool Played() const override { return false; }
    void Opened() override {}

    bool Online() const override { return session_ && session_->Ended() == net::JoinEnd::None; }
    bool Settable() const override { return !Online(); }
    std::unique_ptr<Table> ForOwnGame() override;
    void Close() override;
    const net::JoinSession* Joined() const override { return session_.get(); }

private:
    // The session goes, and its pump once the event in progress is handled.
    void Retire();
    void PumpSession();
    // The press the host asked of this window.
    void PressForHost(net::PressedButton button);
    void ShowHostGame(const net::Welcome& welcome);
    void AnswerHost(const net::Ask& ask);
    void TakeTurn(const net::Turn& turn);
    void ShowSeats(const net::Seats& seats);
    void JoinEnded();
    void DropTurn();

    QObject context_; // for reactions that wait for the session's pump to be done
    // The pump outlives the session, whose link posts to it.
    std::unique_ptr<SessionPump> pump_;
    std::unique_ptr<net::JoinSession> session_;
    net::MirroredBoard mirrored_;
    Indexed<net::SeatKind, 1, MaxPlayers> hostKinds_{}; // as the host says
    std::optional<net::PressedButton> hostTurn_;        // asked of this window by the host
};

} // namespace vakora::ui
