/*
 * Builds and colours the small Qt pieces that the board and its windows share: labels, bands,
 * pictures, icons and palettes. Colours pass through one conversion before they reach a palette,
 * and the label makers give each label a name and a parent, which owns it from then on. The icons
 * come from plain drawing functions handed to one routine that renders them at several sizes. The
 * last two functions work as a pair on a window's backing store, the first shrinking it and the
 * second noticing that it was shrunk.
 */
#include "Widgets.h"

#include "Contrast.h"

#include <QBackingStore>
#include <QPainter>

namespace vakora::ui {

QColor ToQColor(Colour colour)
{
    // Red sits in the lowest byte: 0x0000FF gives pure red and 0xFF0000 pure blue. Bits above the
    // lower 24 are ignored.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void Paint(QWidget* widget, Colour colour)
{
    QPalette palette = widget->palette();
    // Labels fill themselves with Window and text fields with Base, so setting both lets one call
    // serve either kind.
    palette.setColor(QPalette::Window, ToQColor(colour));
    palette.setColor(QPalette::Base, ToQColor(colour));
    widget->setPalette(palette);
    // Without this a plain child widget leaves its background unpainted and the parent shows
    // through.
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, Colour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    palette.setColor(QPalette::Text, ToQColor(colour));
    widget->setPalette(palette);
}

void SetReadableTextColour(QWidget* widget, Colour background, Colour designed)
{
    SetTextColour(widget, ReadableTextColour(background, designed));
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
    // Keeps characters such as < in a text from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name);
    label->setFont(font);
    label->move(at);
    // Comes after the text and the font, since both decide the size.
    label->adjustSize();
    return label;
}

QPixmap TransparentPicture(const QImage& image)
{
    // A null image has to leave here, because reading its corner pixel below would be out of
    // range.
    if (image.isNull() || image.hasAlphaChannel())
        return QPixmap::fromImage(image);
    QPixmap pixmap = QPixmap::fromImage(image);
    // Each pixel of exactly this colour becomes see-through, also those inside the picture that do
    // not touch the corner.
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

namespace {
// A mark laid out at 16 px, drawn anew at each size a larger board or a
// finer screen asks for, rather than stretched.
QIcon DrawnIcon(void (*draw)(QPainter&))
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 96, 128}) {
        QPixmap picture(size, size);
        // A new pixmap holds undefined pixels until it is filled.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The drawing functions work in a space of 16 by 16. At size 48 the scale is 3, so a pen
        // of 1.2 comes out 3.6 pixels wide.
        painter.scale(size / 16.0, size / 16.0);
        draw(painter);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

// A small screen on its stand, light with a dark outline, so that it shows
// on every seat's colour.
void DrawComputer(QPainter& painter)
{
    painter.setPen(QPen(QColor(20, 20, 20), 1.2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 9), 1.5, 1.5);
    painter.setBrush(QColor(90, 160, 230));
    painter.drawRect(QRectF(3.5, 3.5, 9, 5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6.5, 10.5, 3, 2));
    painter.drawRoundedRect(QRectF(3.5, 12.5, 9, 2), 1, 1);
}

// A globe, light with a dark outline like the computer's mark, so that it
// shows on every seat's strip.
void DrawGlobe(QPainter& painter)
{
    painter.setPen(QPen(QColor(20, 20, 20), 1.2));
    painter.setBrush(QColor(90, 160, 230));
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.setPen(QPen(Qt::white, 1.1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(5, 2.2, 6, 11.6));
    painter.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
}
} // namespace

QIcon ComputerIcon() { return DrawnIcon(DrawComputer); }

QIcon RemoteIcon() { return DrawnIcon(DrawGlobe); }

void DropPixels(QWidget* window)
{
    // A window that has not been created yet has no backing store. The size of zero left here is
    // also what RepaintIfDropped recognises.
    if (QBackingStore* pixels = window->backingStore())
        pixels->resize(QSize(0, 0));
}

void RepaintIfDropped(QWidget* window)
{
    // After a drop the store is 0 by 0 and differs from the window, so the whole window is queued
    // for painting; with equal sizes nothing happens.
    if (const QBackingStore* pixels = window->backingStore(); pixels && pixels->size() != window->size())
        window->update();
}

} // namespace vakora::ui
