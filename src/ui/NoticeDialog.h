#pragma once

#include "MessageDialog.h"

namespace vakora::ui {

// A notice with one button.
class NoticeDialog : public MessageDialog {
    Q_OBJECT
public:
    explicit NoticeDialog(QWidget* parent = nullptr);
};

} // namespace vakora::ui
