#pragma once

#include "GameState.h"

#include <QDialog>

namespace vakora::ui {

// The platform's button face, and the white of text areas.
constexpr Colour ButtonFace = 0xF0F0F0;
constexpr Colour TextAreaColour = 0xFFFFFF;

// A window of the game that is shown modally. Its close box ends it with
// result 2; Esc does nothing unless a subclass has a cancel button;
// FormShow runs each time the window is shown.
class TGameDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int CloseBoxResult = 2;

    explicit TGameDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

public slots:
    virtual void FormShow() {}
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace vakora::ui
