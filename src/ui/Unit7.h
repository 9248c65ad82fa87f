#pragma once

#include <QDialog>

#include <string>

namespace vakora::ui {

// The about window.
class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
};

} // namespace vakora::ui
