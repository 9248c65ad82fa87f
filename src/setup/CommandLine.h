#pragma once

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

// Ends every message about a wrong command line.
constexpr const char* HelpHint = "; see vakora-straatrijk --help";

// What --help and --version print, each ending in a newline.
std::string UsageText();
std::string VersionText();

} // namespace vakora
