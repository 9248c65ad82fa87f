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
}

void Announcer::Say(const QString& text)
{
    if (text.isEmpty())
        return;
    text_ = text;
    // A board not shown yet says it as it comes into view.
    if (!window()->isVisible())
        return;
    // Hidden and shown again, so that the same words are spoken twice too.
    hide();
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    show();
}

} // namespace vakora::ui
