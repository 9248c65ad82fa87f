#pragma once

#include "GameState.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

// The controls have files of their own; this header brings them all.
#include "BevelPanel.h"
#include "MoneyField.h"
#include "PictureButton.h"
#include "SeatCheckBox.h"

namespace vakora::ui {

// Text on the board and in its windows that has no colour of its own.
constexpr Colour WindowTextColour = 0x000000;

// The blue frame round the control that has the focus.
constexpr int FocusFrameWidth = 2;

QColor ToQColor(Colour colour);

// A seat's shade as every game starts with it.
constexpr Colour SeatShade(int seat, Shade shade) { return PlayerColours.at(ShadeIndex(seat, shade) - 1); }

// Sets a widget's background to a solid colour.
void Paint(QWidget* widget, Colour colour);
// Sets the colour a widget's text is drawn in.
void SetTextColour(QWidget* widget, Colour colour);
// ... the designed colour, or black or white where that is hard to read on
// the background.
void SetReadableTextColour(QWidget* widget, Colour background, Colour designed = WindowTextColour);

// An opaque label without auto-size: a strip or a banner band.
QLabel* MakeBand(QWidget* parent, const QString& name, QRect bounds, Colour colour);

// A label sized to its text.
QLabel* MakeLabel(QWidget* parent, const QString& name, QPoint at, const QString& text, const QFont& font);

// A picture drawn transparently: the colour of its bottom-left pixel is left
// out when the picture has no alpha channel of its own.
QLabel* MakePicture(QWidget* parent, const QString& name, QPoint at, const QPixmap& picture);
QPixmap TransparentPicture(const QImage& image);

// A window just hidden gives up the pixels it is drawn into, so that the
// window shown in its place does not add its own to them; from its
// showEvent, RepaintIfDropped has it painted whole again.
void DropPixels(QWidget* window);
void RepaintIfDropped(QWidget* window);

// The marks of a seat played by the computer and of one played at another
// computer, in the money fields and in Preferences.
QIcon ComputerIcon();
QIcon RemoteIcon();

} // namespace vakora::ui
