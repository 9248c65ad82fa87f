#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vakora {

// The integer form of the data and settings files: an optional "+" or "-",
// then decimal digits within the 32-bit range, or up to 8 significant
// hexadecimal digits after "$", "0x", "0X", "x" or "X", read as a 32-bit
// pattern ("$FFFFFFFF" is -1). Nothing else, not even blanks, may appear.
std::optional<std::int32_t> ParseInteger(std::string_view text);

} // namespace vakora
