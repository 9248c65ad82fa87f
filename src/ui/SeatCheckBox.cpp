#include "SeatCheckBox.h"

#include "Contrast.h"
#include "Widgets.h"

#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vakora::ui {

SeatCheckBox::SeatCheckBox(QWidget* parent, const QString& name, QRect bounds, const QString& caption,
                             Colour light, Colour medium, Colour dark)
    : QCheckBox(caption, parent), light_(light), medium_(medium), dark_(dark)
{
    setObjectName(name);
    setGeometry(bounds);
}

bool SeatCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void SeatCheckBox::paintEvent(QPaintEvent*)
{
    constexpr int boxSize = 13;
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(dark_));

    // The yellow seat's shades are all light: its caption goes black and
    // every rim a shade darker, or neither would stand out from the strip.
    const QColor ink = ToQColor(ReadableTextColour(dark_, White));
    const QRect box(2, (height() - boxSize) / 2, boxSize, boxSize);
    painter.fillRect(box, ToQColor(isDown() ? medium_ : light_));
    painter.setPen(ToQColor(medium_).darker(160));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (isChecked()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[] = {box.topLeft() + QPointF(3, 6.5), box.topLeft() + QPointF(5.5, 9.5),
                                box.topLeft() + QPointF(10, 3.5)};
        painter.drawPolyline(tick, 3);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    QRect textArea = rect().adjusted(box.right() + 6, 0, 0, 0);
    // A picture in place of a caption, where a strip has no room for one.
    QRect pictured;
    if (!icon().isNull()) {
        pictured = QRect(QPoint(textArea.left(), (height() - iconSize().height()) / 2), iconSize());
        painter.drawPixmap(pictured.topLeft(), icon().pixmap(iconSize()));
        textArea.setLeft(pictured.right() + 5);
    }
    painter.setFont(font());
    painter.setPen(ink);
    QRect drawn;
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text(), &drawn);
    if (text().isEmpty())
        drawn = pictured;
    if (hasFocus()) {
        // Keyboard players must see where Space will act.
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.drawRect(drawn.adjusted(-2, 0, 1, -1).intersected(rect().adjusted(0, 0, -1, -1)));
    }
}

} // namespace vakora::ui
