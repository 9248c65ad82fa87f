#include "Widgets.h"

#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vakora::ui {

namespace {
constexpr int FocusFrameWidth = 2;
} // namespace

QColor ToQColor(Colour colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void Paint(QWidget* widget, Colour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    palette.setColor(QPalette::Base, ToQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, Colour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    palette.setColor(QPalette::Text, ToQColor(colour));
    widget->setPalette(palette);
}

BevelPanel::BevelPanel(QWidget* parent, const QString& name, QRect bounds, Colour colour, Bevel bevel)
    : QWidget(parent), colour_(colour), caption_(name), bevel_(bevel)
{
    setObjectName(name);
    setGeometry(bounds);
}

void BevelPanel::SetColour(Colour colour)
{
    colour_ = colour;
    update();
}

void BevelPanel::SetCaption(const QString& caption)
{
    caption_ = caption;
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
        const int r = width() - 1;
        const int b = height() - 1;
        painter.setPen(topLeft);
        painter.drawLine(0, 0, r, 0);
        painter.drawLine(0, 0, 0, b);
        painter.setPen(bottomRight);
        painter.drawLine(r, 0, r, b);
        painter.drawLine(0, b, r, b);
    }
    if (!caption_.isEmpty()) {
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

QLabel* MakeBand(QWidget* parent, const QString& name, QRect bounds, Colour colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(bounds);
    Paint(label, colour);
    return label;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, QPoint at, const QString& text, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name);
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

QPixmap TransparentPicture(const QImage& image)
{
    if (image.isNull() || image.hasAlphaChannel())
        return QPixmap::fromImage(image);
    QPixmap pixmap = QPixmap::fromImage(image);
    const QRgb key = image.pixel(0, image.height() - 1);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(key, Qt::MaskInColor)));
    return pixmap;
}

QLabel* MakePicture(QWidget* parent, const QString& name, QPoint at, const QPixmap& picture)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setGeometry(QRect(at, picture.size()));
    return label;
}

MoneyField::MoneyField(QWidget* parent, const QString& name, QRect bounds)
    : QLineEdit(parent), label_(new QLabel(parent))
{
    setObjectName(name);
    label_->setObjectName(name + QStringLiteral("Label"));
    setGeometry(bounds);
    setFrame(false);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setTextMargins(0, 0, 0, 0);
    PlaceLabel();
}

void MoneyField::setVisible(bool visible)
{
    QLineEdit::setVisible(visible);
    label_->setVisible(visible);
    // A hidden box gets no move events; catch up when it shows again.
    if (visible)
        PlaceLabel();
}

void MoneyField::SetLabelText(const QString& text)
{
    label_->setText(text);
    PlaceLabel();
}

void MoneyField::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void MoneyField::PlaceLabel()
{
    label_->adjustSize();
    label_->move(x(), y() - label_->height() - 3);
}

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
    const QColor strip = ToQColor(dark_);
    const QColor ink = qGray(strip.rgb()) > 150 ? QColor(Qt::black) : QColor(Qt::white);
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

    const QRect textArea = rect().adjusted(box.right() + 6, 0, 0, 0);
    painter.setFont(font());
    painter.setPen(ink);
    QRect drawn;
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text(), &drawn);
    if (hasFocus()) {
        // Keyboard players must see where Space will act.
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.drawRect(drawn.adjusted(-2, 0, 1, -1).intersected(rect().adjusted(0, 0, -1, -1)));
    }
}

} // namespace vakora::ui
