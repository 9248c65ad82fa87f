#pragma once

#include "Seat.h"

#include <memory>
#include <string>
#include <vector>

namespace vakora {

// The computer players by name, as --simulate --policies takes them.
const std::vector<std::string>& PolicyNames();
bool IsPolicyName(const std::string& name);
// The names as a sentence lists them, for messages: "a, b and c".
std::string NamesText(const std::vector<std::string>& names);

// A new seat played by the named policy; seed feeds its own generator, so a
// game with the same dice and seeds is played the same way. Throws
// std::invalid_argument for a name PolicyNames does not hold.
std::unique_ptr<Seat> MakePolicySeat(const std::string& name, unsigned seed);

} // namespace vakora
