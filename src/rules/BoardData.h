#pragma once

#include "GameState.h"
#include "Indexed.h"

#include <string>

namespace vakora {

// The board as its data files describe it: the squares' names, prices and
// rents, the same for every game played on it.
struct BoardData {
    Indexed<std::string, 1, SquareCount> streetNames;
    Indexed<StreetInfoRecord, 1, SquareCount> streetInfo;
    Indexed<RentRow, 1, SquareCount> rentTable;
};

} // namespace vakora
