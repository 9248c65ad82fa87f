#include "GameDialog.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

namespace vakora::ui {

GameDialog::GameDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void GameDialog::SetDefaultButton(QPushButton* button)
{
    defaultButton_ = button;
    button->setDefault(true);
}

void GameDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Not when the window system merely shows it again.
    if (!event->spontaneous()) {
        BeforeShowing();
        FocusFirstButton();
    }
}

void GameDialog::FocusFirstButton()
{
    QPushButton* chosen = std::exchange(nextFocus_, nullptr);
    if (chosen && chosen->isEnabled()) {
        chosen->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Not the button the player used last time: Enter must mean the same at
    // every showing.
    if (defaultButton_ && defaultButton_->isEnabled()) {
        defaultButton_->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->isEnabled() && button->focusPolicy() != Qt::NoFocus) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void GameDialog::closeEvent(QCloseEvent* event)
{
    done(CloseBoxResult);
    event->accept();
}

} // namespace vakora::ui
