/*
 * Sorts the words after the program's name into one CommandLine, without acting on them, and
 * builds the help and version texts. Parsing goes in three steps: the first word is tried as a
 * command, then the words before "--" are searched for help or version, and only then is the line
 * read strictly as at most one file name. The order of these steps decides which answer wins when
 * words conflict. A wrong line is not thrown but returned in Error mode with its message.
 */
#include "CommandLine.h"

namespace vakora {

namespace {

// A lone "-" counts as an option too. An empty word does not, so it gets a message of its own in
// ParseCommandLine.
bool IsOption(const std::string& word) { return !word.empty() && word[0] == '-'; }

// The commands that take the rest of the line.
std::optional<CommandMode> CommandOf(const std::string& word)
{
    // The match is exact and minds case: "--host=x" is no command and ends up as an unknown
    // option.
    if (word == "--check-data")
        return CommandMode::CheckData;
    if (word == "--simulate")
        return CommandMode::Simulate;
    if (word == "--host")
        return CommandMode::Host;
    if (word == "--join")
        return CommandMode::Join;
    return std::nullopt;
}

// Starts from a fresh CommandLine, so a file name picked up before the error does not travel with
// it.
CommandLine Failure(std::string error)
{
    CommandLine line;
    line.mode = CommandMode::Error;
    line.error = std::move(error);
    return line;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    CommandLine line;
    // The test for an empty line comes first because args[0] needs a word. With no words at all
    // both loops below are skipped as well, and the result is Game mode without a file.
    if (const auto command = args.empty() ? std::nullopt : CommandOf(args[0])) {
        line.mode = *command;
        // The rest is handed over unchecked, before any search for help: "--simulate 10 --help"
        // gives the command the words "10" and "--help".
        line.commandArgs.assign(args.begin() + 1, args.end());
        return line;
    }
    // --help must answer even on a line that is wrong otherwise.
    for (const std::string& word : args) {
        // Words after "--" are file names, so "-- --help" asks for a file called --help and not
        // for the help text.
        if (word == "--")
            break;
        // Of help and version, the one that stands first wins: "--version --help" shows the
        // version.
        if (word == "--help" || word == "-h") {
            line.mode = CommandMode::Help;
            return line;
        }
        if (word == "--version") {
            line.mode = CommandMode::Version;
            return line;
        }
    }
    bool optionsEnded = false;
    for (const std::string& word : args) {
        // Only the first "--" is a marker. Once it has been seen, a second one falls through to
        // the last branch and is taken as a file name.
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && CommandOf(word)) {
            // A command in first place has already returned above, so one found here stands too
            // late, as in "a.straatrijk --host". This test must come before IsOption, which would
            // match the same word and call it unknown.
            return Failure("'" + word + "' must come first");
        } else if (!optionsEnded && IsOption(word)) {
            return Failure("unknown option '" + word + "'");
        } else if (word.empty()) {
            // Tested before the check for a second file, so an empty word gets this message even
            // when a file was already named. It is refused after "--" as well.
            return Failure("an empty file name");
        } else if (line.openFile) {
            // The first name is still in openFile, so the message can show both: "a b" reports 'a'
            // and 'b'.
            return Failure("one saved game at a time, not both '" + *line.openFile + "' and '" + word + "'");
        } else {
            line.openFile = word;
        }
    }
    // The mode is still Game here, with openFile empty when the line held no file name, as with a
    // lone "--".
    return line;
}

// The text is written by hand and nothing ties it to CommandOf, so a command added there must be
// added here too.
std::string UsageText(const std::string& settingsPath)
{
    // Begins as a std::string because two literals cannot be joined with +. The line about the
    // settings file drops out when settingsPath is empty; its condition needs the parentheses,
    // since + binds tighter than the question mark.
    return std::string("Usage: vakora-straatrijk [FILE.straatrijk]\n"
           "       vakora-straatrijk --check-data [FOLDER]\n"
           "       vakora-straatrijk --simulate N [--players K] [--seed S] [--jobs J]\n"
           "                         [--policies P1,P2[,P3,P4]] [--format text|json] [FOLDER]\n"
           "       vakora-straatrijk --host ADDRESS --password-file F --policies P1,P2[,P3,P4]\n"
           "                         [--seed S] [--format text|json] [--server HOST[:PORT]] [FOLDER]\n"
           "       vakora-straatrijk --join ADDRESS --password-file F [--policy P]\n"
           "                         [--server HOST[:PORT]] INVITATION\n"
           "       vakora-straatrijk --help | --version\n"
           "\n"
           "A property-trading board game for two to four players at one computer.\n"
           "Without options it opens the game window; with FILE.straatrijk it opens\n"
           "that saved game.\n"
           "\n"
           "  --check-data [FOLDER]  check the data files of FOLDER (default: the\n"
           "                         game's own) and list each problem; exit status\n"
           "                         0 when clean, 1 when something was found, 2 when\n"
           "                         the folder cannot be read\n"
           "  --simulate N           play N games (1 to 1000000) between computer\n"
           "                         players without a window and print a report\n"
           "    --players K          2, 3 or 4 players (default 4, or one per policy)\n"
           "    --seed S             seed of the dice, 0 to 4294967295 (default 1)\n"
           "    --jobs J             play on J threads (default one per processor);\n"
           "                         the report is the same for any J\n"
           "    --policies P1,P2,..  the computer player of each seat: basis,\n"
           "                         computer, makkelijk or sterk (default basis)\n"
           "    --format text|json   the report as text (default) or as JSON\n"
           "    FOLDER               play with the data files of FOLDER\n"
           "  --host ADDRESS         host a game without a window through the XMPP\n"
           "                         account ADDRESS; prints the invitation first and\n"
           "                         the --simulate 1 report at the end\n"
           "    --password-file F    the account's password: the first line of F\n"
           "    --policies P1,P2,..  basis, computer, makkelijk, sterk, or remote for\n"
           "                         a seat played by a joiner; seated as --simulate\n"
           "                         seats game 1\n"
           "    --server HOST[:PORT] the XMPP server to dial (default: found from\n"
           "                         the address's domain)\n"
           "    --answer-deadline, --turn-deadline, --lobby-deadline SECONDS\n"
           "                         how long a joiner may take to answer (60), to\n"
           "                         press (90), and to come (120)\n"
           "    --web-page URL --websocket WS [--guest-domain D]\n"
           "                         let guests play from a browser: prints the web\n"
           "                         link too (the page at URL, the server's WebSocket\n"
           "                         WS, guests at D, default guest.DOMAIN)\n"
           "  --join ADDRESS INVITATION\n"
           "                         play one seat of a hosted game without a window\n"
           "    --policy P           the computer player that decides: basis, computer,\n"
           "                         makkelijk or sterk (default computer)\n"
           "  -h, --help             show this help and exit\n"
           "  --version              show the version and exit\n"
           "\n"
           "Settings: preferences.ini beside the program when that folder is\n"
           "writable, else $XDG_CONFIG_HOME/vakora-straatrijk/preferences.ini\n"
           "(default ~/.config/vakora-straatrijk/preferences.ini); an installed\n"
           "game always uses the latter.\n") +
           (settingsPath.empty() ? std::string() : "This copy uses " + settingsPath + "\n") +
           "Exit status 2: a wrong command line. --host and --join exit 0 after a\n"
           "finished game, 1 when it broke off, 3 when the server cannot be reached\n"
           "or the password is wrong, 4 when the host gives no seat.\n";
}

// The GNU form: the version, then the copyright and the licence.
std::string VersionText()
{
    // VAKORA_VERSION is appended to a std::string, so it works as a plain literal as well as a
    // string object.
    return std::string("vakora-straatrijk ") + VAKORA_VERSION +
           "\n"
           "Copyright (C) 2026 The Vakora Straatrijk developers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

} // namespace vakora
