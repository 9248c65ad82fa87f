#pragma once

#include "GameState.h"
#include "Problem.h"
#include "RentFile.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace vakora {

// An integer of gameinfo.ini as the game reads it.
struct SquareValue {
    bool known = false;     // false: the value is noted as unusable already
    std::size_t line = 0;   // 0: no key
    std::int32_t value = 0; // as the game reads it
};
using SquareValues = std::array<SquareValue, SquareCount + 1>; // [0] unused

struct StreetValues {
    SquareValues price;
    SquareValues housePrice;
    SquareValues mortgageValue;
};

// Warns about values the game takes as written but that make money flow the
// wrong way (below 0) or run into the 32-bit limit of money, where a sum
// stops and the rest of a payment is lost. rents may be null.
void CheckMoneyValues(const StreetValues& streets, const RentReadResult* rents, ProblemList& info,
                      ProblemList& rentProblems);

} // namespace vakora
