#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace vakora {

enum class CommandMode { Game, CheckData, Simulate, Host, Join, Help, Version, Error };

struct CommandLine {
    CommandMode mode = CommandMode::Game;
    // The words after --check-data, --simulate, --host or --join, for that
    // command to read.
    std::vector<std::string> commandArgs;
    // The saved game to open; only in Game mode.
    std::optional<std::string> openFile;
    // What is wrong, in Error mode: one line without the program's name.
    std::string error;

    bool operator==(const CommandLine&) const = default;
};

// Reads the words after the program's name. --check-data, --simulate,
// --host and --join come first and take the rest; --help and --version win over anything
// else; otherwise at most one word that does not start with '-' (or any
// word after "--") names a saved game.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The whole word as a number in [low, high], digits only.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& word, Number low, Number high)
{
    Number value{};
    const char* end = word.data() + word.size();
    if (word.empty() || word[0] < '0' || word[0] > '9')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc{} || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

// "a,b,c" as its words; an empty word stays in, to be refused by name.
inline std::vector<std::string> SplitCommas(const std::string& text)
{
    std::vector<std::string> words(1);
    for (const char c : text) {
        if (c == ',')
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

// Ends every message about a wrong command line.
constexpr const char* HelpHint = "; see vakora-straatrijk --help";

// What --help and --version print, each ending in a newline.
// settingsPath, when known, is the file this copy reads and writes.
std::string UsageText(const std::string& settingsPath = {});
std::string VersionText();

} // namespace vakora
