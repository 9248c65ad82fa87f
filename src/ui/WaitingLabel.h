#pragma once

#include <QLabel>
#include <QTimer>

#include <chrono>

namespace vakora::ui {

// "Wachten op Bram… 87 s": whom the board waits for and how long it still
// waits, counting down each second; hidden while it waits for nobody.
class WaitingLabel : public QLabel {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;

    explicit WaitingLabel(QWidget* parent);

    void WaitFor(const QString& who, Clock::time_point until);
    void Stop();
    bool Waiting() const { return tick_.isActive(); }

private:
    void Show();

    QString who_;
    Clock::time_point until_;
    QTimer tick_;
};

} // namespace vakora::ui
