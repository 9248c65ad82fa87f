#pragma once

#include "JoinSession.h"
#include "Table.h"

#include <QObject>
#include <QTimer>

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
    JoinedTable(BoardWindow& board, const net::JoinOptions& options);
    ~JoinedTable() override;

    // The table for joining from the board's current one; none, with why
    // in reason, when the board cannot join now.
    static std::unique_ptr<JoinedTable> Open(const Table& current, BoardWindow& board,
                                             const net::JoinOptions& options, std::string& reason);

    // Takes the seat: empty, or why none was given.
    std::string Connect() override;
    void Cancel() override;
    std::unique_ptr<Table> Leave() override;
    // The same game joined again, as after the computer took the seat: the
    // seat is this window's again from its next move.
    bool JoinAgain(const net::JoinOptions& options) override;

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
    bool Mine(int seat) const { return session_ && seat == session_->Seat(); }
    // The other seats' notices and questions, as news.
    void TellNews(const std::string& news);
    // The seat is the computer's now: the player may take it back.
    void OfferSeatBack();
    // The question open here, which the host no longer waits for.
    void CloseExpired();
    // The question open here, unanswered: it closes, and its answer stays here.
    void CloseQuestion();

    net::JoinOptions options_;
    QObject context_; // for reactions that wait for the session's pump to be done
    // The pump outlives the session, whose link posts to it.
    std::unique_ptr<SessionPump> pump_;
    std::unique_ptr<net::JoinSession> session_;
    net::MirroredBoard mirrored_;
    Indexed<net::SeatKind, 1, MaxPlayers> hostKinds_{}; // as the host says
    std::optional<net::PressedButton> hostTurn_;        // asked of this window by the host
    QTimer answerTimer_; // the host's wait for this seat's answer
    bool expired_ = false;
    bool cancelled_ = false;
    bool offering_ = false; // the offer to take the seat back shows
    bool backAsked_ = false; // the player took the seat back; the host gives it at its next move
};

} // namespace vakora::ui
