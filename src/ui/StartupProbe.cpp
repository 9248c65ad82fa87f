#include "StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace vakora::ui {

namespace {
class Probe final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!fired_ && event->type() == QEvent::Paint) {
            fired_ = true;
            // Queued, so that the painted frame is flushed to the screen first.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fputs("shown\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool fired_ = false;
};
} // namespace

void InstallStartupProbe(QWidget* window)
{
    if (!window || !std::getenv("VAKORA_STARTUP_PROBE"))
        return;
    window->installEventFilter(new Probe(window));
}

} // namespace vakora::ui
