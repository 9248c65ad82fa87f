/*
 * Paints a flat panel by hand from four stored values: fill, caption, bevel and line width. The
 * setters only store a value and call update(), so several changes in a row can share one paint
 * event. That event draws the fill, then the bevel bars, then the caption over both.
 */
#include "BevelPanel.h"

#include "Contrast.h"
#include "Widgets.h"

#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vakora::ui {

BevelPanel::BevelPanel(QWidget* parent, const QString& name, QRect bounds, Colour colour, Bevel bevel)
    : QWidget(parent), colour_(colour), caption_(name), bevel_(bevel)
{
    // The name is also the first caption; SetCaption leaves the object name alone, and
    // BoardWindow::Square finds the panel by it.
    setObjectName(name);
    setGeometry(bounds);
}

void BevelPanel::SetColour(Colour colour)
{
    colour_ = colour;
    update();
}

Colour BevelPanel::TextColour() const { return ReadableTextColour(colour_, WindowTextColour); }

void BevelPanel::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void BevelPanel::SetLineWidth(int width)
{
    if (width == lineWidth_)
        return;
    lineWidth_ = width;
    update();
}

void BevelPanel::SetBevel(Bevel bevel)
{
    bevel_ = bevel;
    update();
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(colour_));
    if (bevel_ != Bevel::None) {
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor topLeft = bevel_ == Bevel::Raised ? light : dark;
        const QColor bottomRight = bevel_ == Bevel::Raised ? dark : light;
        const int w = lineWidth_;
        painter.fillRect(0, 0, width(), w, topLeft);
        painter.fillRect(0, 0, w, height(), topLeft);
        // Drawn after the top and left bars, so these two take the shared corners. At 60 by 80
        // with w = 1, they start at x = 59 and y = 79.
        painter.fillRect(width() - w, 0, w, height(), bottomRight);
        painter.fillRect(0, height() - w, width(), w, bottomRight);
    }
    if (!caption_.isEmpty()) {
        painter.setFont(font());
        painter.setPen(ToQColor(TextColour()));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

} // namespace vakora::ui
