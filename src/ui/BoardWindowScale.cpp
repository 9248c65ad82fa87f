// The board at the window's size: drawn larger or smaller as one picture,
// and the window's size kept between sessions.
#include "BoardWindow.h"

#include "IoError.h"
#include "Scaling.h"
#include "WindowSettings.h"
#include "Widgets.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace vakora::ui {

namespace {
// Below three quarters of the laid-out size the squares' names, 9 px as
// laid out, no longer read.
constexpr QSize SmallestBoard{BoardSize.width() * 3 / 4, BoardSize.height() * 3 / 4};

// The area under the menu: the laid-out board's size until the player
// makes the window larger or smaller.
class BoardStage : public QWidget {
public:
    explicit BoardStage(QWidget* parent) : QWidget(parent) {}
    QSize sizeHint() const override { return BoardSize; }
    QSize minimumSizeHint() const override { return SmallestBoard; }
};
} // namespace

void BoardWindow::MakeStage()
{
    stage_ = new BoardStage(this);
    stage_->setObjectName(QStringLiteral("BoardStage"));
    Paint(stage_, WindowColour);
    setCentralWidget(stage_);
    stage_->installEventFilter(this);
}

qreal BoardWindow::BoardScale() const { return boardLayout_->Scale(); }

bool BoardWindow::FullScreenScaled() const { return fullScreenScaledAction_->isChecked(); }

void BoardWindow::FitBoard()
{
    const QSize area = stage_->size();
    if (fullScreenAction_->isChecked() && !fullScreenScaledNow_) {
        // The board's controls stand at their laid-out offsets in the whole
        // of the screen.
        boardLayout_->SetScale(1);
        board_->setGeometry(stage_->rect());
        return;
    }
    const qreal scale = std::min(qreal(area.width()) / BoardSize.width(), qreal(area.height()) / BoardSize.height());
    if (scale <= 0)
        return;
    boardLayout_->SetScale(scale);
    // A die's label fits its face, as it does when the dice change.
    for (QLabel* die : dieLabels_)
        die->adjustSize();
    const QSize size = ScaledRect({QPoint(), BoardSize}, scale).size();
    board_->setGeometry(QRect(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size));
}

void BoardWindow::MoveControl(QWidget* control, QPoint designed) { boardLayout_->Move(control, designed); }

void BoardWindow::PlaceControl(QWidget* control, QRect designed) { boardLayout_->Place(control, designed); }

void BoardWindow::RestoreWindowSize()
{
    const QSize extra = sizeHint() - BoardSize;
    const QSize smallest = SmallestBoard + extra;
    const WindowSize kept = ReadWindowSize(settings_, smallest.width(), smallest.height());
    // As a fitted window stands: its inside where it was laid out. A size
    // kept on a larger screen is held to this one's, and moved onto it.
    QRect window(pos(), kept.width > 0 ? QSize(kept.width, kept.height) : sizeHint());
    if (const QScreen* shown = screen(); shown && kept.width > 0) {
        const QRect area = shown->availableGeometry();
        window.setSize(window.size().boundedTo(area.size()));
        window.moveRight(std::min(window.right(), area.right()));
        window.moveBottom(std::min(window.bottom(), area.bottom()));
    }
    setGeometry(window);
    if (kept.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void BoardWindow::KeepWindowSize()
{
    // In full screen, the window as it will be when full screen is left.
    const bool full = fullScreenAction_->isChecked();
    const bool maximized = full ? normalMaximized_ : isMaximized();
    const QSize size = full ? normalGeometry_.size() : maximized ? normalGeometry().size() : this->size();
    if (size.isEmpty())
        return;
    const QSize extra = sizeHint() - BoardSize;
    const WindowSize stored = ReadWindowSize(settings_, SmallestBoard.width() + extra.width(),
                                             SmallestBoard.height() + extra.height());
    // Nothing is written for a window as it was found.
    const QSize storedSize = stored.width > 0 ? QSize(stored.width, stored.height) : sizeHint();
    if (storedSize == size && stored.maximized == maximized)
        return;
    const WindowSize kept{size.width(), size.height(), maximized};
    try {
        WriteWindowSize(settings_, kept);
    } catch (const IoError&) {
        // The board opens at its laid-out size next time; nothing else is lost.
    }
}

void BoardWindow::ToggleFullScreenScaled()
{
    // In full screen the board changes at once.
    if (fullScreenAction_->isChecked()) {
        ShiftBoard(FullScreenScaled());
        FitBoard();
    }
    Guard([this] { WriteFullScreenScaled(settings_, fullScreenScaledAction_->isChecked()); });
}

} // namespace vakora::ui
