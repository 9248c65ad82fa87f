/*
 * Works out where the autosave lives and moves a damaged save to a free name beside it. The path
 * functions only build strings, and an empty base folder passes through them as an empty path.
 * Errors travel as errno values until SetAsideDamaged turns the last one into an IoError.
 */
#include "Autosave.h"

#include "IoError.h"
#include "SavedGame.h"
#include "SettingsLocation.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace vakora {

namespace {

// Like rename, but fails with EEXIST instead of replacing a file at to.
int RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // These two say that the kernel or file system does not know the flag; other errors, EEXIST
    // included, go straight to the caller.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: a hard link cannot replace either.
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    return ::unlink(from.c_str()) == 0 ? 0 : errno;
}

} // namespace

std::string StateHome(const char* xdgStateHome, const char* home)
{
    return BaseFolder(xdgStateHome, home, "/.local/state");
}

std::string AutosavePath(const std::string& stateHome)
{
    if (stateHome.empty())
        return {};
    // A base of "/" would otherwise start the path with two slashes.
    const std::string base = stateHome == "/" ? "" : stateHome;
    return base + "/" + SettingsFolderName + "/autosave" + SavedGameExtension;
}

std::string AutosavePath()
{
    return AutosavePath(StateHome(std::getenv("XDG_STATE_HOME"), UserHome()));
}

std::string SetAsideDamaged(const std::string& path)
{
    const std::string base = path + ".beschadigd";
    int err = EEXIST;
    // Tries the plain name, then .2 up to .999; an error other than EEXIST ends the search at
    // once.
    for (int n = 1; n < 1000 && err == EEXIST; ++n) {
        const std::string target = n == 1 ? base : base + "." + std::to_string(n);
        err = RenameWithoutReplacing(path, target);
        if (err == 0)
            return target;
    }
    throw IoError(IoError::FromErrno(err).Code(), "Unable to rename " + path);
}

} // namespace vakora
