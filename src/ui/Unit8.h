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
class TForm8 : public QWidget {
    Q_OBJECT
public:
    // title: the picture as ReadSplashTitle gives it, when it has been read
    // ahead; otherwise the splash reads it.
    explicit TForm8(QWidget* board, QWidget* parent = nullptr, QImage title = {});

    QLabel* Image1() const { return image1_; }
    // The letters, 1..6.
    QLabel* Label(int n) const { return labels_.at(n - 1); }

public slots:
    void FormClick();
    void Image1Click();
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label5Click();
    void Label6Click();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Enter, Space and Esc do what a click does.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowBoard();

    QWidget* board_;
    QLabel* image1_ = nullptr;
    std::array<QLabel*, 6> labels_{};
};

} // namespace vakora::ui
