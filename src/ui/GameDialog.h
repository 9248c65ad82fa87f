#pragma once

#include "GameState.h"

#include <QDialog>

class QPushButton;

namespace vakora::ui {

// The platform's button face, and the white of text areas.
constexpr Colour ButtonFace = 0xF0F0F0;
constexpr Colour TextAreaColour = 0xFFFFFF;

// A window of the game that is shown modally. Its close box ends it with
// result 2; Esc does nothing unless a subclass gives it a role;
// BeforeShowing runs each time the window is shown. Each showing starts with
// the focus on the default button, or on the first button that can be
// pressed when the default cannot.
class GameDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int CloseBoxResult = 2;

    explicit GameDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The next showing starts with the focus on this button instead, when it
    // can be pressed: the answer a computer gave.
    void FocusAtNextShowing(QPushButton* button) { nextFocus_ = button; }

public slots:
    virtual void BeforeShowing() {}
    void reject() override {}

protected:
    // The button that Enter presses while no other button has the focus.
    void SetDefaultButton(QPushButton* button);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FocusFirstButton();

    QPushButton* defaultButton_ = nullptr;
    QPushButton* nextFocus_ = nullptr;
};

} // namespace vakora::ui
