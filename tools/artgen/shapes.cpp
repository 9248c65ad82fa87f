/*
 * Draws pawns, dice, houses and hotels at whatever size the caller asks for, through the caller's
 * QPainter. The pawn and the buildings are written in small fixed grid units that frameTo
 * stretches onto a target box, while the die derives its sizes from its side length. Shapes go
 * down from back to front, so later ones hide the joints of earlier ones. The painter's state is
 * saved first and restored last, so no transform, pen or brush leaks out.
 */
#include "art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <vector>

namespace art {

namespace {
// The pawn is laid out on an 18 x 35 grid, the size of the board sprite.
const QRectF kPawnFrame(0, 0, 18, 35);
// Neighbouring parts must overlap: the head ends at y 11.9 but the collar starts at 11.3, and the
// body's 13.4 to 29.6 enters both collar and base. Without that, unitPawn would return loose
// pieces.
const QRectF kHead(9 - 5.6, 6.3 - 5.6, 11.2, 11.2);
const QRectF kCollar(3.8, 11.3, 10.4, 2.9);
const QRectF kBase(1.0, 29.0, 16.0, 6.0);

// QTransform applies the last call to a point first: shift to the origin, scale, then move to the
// box. With an 18 x 35 frame and a 36 x 70 box at (10, 20), point (9, 6.3) lands on (28, 32.6).
// The frame needs a nonzero width and height.
QTransform frameTo(const QRectF& frame, const QRectF& box)
{
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / frame.width(), box.height() / frame.height());
    t.translate(-frame.left(), -frame.top());
    return t;
}

QPainterPath unitPawn()
{
    QPainterPath body;
    body.moveTo(6.5, 13.4);
    body.cubicTo(6.3, 21.0, 3.4, 25.6, 1.8, 29.6);
    body.lineTo(16.2, 29.6);
    body.cubicTo(14.6, 25.6, 11.7, 21.0, 11.5, 13.4);
    body.closeSubpath();
    QPainterPath head, collar, base;
    head.addEllipse(kHead);
    collar.addRoundedRect(kCollar, 1.4, 1.4);
    base.addRoundedRect(kBase, 1.6, 1.6);
    // Uniting drops the edges inside the overlaps, so stroking the result traces just the outer
    // contour.
    return head.united(collar).united(body).united(base).simplified();
}

// Blends linearly, alpha included: t = 0 gives a and t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}
} // namespace

QPainterPath pawnPath(const QRectF& box) { return frameTo(kPawnFrame, box).map(unitPawn()); }

void paintPawn(QPainter& p, const QRectF& box, const QColor& colour, double outlineWidth)
{
    p.save();
    p.setTransform(frameTo(kPawnFrame, box), true);
    // A box 36 wide gives 0.5, so an outline of 2 becomes 1 unit and scales back to 2 pixels. This
    // holds if the painter arrives unscaled.
    const double unitPx = 18.0 / box.width(); // one device pixel in frame units
    const QColor dark = colour.darker(155);

    // Light from the upper left: a side-to-side ramp plus a round head.
    QLinearGradient side(1, 0, 17, 0);
    side.setColorAt(0, mix(colour, Qt::white, 0.35));
    side.setColorAt(0.38, colour);
    side.setColorAt(1, dark);
    const QPainterPath sil = unitPawn();
    p.fillPath(sil, side);

    QPainterPath base;
    base.addRoundedRect(kBase, 1.6, 1.6);
    QLinearGradient baseShade(0, kBase.top(), 0, kBase.bottom());
    baseShade.setColorAt(0, QColor(255, 255, 255, 50));
    baseShade.setColorAt(1, QColor(0, 0, 0, 50));
    p.fillPath(base, baseShade);
    // The 0.35 floor takes over once the box is wider than about 46, so the line then thickens
    // with the pawn.
    p.setPen(QPen(dark, std::max(0.9 * unitPx, 0.35)));
    p.drawLine(QPointF(2.4, kBase.top() + 0.4), QPointF(15.6, kBase.top() + 0.4));

    p.setPen(Qt::NoPen);
    QLinearGradient collarShade(kCollar.topLeft(), kCollar.topRight());
    collarShade.setColorAt(0, mix(colour, Qt::white, 0.25));
    collarShade.setColorAt(1, dark.darker(115));
    p.setBrush(collarShade);
    p.drawRoundedRect(kCollar, 1.4, 1.4);

    // The focal point sits up and left of the centre but inside the circle, which puts the
    // highlight off-centre.
    QRadialGradient headShade(kHead.center(), kHead.width() / 2, QPointF(7.0, 4.0));
    headShade.setColorAt(0, mix(colour, Qt::white, 0.75));
    headShade.setColorAt(0.45, colour);
    headShade.setColorAt(1, dark);
    p.setBrush(headShade);
    p.drawEllipse(kHead);

    // Stroked last so that no shading covers it; half its width falls outside the silhouette.
    if (outlineWidth > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour.darker(260), outlineWidth * unitPx, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPath(sil);
    }
    p.restore();
}

