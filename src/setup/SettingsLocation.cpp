#include "SettingsLocation.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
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

// The settings can stay beside the program: the folder takes new files and
// the name is free or holds something that is not a folder. A write-protected
// file there stays the place: the player protected it on purpose.
bool KeptBeside(const std::string& programFolder)
{
    if (::faccessat(AT_FDCWD, programFolder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    struct stat info {};
    const std::string path = programFolder + PreferencesFileName;
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT;
    return !S_ISDIR(info.st_mode);
}

} // namespace

SettingsLocation SettingsIn(const std::string& folder) { return {folder + PreferencesFileName, {}}; }

std::string ConfigHome(const char* xdgConfigHome, const char* home)
{
    // A relative or empty value is to be ignored.
    if (IsAbsolute(xdgConfigHome))
        return WithoutTrailingSlashes(xdgConfigHome);
    if (IsAbsolute(home)) {
        const std::string base = WithoutTrailingSlashes(home);
        return (base == "/" ? "" : base) + "/.config";
    }
    return {};
}

SettingsLocation LocateSettings(const std::string& programFolder, const std::string& configHome)
{
    if (configHome.empty() || KeptBeside(programFolder))
        return SettingsIn(programFolder);
    return LocateInstalledSettings(programFolder, configHome);
}

SettingsLocation LocateInstalledSettings(const std::string& dataFolder, const std::string& configHome)
{
    if (configHome.empty())
        return SettingsIn(dataFolder);
    const std::string folder =
        (configHome == "/" ? std::string() : configHome) + "/" + SettingsFolderName + "/";
    return {folder + PreferencesFileName, dataFolder + PreferencesFileName};
}

SettingsLocation LocateSettingsOfUser(const std::string& programFolder, const std::string& dataFolder)
{
    const char* home = std::getenv("HOME");
    if (!IsAbsolute(home)) {
        // Without $HOME, the home folder the system has on record.
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    const std::string configHome = ConfigHome(std::getenv("XDG_CONFIG_HOME"), home);
    // An installed game never writes beside its program, whoever runs it.
    if (dataFolder != programFolder)
        return LocateInstalledSettings(dataFolder, configHome);
    return LocateSettings(programFolder, configHome);
}

} // namespace vakora
