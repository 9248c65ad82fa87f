#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vakora::ui {

namespace {

class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Announcer*>(widget())->Text() : QString();
    }
};

QAccessibleInterface* MakeAccessibleAnnouncer(const QString& className, QObject* object)
{
    auto* announcer = qobject_cast<Announcer*>(object);
    return announcer && className == QLatin1String("vakora::ui::Announcer") ? new AccessibleAnnouncer(announcer)
                                                                           : nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessibleAnnouncer);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
    window()->installEventFilter(this);
    // Once the window is in view, so that the showing counts.
    shownTimer_.setSingleShot(true);
    shownTimer_.setInterval(0);
    connect(&shownTimer_, &QTimer::timeout, this, &Announcer::Emit);
}

void Announcer::Say(const QString& text)
{
    if (text.isEmpty())
        return;
    text_ = text;
    pending_ = !window()->isVisible();
    if (!pending_) {
        // Newer words than those the window would say as it came into view.
        shownTimer_.stop();
        Emit();
    }
}

void Announcer::Emit()
{
    // Shown and hidden at once: the showing is the event a screen reader
    // speaks, and the same words can be said twice in a row.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    show();
    hide();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::Show) {
        if (!pending_)
            text_ = onShow_;
        pending_ = false;
        if (!text_.isEmpty())
            shownTimer_.start();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vakora::ui
