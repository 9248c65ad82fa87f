#pragma once

#include <QDialog>

#include <string>

namespace vakora::ui {

// The rules window.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(const std::string& folder, QWidget* parent = nullptr);
};

} // namespace vakora::ui
