/*
 * Lays out a window's named controls at a scale, working from the geometry, font, picture and line
 * width recorded when each control was first met. Sizes are computed from that record and not from
 * what is on screen, so repeated scaling does not pile up rounding errors. SetScale walks the
 * controls under the root and passes each record to Apply; Place and Move change a record and lay
 * out that one control. The free functions do the arithmetic for rectangles, fonts and pictures.
 */
#include "Scaling.h"

#include "BevelPanel.h"
#include "PictureButton.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace vakora::ui {

namespace {
int Edge(int designed, qreal scale) { return static_cast<int>(std::lround(designed * scale)); }

// Only the game's own controls carry names; a toolkit's parts inside them
// are laid out by their owners.
bool Named(const QWidget* control)
{
    const QString name = control->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Frames drawn by the toolkit with a line of their own.
QFrame* LinedFrame(QWidget* control)
{
    // A QLabel is a QFrame too, so it has to be ruled out by name.
    auto* frame = qobject_cast<QFrame*>(control);
    return frame && !qobject_cast<QLabel*>(control) && frame->frameShape() != QFrame::NoFrame ? frame : nullptr;
}
} // namespace

// Rounds edges in the root's coordinates, not widths, so controls that touch as designed still
// touch. At scale 1.5 and origin 0, left 5 and width 5 give edges 8 and 15, thus width 7; a
// neighbour at 10 starts at 15. QRect::right() is one less than left plus width, hence the sums.
QRect ScaledRect(QRect designed, qreal scale, QPoint origin)
{
    const int left = Edge(origin.x() + designed.left(), scale) - Edge(origin.x(), scale);
    const int top = Edge(origin.y() + designed.top(), scale) - Edge(origin.y(), scale);
    const int right = Edge(origin.x() + designed.left() + designed.width(), scale) - Edge(origin.x(), scale);
    const int bottom = Edge(origin.y() + designed.top() + designed.height(), scale) - Edge(origin.y(), scale);
    return {left, top, right - left, bottom - top};
}

QFont ScaledFont(const QFont& designed, qreal scale)
{
    QFont font = designed;
    // A font holds either a pixel or a point size; the other reads as -1.
    if (designed.pixelSize() > 0)
        font.setPixelSize(std::max(1, Edge(designed.pixelSize(), scale)));
    else if (designed.pointSizeF() > 0)
        font.setPointSizeF(designed.pointSizeF() * scale);
    return font;
}

namespace {
// By the picture's cache key, which its copies keep.
std::unordered_map<qint64, QStringList>& LargerDrawings()
{
    static std::unordered_map<qint64, QStringList> drawings;
    return drawings;
}

QImage BestDrawing(const QPixmap& source, QSize pixels)
{
    QImage best = source.toImage();
    const auto larger = LargerDrawings().find(source.cacheKey());
    if (larger == LargerDrawings().end())
        return best;
    // Takes the first file that covers both sides, else the last that loads, so the files must run
    // from small to large. An unreadable file is passed over.
    for (const QString& file : larger->second) {
        if (best.width() >= pixels.width() && best.height() >= pixels.height())
            break;
        QImage drawing(file);
        if (!drawing.isNull())
            best = std::move(drawing);
    }
    return best;
}
} // namespace

void AddLargerDrawings(const QPixmap& picture, const QStringList& files)
{
    if (!picture.isNull())
        LargerDrawings()[picture.cacheKey()] = files;
}

QPixmap ScaledPicture(const QPixmap& source, QSize logical, qreal ratio)
{
    if (source.isNull() || logical.isEmpty())
        return source;
    const QSize pixels(Edge(logical.width(), ratio), Edge(logical.height(), ratio));
    // From the image, so that a picture's mask becomes a smooth edge.
    QPixmap scaled = QPixmap::fromImage(
        BestDrawing(source, pixels).convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Makes the picture take its logical size again: 16 wide at ratio 1.5 is 24 pixels, shown as
    // 16.
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

ScaledLayout::ScaledLayout(QWidget* root) : QObject(root), root_(root) {}

// The first call takes the control's present state as the designed one, so it must come before
// anything scales the control.
ScaledLayout::Laid& ScaledLayout::Record(QWidget* control)
{
    const auto found = laid_.find(control);
    if (found != laid_.end())
        return found->second;
    Laid laid;
    laid.geometry = control->geometry();
    laid.font = control->font();
    // Without a font of its own a control inherits its parent's, already scaled; Apply then leaves
    // it alone.
    laid.ownFont = control->testAttribute(Qt::WA_SetFont);
    if (auto* label = qobject_cast<QLabel*>(control))
        laid.picture = label->pixmap();
    else if (auto* button = qobject_cast<PictureButton*>(control))
        laid.picture = button->Glyph();
    if (QFrame* frame = LinedFrame(control))
        laid.lineWidth = frame->lineWidth();
    // A later widget may get the same address and must not find this record.
    connect(control, &QObject::destroyed, this, [this, control] { laid_.erase(control); });
    return laid_.emplace(control, std::move(laid)).first->second;
}

QPoint ScaledLayout::Origin(QWidget* parent)
{
    // Sums designed positions unscaled, leaving the rounding to ScaledRect. The root itself does
    // not count.
    QPoint origin;
    for (QWidget* w = parent; w && w != root_; w = w->parentWidget())
        origin += Record(w).geometry.topLeft();
    return origin;
}

void ScaledLayout::Apply(QWidget* control, const Laid& laid)
{
    if (!laid.fontOnly)
        control->setGeometry(ScaledRect(laid.geometry, scale_, Origin(control->parentWidget())));
    if (laid.ownFont)
        control->setFont(ScaledFont(laid.font, scale_));
    if (!laid.picture.isNull()) {
        // Before the first layout the screen is not known: as laid out.
        const bool plain = scale_ == 1 && (ratio_ == 1 || ratio_ == 0);
        const QSize logical = laid.picture.deviceIndependentSize().toSize();
        const QPixmap shown = plain ? laid.picture
                                    : ScaledPicture(laid.picture, {Edge(logical.width(), scale_),
                                                                   Edge(logical.height(), scale_)}, ratio_);
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setPixmap(shown);
        else if (auto* button = qobject_cast<PictureButton*>(control))
            button->SetGlyph(shown);
    }
    if (laid.lineWidth > 0)
        LinedFrame(control)->setLineWidth(std::max(1, Edge(laid.lineWidth, scale_)));
    if (auto* panel = qobject_cast<BevelPanel*>(control))
        panel->SetLineWidth(std::max(1, Edge(1, scale_)));
}

void ScaledLayout::SetScale(qreal scale)
{
    const qreal ratio = root_->devicePixelRatioF();
    // When nothing changed, only controls met for the first time are laid out.
    const bool same = scale == scale_ && ratio == ratio_;
    scale_ = scale;
    ratio_ = ratio;
    if (!laid_.contains(root_)) {
        Laid& root = Record(root_);
        root.fontOnly = true;
    }
    if (!same) {
        const Laid& root = laid_.at(root_);
        // An empty font lets the root inherit again, as it did before scaling.
        if (scale == 1)
            root_->setFont(root.ownFont ? root.font : QFont());
        else
            root_->setFont(ScaledFont(root.font, scale));
    }
    // Parents before their children: a child's place counts from its parent's.
    for (QWidget* control : root_->findChildren<QWidget*>()) {
        if (!Named(control))
            continue;
        const bool known = laid_.contains(control);
        const Laid& laid = Record(control);
        if (!same || !known)
            Apply(control, laid);
    }
}

void ScaledLayout::Place(QWidget* control, QRect designed)
{
    Laid& laid = Record(control);
    laid.geometry = designed;
    Apply(control, laid);
}

// The size stays as designed, but on screen it can differ by a pixel, since both edges are rounded
// anew.
void ScaledLayout::Move(QWidget* control, QPoint designed)
{
    Laid& laid = Record(control);
    laid.geometry.moveTopLeft(designed);
    if (!laid.fontOnly)
        control->setGeometry(ScaledRect(laid.geometry, scale_, Origin(control->parentWidget())));
}

void ScaledLayout::FontOnly(QWidget* control) { Record(control).fontOnly = true; }

QRect ScaledLayout::Designed(QWidget* control) { return Record(control).geometry; }

} // namespace vakora::ui
