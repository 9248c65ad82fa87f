// Small pictures: board pieces and button glyphs.
#include "art.h"

#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace art {

namespace {

// The frame has the same size and origin as the pawn's layout grid, so pawnPath leaves the
// coordinates unscaled and one unit is one pixel. The outline width is 0 here because the edge
// colour goes to hardSprite separately.
QImage pawn(const QColor& colour)
{
    const QRectF frame(0, 0, 18, 35);
    return hardSprite(frame.size().toSize(), pawnPath(frame), kKey, colour.darker(260), colour,
                      [&](QPainter& p) { paintPawn(p, frame, colour, 0); });
}

QImage dice()
{
    QImage img = blank(39, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The right-hand die comes first because the two overlap and the left one has to lie in front.
    // Turned by 10 degrees, its corners stay within 10.5 of the centre, so it fits the 39 pixel
    // width.
    paintDie(p, QPointF(27.6, 12.4), 18, 10, 3);
    paintDie(p, QPointF(12.0, 19.6), 19, -12, 5);
    return img;
}

QImage chevrons()
{
    QImage img = blank(36, 11);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 11);
    g.setColorAt(0, QColor(0x6a, 0xb4, 0xff));
    g.setColorAt(0.5, QColor(0x0c, 0x72, 0xd8));
    g.setColorAt(1, QColor(0x00, 0x4a, 0x9a));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x00, 0x2a, 0x5c), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (int i = 0; i < 3; ++i) {
        // The arrows start at x = 1, 13 and 25, and the last tip reaches 34.5, leaving room for
        // its mitred outline inside 36 pixels.
        const double x = 1 + 12 * i;
        p.drawPolygon(QPolygonF({QPointF(x, 0.5), QPointF(x + 4.5, 0.5), QPointF(x + 9.5, 5.5),
                                 QPointF(x + 4.5, 10.5), QPointF(x, 10.5), QPointF(x + 5, 5.5)}));
    }
    return img;
}

QImage house15()
{
    // Hand-placed on pixel centres so the 1 px lines stay sharp.
    QImage img = blank(15, 15);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x3a, 0x24, 0x1c), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(0x9c, 0x2a, 0x20));
    p.drawRect(QRectF(10.5, 1.5, 2, 4));
    p.setBrush(QColor(0xfa, 0xf2, 0xdc));
    p.drawRect(QRectF(2.5, 7.5, 10, 7));
    p.setBrush(QColor(0xd8, 0x3c, 0x2a));
    // Painted after the chimney and walls to cover the chimney's foot and the walls' top line.
    p.drawPolygon(QPolygonF({QPointF(0.5, 7.5), QPointF(7.5, 0.5), QPointF(14.5, 7.5)}));
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(5, 9, 2, 2), QColor(0x4a, 0x8c, 0xd8));
    // Ends at y = 14, exactly where the bottom outline begins, since a 1 px line centred on 14.5
    // covers 14 to 15.
    p.fillRect(QRect(9, 9, 2, 5), QColor(0x7a, 0x4a, 0x2a));
    return img;
}

QImage dollars()
{
    QImage img = blank(20, 15);
    const QPainterPath glyph = textPath(fonts().black, QStringLiteral("$"));
    TextStyle s{QColor(0xff, 0xf0, 0x70), QColor(0xf0, 0xae, 0x00), QColor(0x4a, 0x30, 0x00),
                Qt::transparent};
    s.outlineWidth = 1;
    // One glyph is fitted twice, into x 1 to 9.5 and 10.5 to 19, which leaves a pixel at each side
    // and between the two for the outlines.
    for (int i = 0; i < 2; ++i) paintText(img, fitPath(glyph, QRectF(1 + 9.5 * i, 1, 8.5, 13)), s);
    return img;
}

