// Shared drawing helpers for the artwork generator.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <functional>

namespace art {

// The game keys out the bottom-left pixel colour of a pawn picture.
inline const QColor kKey(255, 2, 204);
// Board pictures are 24-bit; their corners get this colour.
inline const QColor kBoardBg(255, 255, 255);

inline const QColor kGreen(0x26, 0xB3, 0x57);
inline const QColor kBlue(0x00, 0x62, 0xC4);
inline const QColor kYellow(0xFE, 0xF2, 0x63);
inline const QColor kRed(0xFF, 0x2F, 0x2F);

struct Fonts {
    QRawFont condensed; // Roboto Condensed Bold
    QRawFont black;     // Roboto Black
};
const Fonts& fonts();
bool loadFonts(QString* error);

// Unhinted glyph outlines, so the result does not depend on font settings.
QPainterPath textPath(const QRawFont& font, const QString& text, double tracking = 0);
// Scales path uniformly to fit box.
QPainterPath fitPath(const QPainterPath& path, const QRectF& box,
                     Qt::Alignment align = Qt::AlignCenter);

QImage blank(int w, int h); // transparent ARGB32 premultiplied
void blur(QImage& img, int radius);

// Sprite with a hard silhouette: background, a 1 px outline, and an interior
// painted with antialiasing against `base` only, so no edge blends into bg.
QImage hardSprite(QSize size, const QPainterPath& silhouette, const QColor& bg,
                  const QColor& outline, const QColor& base,
                  const std::function<void(QPainter&)>& interior);

// Vector motifs; each draws into box (or around centre) with antialiasing.
QPainterPath pawnPath(const QRectF& box);
void paintPawn(QPainter& p, const QRectF& box, const QColor& colour, double outlineWidth);
void paintDie(QPainter& p, QPointF centre, double side, double angle, int face);
void paintHouse(QPainter& p, const QRectF& box, const QColor& wall, const QColor& roof);
void paintHotel(QPainter& p, const QRectF& box, const QColor& wall);

// Outlined text: shadow (blurred), dark outline, gradient fill.
struct TextStyle {
    QColor top, bottom, outline, shadow;
    double outlineWidth = 2;
    QPointF shadowOffset{2, 2};
    int shadowBlur = 2;
};
void paintText(QImage& img, const QPainterPath& path, const TextStyle& s);

bool save(QImage img, const QString& path, const char* format);

// The pictures, grouped by where they go.
bool writeSprites(const QString& artDir, const QString& dataDir);
bool writeScenes(const QString& artDir, const QString& packagingDir);

} // namespace art
