/*
 * Declares the about dialog, whose accessors hand out its text, button and picture as plain
 * pointers that are valid only as long as the dialog lives.
 */
#pragma once

#include "GameDialog.h"

class QLabel;
class QTextEdit;

namespace vakora::ui {

class PictureButton;

// The about window.
class AboutDialog : public GameDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QTextEdit* Text() const { return text_; }
    PictureButton* OkButton() const { return okButton_; }
    QLabel* Picture() const { return picture_; }

private:
    QTextEdit* text_ = nullptr;
    PictureButton* okButton_ = nullptr;
    QLabel* picture_ = nullptr;
};

} // namespace vakora::ui
