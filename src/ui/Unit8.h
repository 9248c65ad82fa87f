#pragma once

#include <QWidget>

#include <string>

namespace vakora::ui {

// The splash window; a click anywhere brings the board back.
class TForm8 : public QWidget {
    Q_OBJECT
public:
    explicit TForm8(QWidget* board, QWidget* parent = nullptr);
};

} // namespace vakora::ui
