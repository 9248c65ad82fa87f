#include "StartupProbe.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace vakora::ui {

namespace {
void Say(const char* line)
{
    std::fputs(line, stdout);
    std::fflush(stdout);
}

// Watches the whole application, since the window it waits for may not be
// made yet when it starts.
class Probe final : public QObject {
public:
    Probe(QWidget* mapped, const QString& shownName, QObject* parent)
        : QObject(parent), mapped_(mapped), shownName_(shownName)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first expose follows the server's map, even for a window that
        // is hidden again before it is painted.
        if (!mappedSaid_ && event->type() == QEvent::Expose && mapped_ && watched == mapped_->windowHandle()) {
            mappedSaid_ = true;
            Say("mapped\n");
        }
        if (!shownSaid_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == shownName_) {
            shownSaid_ = true;
            // Queued, so that the painted frame is sent to the display first;
            // asking where the pointer is then waits for the display's answer,
            // which comes only once it has put that frame on the screen.
            QMetaObject::invokeMethod(
                this,
                [] {
                    QCursor::pos();
                    Say("shown\n");
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> mapped_;
    QString shownName_;
    bool mappedSaid_ = false;
    bool shownSaid_ = false;
};
} // namespace

void InstallStartupProbe(QWidget* mapped, const QString& shownName)
{
    if (!std::getenv("VAKORA_STARTUP_PROBE"))
        return;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new Probe(mapped, shownName, app));
}

} // namespace vakora::ui
