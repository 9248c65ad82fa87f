#pragma once

#include "GameState.h"

#include <QDialog>
#include <QPixmap>
#include <QStyle>

#include <optional>

class QPushButton;

namespace vakora::ui {

class PictureButton;

// The platform's button face, and the white of text areas.
constexpr Colour ButtonFace = 0xF0F0F0;
constexpr Colour TextAreaColour = 0xFFFFFF;

// A text area in the white of text areas, not in its window's colour.
void PaintTextArea(QWidget* area);

// How a dialog stands on the screen when it is made.
struct DialogShape {
    const char* name;            // its objectName
    const char* title = nullptr; // none: whoever fills the dialog gives it one
    QSize size;
    QPoint position;
    // A fixed size also leaves only the close box in the title bar.
    bool fixedSize = false;
    std::optional<Colour> colour; // none: the style's own
    // Esc ends the dialog as its close box does.
    bool escCloses = false;
};

// A window of the game that is shown modally. Its close box ends it with
// result 2; Esc does nothing unless its shape or a subclass gives it a role;
// BeforeShowing runs each time the window is shown. Each showing starts with
// the focus on the default button, or on the first button that can be
// pressed when the default cannot.
class GameDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int CloseBoxResult = 2;

    explicit GameDialog(const DialogShape& shape, QWidget* parent = nullptr);

    // The next showing starts with the focus on this button instead, when it
    // can be pressed: the answer a computer gave.
    void FocusAtNextShowing(QPushButton* button) { nextFocus_ = button; }

public slots:
    virtual void BeforeShowing() {}
    void reject() override;

protected:
    // A button that, when it has a modal result, ends the dialog with it.
    PictureButton* AddButton(const QString& name, QRect bounds, const QString& caption, const QPixmap& glyph,
                             int modalResult = 0);
    // The button that Enter presses while no other button has the focus.
    void SetDefaultButton(QPushButton* button);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FocusFirstButton();

    bool escCloses_ = false;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* nextFocus_ = nullptr;
};

// A picture of the platform's own for a dialog button.
QPixmap StandardGlyph(QStyle::StandardPixmap which);

} // namespace vakora::ui
