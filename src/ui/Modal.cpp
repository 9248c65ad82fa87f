#include "Modal.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <vector>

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

// The windows RunModal waits for, innermost last.
std::vector<QPointer<QDialog>>& OpenModals()
{
    static std::vector<QPointer<QDialog>> open;
    return open;
}

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// Qt drops the window system's close request for a window that a modal one
// blocks, so the dialog is shown as an ordinary one, and this keeps the
// input of every window but it and what it opens, as modality would.
class InputHold : public QObject {
public:
    explicit InputHold(QDialog& dialog) : dialog_(dialog)
    {
        OpenModals().emplace_back(&dialog);
        qApp->installEventFilter(this);
    }
    ~InputHold() override
    {
        qApp->removeEventFilter(this);
        OpenModals().pop_back();
    }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Windows pass input on to their widgets, which are looked at then.
        // The innermost window waited for holds the rest, as with modal ones.
        if (!IsInput(event->type()) || watched->isWindowType() || OpenModals().back() != &dialog_)
            return false;
        for (const QObject* o = watched; o; o = o->parent()) {
            if (o == &dialog_)
                return false;
        }
        // A press elsewhere brings the dialog back to the front.
        if (event->type() == QEvent::MouseButtonPress && dialog_.isVisible()) {
            dialog_.raise();
            dialog_.activateWindow();
        }
        return true;
    }

private:
    QDialog& dialog_;
};

int WaitForAnswer(QDialog& dialog)
{
    InputHold hold(dialog);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.setResult(0);
    dialog.setWindowModality(Qt::NonModal);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    loop.exec(QEventLoop::DialogExec);
    // The program ended under it: the window goes with the rest.
    if (dialog.isVisible())
        dialog.hide();
    return dialog.result();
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
    const int result = WaitForAnswer(dialog);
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

QDialog* OpenModal()
{
    for (auto it = OpenModals().rbegin(); it != OpenModals().rend(); ++it) {
        if (*it && (*it)->isVisible())
            return *it;
    }
    return nullptr;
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
