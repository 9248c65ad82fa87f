/*
 * Hands MessageDialog a description of the window and two buttons, Jaa and Nee, with standard
 * glyphs; the constructor adds nothing of its own to them.
 */
#include "QuestionDialog.h"

namespace vakora::ui {

QuestionDialog::QuestionDialog(QWidget* parent)
    : MessageDialog({"yesno1", {417, 242}, "Impact", {{{16, 16}, {64, 48}, {40, 88}}}},
                     {
                         {"&Jaa.", {80, 136, 75, 25}, StandardGlyph(QStyle::SP_DialogYesButton), 6, true, false},
                         {"&Nee.", {168, 136, 75, 25}, StandardGlyph(QStyle::SP_DialogNoButton), 7, false, true},
                     },
                     parent)
{
}

} // namespace vakora::ui
