#include "WaitingLabel.h"

#include <algorithm>

namespace vakora::ui {

namespace {
// Often enough that no second is skipped on the way down.
constexpr int TickMs = 250;
// Long enough to read a line twice.
constexpr int NewsMs = 6000;
} // namespace

WaitingLabel::WaitingLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("WaitingLabel"));
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    hide();
    connect(&tick_, &QTimer::timeout, this, &WaitingLabel::Show);
    newsTimer_.setSingleShot(true);
    connect(&newsTimer_, &QTimer::timeout, this, [this] {
        news_.clear();
        if (!Waiting())
            hide();
    });
}

void WaitingLabel::Tell(const QString& news)
{
    news_ = news;
    newsTimer_.start(NewsMs);
    if (Waiting())
        return;
    setText(news_);
    show();
    raise();
}

void WaitingLabel::WaitFor(const QString& who, Clock::time_point until)
{
    who_ = who;
    until_ = until;
    Show();
    tick_.start(TickMs);
    show();
    raise();
}

void WaitingLabel::Stop()
{
    tick_.stop();
    if (news_.isEmpty()) {
        hide();
        return;
    }
    setText(news_);
}

void WaitingLabel::Show()
{
    using namespace std::chrono;
    // Rounded up: the last second shows 1, not 0.
    const auto left = ceil<seconds>(std::max(until_ - Clock::now(), Clock::duration::zero())).count();
    setText(QStringLiteral("Wachten op %1\u2026 %2 s").arg(who_).arg(left));
}

} // namespace vakora::ui
