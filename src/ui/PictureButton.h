#pragma once

#include "GameState.h"

#include <QPixmap>
#include <QPushButton>

namespace vakora::ui {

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
    const QPixmap& Glyph() const { return glyph_; }
    // The same picture drawn at another size.
    void SetGlyph(const QPixmap& glyph)
    {
        glyph_ = glyph;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap glyph_;
    int modalResult_;
    Layout layout_;
};

} // namespace vakora::ui
