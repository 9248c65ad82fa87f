#pragma once

#include "GameState.h"

#include <QLabel>
#include <QLineEdit>

namespace vakora::ui {

// An edit box with a caption label above it, 3 px apart. The label moves,
// shows and hides with its box.
class MoneyField : public QLineEdit {
    Q_OBJECT
public:
    MoneyField(QWidget* parent, const QString& name, QRect bounds);
    QLabel* EditLabel() const { return label_; }
    void SetLabelText(const QString& text);
    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    void PlaceLabel();
    QLabel* label_;
};

} // namespace vakora::ui
