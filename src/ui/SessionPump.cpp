#include "SessionPump.h"

#include <QEventLoop>
#include <QPointer>

namespace vakora::ui {

namespace {
// Only for a lost wake-up; each event normally brings its own.
constexpr int SafetyPumpMs = 250;
} // namespace

SessionPump::SessionPump(std::function<void()> pump) : pump_(std::move(pump))
{
    connect(&safety_, &QTimer::timeout, this, &SessionPump::Wake);
    safety_.start(SafetyPumpMs);
}

std::function<void()> SessionPump::Waker()
{
    // The session, and so its link's thread, goes before the pump does.
    return [this] { QMetaObject::invokeMethod(this, &SessionPump::Wake, Qt::QueuedConnection); };
}

bool SessionPump::Wait(std::chrono::milliseconds timeout)
{
    if (stopped_)
        return false;
    QEventLoop loop;
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    QEventLoop* outer = waiting_;
    waiting_ = &loop;
    loop.exec();
    waiting_ = outer;
    if (stopped_ && outer)
        outer->quit();
    return !stopped_;
}

void SessionPump::Interrupt()
{
    if (waiting_)
        waiting_->quit();
}

void SessionPump::Stop()
{
    stopped_ = true;
    Interrupt();
}

void SessionPump::Retire()
{
    retired_ = true;
    safety_.stop();
    Stop();
    deleteLater();
}

void SessionPump::Wake()
{
    if (retired_)
        return;
    // The session that waits pumps for itself once its loop returns.
    if (waiting_) {
        waiting_->quit();
        return;
    }
    if (pumping_) {
        again_ = true;
        return;
    }
    QPointer<SessionPump> self(this);
    pumping_ = true;
    do {
        again_ = false;
        pump_();
    } while (self && again_);
    if (self)
        pumping_ = false;
}

} // namespace vakora::ui
