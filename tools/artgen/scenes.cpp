// Larger pictures: dialog banner, title, desktop icon.
#include "art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>

namespace art {

namespace {

// The banner places its pawns in this order, from left to right.
const std::array<QColor, 4> kPlayers = {kGreen, kBlue, kYellow, kRed};

// A row of flat-roofed blocks; heights repeat so the skyline is fixed.
void paintSkyline(QPainter& p, double left, double right, double ground, double scale,
                  const QColor& colour)
{
    // Both lists have twelve entries, matching the % 12 below. The widths add up to 158, so at
    // scale 0.7 the pattern repeats after 110.6 pixels. Scale must be above zero, or x would never
    // reach right.
    static const int kHeights[] = {18, 30, 22, 40, 26, 34, 16, 44, 24, 30, 20, 36};
    static const int kWidths[] = {14, 10, 16, 12, 18, 11, 15, 9, 17, 12, 14, 10};
    QPainterPath sky;
    double x = left;
    for (int i = 0; x < right; ++i) {
        const double w = kWidths[i % 12] * scale, h = kHeights[i % 12] * scale;
        // The last block is cut off at right instead of running past it.
        sky.addRect(QRectF(x, ground - h, std::min(w, right - x), h));
        x += w;
    }
    // Merging the blocks first gives one outline, so antialiased edges between neighbours leave no
    // seams.
    p.fillPath(sky.simplified(), colour);
}

// Painted from back to front. The image starts without a fill, so the sky, pavement and tarmac
// bands must together cover all 86 rows: 0 to 58, 58 to 64 and 64 to 86.
QImage banner()
{
    const int w = 342, h = 86, kerb = 58, road = 64;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, kerb);
    sky.setColorAt(0, QColor(0x1f, 0x6f, 0xb8));
    sky.setColorAt(1, QColor(0x9c, 0xd4, 0xf0));
    p.fillRect(0, 0, w, kerb, sky);
    QRadialGradient sun(QPointF(318, 14), 34);
    sun.setColorAt(0, QColor(255, 246, 200, 230));
    sun.setColorAt(0.3, QColor(255, 236, 160, 120));
    sun.setColorAt(1, QColor(255, 236, 160, 0));
    p.fillRect(0, 0, w, kerb, sun);
    paintSkyline(p, 0, w, kerb, 0.7, QColor(255, 255, 255, 55));

    p.fillRect(QRectF(0, kerb, w, road - kerb), QColor(0xd6, 0xd9, 0xdc));
    p.fillRect(QRectF(0, road - 1, w, 1), QColor(0x8a, 0x90, 0x96));
    QLinearGradient tarmac(0, road, 0, h);
    tarmac.setColorAt(0, QColor(0x4a, 0x54, 0x5e));
    tarmac.setColorAt(1, QColor(0x36, 0x3e, 0x46));
    p.fillRect(QRectF(0, road, w, h - road), tarmac);
    for (int x = 4; x < w; x += 22) p.fillRect(QRectF(x, 77, 11, 2), QColor(0xf2, 0xf2, 0xe8));

    // A step of 22 with a width of 21 leaves one pixel between houses. The last one ends at 299,
    // just before the hotel at 302. Houses and hotel all reach down to 59, one pixel into the
    // pavement.
    for (int i = 0; i < 4; ++i)
        paintHouse(p, QRectF(212 + 22 * i, kerb - 20, 21, 21), kGreen, kGreen.darker(145));
    paintHotel(p, QRectF(302, kerb - 27, 30, 28), QColor(0xd8, 0x24, 0x24));
    // Odd pawns stand 3 pixels lower, which staggers the row. Their feet land at 80.3 and 83.3, on
    // the tarmac.
    for (int i = 0; i < 4; ++i)
        paintPawn(p, QRectF(222 + 26 * i, 55 + 3 * (i % 2), 13, 25.3),
                  kPlayers[static_cast<size_t>(i)], 1);

