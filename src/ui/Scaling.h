#pragma once

#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QStringList>

#include <unordered_map>

class QWidget;

namespace vakora::ui {

// A laid-out rectangle at a scale. Each edge is rounded on its own, from
// origin (where the parent was laid out, counted from the top of the
// layout), so that neighbours still meet and a child still fills its
// parent.
QRect ScaledRect(QRect designed, qreal scale, QPoint origin = {});
// The same face at the scaled pixel (or point) size: drawn sharp, not stretched.
QFont ScaledFont(const QFont& designed, qreal scale);
// A picture drawn smoothly at logical size for a screen of pixel ratio ratio,
// from the smallest of its larger drawings that has the pixels asked for.
QPixmap ScaledPicture(const QPixmap& source, QSize logical, qreal ratio);
// Larger drawings of the same picture, smallest first; copies of picture
// share them.
void AddLargerDrawings(const QPixmap& picture, const QStringList& files);

// Draws a laid-out tree of controls at any scale: every control named in it
// gets its laid-out place, size, font, picture and line width times the
// scale. At scale 1 on a plain screen everything is exactly as laid out.
// Controls are read as laid out when first seen; a control moved at run
// time is moved through Place or Move, in laid-out pixels.
class ScaledLayout : public QObject {
public:
    explicit ScaledLayout(QWidget* root);

    qreal Scale() const { return scale_; }
    // Lays out every control anew; nothing happens when neither the scale
    // nor the screen's pixel ratio has changed since the last time.
    void SetScale(qreal scale);
    // A laid-out place for a control of the tree, e.g. one made or moved at
    // run time.
    void Place(QWidget* control, QRect designed);
    void Move(QWidget* control, QPoint designed);
    // A control that places itself (a caption above its field): only its
    // font follows the scale.
    void FontOnly(QWidget* control);
    // Where a control was laid out, whatever the scale.
    QRect Designed(QWidget* control);

private:
    struct Laid {
        QRect geometry;
        QFont font;
        bool ownFont = false;
        QPixmap picture;
        int lineWidth = 0;
        bool fontOnly = false;
    };
    Laid& Record(QWidget* control);
    void Apply(QWidget* control, const Laid& laid);
    QPoint Origin(QWidget* parent);

    QWidget* root_;
    qreal scale_ = 1;
    qreal ratio_ = 0; // none applied yet
    std::unordered_map<QWidget*, Laid> laid_;
};

} // namespace vakora::ui
