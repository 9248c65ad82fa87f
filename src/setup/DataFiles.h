#pragma once

#include "BoardData.h"
#include "GameState.h"
#include "View.h"

#include <string>

namespace vakora {

// The files that ship beside the program.
constexpr const char* StreetNamesFileName = "streetnames.ini";
constexpr const char* StreetInfoFileName = "gameinfo.ini";
constexpr const char* RentTableFileName = "huur.txt";
constexpr const char* HousePictureFileName = "haus.bmp";
constexpr const char* HotelPictureFileName = "hotel.bmp";
constexpr const char* RulesPageFileName = "regels.html";

// The folder of the running program, ending in '/'. The data files live
// there, whatever the current directory is. Throws IoError when the system
// cannot tell.
std::string ExecutableFolder();

// Where an installed game keeps its data, counted from the program's folder.
constexpr const char* InstalledDataFolder = "../share/vakora-straatrijk/";

// The folder of the data files (ending in '/') for a program in
// programFolder: beside the program when the rent table is there (a build
// tree or a portable folder), else the installed data folder when it
// exists, else beside the program again so that the missing file is
// reported where it was looked for.
std::string DataFolder(const std::string& programFolder);

// DataFolder(ExecutableFolder()) + name.
std::string DataFilePath(const std::string& name);

// In each loader, folder ends in '/'.

// Names of squares 1..40 from streetnames.ini, [names] name<n>; a missing
// name reads "foutmelding". Shows each on the board when view is given.
void LoadStreetNames(GameState& state, View* view, const std::string& folder);

// Prices from gameinfo.ini: [values] street<n>, [house] price<n> and
// [hypo] value<n>; missing or not a number reads 0.
void LoadStreetInfo(GameState& state, const std::string& folder);

// The rents from huur.txt (see RentFile.h). Throws IoError for a file that
// cannot be opened or read, before storing anything, and IoError 106 at the
// first value that is not a number: the values before it are stored, the
// rest keep what they held. Rents missing at the end of a short file are 0.
void LoadRentTable(GameState& state, const std::string& folder);

// All three, the rent table first: when it cannot be read, the IoError
// comes before anything else is read.
BoardData ReadBoardData(const std::string& folder);

} // namespace vakora
