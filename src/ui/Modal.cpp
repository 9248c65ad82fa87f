#include "Modal.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace vakora::ui {

namespace {
ModalRunner& Runner()
{
    static ModalRunner runner;
    return runner;
}

FileChooser& Chooser()
{
    static FileChooser chooser;
    return chooser;
}

QPointer<QWidget>& LastOwner()
{
    static QPointer<QWidget> owner;
    return owner;
}

// The window that has the keyboard before dialog shows, to get it back
// after: without a window manager to hand it on, nobody would have it once
// the dialog is gone, and the keys of the board and its menu would do
// nothing. Right after another dialog it may still be on its way back to
// that one's owner.
QPointer<QWidget> KeyboardOwner(const QDialog& dialog)
{
    QPointer<QWidget> owner = QApplication::activeWindow();
    if (!owner || owner == &dialog || !owner->isVisible())
        owner = LastOwner();
    return owner;
}

void GiveKeyboardBack(const QPointer<QWidget>& owner)
{
    if (owner && owner->isVisible())
        owner->activateWindow();
    LastOwner() = owner;
}
} // namespace

int RunModal(QDialog& dialog)
{
    if (Runner())
        return Runner()(dialog);
    const QPointer<QWidget> owner = KeyboardOwner(dialog);
    const int result = dialog.exec();
    GiveKeyboardBack(owner);
    return result;
}

int ShowFor(QDialog& dialog, int ms, int result)
{
    if (Runner())
        return Runner()(dialog);
    const QPointer<QWidget> owner = KeyboardOwner(dialog);
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, &dialog, [&dialog, result] { dialog.done(result); });
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.setResult(0);
    dialog.show();
    // As a modal window does, it takes the keyboard: Enter ends it sooner.
    dialog.activateWindow();
    closer.start(ms);
    loop.exec(QEventLoop::DialogExec);
    GiveKeyboardBack(owner);
    return dialog.result();
}

void SetModalRunner(ModalRunner runner) { Runner() = std::move(runner); }

QString ChooseFile(FileChoice choice, QWidget* parent, const QString& folder)
{
    if (Chooser())
        return Chooser()(choice, parent, folder);
    const bool open = choice == FileChoice::Open;
    QFileDialog dialog(parent, open ? QStringLiteral("Spel openen") : QStringLiteral("Spel bewaren"), folder,
                       QStringLiteral("Bewaarde spellen (*.straatrijk)"));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A name typed without the ending gets it, before the dialog asks about
    // replacing a file of that name.
    dialog.setDefaultSuffix(QStringLiteral("straatrijk"));
    // Qt's Dutch says "Opslaan"; the game says "bewaren", as in the title.
    if (!open)
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Bewaren"));
    if (RunModal(dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

void SetFileChooser(FileChooser chooser) { Chooser() = std::move(chooser); }

void ShowErrorBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(GameTitle), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    RunModal(box);
}

} // namespace vakora::ui
