#pragma once

#include <QWidget>

namespace vakora::ui {

// A screen reader's notification: each text it is given is shown anew, and
// Orca speaks a notification as it comes into view. It has no size, so the
// board looks the same.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& text);
    // The last text said, for a screen reader that asks again.
    const QString& Text() const { return text_; }

private:
    QString text_;
};

} // namespace vakora::ui
