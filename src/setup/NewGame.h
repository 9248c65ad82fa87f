#pragma once

#include "Game.h"
#include "Preferences.h"

#include <string>

namespace vakora {

// Puts the first game in place when the board is created, from the data
// files in folder (ending in '/') and the settings. Throws IoError when the
// rent table cannot be read; the game is then not fit for play.
void SetUpFirstGame(Game& game, const std::string& folder, const SettingsLocation& settings);

// A new game with the same data: the Start button has to be pressed first.
// readNames also reads the players' names from the settings again.
void RestartGame(Game& game, const SettingsLocation& settings, bool readNames);

// Shows the names from the settings for the players in the game.
void RefreshPlayerNames(Game& game, const SettingsLocation& settings);

} // namespace vakora
