#pragma once

#include "GameState.h"

#include <cstdint>

namespace vakora {

// The rent on square, held by owner (the plain player number, also when the
// square is mortgaged), after a throw of throwSum. Only the owner's squares
// without a mortgage raise a station's or a utility's rent. Who pays it, and
// to whom, is for the caller to say.
std::int32_t RentFor(const GameState& state, int square, int owner, int throwSum);

} // namespace vakora
