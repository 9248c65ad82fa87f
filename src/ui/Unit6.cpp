/*
 * Constructs the TForm6 dialog under its parent and names it.
 */
#include "Unit6.h"

namespace vakora::ui {

TForm6::TForm6(const std::string& /*folder*/, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
}

} // namespace vakora::ui
