// Play across computers: the board hosting a game whose other players sit
// at other computers. The rules run here; every change of the board goes to
// the room, and the remote seats' players are prompted for their presses.
#include "BoardWindow.h"

#include "Fonts.h"
#include "NewGame.h"
#include "SavedGame.h"
#include "SessionPump.h"
#include "WaitingLabel.h"
#include "Widgets.h"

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

PictureButton* ButtonFor(net::PressedButton button, PictureButton* dice, PictureButton* next)
{
    return button == net::PressedButton::Dice ? dice : next;
}
} // namespace

void BoardWindow::MakeOnlineControls()
{
    // Inside the banner's frame, below its text.
    waitingLabel_ = new WaitingLabel(Square(SquareCount + 1));
    waitingLabel_->setGeometry(40, 40, 460, 26);
    waitingLabel_->setFont(GameFont(QStringLiteral("Tahoma"), 15, true));
    SetReadableTextColour(waitingLabel_, BoardColor);
    turnTimer_.setObjectName(QStringLiteral("TurnTimer"));
    turnTimer_.setSingleShot(true);
    connect(&turnTimer_, &QTimer::timeout, this, [this] {
        if (prompt_)
            TakeOverSeat(prompt_->seat);
    });
    lobbyTimer_.setObjectName(QStringLiteral("LobbyTimer"));
    lobbyTimer_.setSingleShot(true);
    connect(&lobbyTimer_, &QTimer::timeout, this, &BoardWindow::CloseLobby);
}

void BoardWindow::Publish(const net::FactCall& call)
{
    if (host_)
        host_->Publish(call);
}

void BoardWindow::PumpSession()
{
    if (host_) {
        host_->Pump();
        if (host_->Failed() && !hostFailed_) {
            hostFailed_ = true;
            QTimer::singleShot(0, this, &BoardWindow::HostFailed);
        }
    } else if (join_) {
        // The host's steps play out here as a decision: a game that takes
        // the board's place drops them, and the rest waits for their end.
        decisions_.Run([this] { join_->Pump(); });
    }
}

void BoardWindow::StopWaiting()
{
    waitingLabel_->Stop();
}

// --- The host

