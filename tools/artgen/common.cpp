/*
 * Supplies the fonts, outlines, blurring, sprite masking, outlined text and image writing that the
 * picture code builds on. Text takes a fixed route: loadFonts fills one shared pair of fonts,
 * textPath turns a string into an outline, fitPath scales that into a box, and paintText draws it
 * onto an image. loadFonts has to succeed before text is drawn, because fonts() hands out the
 * shared pair as it stands. Finished images go through save, which writes PNG itself and leaves
 * other formats to Qt.
 */
#include "art.h"

#include <QByteArray>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace art {

namespace {
// Shared state of the generator: filled by loadFonts and afterwards read through fonts().
Fonts g_fonts;
const char* const kCondensedFile =
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf";
const char* const kBlackFile =
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf";

// Replaces font in place and returns whether it is usable. On failure error is written without a
// null check, so callers must pass a real string.
bool loadOne(QRawFont& font, const char* file, QString* error)
{
    // Read by file, not by family, so a different installed Roboto cannot sneak in.
    font.loadFromFile(QString::fromLatin1(file), 100, QFont::PreferNoHinting);
    if (!font.isValid()) {
        *error = QStringLiteral("cannot load font %1").arg(QString::fromLatin1(file));
        return false;
    }
    return true;
}
} // namespace

const Fonts& fonts() { return g_fonts; }

bool loadFonts(QString* error)
{
    // The second font is tried only when the first has loaded, so error names the first file that
    // failed.
    return loadOne(g_fonts.condensed, kCondensedFile, error) &&
           loadOne(g_fonts.black, kBlackFile, error);
}

// Lays the glyphs side by side from a pen at the origin, with the baseline at y = 0. Units are
// those of the 100 pixel size used in loadOne, so callers normally pass the result through
// fitPath. Tracking is added after each glyph, on top of the kerned advance.
QPainterPath textPath(const QRawFont& font, const QString& text, double tracking)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath out;
    QPointF pen(0, 0);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        out.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i] + QPointF(tracking, 0);
    }
    // With the default odd-even rule, places where neighbouring glyphs overlap would turn into
    // holes.
    out.setFillRule(Qt::WindingFill);
    return out;
}

// Takes the smaller of the two ratios, so the path touches the box in one direction and has room
// to spare in the other. A 100 by 50 path in a 180 by 40 box gets min(1.8, 0.8) = 0.8 and becomes
// 80 by 40. Centring is the starting point, and only left, right, top and bottom flags override
// it. The path needs a width and height above zero, as both are divisors.
QPainterPath fitPath(const QPainterPath& path, const QRectF& box, Qt::Alignment align)
{
    const QRectF r = path.boundingRect();
    const double s = std::min(box.width() / r.width(), box.height() / r.height());
    const double w = r.width() * s, h = r.height() * s;
    double x = box.left() + (box.width() - w) / 2, y = box.top() + (box.height() - h) / 2;
    if (align & Qt::AlignLeft) x = box.left();
    if (align & Qt::AlignRight) x = box.right() - w;
    if (align & Qt::AlignTop) y = box.top();
    if (align & Qt::AlignBottom) y = box.bottom() - h;
    // QTransform applies the last call first: the path moves to the origin, is scaled there, and
    // then moves to its place.
    QTransform t;
    t.translate(x, y);
    t.scale(s, s);
    t.translate(-r.left(), -r.top());
    return t.map(path);
}

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Averages the four bytes of each pixel separately, in place. That works because blank images are
// premultiplied; with straight alpha, the colour of transparent pixels would bleed into the
// result. Three rounds spread a pixel up to 3 * radius in each direction.
void blur(QImage& img, int radius)
{
    if (radius <= 0) return;
    const int w = img.width(), h = img.height(), n = 2 * radius + 1;
    std::vector<quint32> line(static_cast<size_t>(std::max(w, h)));
    // One box pass along a row or column; three passes approximate a Gaussian.
    auto pass = [&](quint32* first, int count, int step) {
        // The averages read from this copy, since the row itself is overwritten as the loop
        // advances.
        for (int i = 0; i < count; ++i) line[static_cast<size_t>(i)] = first[i * step];
        for (int i = 0; i < count; ++i) {
            int sum[4] = {0, 0, 0, 0};
            for (int k = i - radius; k <= i + radius; ++k) {
                // Samples beyond the image count as transparent, because the sum is still divided
                // by the full n. With radius 2, the first pixel of a solid 255 row becomes 3 * 255
                // / 5 = 153.
                if (k < 0 || k >= count) continue;
                const quint32 v = line[static_cast<size_t>(k)];
                for (int c = 0; c < 4; ++c) sum[c] += static_cast<int>((v >> (8 * c)) & 0xff);
            }
            quint32 v = 0;
            for (int c = 0; c < 4; ++c) v |= static_cast<quint32>(sum[c] / n) << (8 * c);
            first[i * step] = v;
        }
    };
    auto* bits = reinterpret_cast<quint32*>(img.bits());
    const int stride = static_cast<int>(img.bytesPerLine() / 4);
    for (int round = 0; round < 3; ++round) {
        for (int y = 0; y < h; ++y) pass(bits + y * stride, w, 1);
        for (int x = 0; x < w; ++x) pass(bits + x, h, stride);
    }
}

