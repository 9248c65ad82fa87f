/*
 * Translates computer levels to and from words through one table, which serves both directions so
 * that a word written by LevelWord is read back by FindLevel.
 */
#include "ComputerLevel.h"

#include "IniDocument.h"

namespace vakora {

namespace {
struct LevelNames {
    ComputerLevel level;
    const char* word;
    const char* label;
};
constexpr LevelNames Names[] = {
    {ComputerLevel::Easy, "makkelijk", "Makkelijk"},
    {ComputerLevel::Normal, "normaal", "Normaal"},
    {ComputerLevel::Strong, "sterk", "Sterk"},
};

// A value outside the enum, as a cast could make, reads as Normal.
const LevelNames& NamesOf(ComputerLevel level)
{
    for (const auto& names : Names) {
        if (names.level == level)
            return names;
    }
    // Row 1 must stay the Normal row; reordering the table changes this fallback.
    return Names[1];
}
} // namespace

const char* LevelWord(ComputerLevel level) { return NamesOf(level).word; }

const char* LevelLabel(ComputerLevel level) { return NamesOf(level).label; }

std::optional<ComputerLevel> FindLevel(std::string_view word)
{
    const auto first = word.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    // In " sterk " the first non-blank is at 1 and the last at 5, so 5 characters remain. The last
    // one exists because the first did.
    word = word.substr(first, word.find_last_not_of(" \t") + 1 - first);
    const std::string folded = FoldedName(word);
    for (const auto& names : Names) {
        if (folded == names.word)
            return names.level;
    }
    return std::nullopt;
}

ComputerLevel ParseLevel(std::string_view word) { return FindLevel(word).value_or(ComputerLevel::Normal); }

} // namespace vakora
