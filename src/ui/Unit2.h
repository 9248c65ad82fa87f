#pragma once

#include "MessageDialog.h"

namespace vakora::ui {

// The yes/no question.
class Tyesno1 : public TMessageDialog {
    Q_OBJECT
public:
    explicit Tyesno1(QWidget* parent = nullptr);
};

} // namespace vakora::ui
