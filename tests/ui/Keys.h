#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Real key presses for the window tests: windows shown as a player sees
// them, keys sent where the keyboard sends them.
namespace vakora::testing {

constexpr int KeyWaitMs = 5000;

// Shows a window and waits until it has the keyboard, as a player sees it.
inline bool Active(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, KeyWaitMs);
}

// Hides a window and waits until it has given up the keyboard, so that the
// next window shown is not deactivated late by it.
inline void Hide(QWidget& window)
{
    window.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isActiveWindow(); }, KeyWaitMs));
}

// A key pressed and released where the keyboard sends it: the widget with
// the focus, else the active window.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "nothing has the keyboard";
    QTest::keyClick(target, key, modifiers);
}

// Answers the modal windows that open next, each with its keys once it has
// the keyboard. It looks from a timer and never waits inside a modal loop,
// so that each loop can end; a window still open long after is closed, so a
// test can fail but never hang.
class KeysToModals {
public:
    KeysToModals(std::initializer_list<std::vector<Qt::Key>> answers) : answers_(answers)
    {
        Look();
        QTimer::singleShot(KeyWaitMs * 2, &context_, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->done(-3);
        });
    }
    std::vector<std::string> seen; // the titles of the windows answered

private:
    void Look()
    {
        QTimer::singleShot(10, &context_, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || !modal->isActiveWindow()) {
                Look();
                return;
            }
            seen.push_back(modal->windowTitle().toStdString());
            for (const Qt::Key key : answers_.front()) {
                if (modal->isVisible())
                    Press(key);
            }
            answers_.erase(answers_.begin());
            if (!answers_.empty())
                Look();
        });
    }

    std::vector<std::vector<Qt::Key>> answers_;
    QObject context_;
};

using Seen = std::vector<std::string>;

} // namespace vakora::testing
