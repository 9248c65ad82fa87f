#pragma once

#include <QLabel>
#include <QTimer>

#include <chrono>

namespace vakora::ui {

// "Wachten op Bram… 87 s": whom the board waits for and how long it still
// waits, counting down each second. Between waits it tells the news of a
// game across computers for a while; hidden when there is none.
class WaitingLabel : public QLabel {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;

    explicit WaitingLabel(QWidget* parent);

    void WaitFor(const QString& who, Clock::time_point until);
    void Stop();
    bool Waiting() const { return tick_.isActive(); }
    // A line of news, such as who plays a seat now; a wait shows over it.
    void Tell(const QString& news);
    const QString& News() const { return news_; }

private:
    void Show();

    QString who_;
    Clock::time_point until_;
    QTimer tick_;
    QString news_;
    QTimer newsTimer_; // the news is gone after a while
};

} // namespace vakora::ui
