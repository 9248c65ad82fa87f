#include "GameDialog.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace vakora::ui {

TGameDialog::TGameDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void TGameDialog::done(int result)
{
    // Hide, not close: closing drops the native window while the key that
    // ended the dialog is still being delivered, and a dialog shown right
    // after could take the same key press as its own answer.
    setResult(result);
    hide();
}

void TGameDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Not when the window system merely shows it again.
    if (!event->spontaneous())
        FormShow();
}

void TGameDialog::closeEvent(QCloseEvent* event)
{
    done(CloseBoxResult);
    event->accept();
}

} // namespace vakora::ui
