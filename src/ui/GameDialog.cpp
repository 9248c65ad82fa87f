#include "GameDialog.h"

#include "Fonts.h"
#include "Scaling.h"
#include "Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <utility>

namespace vakora::ui {

namespace {
constexpr Qt::WindowFlags FixedSizeFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
} // namespace

QPixmap StandardGlyph(QStyle::StandardPixmap which)
{
    // Qt's own pictures, read directly: the style would first read the icon
    // theme's index, some 5 ms at start-up, and then hand out these same ones.
    const char* name = nullptr;
    switch (which) {
    case QStyle::SP_DialogYesButton: name = "yes"; break;
    case QStyle::SP_DialogNoButton: name = "no"; break;
    case QStyle::SP_DialogOkButton: name = "ok"; break;
    case QStyle::SP_DialogCancelButton: name = "cancel"; break;
    default: break;
    }
    if (name) {
        const QString file = QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-%1-%2.png");
        QPixmap glyph(file.arg(QLatin1String(name)).arg(16));
        if (!glyph.isNull()) {
            // Drawn larger from these, on a larger board.
            AddLargerDrawings(glyph, {file.arg(QLatin1String(name)).arg(32), file.arg(QLatin1String(name)).arg(128)});
            return glyph;
        }
    }
    return QApplication::style()->standardIcon(which).pixmap(16, 16);
}

QPoint PlaceByBoard(QPoint designed, QSize size, const BoardPlace& board)
{
    QPoint at = board.topLeft + (designed - DesignedBoardPlace) * board.scale;
    const QRect& area = board.screenArea;
    if (area.isEmpty())
        return at;
    // The right and bottom edges first, so that a window too large for the
    // screen keeps its title bar and left side on it.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    return at;
}

void PaintTextArea(QWidget* area)
{
    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, ToQColor(TextAreaColour));
    area->setPalette(palette);
}

GameDialog::GameDialog(const DialogShape& shape, QWidget* parent)
    : QDialog(parent, shape.fixedSize ? FixedSizeFlags : Qt::WindowFlags{}), designedPosition_(shape.position),
      escCloses_(shape.escCloses)
{
    setObjectName(QString::fromLatin1(shape.name));
    if (shape.title)
        setWindowTitle(QString::fromUtf8(shape.title));
    if (shape.fixedSize)
        setFixedSize(shape.size);
    else
        resize(shape.size);
    move(shape.position);
    setFont(WindowFont());
    if (shape.colour)
        Paint(this, *shape.colour);
}

void GameDialog::Place()
{
    BoardPlace board;
    if (board_) {
        board = board_();
    } else {
        const QScreen* shown = screen();
        board = {DesignedBoardPlace, shown ? shown->availableGeometry() : QRect(), QSize()};
    }
    // Drawn for the board's screen, where it will stand.
    ScaleTo(board.scale, board.ratio > 0 ? board.ratio : devicePixelRatioF());
    // Before the first showing the frame is not known yet: one like the board's.
    QSize size = frameGeometry().size();
    if (size == this->size())
        size += board.frame;
    move(PlaceByBoard(designedPosition_, size, board));
}

void GameDialog::reject()
{
    if (escCloses_)
        done(CloseBoxResult);
}

PictureButton* GameDialog::AddButton(const QString& name, QRect bounds, const QString& caption, const QPixmap& glyph,
                                     int modalResult)
{
    auto* button = new PictureButton(this, name, bounds, caption, glyph, modalResult);
    if (modalResult != 0)
        connect(button, &QPushButton::clicked, this, [this, button] { done(button->ModalResult()); });
    return button;
}

void GameDialog::SetDefaultButton(QPushButton* button)
{
    defaultButton_ = button;
    button->setDefault(true);
}

void GameDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Not when the window system merely shows it again.
    if (!event->spontaneous()) {
        BeforeShowing();
        // The board may have moved since the last showing.
        Place();
        FocusFirstButton();
    }
}

void GameDialog::FocusFirstButton()
{
    QPushButton* chosen = std::exchange(nextFocus_, nullptr);
    if (chosen && chosen->isEnabled()) {
        chosen->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Not the button the player used last time: Enter must mean the same at
    // every showing.
    if (defaultButton_ && defaultButton_->isEnabled()) {
        defaultButton_->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->isEnabled() && button->focusPolicy() != Qt::NoFocus) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void GameDialog::closeEvent(QCloseEvent* event)
{
    done(CloseBoxResult);
    event->accept();
}

} // namespace vakora::ui
