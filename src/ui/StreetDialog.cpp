/*
 * Fills in MessageDialog for a choice of three buttons, and adds no behaviour of its own.
 */
#include "StreetDialog.h"

namespace vakora::ui {

// The buttons are 90 wide with gaps of 20: 20 + 90 + 20 = 130, then 130 + 90 + 20 = 240.
StreetDialog::StreetDialog(QWidget* parent)
    : MessageDialog({"hypohuis", {135, 59}, "Tahoma", {{{136, 16}, {32, 48}, {128, 80}}}},
                     {
                         {"Huis &kopen", {20, 136, 90, 25}, QPixmap(QStringLiteral(":/art/house15.png")), 6, false,
                          false},
                         {"&Hypotheek", {130, 136, 90, 25}, QPixmap(QStringLiteral(":/art/dollars.png")), 4, false,
                          false},
                         {"&Niks.", {240, 136, 90, 25}, StandardGlyph(QStyle::SP_DialogCancelButton), 2, false, true},
                     },
                     parent)
{
}

} // namespace vakora::ui
