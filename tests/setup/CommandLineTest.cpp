/*
 * Checks how a vector of program arguments becomes one CommandLine value, and what the usage and
 * version texts must contain. Two tables pair arguments with an expected CommandLine; small
 * helpers build those values, setting only the fields a case is about, and the whole struct is
 * compared, so a stray extra field fails too. One table holds lines that are accepted, the other
 * lines that end in an error with its exact wording.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vakora {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CommandLine; inside the unnamed namespace below it would not be found. It prints the number of
// command arguments and not their text, so two lines that differ just in those words look alike in
// a failure.
void PrintTo(const CommandLine& l, std::ostream* out)
{
    *out << "{mode " << static_cast<int>(l.mode) << ", args " << l.commandArgs.size() << ", file "
         << l.openFile.value_or("(none)") << ", error '" << l.error << "'}";
}

namespace {

using Args = std::vector<std::string>;

CommandLine Mode(CommandMode mode, Args commandArgs = {})
{
    CommandLine line;
    line.mode = mode;
    line.commandArgs = std::move(commandArgs);
    return line;
}

// The mode keeps the default of CommandLine: opening a file is told by openFile alone and not by a
// mode of its own.
CommandLine Open(const std::string& file)
{
    CommandLine line;
    line.openFile = file;
    return line;
}

CommandLine Error(const std::string& error)
{
    CommandLine line;
    line.mode = CommandMode::Error;
    line.error = error;
    return line;
}

TEST(CommandLineTest, ReadsEachKindOfLine)
{
    // The order of words decides. A leading --check-data or --simulate hands the whole rest to
    // that command, so the --help in "--simulate 5 --help" stays an argument. After "--" a word is
    // a file name even when it begins with a dash.
    const struct {
        Args args;
        CommandLine expected;
    } cases[] = {
        {{}, Mode(CommandMode::Game)},
        {{"spel.straatrijk"}, Open("spel.straatrijk")},
        {{"/home/anna/Mijn spel.straatrijk"}, Open("/home/anna/Mijn spel.straatrijk")},
        {{"--", "-raar.straatrijk"}, Open("-raar.straatrijk")},
        {{"--check-data"}, Mode(CommandMode::CheckData)},
        {{"--check-data", "/srv/bord", "--extra"}, Mode(CommandMode::CheckData, {"/srv/bord", "--extra"})},
        {{"--simulate"}, Mode(CommandMode::Simulate)},
        {{"--simulate", "5", "--help"}, Mode(CommandMode::Simulate, {"5", "--help"})},
        {{"--help"}, Mode(CommandMode::Help)},
        {{"-h"}, Mode(CommandMode::Help)},
        {{"--version"}, Mode(CommandMode::Version)},
        // --help answers even where the rest of the line is wrong.
        {{"--turbo", "--help"}, Mode(CommandMode::Help)},
        {{"a.straatrijk", "b.straatrijk", "--version"}, Mode(CommandMode::Version)},
        {{"--", "--help"}, Open("--help")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(ParseCommandLine(c.args), c.expected);
    }
}

TEST(CommandLineTest, NamesWhatIsWrong)
{
    // A lone "-" counts as an option, and an option with "=yes" glued on is unknown as a whole.
    // With a file before it, a command is known but misplaced, hence the other message.
    const struct {
        Args args;
        const char* error;
    } cases[] = {
        {{"--turbo"}, "unknown option '--turbo'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-"}, "unknown option '-'"},
        {{"--help=yes"}, "unknown option '--help=yes'"},
        {{"spel.straatrijk", "--turbo"}, "unknown option '--turbo'"},
        {{"spel.straatrijk", "--simulate", "5"}, "'--simulate' must come first"},
        {{"spel.straatrijk", "--check-data"}, "'--check-data' must come first"},
        {{"a.straatrijk", "b.straatrijk"}, "one saved game at a time, not both 'a.straatrijk' and 'b.straatrijk'"},
        {{""}, "an empty file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(ParseCommandLine(c.args), Error(c.error));
    }
}

TEST(CommandLineTest, UsageNamesEveryOptionAndVersionTheProgram)
{
    const std::string usage = UsageText();
    for (const char* word : {"FILE.straatrijk", "--check-data [FOLDER]", "--simulate N", "--players K", "--seed S",
                             "--policies", "--format text|json", "--help", "--version", "preferences.ini"}) {
        EXPECT_NE(usage.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(usage.back(), '\n');
    // Without a path the sentence about the preferences file is left out altogether; with one, the
    // path ends its line.
    EXPECT_EQ(usage.find("This copy uses"), std::string::npos);
    EXPECT_NE(UsageText("/home/anna/.config/vakora-straatrijk/preferences.ini")
                  .find("This copy uses /home/anna/.config/vakora-straatrijk/preferences.ini\n"),
              std::string::npos);
    // Searching backwards from position 0 can match at the very start only, so this tests a
    // prefix.
    EXPECT_EQ(VersionText().rfind("vakora-straatrijk ", 0), 0u);
    EXPECT_EQ(VersionText().back(), '\n');
}

} // namespace
} // namespace vakora
