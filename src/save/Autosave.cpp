#include "Autosave.h"

#include "IoError.h"
#include "SavedGame.h"
#include "SettingsLocation.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace vakora {

namespace {

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Like rename, but fails with EEXIST instead of replacing a file at to.
int RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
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
    // A relative or empty value is to be ignored.
    if (IsAbsolute(xdgStateHome))
        return WithoutTrailingSlashes(xdgStateHome);
    if (IsAbsolute(home)) {
        const std::string base = WithoutTrailingSlashes(home);
        return (base == "/" ? "" : base) + "/.local/state";
    }
    return {};
}

std::string AutosavePath(const std::string& stateHome)
{
    if (stateHome.empty())
        return {};
    const std::string base = stateHome == "/" ? "" : stateHome;
    return base + "/" + SettingsFolderName + "/autosave" + SavedGameExtension;
}

std::string AutosavePath()
{
    const char* home = std::getenv("HOME");
    if (!IsAbsolute(home)) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return AutosavePath(StateHome(std::getenv("XDG_STATE_HOME"), home));
}

std::string SetAsideDamaged(const std::string& path)
{
    const std::string base = path + ".beschadigd";
    int err = EEXIST;
    for (int n = 1; n < 1000 && err == EEXIST; ++n) {
        const std::string target = n == 1 ? base : base + "." + std::to_string(n);
        err = RenameWithoutReplacing(path, target);
        if (err == 0)
            return target;
    }
    throw IoError(IoError::FromErrno(err).Code(), "Unable to rename " + path);
}

} // namespace vakora
