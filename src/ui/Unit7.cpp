#include "Unit7.h"

namespace vakora::ui {

TForm7::TForm7(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
}

} // namespace vakora::ui
