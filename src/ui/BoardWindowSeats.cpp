// The board's computer players and who plays each seat.
#include "BoardWindow.h"

#include "Preferences.h"
#include "SplashScreen.h"
#include "TurnDriver.h"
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
        const QString level = table_->KnowsLevels()
                                  ? QStringLiteral(" (%1)").arg(QString::fromUtf8(LevelLabel(Level(player))))
                                  : QString();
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

net::SeatKind BoardWindow::ShownKind(int player) const { return table_->ShownKind(player); }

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
    for (int p = 1; p <= players; ++p)
        names[p] = table_->SeatName(p, ReadPlayerName(settings_, p));
    return names;
}

void BoardWindow::SetSeatKinds(const Indexed<bool, 1, MaxPlayers>& kinds)
{
    computer_ = kinds;
    for (int p = 1; p <= MaxPlayers; ++p) {
        table_->AssignSeat(p);
        ShowName(p);
    }
    MarkSeatKinds();
    ScheduleComputer();
}

void BoardWindow::MarkSeatKinds()
{
    for (int p = 1; p <= MaxPlayers; ++p)
        game_.SetSeatKind(p, table_->PlayedBy(p));
}

bool BoardWindow::GameOver() const { return PlayersLeft(game_.state) <= 1; }

int BoardWindow::ActingPlayer() const { return ActingSeat(game_.state); }

} // namespace vakora::ui
