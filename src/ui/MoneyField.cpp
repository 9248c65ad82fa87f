#include "MoneyField.h"

#include "Widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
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

// The application's style, with the marks inside a box (a computer's
// screen, a globe) as much larger as the box is.
class MarkStyle : public QProxyStyle {
public:
    MarkStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    void SetScale(qreal scale) { scale_ = scale; }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_SmallIconSize ? static_cast<int>(std::lround(size * scale_)) : size;
    }

private:
    qreal scale_ = 1;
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

MoneyField::~MoneyField()
{
    // The box lets go of the style before it goes.
    if (markStyle_)
        setStyle(nullptr);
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
    // Kept whole, so that a box made wider later can show more of it.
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

bool MoneyField::event(QEvent* event)
{
    // Before the box lays out its marks, which it does first thing on a
    // resize.
    if (event->type() == QEvent::Resize)
        ScaleMarks();
    return QLineEdit::event(event);
}

void MoneyField::ScaleMarks()
{
    // As laid out, the box keeps the application's own style.
    const qreal scale = qreal(height()) / laidOutHeight_;
    if (scale == 1 && markStyle_) {
        setStyle(nullptr);
        markStyle_.reset();
    } else if (scale != 1) {
        const bool made = !markStyle_;
        if (made)
            markStyle_ = std::make_unique<MarkStyle>();
        static_cast<MarkStyle*>(markStyle_.get())->SetScale(scale);
        if (made)
            setStyle(markStyle_.get());
    }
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
