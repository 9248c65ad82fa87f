/*
 * Keeps the board window's size, its maximised flag and the full-screen choice in the settings
 * file, checking them when read, not when written.
 */
#include "WindowSettings.h"

#include "Preferences.h"

namespace vakora {

WindowSize ReadWindowSize(const SettingsLocation& settings, int minWidth, int minHeight)
{
    const IniFile file = SettingsFile(settings);
    // A missing side reads as 0, which falls below any positive minimum.
    const std::int32_t width = file.ReadInteger(WindowSection, WindowWidthKey, 0);
    const std::int32_t height = file.ReadInteger(WindowSection, WindowHeightKey, 0);
    const bool maximized = file.ReadInteger(WindowSection, WindowMaximizedKey, 0) == 1;
    // One bad side discards both: 1200 by 20000 reads as 0 by 0. The maximised flag survives.
    if (width < minWidth || height < minHeight || width > MaxWindowSide || height > MaxWindowSide)
        return {.maximized = maximized};
    return {width, height, maximized};
}

void WriteWindowSize(const SettingsLocation& settings, const WindowSize& size)
{
    IniFile file = SettingsFile(settings);
    file.WriteInteger(WindowSection, WindowWidthKey, size.width);
    file.WriteInteger(WindowSection, WindowHeightKey, size.height);
    file.WriteInteger(WindowSection, WindowMaximizedKey, size.maximized ? 1 : 0);
}

bool ReadFullScreenScaled(const SettingsLocation& settings)
{
    // The fallback is 1 and the test is against 0, so a missing or odd value still scales.
    return SettingsFile(settings).ReadInteger(WindowSection, FullScreenScaledKey, 1) != 0;
}

void WriteFullScreenScaled(const SettingsLocation& settings, bool scaled)
{
    SettingsFile(settings).WriteInteger(WindowSection, FullScreenScaledKey, scaled ? 1 : 0);
}

} // namespace vakora
