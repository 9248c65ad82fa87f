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

namespace vakora::ui {

MoneyField::MoneyField(QWidget* parent, const QString& name, QRect bounds)
    : QLineEdit(parent), label_(new QLabel(parent)), laidOutHeight_(std::max(1, bounds.height()))
{
    setObjectName(name);
    label_->setObjectName(name + QStringLiteral("Label"));
    setGeometry(bounds);
    setFrame(false);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setTextMargins(0, 0, 0, 0);
    label_->installEventFilter(this);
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

bool MoneyField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_ && event->type() == QEvent::FontChange)
        ShowLabelText();
    return QLineEdit::eventFilter(watched, event);
}

void MoneyField::PlaceLabel()
{
    label_->adjustSize();
    const int gap = static_cast<int>(std::lround(3.0 * height() / laidOutHeight_));
    label_->move(x(), y() - label_->height() - gap);
}

} // namespace vakora::ui