    // paintText opens its own painter on img, and an image can have only one active at a time.
    p.end();
    TextStyle s{Qt::white, QColor(0xd4, 0xe8, 0xff), QColor(0x0b, 0x2c, 0x4d),
                QColor(0, 0x18, 0x30, 150)};
    s.outlineWidth = 1.6;
    paintText(img,
              fitPath(textPath(fonts().condensed, QStringLiteral("Voorkeuren"), 2),
                      QRectF(16, 10, 180, 40), Qt::AlignLeft | Qt::AlignVCenter),
              s);
    return img;
}

QImage title()
{
    const int w = 513, h = 138;
    QImage img = blank(w, h);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Kept faint on the left, where the big letters are laid over it.
        QLinearGradient fade(0, 0, w, 0);
        // Left of the first stop a gradient keeps that stop's colour, so the city is invisible up
        // to about x = 256. That hides the start of the skyline at 250.
        fade.setColorAt(0.5, QColor(0, 40, 80, 0));
        fade.setColorAt(0.7, QColor(0, 40, 80, 70));
        fade.setColorAt(1, QColor(0, 40, 80, 120));
        // The city is drawn on its own layer because the SourceIn step would otherwise affect
        // everything already in the picture.
        QImage city = blank(w, h);
        {
            QPainter c(&city);
            c.setRenderHint(QPainter::Antialiasing);
            paintSkyline(c, 250, w, 100, 1.9, Qt::black);
            // SourceIn keeps only the shape of the black skyline and takes colour and opacity from
            // the fade.
            c.setCompositionMode(QPainter::CompositionMode_SourceIn);
            c.fillRect(city.rect(), fade);
        }
        p.drawImage(0, 0, city);
        // The gradient spans the whole picture, not each dash, so the dashes grow stronger one
        // after another towards the right.
        QLinearGradient line(0, 0, w, 0);
        line.setColorAt(0, QColor(255, 255, 255, 0));
        line.setColorAt(0.3, QColor(255, 255, 255, 90));
        line.setColorAt(1, QColor(255, 255, 255, 170));
        for (int x = 2; x < w; x += 20) p.fillRect(QRectF(x, 134, 11, 2), line);
    }
    TextStyle s{QColor(0xff, 0xe6, 0x7a), QColor(0xff, 0x78, 0x18), QColor(0x35, 0x14, 0x00),
                QColor(0, 0x10, 0x20, 150)};
    s.outlineWidth = 3;
    s.shadowOffset = QPointF(4, 4);
    s.shadowBlur = 3;
    paintText(img,
              fitPath(textPath(fonts().condensed, QStringLiteral("Straatrijk"), 1),
                      QRectF(230, 40, 268, 86), Qt::AlignRight | Qt::AlignBottom),
              s);
    return img;
}

// The transparent shadow colour makes paintText skip its shadow step. The text box stays one pixel
// inside the 74 by 20 image, which leaves room for the 0.8 outline.
QImage titleSmall()
{
    QImage img = blank(74, 20);
    TextStyle s{QColor(0xff, 0xe2, 0x6a), QColor(0xff, 0x86, 0x1c), QColor(0x35, 0x14, 0x00),
                Qt::transparent};
    s.outlineWidth = 0.8;
    paintText(
        img,
        fitPath(textPath(fonts().condensed, QStringLiteral("Straatrijk"), 1), QRectF(1, 1, 72, 18)),
        s);
    return img;
}

QImage icon()
{
    const int n = 256;
    QImage img = blank(n, n);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    // All that follows is cut to the rounded tile, so the strips may run the full width and the
    // corners stay transparent.
    p.setClipPath(tile);

    QLinearGradient sky(0, 8, 0, 160);
    sky.setColorAt(0, QColor(0x2a, 0x8f, 0xd8));
    sky.setColorAt(1, QColor(0x9a, 0xd6, 0xf4));
    p.fillRect(img.rect(), sky);
    // The blocks reach down to 154, and the pavement painted from 150 covers their feet.
    paintSkyline(p, 8, 248, 154, 1.6, QColor(255, 255, 255, 70));
    p.fillRect(QRectF(0, 150, n, 18), QColor(0xd6, 0xd9, 0xdc));
    QLinearGradient tarmac(0, 168, 0, 248);
    tarmac.setColorAt(0, QColor(0x4a, 0x54, 0x5e));
    tarmac.setColorAt(1, QColor(0x30, 0x37, 0x3e));
    p.fillRect(QRectF(0, 168, n, 80), tarmac);
    for (int x = 12; x < n; x += 44) p.fillRect(QRectF(x, 214, 24, 6), QColor(0xf2, 0xf2, 0xe8));

    paintHouse(p, QRectF(28, 60, 100, 100), kGreen, kGreen.darker(145));
    // These ellipses are ground shadows. They come before the die and the pawn so that the figures
    // cover them, and each is centred under its figure, at x = 92 + 4 and x = 183.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(183, 188), 36, 8);
    p.drawEllipse(QPointF(96, 224), 34, 7);
    paintDie(p, QPointF(92, 196), 56, -14, 5);
    paintPawn(p, QRectF(150, 62, 66, 128), kRed, 4);

    // The frame is 4 wide and centred on the tile edge, so with the clip still on its outer half
    // would be lost.
    p.setClipping(false);
    // Without this, drawPath could fill the tile with a leftover brush and hide the scene.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x0a, 0x3a, 0x5e), 4));
    p.drawPath(tile);
    return img;
}

} // namespace

// Each save runs even after an earlier one failed, because &= does not short-circuit; one failure
// still makes the result false. The icon is drawn only when a packaging folder is given.
bool writeScenes(const QString& artDir, const QString& packagingDir)
{
    bool ok = save(banner(), artDir + "/prefs-banner.png", "PNG");
    ok &= save(title(), artDir + "/title.png", "PNG");
    ok &= save(titleSmall(), artDir + "/title-small.png", "PNG");
    if (!packagingDir.isEmpty()) ok &= save(icon(), packagingDir + "/vakora-straatrijk.png", "PNG");
    return ok;
}

} // namespace art
