/*
 * Constructs the TForm8 window under its parent and names it.
 */
#include "Unit8.h"

namespace vakora::ui {

TForm8::TForm8(QWidget* /*board*/, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form8"));
}

} // namespace vakora::ui
