#pragma once

#include <QImage>
#include <QWidget>

#include <array>
#include <string>

class QLabel;

namespace vakora::ui {

// The splash's title picture, the largest picture the game reads.
QImage ReadSplashTitle();

// The splash window; a click anywhere, or Enter, Space or Esc, brings the
// board back.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    // title: the picture as ReadSplashTitle gives it, when it has been read
    // ahead; otherwise the splash reads it.
    explicit SplashScreen(QWidget* board, QWidget* parent = nullptr, QImage title = {});

    QLabel* Picture() const { return picture_; }
    static constexpr int LetterCount = 6;
    // Its objectName, by which the start-up probe knows it.
    static constexpr const char* Name = "Form8";

    // The letters, 1..LetterCount.
    QLabel* Letter(int n) const { return letters_.at(n - 1); }
    // Hides the splash and brings the board forward, as a click does.
    void ShowBoard();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Enter, Space and Esc do what a click does.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* board_;
    QLabel* picture_ = nullptr;
    std::array<QLabel*, LetterCount> letters_{};
};

} // namespace vakora::ui