// The face indexes the table directly, so it must be 1 to 6. The gradient is set after the
// rotation and therefore turns with the die.
void paintDie(QPainter& p, QPointF centre, double side, double angle, int face)
{
    // Pip positions on a 3 x 3 grid, -1..1, for faces 1..6.
    static const std::array<std::vector<QPoint>, 6> kPips = {{
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    }};
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const double h = side / 2;
    QLinearGradient g(-h, -h, h, h);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.55, QColor(0xf4, 0xf4, 0xf6));
    g.setColorAt(1, QColor(0xc8, 0xca, 0xd2));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x1c, 0x1c, 0x22), std::max(1.0, side / 22)));
    p.drawRoundedRect(QRectF(-h, -h, side, side), side * 0.2, side * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x10, 0x14));
    // For a side of 18 the outermost pip edge is 4.86 + 1.71 = 6.57 from the centre, within the
    // half side of 9.
    const double step = side * 0.27, r = side * 0.095;
    for (const QPoint& pip : kPips[static_cast<size_t>(face - 1)])
        p.drawEllipse(QPointF(pip.x() * step, pip.y() * step), r, r);
    p.restore();
}

void paintHouse(QPainter& p, const QRectF& box, const QColor& wall, const QColor& roof)
{
    // Laid out on a 20 x 20 grid.
    p.save();
    p.setTransform(frameTo(QRectF(0, 0, 20, 20), box), true);
    const double px = 20.0 / box.width();
    const QColor ink = wall.darker(330);
    // Works out the width in pixels, at least 1, then converts it to grid units: a 36 wide box
    // gives 2 pixels, or 1.11 units.
    const QPen pen(ink, std::max(1.0, box.width() / 18) * px, Qt::SolidLine, Qt::RoundCap,
                   Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(roof.darker(115));
    // Must precede the roof, which covers the chimney's foot.
    p.drawRect(QRectF(13.6, 1.8, 2.8, 5.5)); // chimney
    QLinearGradient wallShade(2, 0, 18, 0);
    wallShade.setColorAt(0, wall.lighter(118));
    wallShade.setColorAt(1, wall.darker(118));
    p.setBrush(wallShade);
    p.drawRect(QRectF(2.6, 8.6, 14.8, 10.9));
    QLinearGradient roofShade(0, 1, 0, 9.5);
    roofShade.setColorAt(0, roof.lighter(125));
    roofShade.setColorAt(1, roof.darker(115));
    p.setBrush(roofShade);
    p.drawPolygon(QPolygonF({QPointF(0.5, 9.5), QPointF(10, 0.8), QPointF(19.5, 9.5)}));
    p.setBrush(QColor(0xff, 0xf1, 0xb8));
    p.drawRect(QRectF(4.6, 11.2, 3.6, 3.4));
    p.setBrush(ink.lighter(160));
    p.drawRect(QRectF(11.0, 12.2, 3.8, 7.3));
    p.restore();
}

void paintHotel(QPainter& p, const QRectF& box, const QColor& wall)
{
    // Laid out on a 20 x 20 grid.
    p.save();
    p.setTransform(frameTo(QRectF(0, 0, 20, 20), box), true);
    const double px = 20.0 / box.width();
    const QColor ink = wall.darker(330);
    p.setPen(QPen(ink, std::max(1.0, box.width() / 18) * px, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    QLinearGradient wallShade(1, 0, 19, 0);
    wallShade.setColorAt(0, wall.lighter(120));
    wallShade.setColorAt(1, wall.darker(120));
    p.setBrush(wallShade);
    p.drawRect(QRectF(1.5, 5.0, 17.0, 14.5));
    p.setBrush(wall.darker(150));
    // Drawn after the walls, so its lower edge at 5.5 hides their top edge at 5.0.
    p.drawPolygon(
        QPolygonF({QPointF(0.5, 5.5), QPointF(3.5, 1.0), QPointF(16.5, 1.0), QPointF(19.5, 5.5)}));
    p.setBrush(QColor(0xff, 0xf1, 0xb8));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(3.5 + col * 5.0, 7.2 + row * 4.4, 3.0, 2.6));
    p.setBrush(ink.lighter(160));
    p.drawRect(QRectF(8.3, 15.6, 3.4, 3.9));
    p.restore();
}

} // namespace art
