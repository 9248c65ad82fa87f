#pragma once

#include <optional>
#include <string_view>

namespace vakora {

// How well a computer plays a seat. Settings and saved games keep it as a
// lower-case word. A level left at zero, as in a new table, is Normal.
enum class ComputerLevel { Easy = -1, Normal = 0, Strong = 1 };

// In the order a player picks from.
constexpr ComputerLevel ComputerLevels[] = {ComputerLevel::Easy, ComputerLevel::Normal, ComputerLevel::Strong};

// "makkelijk", "normaal" or "sterk".
const char* LevelWord(ComputerLevel level);
// The level a word names, in any case, blanks around it allowed; nothing
// for anything else.
std::optional<ComputerLevel> FindLevel(std::string_view word);
// As FindLevel, with Normal for anything else.
ComputerLevel ParseLevel(std::string_view word);
// What a player reads: "Makkelijk", "Normaal" or "Sterk".
const char* LevelLabel(ComputerLevel level);

} // namespace vakora
