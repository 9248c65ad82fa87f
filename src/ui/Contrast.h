#pragma once

#include "GameState.h"

namespace vakora::ui {

// Text on a coloured field, readable as the web's accessibility guidelines
// measure it (WCAG 2): plain C++, so that a test can run it over every colour.

constexpr Colour Black = 0x000000;
constexpr Colour White = 0xFFFFFF;

// The least contrast at which text of any size counts as readable.
constexpr double ReadableContrast = 4.5;

// 0 for black to 1 for white, by the sRGB formula.
double RelativeLuminance(Colour colour);
// From 1 (the same colour) to 21 (black on white); either order.
double ContrastRatio(Colour a, Colour b);

// The text colour for a background: the designed one when it is readable
// there, else black or white, whichever stands out more.
Colour ReadableTextColour(Colour background, Colour designed);

} // namespace vakora::ui
