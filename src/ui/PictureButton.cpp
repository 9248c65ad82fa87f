#include "PictureButton.h"

#include "Widgets.h"

#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vakora::ui {

PictureButton::PictureButton(QWidget* parent, const QString& name, QRect bounds, const QString& caption, const QPixmap& glyph,
                 int modalResult, Layout layout)
    : QPushButton(caption, parent), glyph_(glyph), modalResult_(modalResult), layout_(layout)
{
    setObjectName(name);
    setGeometry(bounds);
    // Enter presses the button that has the focus; in a dialog the default
    // default keeps that role only while no other button has the focus.
    setAutoDefault(true);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // A held Enter presses once: its repeats would answer the dialog that
    // the first press opened.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->isAutoRepeat()) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QPixmap glyph = isEnabled() || glyph_.isNull()
        ? glyph_
        : style()->generatedIconPixmap(QIcon::Disabled, glyph_, &option);
    const QSize g = glyph.isNull() ? QSize(0, 0) : glyph.size() / glyph.devicePixelRatio();
    const QFontMetrics metrics(font());
    const QSize t = metrics.size(Qt::TextShowMnemonic, text());
    const int spacing = glyph.isNull() || text().isEmpty() ? 0 : 4;
    const int shift = isDown() ? 1 : 0;

    QRect textRect;
    QRect glyphRect;
    if (layout_ == Layout::GlyphBottom) {
        const int top = (height() - t.height() - spacing - g.height()) / 2 + shift;
        textRect = QRect((width() - t.width()) / 2 + shift, top, t.width(), t.height());
        glyphRect = QRect((width() - g.width()) / 2 + shift, top + t.height() + spacing, g.width(), g.height());
    } else {
        const int left = (width() - g.width() - spacing - t.width()) / 2 + shift;
        glyphRect = QRect(left, (height() - g.height()) / 2 + shift, g.width(), g.height());
        textRect = QRect(left + g.width() + spacing, (height() - t.height()) / 2 + shift, t.width(), t.height());
    }
    if (!glyph.isNull())
        painter.drawPixmap(glyphRect, glyph);
    if (!text().isEmpty())
        painter.drawItemText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                             QPalette::ButtonText);
    if (hasFocus()) {
        // Drawn on the button's own face, so that it shows on any window
        // colour; the style's faint outline is lost on the red dialogs.
        painter.setPen(QPen(palette().color(QPalette::Highlight), FocusFrameWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = 2 + FocusFrameWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
}

} // namespace vakora::ui
