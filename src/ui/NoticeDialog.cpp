/*
 * Hands MessageDialog a fixed picture, size, font, text positions and one OK button; it adds no
 * behaviour itself.
 */
#include "NoticeDialog.h"

namespace vakora::ui {

NoticeDialog::NoticeDialog(QWidget* parent)
    : MessageDialog({"info1", {249, 397}, "Tahoma", {{{40, 24}, {96, 64}, {40, 96}}}},
                     {
                         {"O&K", {138, 136, 75, 25}, StandardGlyph(QStyle::SP_DialogOkButton), 1, true, false},
                     },
                     parent)
{
}

} // namespace vakora::ui
