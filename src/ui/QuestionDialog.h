#pragma once

#include "MessageDialog.h"

namespace vakora::ui {

// The yes/no question.
class QuestionDialog : public MessageDialog {
    Q_OBJECT
public:
    explicit QuestionDialog(QWidget* parent = nullptr);
};

} // namespace vakora::ui
