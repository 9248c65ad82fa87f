// What the board tells a screen reader as the game goes on, without the
// focus moving: each throw and what followed, whose turn it is, the money
// of the players here, and on a key where everyone stands and what they own.
#include "BoardWindow.h"

#include "Announcer.h"
#include "BevelPanel.h"
#include "MoneyField.h"

#include <QLabel>
#include <QShortcut>

namespace vakora::ui {

void BoardWindow::MakeSpokenControls()
{
    announcer_ = new Announcer(board_);
    announceTimer_.setSingleShot(true);
    announceTimer_.setInterval(0);
    connect(&announceTimer_, &QTimer::timeout, this, &BoardWindow::Announce);
    auto* standings = new QShortcut(QKeySequence(Qt::Key_W), this);
    standings->setAutoRepeat(false);
    connect(standings, &QShortcut::activated, this, &BoardWindow::TellWhereEveryoneStands);
    // The frames around the dice and the buttons.
    const std::pair<const char*, const char*> frames[] = {
        {"Bevel1", "Worp"}, {"Bevel2", "Rand van de dobbelstenen"}, {"Bevel3", "Rand van de beurtknop"}};
    for (const auto& [name, said] : frames) {
        if (auto* frame = board_->findChild<QWidget*>(QString::fromLatin1(name)))
            frame->setAccessibleName(QString::fromUtf8(said));
    }
}

bool BoardWindow::PlaysHere(int player) const { return ShownKind(player) == net::SeatKind::Here; }

void BoardWindow::AnnounceSoon()
{
    if (!announcements_.Empty())
        announceTimer_.start();
}

void BoardWindow::Announce()
{
    announceTimer_.stop();
    announcer_->Say(QString::fromStdString(announcements_.Take()));
}

void BoardWindow::TellWhereEveryoneStands()
{
    std::vector<Standing> seats;
    for (int p = 1; p <= MaxPlayers; ++p) {
        if (!MoneyFieldOf(p)->isVisibleTo(this))
            continue;
        const int square = SquareOf(Pawn(p)->parentWidget());
        const bool out = MoneyFieldOf(p)->text() == QString::fromStdString(MoneyFieldText(0, false));
        std::vector<std::string> owns;
        for (int s = 1; s <= SquareCount; ++s) {
            if (shownOwners_[s] == p)
                owns.push_back(Square(s)->Caption().toStdString());
        }
        seats.push_back({names_[p], square ? Square(square)->Caption().toStdString() : std::string(),
                         MoneyFieldOf(p)->text().toInt(), !out, std::move(owns)});
    }
    announcer_->Say(QString::fromStdString(StandingsText(seats)));
}

void BoardWindow::DescribePawn(int player)
{
    Pawn(player)->setAccessibleName(QStringLiteral("Pion van %1").arg(QString::fromStdString(names_[player])));
}

} // namespace vakora::ui
