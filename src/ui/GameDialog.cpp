#include "GameDialog.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace vakora::ui {

TGameDialog::TGameDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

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
