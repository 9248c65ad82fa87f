#include "MoneyField.h"

#include "Widgets.h"

#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vakora::ui {

MoneyField::MoneyField(QWidget* parent, const QString& name, QRect bounds)
    : QLineEdit(parent), label_(new QLabel(parent))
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
    label_->setText(text);
    PlaceLabel();
}

void MoneyField::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void MoneyField::PlaceLabel()
{
    label_->adjustSize();
    label_->move(x(), y() - label_->height() - 3);
}

} // namespace vakora::ui
