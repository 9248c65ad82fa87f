#pragma once

#include "DataFiles.h"
#include "GameState.h"

#include <string>

namespace vakora::testing {

// The shipped board's prices and rents with nobody's streets on it, four
// players; read once. Needs VAKORA_DATA_DIR.
inline const GameState& ShippedBoard()
{
    static const GameState board = [] {
        GameState s;
        const std::string folder = std::string(VAKORA_DATA_DIR) + "/";
        LoadRentTable(s, folder);
        LoadStreetInfo(s, folder);
        s.PlayerCount = 4;
        return s;
    }();
    return board;
}

} // namespace vakora::testing
