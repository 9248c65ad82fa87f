#include "MoneyField.h"

#include "Widgets.h"

#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace vakora::ui {

namespace {
// Tells its field once it has taken a new font in: only then is its size
// hint the new font's, for the field to fit it to.
class Caption : public QLabel {
public:
    Caption(QWidget* parent, std::function<void()> fontChanged) : QLabel(parent), fontChanged_(std::move(fontChanged)) {}

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            fontChanged_();
    }

private:
    std::function<void()> fontChanged_;
};
} // namespace

MoneyField::MoneyField(QWidget* parent, const QString& name, QRect bounds)
    : QLineEdit(parent), label_(new Caption(parent, [this] { ShowLabelText(); })),
      laidOutHeight_(std::max(1, bounds.height()))
{
    setObjectName(name);
    label_->setObjectName(name + QStringLiteral("Label"));
    setGeometry(bounds);
    setFrame(false);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setTextMargins(0, 0, 0, 0);
    PlaceLabel();
}

void MoneyField::setVisible(bool visible)
{
    QLineEdit::setVisible(visible);
    label_->setVisible(visible);
    // A hidden box gets no move events; catch up when it shows again.
    if (visible)
        PlaceLabel();
}

void MoneyField::SetLabelText(const QString& text)
{
    labelText_ = text;
    ShowLabelText();
}

void MoneyField::ShowLabelText()
{
    // The column is no wider than the box: beyond it the board ends.
    const QString shown = label_->fontMetrics().elidedText(labelText_, Qt::ElideRight, width());
    label_->setText(shown);
    label_->setToolTip(shown == labelText_ ? QString() : labelText_);
    PlaceLabel();
}

void MoneyField::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void MoneyField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    ShowLabelText();
}

void MoneyField::PlaceLabel()
{
    label_->adjustSize();
    const int gap = static_cast<int>(std::lround(3.0 * height() / laidOutHeight_));
    label_->move(x(), y() - label_->height() - gap);
}

} // namespace vakora::ui
