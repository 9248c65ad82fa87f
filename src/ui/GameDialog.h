#pragma once

#include "GameState.h"

#include <QDialog>
#include <QPixmap>
#include <QStyle>

#include <functional>
#include <optional>
#include <utility>

class QPushButton;

namespace vakora::ui {

class PictureButton;

// The platform's button face, and the white of text areas.
constexpr Colour ButtonFace = 0xF0F0F0;
constexpr Colour TextAreaColour = 0xFFFFFF;

// A text area in the white of text areas, not in its window's colour.
void PaintTextArea(QWidget* area);

// Where the board window stood on the screen when the game's windows were
// laid out around it.
constexpr QPoint DesignedBoardPlace{144, 37};

// Where the board window stands now.
struct BoardPlace {
    QPoint topLeft;   // its frame's top-left corner, with its board's shift in full screen
    QRect screenArea; // what the screen that shows it leaves to windows; empty: no screen
    QSize frame;      // what the window system's frame adds to its size
    qreal scale = 1;  // how much larger than laid out the board is drawn
    qreal ratio = 0;  // the pixel ratio of the board's screen; 0: not known
};

// Where a window of frame size size, laid out at designed, stands by the
// board: as far from it as laid out (at the board's scale), but wholly
// within the board's screen, or from its top-left corner when it is larger
// than that.
QPoint PlaceByBoard(QPoint designed, QSize size, const BoardPlace& board);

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

    // From now on the dialog stands by the board that this tells of,
    // wherever the player has put it; at each showing it is placed anew.
    void StandBy(std::function<BoardPlace()> board) { board_ = std::move(board); }

    // A window that grows with the board draws itself at its scale, for
    // the pixel ratio of its screen, before it is placed; the others keep
    // their size.
    virtual void ScaleTo(qreal /*scale*/, qreal /*ratio*/) {}

public slots:
    virtual void BeforeShowing() {}
    void reject() override;

protected:
    // A button that, when it has a modal result, ends the dialog with it.
    PictureButton* AddButton(const QString& name, QRect bounds, const QString& caption, const QPixmap& glyph,
                             int modalResult = 0);
    // The button that Enter presses while no other button has the focus.
    void SetDefaultButton(QPushButton* button);
    // Where the dialog was laid out, for a board at DesignedBoardPlace.
    void SetDesignedPosition(QPoint at) { designedPosition_ = at; }
    // Puts the dialog by the board, or where it was laid out when it stands
    // by none; on the screen either way.
    void Place();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FocusFirstButton();

    QPoint designedPosition_;
    std::function<BoardPlace()> board_;
    bool escCloses_ = false;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* nextFocus_ = nullptr;
};

// A picture of the platform's own for a dialog button.
QPixmap StandardGlyph(QStyle::StandardPixmap which);

} // namespace vakora::ui
