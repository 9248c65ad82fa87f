#pragma once

#include "IniDocument.h"
#include "Problem.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vakora {

// Looks up keys in a settings file the way the game does and notes each
// place where the game would fall back on a default.
class IniCheck {
public:
    IniCheck(const IniDocument& document, ProblemList& problems) : doc_(document), problems_(problems) {}

    // Lines no lookup ever sees: unreadable lines, keys above the first
    // section, and sections and keys that an earlier one of the name hides;
    // and a byte-order mark, which the game skips.
    void CheckLayout();

    // Notes a missing section once, so that its keys need no notes of their own.
    bool RequireSection(std::string_view section);

    // The entry the game reads, nullptr when there is none. A missing key is
    // noted when required and its section is there; a cut value always is,
    // and a value read as Windows-1252 is warned about.
    const IniDocument::Entry* Text(std::string_view section, std::string_view key, bool required);

    struct Integer {
        const IniDocument::Entry* entry = nullptr; // nullptr: no such key
        std::optional<std::int32_t> value;         // empty: cut or not in the integer form
    };
    // As Text, and a value not in the integer form is noted as read as fallback.
    Integer ReadInteger(std::string_view section, std::string_view key, bool required, std::int32_t fallback);

private:
    const IniDocument& doc_;
    ProblemList& problems_;
};

} // namespace vakora
