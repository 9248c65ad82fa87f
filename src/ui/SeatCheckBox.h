#pragma once

#include "GameState.h"

#include <QCheckBox>

namespace vakora::ui {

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
