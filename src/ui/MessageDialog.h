#pragma once

#include "GameDialog.h"
#include "Widgets.h"

#include <QLabel>

#include <array>
#include <vector>

namespace vakora::ui {

// One of the three small red message windows: three lines and a row
// of buttons, each ending the window with its modal result. A line wider
// than the window widens it, equally to both sides of where it was laid out.
class MessageDialog : public GameDialog {
    Q_OBJECT
public:
    static constexpr int LineCount = 3;

    struct Button {
        const char* caption;
        QRect bounds;
        QPixmap glyph;
        int modalResult;
        bool isDefault;
        bool isCancel;
    };
    struct Layout {
        const char* name;
        QPoint screenPosition;
        const char* lineFont;
        std::array<QPoint, LineCount> linePositions;
    };

    MessageDialog(const Layout& layout, const std::vector<Button>& buttons, QWidget* parent = nullptr);

    void Fill(const QString& line1, const QString& line2, const QString& line3, const QString& caption);
    void SetLine(int line, const QString& text);
    QLabel* Line(int line) const { return lines_.at(line - 1); }
    // The row's n-th button, counted from 1 at the left.
    PictureButton* ButtonAt(int n) const { return buttons_.at(n - 1); }
    // The button that ends the window with this result; null when none does.
    PictureButton* ButtonFor(int modalResult) const;

    void ScaleTo(qreal scale, qreal ratio) override;

public slots:
    // Esc presses the cancel button; without one it does nothing.
    void reject() override;

private:
    void FitLines();
    // A screen reader reads the message with the button that has the focus.
    void DescribeButtons();

    QPoint screenPosition_;
    std::array<QLabel*, LineCount> lines_{};
    std::vector<PictureButton*> buttons_;
    std::vector<QRect> buttonBounds_;
    std::vector<QPixmap> glyphs_;
    std::array<QPoint, LineCount> linePositions_;
    QFont lineFont_;
    qreal scale_ = 1;
    qreal ratio_ = 0; // none drawn yet
    PictureButton* cancel_ = nullptr;
};

} // namespace vakora::ui
