#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QEventLoop;

namespace vakora::ui {

// Takes a network session's events on the window's thread: the link's
// thread posts a wake-up for each event it queues, and a slow timer pumps
// as well in case a wake-up was lost. A pump never runs inside another: a
// wake-up meanwhile pumps again once the first is done.
class SessionPump : public QObject {
    Q_OBJECT
public:
    explicit SessionPump(std::function<void()> pump);

    // For LinkOptions::eventQueued: safe to call from any thread.
    std::function<void()> Waker();
    // Runs the event loop until the next wake-up or until timeout passes,
    // for a session that waits for an answer. False, at once, once stopped.
    bool Wait(std::chrono::milliseconds timeout);
    // Ends the wait in progress now.
    void Interrupt();
    // The program ends: the wait in progress ends, and every later one at once.
    void Stop();
    // Stops for good and goes once the event in progress is handled: the
    // session it pumped may be gone, the pump itself deep down the stack.
    void Retire();

private:
    void Wake();

    std::function<void()> pump_;
    QTimer safety_;
    QEventLoop* waiting_ = nullptr;
    bool pumping_ = false;
    bool again_ = false;
    bool stopped_ = false;
    bool retired_ = false;
};

} // namespace vakora::ui