// Board house: roof with eaves over the full width, walls inset by one pixel.
QImage haus()
{
    QPainterPath sil;
    sil.addPolygon(
        QPolygonF({QPointF(0, 7.6), QPointF(6.2, 0.2), QPointF(7.8, 0.2), QPointF(14, 7.6)}));
    // Roof and walls overlap between y 7 and 7.6. The default odd-even rule would make that strip
    // a hole; winding fill keeps it solid because both shapes run in the same direction.
    sil.setFillRule(Qt::WindingFill);
    sil.addRect(QRectF(1, 7, 12, 7));
    const QColor wall = kGreen, roof = kGreen.darker(150);
    return hardSprite(QSize(14, 14), sil, kBoardBg, QColor(0x0b, 0x33, 0x17), wall,
                      [&](QPainter& p) {
                          // These plain rectangles ignore the slopes, whose shape comes from the
                          // silhouette. Order matters: the lit left half goes over the roof, and
                          // the window over the light wall strip.
                          p.fillRect(QRectF(0, 0, 14, 7.6), roof);
                          p.fillRect(QRectF(1, 0, 6, 7.6), roof.lighter(125));
                          p.fillRect(QRectF(1, 7.6, 12, 7), wall);
                          // Covers pixel row 7, where the roof and wall colours meet at the
                          // fractional height of 7.6.
                          p.fillRect(QRect(1, 7, 12, 1), QColor(0x0b, 0x33, 0x17));
                          p.fillRect(QRectF(2, 8.6, 2, 5), wall.lighter(120));
                          p.fillRect(QRectF(3, 9, 3, 3), QColor(0xff, 0xf1, 0xb8));
                          p.fillRect(QRectF(8, 9, 3, 5), QColor(0x0f, 0x4a, 0x22));
                      });
}

QImage hotel()
{
    QPainterPath sil;
    sil.addPolygon(
        QPolygonF({QPointF(0, 5.6), QPointF(3, 0.4), QPointF(16, 0.4), QPointF(19, 5.6)}));
    // As in haus, this keeps the overlap from y 5 to 5.6 filled.
    sil.setFillRule(Qt::WindingFill);
    sil.addRect(QRectF(1, 5, 17, 14));
    const QColor wall(0xd8, 0x24, 0x24);
    return hardSprite(
        QSize(19, 19), sil, kBoardBg, QColor(0x45, 0x06, 0x06), wall, [&](QPainter& p) {
            // The walls are not filled here; their colour goes to hardSprite as an argument.
            p.fillRect(QRectF(0, 0, 19, 5.6), wall.darker(160));
            p.fillRect(QRectF(1, 5.6, 17, 1), wall.darker(125));
            // Windows start at x = 3, 8 and 13 and y = 8 and 12, so the lower row ends at 14, one
            // pixel above the door.
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 3; ++col)
                    p.fillRect(QRectF(3 + 5 * col, 8 + 4 * row, 3, 2), QColor(0xff, 0xe8, 0x9a));
            p.fillRect(QRectF(8, 15, 3, 4), QColor(0x5a, 0x0c, 0x0c));
        });
}

} // namespace

bool writeSprites(const QString& artDir, const QString& dataDir)
{
    const std::array<QColor, 4> players = {kGreen, kBlue, kYellow, kRed};
    bool ok = true;
    // The position in the array sets the file number, green being pawn1.png and red pawn4.png, so
    // reordering the colours swaps the pictures.
    for (size_t i = 0; i < players.size(); ++i)
        ok &= save(pawn(players[i]), artDir + QStringLiteral("/pawn%1.png").arg(i + 1), "PNG");
    // Using &= rather than && means a failed save does not skip the later ones, yet still makes
    // the final result false.
    ok &= save(dice(), artDir + "/dice.png", "PNG");
    ok &= save(chevrons(), artDir + "/chevrons.png", "PNG");
    ok &= save(house15(), artDir + "/house15.png", "PNG");
    ok &= save(dollars(), artDir + "/dollars.png", "PNG");
    ok &= save(haus(), dataDir + "/haus.bmp", "BMP");
    ok &= save(hotel(), dataDir + "/hotel.bmp", "BMP");
    return ok;
}

} // namespace art
