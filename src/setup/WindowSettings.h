#pragma once

#include "SettingsLocation.h"

namespace vakora {

// How the board window was left: its size and whether it filled the screen
// as a maximised window, and how full screen shows the board.
constexpr const char* WindowSection = "Window";
constexpr const char* WindowWidthKey = "Width";
constexpr const char* WindowHeightKey = "Height";
constexpr const char* WindowMaximizedKey = "Maximized";
constexpr const char* FullScreenScaledKey = "FullScreenScaled";
// Larger than any screen: a size past it is junk.
constexpr int MaxWindowSide = 16384;

struct WindowSize {
    int width = 0; // 0: the size the board was laid out at
    int height = 0;
    bool maximized = false;
};

// The stored size, or 0 by 0 when either side is missing, not a number,
// below minimum or past MaxWindowSide; only a stored 1 says maximised.
WindowSize ReadWindowSize(const SettingsLocation& settings, int minWidth, int minHeight);
void WriteWindowSize(const SettingsLocation& settings, const WindowSize& size);

// Whether full screen draws the board as large as the screen allows; only a
// stored 0 keeps it at the size it was laid out at.
bool ReadFullScreenScaled(const SettingsLocation& settings);
void WriteFullScreenScaled(const SettingsLocation& settings, bool scaled);

} // namespace vakora
