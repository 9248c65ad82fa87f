/*
 * Runs the data check from the command line: it settles which folder to look at, makes sure that
 * folder can be opened, and prints what CheckDataFolder finds there. Findings go to out and decide
 * between 0 and 1; a failure before the check goes to err and gives 2.
 */
#include "CheckDataCommand.h"

#include "CommandLine.h"
#include "DataCheck.h"
#include "DataFiles.h"
#include "IoError.h"
#include "SettingsLocation.h"

#include <cerrno>
#include <fcntl.h>
#include <ostream>
#include <unistd.h>

namespace vakora {

namespace {

constexpr const char* Program = "vakora-straatrijk: ";
constexpr const char* Usage = "--check-data [FOLDER]";

// 0 when the folder can be listed and its files opened, else the errno value.
int FolderError(const std::string& folder)
{
    // O_DIRECTORY makes a plain file fail with ENOTDIR, which the caller words differently.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    // Listing needs read permission, but opening a file inside needs search permission, which the
    // open above does not test.
    return ::access(folder.c_str(), X_OK) == 0 ? 0 : errno;
}

} // namespace

int RunCheckDataCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const auto fail = [&](const std::string& message) {
        err << Program << message << "\n";
        return 2;
    };
    if (args.size() > 1)
        return fail("one data folder only: " + std::string(Usage) + HelpHint);
    // A lone "-" passes as a folder name.
    if (!args.empty() && args[0].size() > 1 && args[0][0] == '-')
        return fail("unknown option '" + args[0] + "'" + HelpHint);

    std::string folder;
    std::string ownSettings; // the game's own folder: the player's settings too
    try {
        // With a folder given, ownSettings stays empty and the player's own settings are left out.
        if (args.empty()) {
            const std::string program = ExecutableFolder();
            folder = DataFolder(program);
            ownSettings = LocateSettingsOfUser(program, folder).path;
        } else {
            folder = args[0];
        }
    } catch (const IoError& e) {
        return fail(std::string("cannot find the program's folder: ") + e.what());
    }
    if (const int error = FolderError(folder)) {
        if (error == ENOTDIR)
            return fail("'" + folder + "' is not a folder");
        return fail("cannot read folder '" + folder + "': " + IoError::FromErrno(error).what());
    }
    // CheckDataFolder appends file names directly. back() needs a non-empty string; an empty one
    // has already failed to open.
    if (folder.back() != '/')
        folder += '/';

    const std::vector<Problem> problems = CheckDataFolder(folder, ownSettings);
    for (const Problem& problem : problems)
        out << FormatProblem(problem) << "\n";
    return problems.empty() ? 0 : 1;
}

} // namespace vakora
