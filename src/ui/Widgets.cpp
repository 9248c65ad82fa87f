#include "Widgets.h"

#include <QPainter>

namespace vakora::ui {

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

} // namespace vakora::ui
