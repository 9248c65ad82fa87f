#pragma once

#include "MessageDialog.h"

namespace vakora::ui {

// Own street: buy a house, take a mortgage or do nothing.
class Thypohuis : public TMessageDialog {
    Q_OBJECT
public:
    explicit Thypohuis(QWidget* parent = nullptr);
};

} // namespace vakora::ui
