#pragma once

#include "MessageDialog.h"

namespace vakora::ui {

// Own street: buy a house, take a mortgage or do nothing.
class StreetDialog : public MessageDialog {
    Q_OBJECT
public:
    explicit StreetDialog(QWidget* parent = nullptr);
};

} // namespace vakora::ui
