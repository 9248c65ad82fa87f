#pragma once

#include <QDialog>

#include <string>

namespace vakora::ui {

// The preferences dialog: player count and names.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(const std::string& folder, QWidget* parent = nullptr);
};

} // namespace vakora::ui
