// A window the game waits for holds the input of the others, as a modal
// one does, but leaves every window open to the window system's close.
#include "Modal.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace vakora::testing {
namespace {

// A dialog with one button that ends it with result.
struct ButtonDialog {
    explicit ButtonDialog(QWidget* parent, int result) : dialog(parent), button(&dialog)
    {
        QObject::connect(&button, &QPushButton::clicked, &dialog, [this, result] { dialog.done(result); });
    }
    QDialog dialog;
    QPushButton button;
};

// Runs act once the dialog is what RunModal waits for.
void OnceWaitedFor(QDialog& dialog, std::function<void()> act)
{
    auto* look = new QTimer(&dialog);
    QObject::connect(look, &QTimer::timeout, look, [look, &dialog, act = std::move(act)] {
        if (ui::OpenModal() != &dialog || !dialog.isVisible())
            return;
        look->stop();
        look->deleteLater();
        act();
    });
    look->start(5);
}

TEST(ModalTest, TheInnermostWindowWaitedForTakesTheInputAndNoWindowIsBlocked)
{
    QWidget board;
    int boardPresses = 0;
    QPushButton boardButton(&board);
    QObject::connect(&boardButton, &QPushButton::clicked, [&] { ++boardPresses; });
    board.show();

    ButtonDialog outer(&board, 7);
    // An error box of the board's over a window of its menu.
    ButtonDialog inner(&board, 9);
    int innerResult = 0;
    bool boardBlocked = true;
    bool outerHeld = false;
    OnceWaitedFor(outer.dialog, [&] {
        boardBlocked = board.windowHandle()->isModal() || QGuiApplication::modalWindow() != nullptr;
        QTest::mouseClick(&boardButton, Qt::LeftButton);
        OnceWaitedFor(inner.dialog, [&] {
            QTest::mouseClick(&outer.button, Qt::LeftButton);
            QTest::mouseClick(&boardButton, Qt::LeftButton);
            outerHeld = outer.dialog.isVisible();
            QTest::mouseClick(&inner.button, Qt::LeftButton);
        });
        innerResult = ui::RunModal(inner.dialog);
        EXPECT_EQ(ui::OpenModal(), &outer.dialog) << "the outer one is waited for again";
        QTest::mouseClick(&outer.button, Qt::LeftButton);
    });
    const int outerResult = ui::RunModal(outer.dialog);

    EXPECT_FALSE(boardBlocked) << "the window system's close reaches every window";
    EXPECT_EQ(boardPresses, 0) << "the board's buttons were held";
    EXPECT_TRUE(outerHeld) << "the outer window was held while the inner one waited";
    EXPECT_EQ(innerResult, 9);
    EXPECT_EQ(outerResult, 7);
    EXPECT_EQ(ui::OpenModal(), nullptr);
    QTest::mouseClick(&boardButton, Qt::LeftButton);
    EXPECT_EQ(boardPresses, 1) << "the board takes input again";
}

} // namespace
} // namespace vakora::testing