QImage hardSprite(QSize size, const QPainterPath& silhouette, const QColor& bg,
                  const QColor& outline, const QColor& base,
                  const std::function<void(QPainter&)>& interior)
{
    // Only the alpha of this mask is used: it turns the smooth silhouette into a yes or no for
    // each pixel.
    QImage mask = blank(size.width(), size.height());
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(silhouette, Qt::black);
    }
    QImage body(size, QImage::Format_RGB32);
    body.fill(base);
    {
        QPainter p(&body);
        p.setRenderHint(QPainter::Antialiasing);
        interior(p);
    }
    // A pixel belongs to the figure from about half coverage. Positions beyond the image count as
    // outside, so a figure that touches the border still gets its outline there.
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size.width() && y < size.height() &&
               qAlpha(mask.pixel(x, y)) >= 128;
    };
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            QColor c = bg;
            if (inside(x, y)) {
                // Only the four direct neighbours count; a pixel that meets the background just at
                // a corner is not outline.
                const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
                                  !inside(x, y + 1);
                // Flipping the lowest green bit is enough to differ from the key: (255, 2, 204)
                // becomes (255, 3, 204). This covers outline pixels as well.
                c = edge ? outline : body.pixelColor(x, y);
                // The key colour inside the figure would punch a hole in it.
                if (c.rgb() == bg.rgb()) c.setGreen(c.green() ^ 1);
            }
            out.setPixelColor(x, y, c);
        }
    }
    return out;
}

void paintText(QImage& img, const QPainterPath& path, const TextStyle& s)
{
    // The stroke is centred on the path and the fill later covers its inner half, so the pen is
    // twice as wide as the visible outline: 1.6 needs a pen of 3.2.
    const QPen outlinePen(s.outline, 2 * s.outlineWidth, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin);
    if (s.shadow.alpha() > 0) {
        // The shadow gets its own layer so that the blur leaves the picture beneath untouched. The
        // inner block ends the painter before blur writes to the pixels.
        QImage shadow = blank(img.width(), img.height());
        {
            QPainter p(&shadow);
            p.setRenderHint(QPainter::Antialiasing);
            const QPainterPath moved = path.translated(s.shadowOffset);
            p.strokePath(moved, QPen(s.shadow, 2 * s.outlineWidth, Qt::SolidLine, Qt::RoundCap,
                                     Qt::RoundJoin));
            p.fillPath(moved, s.shadow);
        }
        blur(shadow, s.shadowBlur);
        QPainter p(&img);
        p.drawImage(0, 0, shadow);
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(path, outlinePen);
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, s.top);
    g.setColorAt(1, s.bottom);
    p.fillPath(path, g);
}

namespace {
constexpr int DotsPerMeter = 3780;

std::uint32_t Crc32(const QByteArray& bytes)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // Eight shifts, one per bit, so each table entry stands for a whole byte and the loop
            // below can work bytewise.
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void AppendBigEndian(QByteArray& out, std::uint32_t value)
{
    const std::uint32_t be = qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&be), 4);
}

// Type must have four characters. The length counts the data alone, while the checksum covers type
// and data together.
void AppendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out.append(typed);
    AppendBigEndian(out, Crc32(typed));
}

// A PNG whose rows are stored unfiltered. The game reads its pictures at
// start-up, and libpng undoes the usual adaptive filters at about twice
// the cost of the whole rest of reading; unfiltered, the files compress
// to nearly the same size.
bool savePlainPng(const QImage& img, const QString& path)
{
    // Expects one of the two 32-bit formats that save converts to, since rows are read as QRgb.
    // Each row takes one filter byte plus three or four bytes per pixel.
    const bool alpha = img.format() == QImage::Format_ARGB32;
    QByteArray rows;
    for (int y = 0; y < img.height(); ++y) {
        rows.append('\0'); // filter type None
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            rows.append(static_cast<char>(qRed(line[x])));
            rows.append(static_cast<char>(qGreen(line[x])));
            rows.append(static_cast<char>(qBlue(line[x])));
            if (alpha)
                rows.append(static_cast<char>(qAlpha(line[x])));
        }
    }
    QByteArray header;
    AppendBigEndian(header, static_cast<std::uint32_t>(img.width()));
    AppendBigEndian(header, static_cast<std::uint32_t>(img.height()));
    header.append(char(8));              // bits per channel
    header.append(char(alpha ? 6 : 2)); // RGBA or RGB
    header.append(3, '\0');              // deflate, standard filters, no interlace
    QByteArray resolution;
    AppendBigEndian(resolution, DotsPerMeter);
    AppendBigEndian(resolution, DotsPerMeter);
    resolution.append(char(1)); // per metre

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "pHYs", resolution);
    AppendChunk(png, "IDAT", qCompress(rows, 9).mid(4)); // less Qt's length prefix: a zlib stream
    AppendChunk(png, "IEND", {});

    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(png) == png.size();
}
} // namespace

bool save(QImage img, const QString& path, const char* format)
{
    // Also turns premultiplied colours back into straight ones, which is how PNG stores them.
    img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Fixed resolution keeps the written header identical on every machine.
    img.setDotsPerMeterX(DotsPerMeter);
    img.setDotsPerMeterY(DotsPerMeter);
    const bool written = qstrcmp(format, "PNG") == 0 ? savePlainPng(img, path) : img.save(path, format);
    if (!written) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace art
