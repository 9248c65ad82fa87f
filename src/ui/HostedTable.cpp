// A game hosted here: the rules run at this window; every change of the
// board goes to the room, and the remote seats' players are prompted for
// their presses.
#include "HostedTable.h"

#include "BoardWindow.h"
#include "NewGame.h"
#include "PictureButton.h"
#include "SessionPump.h"
#include "WaitingLabel.h"

namespace vakora::ui {

namespace {
using Clock = std::chrono::steady_clock;
// How long the players invited have to come before the computer takes their seats.
constexpr std::chrono::milliseconds LobbyTime = std::chrono::seconds(120);
// Beyond the link's own time to connect, for the room to open.
constexpr std::chrono::milliseconds StartMargin = std::chrono::seconds(10);
constexpr std::chrono::milliseconds StartPoll{100};
// A press that came while the board was busy is tried again after this.
constexpr int PressRetryMs = 50;

QString Q(const std::string& text) { return QString::fromStdString(text); }
} // namespace

HostedTable::HostedTable(BoardWindow& board, bool played) : LocalTable(board, played)
{
    turnTimer_.setObjectName(QStringLiteral("TurnTimer"));
    turnTimer_.setSingleShot(true);
    QObject::connect(&turnTimer_, &QTimer::timeout, &context_, [this] {
        if (prompt_)
            TakeOverSeat(prompt_->seat);
    });
    lobbyTimer_.setObjectName(QStringLiteral("LobbyTimer"));
    lobbyTimer_.setSingleShot(true);
    QObject::connect(&lobbyTimer_, &QTimer::timeout, &context_, [this] { CloseLobby(); });
}

HostedTable::~HostedTable() = default;

bool HostedTable::Connect(const net::HostOptions& options)
{
    pump_ = std::make_unique<SessionPump>([this] { PumpSession(); });
    net::HostOptions hosting = options;
    hosting.link.eventQueued = pump_->Waker();
    // Until the room is open, a failure is told here rather than by the pump.
    failed_ = true;
    // An answer awaited in the middle of a decision: dropping it ends the wait.
    session_ = std::make_unique<net::HostSession>(
        hosting, [this] { return board_.GameTextForRoom(); },
        [this](std::chrono::milliseconds timeout) {
            decisions().During([&] { pump_->Wait(timeout); }, [this] { pump_->Interrupt(); });
        });
    // Each reaction that plays on the board waits until the session's pump is done.
    session_->seatsChanged = [this] { QTimer::singleShot(0, &context_, [this] { RemotePlayersChanged(); }); };
    session_->left = [this](int seat) { QTimer::singleShot(0, &context_, [this, seat] { TakeOverSeat(seat); }); };
    session_->cameBack = [this](int seat) {
        QTimer::singleShot(0, &context_, [this, seat] {
            if (IsRemote(seat))
                remoteSeats_[seat]->GiveBack();
            Schedule();
        });
    };
    session_->pressed = [this](int seat, net::PressedButton button) {
        press_ = RemotePress{seat, button};
        QTimer::singleShot(0, &context_, [this] { TakeRemotePress(); });
    };
    session_->waiting = [this](int seat, Clock::time_point until) {
        // An answer awaited in the middle of the rules: no other game may
        // start meanwhile.
        if (seat == 0) {
            if (!prompt_ && !lobbyOpen_)
                StopWaiting();
            EnableGameActions(true);
            return;
        }
        board_.Waiting()->WaitFor(Q(names()[seat]), until);
        EnableGameActions(false);
    };

    const auto until = Clock::now() + options.link.connectTimeout + StartMargin;
    while (!session_->Open() && !session_->Failed() && Clock::now() < until && pump_->Wait(StartPoll))
        session_->Pump();
    if (!session_->Open()) {
        std::string text = session_->Failed() ? session_->ErrorText() : std::string();
        session_.reset();
        pump_.release()->Retire();
        board_.ShowError(text.empty() ? "De spelkamer ging niet open." : text);
        return false;
    }
    failed_ = false;
    return true;
}

void HostedTable::Begin(const net::HostOptions& options)
{
    turnDeadline_ = options.turnDeadline;
    const int players = options.players;
    for (int p = 1; p <= MaxPlayers; ++p) {
        remoteSeats_[p].reset();
        if (p <= players && options.remote[p - 1])
            remoteSeats_[p] = std::make_unique<net::RemoteSeat>(
                mirror(), *session_, p, computerPlayer(p), [this] { return session_->NewId(); },
                [this] { return session_->StepNumber(); });
    }
    // A game under way, such as one opened from the autosave, goes on when
    // its players come back; otherwise a new game waits for them.
    const bool underWay = Played() && !GameOver() && game_.state.Phase != TurnPhase::NewGameToStart &&
                          game_.state.PlayerCount == players;
    lobbyOpen_ = true;
    if (!underWay) {
        StartNewGame(game_, players, SettingsNames(players));
        NewGameStarted();
    }
    ReadSeatKinds();
    for (int p = 1; p <= players; ++p)
        session_->SetKind(p, ShownKind(p));
    lobbyTimer_.start(LobbyTime);
    board_.Waiting()->WaitFor(QStringLiteral("spelers"), Clock::now() + LobbyTime);
}

void HostedTable::PumpSession()
{
    session_->Pump();
    if (session_->Failed() && !failed_) {
        failed_ = true;
        QTimer::singleShot(0, &context_, [this] { HostFailed(); });
    }
}

void HostedTable::Close()
{
    LocalTable::Close();
    if (pump_)
        pump_->Stop();
}

void HostedTable::StopWaiting() { board_.Waiting()->Stop(); }

void HostedTable::PressNext()
{
    // A hosted game starts once its players are there.
    if (!lobbyOpen_)
        LocalTable::PressNext();
}

net::SeatKind HostedTable::ShownKind(int player) const
{
    if (IsRemote(player))
        return remoteSeats_[player]->TakenOver() ? net::SeatKind::TakenOver : net::SeatKind::Remote;
    return LocalTable::ShownKind(player);
}

void HostedTable::AssignSeat(int player)
{
    // A seat played elsewhere is the computer's only when it takes it over.
    if (!IsRemote(player)) {
        LocalTable::AssignSeat(player);
        return;
    }
    computerSeats()[player] = false;
    seats().Assign(player, *remoteSeats_[player]);
}

SeatKind HostedTable::PlayedBy(int player) const
{
    return IsRemote(player) ? SeatKind::Remote : LocalTable::PlayedBy(player);
}

std::string HostedTable::SeatName(int player, const std::string& fromSettings) const
{
    // A seat played elsewhere keeps its player's name.
    const bool named = IsRemote(player) && !session_->PlayerName(player).empty();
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

void HostedTable::Schedule()
{
    UpdateRemoteKinds();
    if (decisions().Busy())
        return;
    LocalTable::Schedule();
    PromptRemote();
    EndHostedGame();
}

void HostedTable::NewGameStarted()
{
    LocalTable::NewGameStarted();
    ended_ = false;
    prompt_.reset();
    turnTimer_.stop();
    // A hosted game starts once its players are there.
    if (lobbyOpen_)
        board_.EnableButton(TurnButton::Next, false);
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
    if (press.button == net::PressedButton::Dice ? DicePressable(phase) : NextPressable(phase)) {
        remotePress_ = true;
        (press.button == net::PressedButton::Dice ? board_.DiceButton() : board_.NextButton())->click();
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
    // A remote seat carries its player's name.
    PlayerNames named = names();
    bool renamed = false;
    for (int p = 1; p <= game_.state.PlayerCount; ++p) {
        if (IsRemote(p) && !session_->PlayerName(p).empty() && named[p] != session_->PlayerName(p)) {
            named[p] = session_->PlayerName(p);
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

void HostedTable::EndHostedGame()
{
    if (ended_ || !GameOver())
        return;
    ended_ = true;
    prompt_.reset();
    turnTimer_.stop();
    StopWaiting();
    const int winner = Winner(game_.state);
    session_->End(winner, winner != 0 ? names()[winner] + " heeft het spel gewonnen." : "Het spel is voorbij.");
}

void HostedTable::HostFailed()
{
    const std::string text = session_->ErrorText();
    // The game goes on here, the computer playing for those who were elsewhere.
    CloseLobby();
    for (int p = 1; p <= MaxPlayers; ++p)
        TakeOverSeat(p);
    board_.ShowError(text.empty() ? "De verbinding met de server is verbroken." : text);
}

} // namespace vakora::ui
