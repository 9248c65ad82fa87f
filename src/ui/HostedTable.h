#pragma once

#include "HostSession.h"
#include "LocalTable.h"
#include "RemoteSeat.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace vakora::ui {

class SessionPump;

// A game hosted at this window for players at other computers. The rules
// run here as at a local table; every change of the board goes to the
// room, and the remote seats' players are prompted for their presses.
class HostedTable final : public LocalTable {
public:
    HostedTable(BoardWindow& board, bool played, const net::HostOptions& options);
    ~HostedTable() override;

    // The table for hosting from the board's current one; none, with why
    // in reason, when the board cannot host now.
    static std::unique_ptr<HostedTable> Open(BoardWindow& board, const Table& current,
                                             const net::HostOptions& options, std::string& reason);

    // Opens the room, then seats its players: empty, or why it did not open.
    std::string Connect() override;
    void Cancel() override;
    std::unique_ptr<Table> Leave() override;

    void PressNext() override;
    bool Pressable(TurnButton button, bool enabled) const override;
    bool HoldsStart() const override { return lobbyOpen_; }
    net::SeatKind ShownKind(int player) const override;
    void AssignSeat(int player) override;
    SeatKind PlayedBy(int player) const override;
    std::string SeatName(int player, const std::string& fromSettings) const override;
    void Schedule() override;
    bool OthersAct() const override { return ComputerActs() || RemoteActs(); }
    void NoticeShown() override { EndHostedGame(); }
    void NewGameStarted() override;
    void Publish(const net::FactCall& call) override { session_->Publish(call); }
    bool Online() const override { return !failed_; }
    void Close() override;
    const net::HostSession* Hosting() const override { return session_.get(); }

private:
    struct RemotePress {
        int seat = 0;
        net::PressedButton button = net::PressedButton::Dice;
    };

    // Once the board plays at this table: the seats, and the game the
    // players come to.
    void Begin();
    bool ComputerActs() const override;
    bool HeldFromHere() const override;
    bool IsRemote(int player) const { return remoteSeats_[player] != nullptr; }
    // A player elsewhere makes the acting seat's next move.
    bool RemoteActs() const;
    // After each action: a remote seat's player is told it is their move.
    void PromptRemote();
    void TakeRemotePress();
    void PlayRemotePress();
    void TakeOverSeat(int seat);
    void RemotePlayersChanged();
    void TakeRemotePlayers();
    // A seat the settings now have played elsewhere, or no longer.
    void FollowSettings(int player);
    void CloseLobby();
    // The session learns who plays each remote seat now.
    void UpdateRemoteKinds();
    void EndHostedGame();
    void HostFailed();
    void StopWaiting();
    void PumpSession();

    net::HostOptions options_;
    QObject context_; // for reactions that wait for the session's pump to be done
    // The pump outlives the session, whose link posts to it, and the
    // session outlives the seats that ask through it.
    std::unique_ptr<SessionPump> pump_;
    std::unique_ptr<net::HostSession> session_;
    Indexed<std::unique_ptr<net::RemoteSeat>, 1, MaxPlayers> remoteSeats_;
    std::optional<RemotePress> prompt_; // the press asked of a remote seat's player
    std::optional<RemotePress> press_;  // a press that came, to be played
    bool remotePress_ = false;          // a press played for a remote seat's player
    std::chrono::milliseconds turnDeadline_{};
    QTimer turnTimer_;  // the prompted player's time
    QTimer lobbyTimer_; // the time players have to come
    bool lobbyOpen_ = false;
    bool ended_ = false;
    bool failed_ = false;
    bool cancelled_ = false;
    Indexed<bool, 1, MaxPlayers> settingsRemote_{}; // as the settings had it when hosting began
};

} // namespace vakora::ui
