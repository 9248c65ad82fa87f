#pragma once

#include "GameDialog.h"

#include <string>

class QLabel;
class QTextEdit;

namespace vakora::ui {

class TBitBtn;

// The about window.
class TForm7 : public TGameDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    QTextEdit* RichEdit1() const { return richEdit1_; }
    TBitBtn* BitBtn1() const { return bitBtn1_; }
    QLabel* Image1() const { return image1_; }

public slots:
    // Esc closes the window as its close box does.
    void reject() override { done(CloseBoxResult); }

private:
    QTextEdit* richEdit1_ = nullptr;
    TBitBtn* bitBtn1_ = nullptr;
    QLabel* image1_ = nullptr;
};

} // namespace vakora::ui
