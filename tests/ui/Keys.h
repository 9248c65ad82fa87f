#pragma once

#include "Modal.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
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

// Closes, as a failure, any modal window that stays open for long: a
// test that meets a window it did not expect fails but never hangs. Once
// one has been left open, every later one is closed at once, as more of
// them may be opening on top of it.
class ModalGuard {
public:
    ModalGuard()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* modal = ui::OpenModal();
            if (modal != open_) {
                open_ = modal;
                since_.start();
            }
            if (modal && (tripped_ || since_.elapsed() > KeyWaitMs)) {
                if (!tripped_)
                    ADD_FAILURE() << "a modal window was left open: " << modal->windowTitle().toStdString();
                tripped_ = true;
                modal->done(-3);
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
    QPointer<QDialog> open_;
    QElapsedTimer since_;
    bool tripped_ = false;
};

// Answers the modal windows that open next, each with its keys once it has
// the keyboard. It looks from a timer and never waits inside a modal loop,
// so that each loop can end.
class KeysToModals {
public:
    KeysToModals(std::initializer_list<std::vector<Qt::Key>> answers) : answers_(answers) { Look(); }
    std::vector<std::string> seen; // the titles of the windows answered

private:
    void Look()
    {
        if (answers_.empty())
            return;
        QTimer::singleShot(10, &context_, [this] {
            QWidget* modal = ui::OpenModal();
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
            Look();
        });
    }

    std::vector<std::vector<Qt::Key>> answers_;
    QObject context_;
    ModalGuard guard_;
};

using Seen = std::vector<std::string>;

} // namespace vakora::testing
