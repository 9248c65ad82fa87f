// The board's computer players: who plays each seat, and the paced
// actions of a computer's turn.
#include "BoardWindow.h"

#include "Preferences.h"
#include "SplashScreen.h"
#include "Widgets.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPainter>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <thread>

namespace vakora::ui {

namespace {
// A computer kept from acting looks again after its pace, but never sooner
// than this.
constexpr int RetryAtLeastMs = 100;

// The mark with that name in a money field, made when first needed.
QAction* Mark(QLineEdit* field, const char* name, bool needed, QIcon (*icon)())
{
    auto* mark = field->findChild<QAction*>(QString::fromLatin1(name));
    if (!mark && needed) {
        mark = field->addAction(icon(), QLineEdit::TrailingPosition);
        mark->setObjectName(QString::fromLatin1(name));
    }
    return mark;
}
} // namespace

void BoardWindow::MakeComputerSeats()
{
    for (int p = 1; p <= MaxPlayers; ++p) {
        computers_[p] = std::make_unique<ComputerPlayer>(static_cast<unsigned>(p),
                                                         [this](const LookaheadSeat::Work& work) { Think(work); });
        shownSeats_[p] = std::make_unique<ShownSeat>(mirror_, *computers_[p]);
    }
}

void BoardWindow::SetLevels(const Indexed<ComputerLevel, 1, MaxPlayers>& levels)
{
    // A policy made anew in the middle of its own decision would be gone
    // under the rules' feet.
    if (decisions_.Running())
        throw std::logic_error("computer levels changed during a decision");
    for (int p = 1; p <= MaxPlayers; ++p)
        computers_[p]->SetLevel(levels[p]);
}

void BoardWindow::Think(const LookaheadSeat::Work& work)
{
    std::exception_ptr failed;
    const std::stop_token stop = decisions_.StopToken();
    // A dropped decision stops the work, which then ends the loop itself;
    // quitting the program ends the loop sooner. The work is awaited either way.
    decisions_.During(
        [&] {
            QEventLoop loop;
            std::thread worker([&] {
                try {
                    work(stop);
                } catch (...) {
                    failed = std::current_exception();
                }
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            });
            loop.exec();
            worker.join();
        },
        {});
    if (failed)
        std::rethrow_exception(failed);
}

void BoardWindow::ShowName(int player)
{
    // The column has no room for a longer caption: a seat not played here
    // is marked inside its money field.
    MoneyField* field = MoneyFieldOf(player);
    field->SetLabelText(QString::fromStdString(names_[player]));
    const net::SeatKind kind = ShownKind(player);
    const bool computer = kind == net::SeatKind::Computer || kind == net::SeatKind::TakenOver;
    if (QAction* mark = Mark(field, "ComputerMark", computer, ComputerIcon)) {
        // A joined board does not know the level the host plays at.
        const QString level =
            join_ ? QString() : QStringLiteral(" (%1)").arg(QString::fromUtf8(LevelLabel(Level(player))));
        const QString tip = kind == net::SeatKind::TakenOver ? QStringLiteral("De computer speelt voor deze speler%1.")
                                                             : QStringLiteral("Deze speler is de computer%1.");
        mark->setToolTip(tip.arg(level));
        mark->setVisible(computer);
    }
    const bool remote = kind == net::SeatKind::Remote;
    if (QAction* mark = Mark(field, "RemoteMark", remote, RemoteIcon)) {
        mark->setToolTip(QStringLiteral("Speelt op een andere computer."));
        mark->setVisible(remote);
    }
    DescribeMoneyField(player);
}

net::SeatKind BoardWindow::ShownKind(int player) const
{
    if (join_) {
        // The host's people sit elsewhere from here, and this seat's player here.
        const net::SeatKind kind = hostKinds_[player];
        if (player == join_->Seat())
            return kind == net::SeatKind::TakenOver ? kind : net::SeatKind::Here;
        return kind == net::SeatKind::Here ? net::SeatKind::Remote : kind;
    }
    if (IsRemote(player))
        return remoteSeats_[player]->TakenOver() ? net::SeatKind::TakenOver : net::SeatKind::Remote;
    return computer_[player] ? net::SeatKind::Computer : net::SeatKind::Here;
}

// --- Computer players

void BoardWindow::ReadSeatKinds()
{
    pace_ = ReadComputerPace(settings_);
    Indexed<bool, 1, MaxPlayers> kinds;
    Indexed<ComputerLevel, 1, MaxPlayers> levels;
    // Without a hosted game nobody plays from elsewhere: the computer does.
    for (int p = 1; p <= MaxPlayers; ++p) {
        kinds[p] = ReadSeatIsComputer(settings_, p) || ReadSeatIsRemote(settings_, p);
        levels[p] = ReadComputerLevel(settings_, p);
    }
    SetLevels(levels);
    SetSeatKinds(kinds);
}

PlayerNames BoardWindow::SettingsNames(int players) const
{
    PlayerNames names = names_;
    for (int p = 1; p <= players; ++p) {
        // A seat played elsewhere keeps its player's name.
        const bool named = host_ && IsRemote(p) && !host_->PlayerName(p).empty();
        names[p] = named ? host_->PlayerName(p) : ReadPlayerName(settings_, p);
    }
    return names;
}

void BoardWindow::SetSeatKinds(const Indexed<bool, 1, MaxPlayers>& kinds)
{
    computer_ = kinds;
    for (int p = 1; p <= MaxPlayers; ++p) {
        // A seat played elsewhere is the computer's only when it takes it over.
        if (IsRemote(p))
            computer_[p] = false;
        if (IsRemote(p))
            seats_.Assign(p, *remoteSeats_[p]);
        else
            seats_.Assign(p, computer_[p] ? static_cast<Seat&>(*shownSeats_[p]) : static_cast<Seat&>(person_));
        ShowName(p);
    }
    MarkSeatKinds();
    ScheduleComputer();
}

void BoardWindow::MarkSeatKinds()
{
    for (int p = 1; p <= MaxPlayers; ++p)
        game_.SetSeatKind(p, IsRemote(p) ? SeatKind::Remote : computer_[p] ? SeatKind::Computer : SeatKind::Person);
}

bool BoardWindow::GameOver() const { return PlayersLeft(game_.state) <= 1; }

int BoardWindow::ActingPlayer() const { return ActingSeat(game_.state); }

bool BoardWindow::ComputerActs() const
{
    const int acting = ActingPlayer();
    if (acting < 1 || acting > MaxPlayers)
        return false;
    return computer_[acting] || (IsRemote(acting) && remoteSeats_[acting]->TakenOver());
}

bool BoardWindow::ComputerToAct() const
{
    return ComputerActs() && !StartHeld() && driver_.Upcoming() != TurnAction::None;
}

void BoardWindow::ScheduleComputer()
{
    UpdateRemoteKinds();
    // A decision schedules once it is over; a closed board never again.
    if (decisions_.Busy())
        return;
    if (!ComputerToAct())
        computerTimer_.stop();
    else if (!computerTimer_.isActive())
        computerTimer_.start(pace_);
    PromptRemote();
    EndHostedGame();
}

void BoardWindow::StopComputer()
{
    if (decisions_.Running())
        throw std::logic_error("a new game started during a decision");
    computerTimer_.stop();
    driver_.Reset();
}

void BoardWindow::ComputerStep()
{
    if (!ComputerToAct())
        return;
    // Only on the board as it is shown, with no window over it. A decision
    // in progress refuses it, and schedules the computer once it is over.
    const bool splash = splashTimer_.isActive() || (windows_.splashScreen && windows_.splashScreen->isVisible());
    if (menuWindowOpen_ || splash || StartFilesPending() || !isVisible() || QApplication::activeModalWidget()) {
        computerTimer_.start(std::max(pace_, RetryAtLeastMs));
        return;
    }
    TurnAction done = TurnAction::None;
    Decide([&] { done = driver_.NextAction(); },
           [&] {
               if (done == TurnAction::PressNext)
                   Autosave();
           });
}

} // namespace vakora::ui
