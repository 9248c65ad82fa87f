#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace vakora::ui {

namespace {
// One channel of 0..255, from the screen's gamma to linear light.
double Linear(Colour channel)
{
    const double c = static_cast<double>(channel & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

double RelativeLuminance(Colour colour)
{
    // Colours are kept as 0x00BBGGRR.
    return 0.2126 * Linear(colour) + 0.7152 * Linear(colour >> 8) + 0.0722 * Linear(colour >> 16);
}

double ContrastRatio(Colour a, Colour b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ReadableTextColour(Colour background, Colour designed)
{
    if (ContrastRatio(designed, background) >= ReadableContrast)
        return designed;
    return ContrastRatio(Black, background) >= ContrastRatio(White, background) ? Black : White;
}

} // namespace vakora::ui
