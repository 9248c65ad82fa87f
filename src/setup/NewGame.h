#pragma once

#include "Game.h"

#include <string>

namespace vakora {

constexpr const char* PreferencesFileName = "preferences.ini";

// The player count as the game uses it: held to 2..4 whatever the file says.
int ReadPlayerCount(const std::string& folder);
// Player n's name from the preferences, "Speler <n>" when missing.
std::string ReadPlayerName(const std::string& folder, int player);

// Puts the first game in place when the board is created. Throws IoError
// when the rent table cannot be read; the game is then not fit for play.
void SetUpFirstGame(Game& game, const std::string& folder);

// A new game with the same data: the Start button has to be pressed first.
// readNames also reads the players' names from the preferences again.
void RestartGame(Game& game, const std::string& folder, bool readNames);

// Shows the names from the preferences for the players in the game.
void RefreshPlayerNames(Game& game, const std::string& folder);

} // namespace vakora
