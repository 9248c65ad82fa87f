/*
 * Builds a fixed-size message window from a layout and a list of buttons, and refits it whenever a
 * text or the scale changes. Positions, button bounds and glyphs are kept as laid out, at scale 1,
 * and what is shown is computed from them each time. SetLine and ScaleTo both end up in FitLines,
 * which measures the labels as they stand, so text, font and position must be set and the labels
 * resized before it runs.
 */
#include "MessageDialog.h"

#include "Fonts.h"
#include "Scaling.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vakora::ui {

namespace {
constexpr Colour DialogColour = 0x0000FF;
constexpr Colour LineColour = 0x00FFFF;
// Before a long line widens it.
constexpr QSize BaseSize(342, 173);
// Room kept right of the widest line: the smallest left margin of a line.
constexpr int LineMargin = 16;
} // namespace

MessageDialog::MessageDialog(const Layout& layout, const std::vector<Button>& buttons, QWidget* parent)
    : GameDialog({.name = layout.name,
                  .title = nullptr,
                  .size = BaseSize,
                  .position = layout.screenPosition,
                  .fixedSize = true,
                  .colour = DialogColour,
                  .escCloses = false},
                 parent),
      screenPosition_(layout.screenPosition), linePositions_(layout.linePositions),
      lineFont_(GameFont(QString::fromLatin1(layout.lineFont), 19, true))
{
    const QFont& lineFont = lineFont_;
    for (int i = 0; i < LineCount; ++i) {
        auto* label = MakeLabel(this, QStringLiteral("Label%1").arg(i + 1), layout.linePositions[i],
                                QStringLiteral("Label%1").arg(i + 1), lineFont);
        SetReadableTextColour(label, DialogColour, LineColour);
        lines_[i] = label;
    }
    // Object names count from 1: BitBtn1, BitBtn2 and so on, in the order given.
    int n = 1;
    for (const auto& b : buttons) {
        PictureButton* button = AddButton(QStringLiteral("BitBtn%1").arg(n++), b.bounds,
                                          QString::fromUtf8(b.caption), b.glyph, b.modalResult);
        if (b.isDefault)
            SetDefaultButton(button);
        // Should several buttons be marked as cancel, the last one is kept for reject().
        if (b.isCancel)
            cancel_ = button;
        // These three vectors share one index per button; FitLines and ScaleTo rely on it.
        buttons_.push_back(button);
        buttonBounds_.push_back(b.bounds);
        glyphs_.push_back(b.glyph);
    }
}

void MessageDialog::Fill(const QString& line1, const QString& line2, const QString& line3, const QString& caption)
{
    // Each call refits with the lines set so far, so the fit after the third one counts.
    SetLine(1, line1);
    SetLine(2, line2);
    SetLine(3, line3);
    setWindowTitle(caption);
}

void MessageDialog::SetLine(int line, const QString& text)
{
    // Lines grow to the right, never wrapped; the window grows with them.
    QLabel* label = Line(line);
    // Line() counts from 1 and throws std::out_of_range outside 1 to LineCount.
    label->setText(text);
    label->adjustSize();
    FitLines();
    DescribeButtons();
}

void MessageDialog::DescribeButtons()
{
    QStringList lines;
    for (const QLabel* label : lines_) {
        // Empty lines are left out, so "A", "" and "B" read as "A B" with a single space.
        if (!label->text().isEmpty())
            lines << label->text();
    }
    const QString message = lines.join(QLatin1Char(' '));
    for (PictureButton* button : buttons_)
        button->setAccessibleDescription(message);
}

void MessageDialog::FitLines()
{
    int right = 0;
    for (const QLabel* label : lines_)
        right = std::max(right, label->x() + label->width());
    // Equal growth on both sides keeps the window and its row of buttons
    // centred where they were laid out; the lines keep their left margins.
    const int laidOutRight = static_cast<int>(std::ceil(right / scale_));
    // The labels are measured scaled, so their right edge is first brought back to laid-out units.
    // The 1 rounds the halved growth up: an edge at 400 gives (400 + 16 - 342 + 1) / 2 = 37, and a
    // width of 342 + 74 = 416.
    const int grow = std::max(0, laidOutRight + LineMargin - BaseSize.width() + 1) / 2;
    setFixedSize(ScaledRect({0, 0, BaseSize.width() + 2 * grow, BaseSize.height()}, scale_).size());
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setGeometry(ScaledRect(buttonBounds_[i].translated(grow, 0), scale_));

    // Kept on the screen, and the start of each line first when a very long
    // name makes the window wider than that.
    SetDesignedPosition(screenPosition_ - QPoint(grow, 0));
    Place();
}

void MessageDialog::ScaleTo(qreal scale, qreal ratio)
{
    // ratio_ starts at 0, so a first call with scale 1 and a real ratio still goes through.
    if (scale == scale_ && ratio == ratio_)
        return;
    scale_ = scale;
    ratio_ = ratio;
    setFont(ScaledFont(WindowFont(), scale));
    for (int i = 0; i < LineCount; ++i) {
        lines_[i]->setFont(ScaledFont(lineFont_, scale));
        // Starting from the laid-out position each time keeps rounding from adding up over
        // repeated changes of scale.
        lines_[i]->move(ScaledRect({linePositions_[i], QSize()}, scale).topLeft());
        lines_[i]->adjustSize();
    }
    const bool plain = scale == 1 && ratio == 1;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // The size is in device-independent pixels, so a glyph with a higher pixel ratio isn't
        // enlarged twice.
        const QSize logical = glyphs_[i].deviceIndependentSize().toSize();
        buttons_[i]->SetGlyph(plain ? glyphs_[i]
                                    : ScaledPicture(glyphs_[i], ScaledRect({QPoint(), logical}, scale).size(), ratio));
    }
    FitLines();
}

void MessageDialog::reject()
{
    // The base reject() isn't called, so a missing or disabled cancel button leaves the window
    // open.
    if (cancel_ && cancel_->isEnabled())
        cancel_->click();
}

PictureButton* MessageDialog::ButtonFor(int modalResult) const
{
    // When two buttons share a result, the first in the row is returned.
    for (PictureButton* button : buttons_) {
        if (button->ModalResult() == modalResult)
            return button;
    }
    return nullptr;
}

} // namespace vakora::ui
