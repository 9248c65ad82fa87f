#pragma once

#include <QTimer>
#include <QWidget>

namespace vakora::ui {

// A screen reader's notification: Orca speaks one as it comes into view.
// Each text given is shown for an instant and hidden again, so that a
// window shown anew (full screen, after the opening picture) does not
// repeat it; it says what SetOnShow gave instead. It has no size, so the
// board looks the same.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& text);
    // What to say when the window comes into view again, such as whose turn it is.
    void SetOnShow(const QString& text) { onShow_ = text; }
    // The last text said, for a screen reader that asks again.
    const QString& Text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Emit();

    QString text_;
    QString onShow_;
    // Said while the window was out of view: said as it comes into view.
    bool pending_ = false;
    QTimer shownTimer_;
};

} // namespace vakora::ui
