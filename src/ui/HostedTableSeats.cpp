// The seats of a hosted game: who plays each, the prompts to the players
// elsewhere, and their presses.
#include "HostedTable.h"

#include "BoardWindow.h"
#include "NewGame.h"
#include "News.h"
#include "PictureButton.h"
#include "Preferences.h"
#include "WaitingLabel.h"

namespace vakora::ui {

namespace {
using Clock = std::chrono::steady_clock;
// A press that came while the board was busy is tried again after this.
constexpr int PressRetryMs = 50;

QString Q(const std::string& text) { return QString::fromStdString(text); }
} // namespace

bool HostedTable::Pressable(TurnButton button, bool enabled) const
{
    // A player elsewhere makes this move; the buttons here would do nothing.
    // A won game's Next is the host's, whoever went out last.
    return LocalTable::Pressable(button, enabled) && (!RemoteActs() || game_.state.Phase == TurnPhase::GameWon);
}

net::SeatKind HostedTable::ShownKind(int player) const
{
    if (IsRemote(player))
        return remoteSeats_[player]->TakenOver() ? net::SeatKind::TakenOver : net::SeatKind::Remote;
    return LocalTable::ShownKind(player);
}

void HostedTable::AssignSeat(int player)
{
    FollowSettings(player);
    // A seat played elsewhere is the computer's only when it takes it over.
    if (!IsRemote(player)) {
        LocalTable::AssignSeat(player);
        return;
    }
    computerSeats()[player] = false;
    seats().Assign(player, *remoteSeats_[player]);
}

void HostedTable::FollowSettings(int player)
{
    if (!session_ || player > game_.state.PlayerCount || player > options_.players)
        return;
    // Only a change the settings made since hosting began counts.
    const bool remote = SeatIsRemote(player);
    if (remote == settingsRemote_[player])
        return;
    settingsRemote_[player] = remote;
    if (remote == IsRemote(player) || (!remote && !session_->PlayerName(player).empty()))
        return;
    session_->SetRemote(player, remote);
    if (!remote) {
        remoteSeats_[player].reset();
        return;
    }
    remoteSeats_[player] = std::make_unique<net::RemoteSeat>(
        mirror(), *session_, player, computerPlayer(player), [this] { return session_->NewId(); },
        [this] { return session_->StepNumber(); });
    // Once the game is under way, the computer plays it until its player comes.
    if (!lobbyOpen_)
        remoteSeats_[player]->TakeOver();
    emit board_.OnlineSeatsChanged();
}

SeatKind HostedTable::PlayedBy(int player) const
{
    return IsRemote(player) ? SeatKind::Remote : LocalTable::PlayedBy(player);
}

std::string HostedTable::SeatName(int player, const std::string& fromSettings) const
{
    // The host's own name for a seat wins; else the player's.
    const bool named = IsRemote(player) && !session_->PlayerName(player).empty() &&
                       fromSettings == DefaultPlayerName(player);
    return named ? session_->PlayerName(player) : fromSettings;
}

bool HostedTable::ComputerActs() const
{
    if (LocalTable::ComputerActs())
        return true;
    const int acting = board_.ActingPlayer();
    return acting >= 1 && acting <= MaxPlayers && IsRemote(acting) && remoteSeats_[acting]->TakenOver();
}

bool HostedTable::HeldFromHere() const { return ComputerActs() || (RemoteActs() && !remotePress_); }

bool HostedTable::RemoteActs() const
{
    const int acting = board_.ActingPlayer();
    return acting >= 1 && acting <= MaxPlayers && IsRemote(acting) && !remoteSeats_[acting]->TakenOver();
}

void HostedTable::UpdateRemoteKinds()
{
    // A seat given back is its player's again from its next move.
    const int acting = board_.ActingPlayer();
    if (!decisions().Running() && acting >= 1 && acting <= MaxPlayers && IsRemote(acting))
        remoteSeats_[acting]->PlayedRemotely();
    for (int p = 1; p <= MaxPlayers; ++p) {
        if (!IsRemote(p))
            continue;
        const net::SeatKind kind = ShownKind(p);
        if (session_->Kind(p) != kind) {
            session_->SetKind(p, kind);
            ShowName(p);
            if (!lobbyOpen_)
                board_.Waiting()->Tell(Q(SeatNewsText(names()[p], kind == net::SeatKind::TakenOver)));
        }
    }
}

void HostedTable::PromptRemote()
{
    if (lobbyOpen_ || ended_)
        return;
    if (!RemoteActs()) {
        if (prompt_) {
            prompt_.reset();
            turnTimer_.stop();
            StopWaiting();
        }
        return;
    }
    const int seat = board_.ActingPlayer();
    net::PressedButton button = net::PressedButton::Dice;
    if (DicePressable(game_.state.Phase))
        button = net::PressedButton::Dice;
    else if (NextPressable(game_.state.Phase))
        button = net::PressedButton::Next;
    else
        return;
    // The buttons here are not the host's while the player elsewhere moves.
    board_.EnableButton(TurnButton::Dice, false);
    board_.EnableButton(TurnButton::Next, false);
    if (prompt_ && prompt_->seat == seat && prompt_->button == button)
        return;
    prompt_ = RemotePress{seat, button};
    session_->Prompt(seat, button);
    turnTimer_.start(turnDeadline_);
    board_.Waiting()->WaitFor(Q(names()[seat]), Clock::now() + turnDeadline_);
}

void HostedTable::TakeRemotePress()
{
    // As a computer waits for the board to be free, so does a player elsewhere.
    decisions().AfterDecision([this] { PlayRemotePress(); });
}

void HostedTable::PlayRemotePress()
{
    if (!press_)
        return;
    if (MenuWindowOpen()) {
        QTimer::singleShot(PressRetryMs, &context_, [this] { TakeRemotePress(); });
        return;
    }
    const RemotePress press = *press_;
    press_.reset();
    if (!prompt_ || prompt_->seat != press.seat || prompt_->button != press.button || !RemoteActs() ||
        board_.ActingPlayer() != press.seat)
        return;
    prompt_.reset();
    turnTimer_.stop();
    StopWaiting();
    const TurnPhase phase = game_.state.Phase;
    // The press the player made there, as if made here; the host's own
    // buttons stay off meanwhile.
    if (press.button == net::PressedButton::Dice ? DicePressable(phase) : NextPressable(phase)) {
        remotePress_ = true;
        if (press.button == net::PressedButton::Dice)
            LocalTable::PressDice();
        else
            PressNext();
        remotePress_ = false;
    }
    Schedule();
}

void HostedTable::TakeOverSeat(int seat)
{
    if (seat < 1 || seat > MaxPlayers || !IsRemote(seat))
        return;
    remoteSeats_[seat]->TakeOver();
    if (prompt_ && prompt_->seat == seat) {
        prompt_.reset();
        turnTimer_.stop();
        StopWaiting();
    }
    Schedule();
}

void HostedTable::RemotePlayersChanged()
{
    // A name changes between decisions, never in the middle of one.
    decisions().AfterDecision([this] { TakeRemotePlayers(); });
}

void HostedTable::TakeRemotePlayers()
{
    // A remote seat carries its player's name, unless the host named it.
    const int players = game_.state.PlayerCount;
    const PlayerNames wanted = SettingsNames(players);
    PlayerNames named = names();
    bool renamed = false;
    for (int p = 1; p <= players; ++p) {
        if (IsRemote(p) && !session_->PlayerName(p).empty() && named[p] != wanted[p]) {
            named[p] = wanted[p];
            renamed = true;
        }
    }
    if (renamed)
        RenamePlayers(game_, named);
    if (lobbyOpen_ && session_->AllSeated())
        CloseLobby();
    else
        Schedule();
    emit board_.OnlineSeatsChanged();
}

void HostedTable::CloseLobby()
{
    if (!lobbyOpen_)
        return;
    lobbyOpen_ = false;
    lobbyTimer_.stop();
    StopWaiting();
    session_->CloseLobby();
    // Nobody came for these: the computer plays them.
    for (int p = 1; p <= MaxPlayers; ++p) {
        if (IsRemote(p) && session_->PlayerName(p).empty())
            remoteSeats_[p]->TakeOver();
    }
    if (game_.state.Phase == TurnPhase::NewGameToStart && !GameOver())
        board_.EnableButton(TurnButton::Next, true);
    Schedule();
}

} // namespace vakora::ui
