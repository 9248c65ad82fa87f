#pragma once

#include "Problem.h"

#include <string>
#include <vector>

namespace vakora {

// What the game would silently replace by a default or stop on in the data
// files of folder (ending in '/'), and warnings about what may mislead: streetnames.ini, gameinfo.ini, huur.txt,
// preferences.ini (a missing one is fine: the game makes it), haus.bmp,
// hotel.bmp and regels.html, in that order, each file's findings in line
// order. Then the player's own settings file, ownSettings, when that is
// another file; it is named by its path. Only reads.
std::vector<Problem> CheckDataFolder(const std::string& folder, const std::string& ownSettings = {});

} // namespace vakora
