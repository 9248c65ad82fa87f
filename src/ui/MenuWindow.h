#pragma once

#include "BoardWindow.h"

namespace vakora::ui {

// Holds the computer, and presses from elsewhere, while a window of the menu is open.
class BoardWindow::MenuWindow {
public:
    explicit MenuWindow(BoardWindow& board);
    ~MenuWindow();
    MenuWindow(const MenuWindow&) = delete;
    MenuWindow& operator=(const MenuWindow&) = delete;

private:
    BoardWindow& board_;
    bool wasOpen_;
};

} // namespace vakora::ui