bool BoardWindow::HostOnline(const net::HostOptions& options)
{
    if (host_ || (join_ && join_->Ended() == net::JoinEnd::None)) {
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
    if (join_)
        LeaveJoinedGame();
    StopComputer();

    pump_ = std::make_unique<SessionPump>([this] { PumpSession(); });
    net::HostOptions hosting = options;
    hosting.link.eventQueued = pump_->Waker();
    // Until the room is open, a failure is told here rather than by the pump.
    hostFailed_ = true;
    // An answer awaited in the middle of a decision: dropping it ends the wait.
    host_ = std::make_unique<net::HostSession>(
        hosting, [this] { return GameTextForRoom(); },
        [this](std::chrono::milliseconds timeout) {
            decisions_.During([&] { pump_->Wait(timeout); }, [this] { pump_->Interrupt(); });
        });
    // Each reaction that plays on the board waits until the session's pump is done.
    host_->seatsChanged = [this] { QTimer::singleShot(0, this, &BoardWindow::RemotePlayersChanged); };
    host_->left = [this](int seat) { QTimer::singleShot(0, this, [this, seat] { TakeOverSeat(seat); }); };
    host_->cameBack = [this](int seat) {
        QTimer::singleShot(0, this, [this, seat] {
            if (IsRemote(seat))
                remoteSeats_[seat]->GiveBack();
            ScheduleComputer();
        });
    };
    host_->pressed = [this](int seat, net::PressedButton button) {
        press_ = RemotePress{seat, button};
        QTimer::singleShot(0, this, &BoardWindow::TakeRemotePress);
    };
    host_->waiting = [this](int seat, Clock::time_point until) {
        // An answer awaited in the middle of the rules: no other game may
        // start meanwhile.
        if (seat == 0) {
            if (!prompt_ && !lobbyOpen_)
                StopWaiting();
            EnableGameActions(true);
            return;
        }
        waitingLabel_->WaitFor(Q(names_[seat]), until);
        EnableGameActions(false);
    };

    const auto until = Clock::now() + options.link.connectTimeout + StartMargin;
    while (!host_->Open() && !host_->Failed() && Clock::now() < until && pump_->Wait(StartPoll))
        host_->Pump();
    if (!host_->Open()) {
        std::string text = host_->Failed() ? host_->ErrorText() : std::string();
        host_.reset();
        pump_.release()->Retire();
        ShowError(text.empty() ? "De spelkamer ging niet open." : text);
        return false;
    }
    hostFailed_ = false;

    turnDeadline_ = options.turnDeadline;
    const int players = options.players;
    for (int p = 1; p <= MaxPlayers; ++p) {
        remoteSeats_[p].reset();
        if (p <= players && options.remote[p - 1])
            remoteSeats_[p] = std::make_unique<net::RemoteSeat>(
                mirror_, *host_, p, *computers_[p], [this] { return host_->NewId(); },
                [this] { return host_->StepNumber(); });
    }
    // A game under way, such as one opened from the autosave, goes on when
    // its players come back; otherwise a new game waits for them.
    const bool underWay = played_ && !GameOver() && game_.state.Phase != TurnPhase::NewGameToStart &&
                          game_.state.PlayerCount == players;
    lobbyOpen_ = true;
    if (!underWay) {
        StartNewGame(game_, players, SettingsNames(players));
        NewGameStarted();
    }
    ReadSeatKinds();
    for (int p = 1; p <= players; ++p)
        host_->SetKind(p, ShownKind(p));
    lobbyTimer_.start(LobbyTime);
    waitingLabel_->WaitFor(QStringLiteral("spelers"), Clock::now() + LobbyTime);
    return true;
}

bool BoardWindow::RemoteActs() const
{
    if (!host_)
        return false;
    const int acting = ActingPlayer();
    return acting >= 1 && acting <= MaxPlayers && IsRemote(acting) && !remoteSeats_[acting]->TakenOver();
}

void BoardWindow::UpdateRemoteKinds()
{
    if (!host_)
        return;
    // A seat given back is its player's again from its next move.
    const int acting = ActingPlayer();
    if (!decisions_.Running() && acting >= 1 && acting <= MaxPlayers && IsRemote(acting))
        remoteSeats_[acting]->PlayedRemotely();
    for (int p = 1; p <= MaxPlayers; ++p) {
        if (!IsRemote(p))
            continue;
        const net::SeatKind kind = ShownKind(p);
        if (host_->Kind(p) != kind) {
            host_->SetKind(p, kind);
            ShowName(p);
        }
    }
}

void BoardWindow::PromptRemote()
{
    if (!host_ || lobbyOpen_ || hostEnded_)
        return;
    if (!RemoteActs()) {
        if (prompt_) {
            prompt_.reset();
            turnTimer_.stop();
            StopWaiting();
        }
        return;
    }
    const int seat = ActingPlayer();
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
    host_->Prompt(seat, button);
    turnTimer_.start(turnDeadline_);
    waitingLabel_->WaitFor(Q(names_[seat]), Clock::now() + turnDeadline_);
}

void BoardWindow::TakeRemotePress()
{
    // As a computer waits for the board to be free, so does a player elsewhere.
    decisions_.AfterDecision([this] { PlayRemotePress(); });
}

void BoardWindow::PlayRemotePress()
{
    if (!press_)
        return;
    if (!host_) {
        press_.reset();
        return;
    }
    if (menuWindowOpen_) {
        QTimer::singleShot(PressRetryMs, this, &BoardWindow::TakeRemotePress);
        return;
    }
    const RemotePress press = *press_;
    press_.reset();
    if (!prompt_ || prompt_->seat != press.seat || prompt_->button != press.button || !RemoteActs() ||
        ActingPlayer() != press.seat)
        return;
    prompt_.reset();
    turnTimer_.stop();
    StopWaiting();
    const TurnPhase phase = game_.state.Phase;
    if (press.button == net::PressedButton::Dice ? DicePressable(phase) : NextPressable(phase)) {
        remotePress_ = true;
        ButtonFor(press.button, diceButton_, nextButton_)->click();
        remotePress_ = false;
    }
    ScheduleComputer();
}

void BoardWindow::TakeOverSeat(int seat)
{
    if (!host_ || seat < 1 || seat > MaxPlayers || !IsRemote(seat))
        return;
    remoteSeats_[seat]->TakeOver();
    if (prompt_ && prompt_->seat == seat) {
        prompt_.reset();
        turnTimer_.stop();
        StopWaiting();
    }
    ScheduleComputer();
}

void BoardWindow::RemotePlayersChanged()
{
    // A name changes between decisions, never in the middle of one.
    decisions_.AfterDecision([this] { TakeRemotePlayers(); });
}

void BoardWindow::TakeRemotePlayers()
{
    if (!host_)
        return;
    // A remote seat carries its player's name.
    PlayerNames names = names_;
    bool renamed = false;
    for (int p = 1; p <= game_.state.PlayerCount; ++p) {
        if (IsRemote(p) && !host_->PlayerName(p).empty() && names[p] != host_->PlayerName(p)) {
            names[p] = host_->PlayerName(p);
            renamed = true;
        }
    }
    if (renamed)
        RenamePlayers(game_, names);
    if (lobbyOpen_ && host_->AllSeated())
        CloseLobby();
    else
        ScheduleComputer();
    emit OnlineSeatsChanged();
}

void BoardWindow::CloseLobby()
{
    if (!lobbyOpen_)
        return;
    lobbyOpen_ = false;
    lobbyTimer_.stop();
    StopWaiting();
    if (host_) {
        host_->CloseLobby();
        // Nobody came for these: the computer plays them.
        for (int p = 1; p <= MaxPlayers; ++p) {
            if (IsRemote(p) && host_->PlayerName(p).empty())
                remoteSeats_[p]->TakeOver();
        }
    }
    if (game_.state.Phase == TurnPhase::NewGameToStart && !GameOver())
        EnableButton(TurnButton::Next, true);
    ScheduleComputer();
}

bool BoardWindow::StartHeld() const { return lobbyOpen_ && game_.state.Phase == TurnPhase::NewGameToStart; }

void BoardWindow::EndHostedGame()
{
    if (!host_ || hostEnded_ || !GameOver())
        return;
    hostEnded_ = true;
    prompt_.reset();
    turnTimer_.stop();
    StopWaiting();
    const int winner = Winner(game_.state);
    host_->End(winner, winner != 0 ? names_[winner] + " heeft het spel gewonnen." : "Het spel is voorbij.");
}

void BoardWindow::HostFailed()
{
    if (!host_)
        return;
    const std::string text = host_->ErrorText();
    // The game goes on here, the computer playing for those who were elsewhere.
    CloseLobby();
    for (int p = 1; p <= MaxPlayers; ++p)
        TakeOverSeat(p);
    ShowError(text.empty() ? "De verbinding met de server is verbroken." : text);
}

} // namespace vakora::ui
