/*
 * Constructs the TForm3 dialog under its parent and names it.
 */
#include "Unit3.h"

namespace vakora::ui {

TForm3::TForm3(const std::string& /*folder*/, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
}

} // namespace vakora::ui
