#pragma once

#include <QFont>
#include <QString>

namespace vakora::ui {

// Loads free fonts of the same character as the faces the game was laid out
// with and maps those family names onto them. Call once, after the
// application object exists.
void InstallFonts();

// Registers the pictures and texts built into the program.
void InitResources();
// The packaged icon on every window of the game, for a task bar to show.
void SetGameIcon();

// A font of a laid-out family at a pixel height.
QFont GameFont(const QString& family, int pixelHeight, bool bold = false);

// The font every window starts from; its controls may have their own.
QFont WindowFont();

} // namespace vakora::ui
