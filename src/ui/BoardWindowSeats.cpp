// Who plays each seat, as the board shows it.
#include "BoardWindow.h"

#include "Preferences.h"
#include "SplashScreen.h"
#include "TurnDriver.h"
#include "Widgets.h"

#include <QAction>
#include <QApplication>
#include <QPainter>

#include <algorithm>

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
                                  ? QStringLiteral(" (%1)").arg(QString::fromUtf8(LevelLabel(table_->Computers().Level(player))))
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

PlayerNames BoardWindow::SettingsNames(int players) const
{
    PlayerNames names = names_;
    for (int p = 1; p <= players; ++p)
        names[p] = table_->SeatName(p, ReadPlayerName(settings_, p));
    return names;
}

bool BoardWindow::GameOver() const { return PlayersLeft(game_.state) <= 1; }

int BoardWindow::ActingPlayer() const { return ActingSeat(game_.state); }

} // namespace vakora::ui
