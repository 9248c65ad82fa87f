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

QString Q(const std::string& text) { return QString::fromStdString(text); }
} // namespace

HostedTable::HostedTable(BoardWindow& board, bool played, const net::HostOptions& options)
    : LocalTable(board, played), options_(options)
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

std::unique_ptr<HostedTable> HostedTable::Open(BoardWindow& board, const Table& current,
                                               const net::HostOptions& options, std::string& reason)
{
    bool anyRemote = false;
    for (int p = 1; p <= options.players && p <= MaxPlayers; ++p)
        anyRemote = anyRemote || options.remote[p - 1];
    if (current.Online())
        reason = "Er loopt al een spel met andere computers.";
    else if (!board.SetupError().empty())
        reason = board.SetupError() + ".";
    else if (options.players < 2 || options.players > MaxPlayers)
        reason = "Een spel heeft 2 tot 4 spelers.";
    else if (!anyRemote)
        reason = "Kies ten minste één speler op een andere computer.";
    if (!reason.empty())
        return nullptr;
    return std::make_unique<HostedTable>(board, current.Played(), options);
}

std::string HostedTable::Connect()
{
    pump_ = std::make_unique<SessionPump>([this] { PumpSession(); });
    net::HostOptions hosting = options_;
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

    const auto until = Clock::now() + options_.link.connectTimeout + StartMargin;
    while (!session_->Open() && !session_->Failed() && !cancelled_ && Clock::now() < until &&
           pump_->Wait(StartPoll))
        session_->Pump();
    if (!session_->Open() || cancelled_) {
        std::string text = session_->Failed() ? session_->ErrorText() : std::string();
        session_.reset();
        pump_.release()->Retire();
        if (cancelled_)
            return "Verbinden is afgebroken.";
        return text.empty() ? "De spelkamer ging niet open." : text;
    }
    failed_ = false;
    Begin();
    return {};
}

void HostedTable::Cancel()
{
    cancelled_ = true;
    if (pump_)
        pump_->Interrupt();
}

void HostedTable::Begin()
{
    turnDeadline_ = options_.turnDeadline;
    const int players = options_.players;
    for (int p = 1; p <= MaxPlayers; ++p) {
        settingsRemote_[p] = SeatIsRemote(p);
        remoteSeats_[p].reset();
        if (p <= players && options_.remote[p - 1])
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

std::unique_ptr<Table> HostedTable::Leave()
{
    // The game goes on here, the computer playing for those who were elsewhere.
    auto local = std::make_unique<LocalTable>(board_, Played());
    LocalTable::Close();
    prompt_.reset();
    turnTimer_.stop();
    lobbyTimer_.stop();
    StopWaiting();
    // The room sees the host go; the seats become the settings' again.
    session_.reset();
    if (pump_)
        pump_.release()->Retire();
    return local;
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
    // The players here get the new game whole: nothing of the old one stays on their boards.
    if (session_)
        session_->NewGame();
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
    // As the host's own banner says it.
    session_->End(winner, winner != 0 ? WinnerBannerText(board_.PlayerName(winner)) : "Het spel is voorbij.");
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
