#pragma once

#include "GameState.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace vakora::ui {

QColor ToQColor(Colour colour);

// A seat's shade as every game starts with it.
constexpr Colour SeatShade(int seat, Shade shade) { return PlayerColours.at(ShadeIndex(seat, shade) - 1); }

// Sets a widget's background to a solid colour.
void Paint(QWidget* widget, Colour colour);
// Sets the colour a widget's text is drawn in.
void SetTextColour(QWidget* widget, Colour colour);

// A panel: solid colour, a 1-px bevel and a centred one-line caption.
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { Raised, Lowered, None };

    BevelPanel(QWidget* parent, const QString& name, QRect bounds, Colour colour, Bevel bevel = Bevel::Raised);

    void SetColour(Colour colour);
    Colour GetColour() const { return colour_; }
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetBevel(Bevel bevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour colour_;
    QString caption_;
    Bevel bevel_;
};

// An opaque label without auto-size: a strip or a banner band.
QLabel* MakeBand(QWidget* parent, const QString& name, QRect bounds, Colour colour);

// A label sized to its text.
QLabel* MakeLabel(QWidget* parent, const QString& name, QPoint at, const QString& text, const QFont& font);

// A picture drawn transparently: the colour of its bottom-left pixel is left
// out when the picture has no alpha channel of its own.
QLabel* MakePicture(QWidget* parent, const QString& name, QPoint at, const QPixmap& picture);
QPixmap TransparentPicture(const QImage& image);

// An edit box with a caption label above it, 3 px apart. The label moves,
// shows and hides with its box.
class MoneyField : public QLineEdit {
    Q_OBJECT
public:
    MoneyField(QWidget* parent, const QString& name, QRect bounds);
    QLabel* EditLabel() const { return label_; }
    void SetLabelText(const QString& text);
    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    void PlaceLabel();
    QLabel* label_;
};

// A button with a picture beside or below its caption and a modal result
// that it hands to its dialog. Enter and Space press it while it has the
// focus, which it shows with a frame.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    enum class Layout { GlyphLeft, GlyphBottom };

    PictureButton(QWidget* parent, const QString& name, QRect bounds, const QString& caption, const QPixmap& glyph,
            int modalResult = 0, Layout layout = Layout::GlyphLeft);
    int ModalResult() const { return modalResult_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap glyph_;
    int modalResult_;
    Layout layout_;
};

// A check box drawn in a seat's colours, so that it reads the same on its
// dark strip under any style: the box in the light shade with a rim from the
// medium one, the caption in white (black on a light strip) on the dark shade.
class SeatCheckBox : public QCheckBox {
    Q_OBJECT
public:
    SeatCheckBox(QWidget* parent, const QString& name, QRect bounds, const QString& caption, Colour light,
                  Colour medium, Colour dark);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole control answers a click, not only the style's idea of it.
    bool hitButton(const QPoint& pos) const override;

private:
    Colour light_;
    Colour medium_;
    Colour dark_;
};

} // namespace vakora::ui
