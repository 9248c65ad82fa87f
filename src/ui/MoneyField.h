#pragma once

#include "GameState.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace vakora::ui {

// An edit box with a caption label above it, 3 px apart. The label moves,
// shows and hides with its box; a caption wider than the box is cut short
// with "…", and the whole of it is the label's tooltip.
class MoneyField : public QLineEdit {
    Q_OBJECT
public:
    MoneyField(QWidget* parent, const QString& name, QRect bounds);
    ~MoneyField() override;
    QLabel* EditLabel() const { return label_; }
    void SetLabelText(const QString& text);
    // The whole caption, also when the label shows it cut short.
    const QString& LabelText() const { return labelText_; }
    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowLabelText();
    void ScaleMarks();
    void PlaceLabel();
    QLabel* label_;
    QString labelText_;
    // The 3 px between label and box, and the marks in the box, grow with
    // the box.
    int laidOutHeight_;
    std::unique_ptr<QStyle> markStyle_;
};

} // namespace vakora::ui
