#pragma once

#include "MessageDialog.h"

namespace vakora::ui {

// A notice with one button.
class Tinfo1 : public TMessageDialog {
    Q_OBJECT
public:
    explicit Tinfo1(QWidget* parent = nullptr);
};

} // namespace vakora::ui
