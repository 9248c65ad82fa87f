#include "ComputerLevel.h"

#include "IniDocument.h"

namespace vakora {

const char* LevelWord(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Easy:
        return "makkelijk";
    case ComputerLevel::Strong:
        return "sterk";
    case ComputerLevel::Normal:
        break;
    }
    return "normaal";
}

ComputerLevel ParseLevel(std::string_view word)
{
    const auto first = word.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return ComputerLevel::Normal;
    word = word.substr(first, word.find_last_not_of(" \t") + 1 - first);
    const std::string folded = FoldedName(word);
    for (const ComputerLevel level : ComputerLevels) {
        if (folded == LevelWord(level))
            return level;
    }
    return ComputerLevel::Normal;
}

const char* LevelLabel(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Easy:
        return "Makkelijk";
    case ComputerLevel::Strong:
        return "Sterk";
    case ComputerLevel::Normal:
        break;
    }
    return "Normaal";
}

} // namespace vakora
