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

std::string BaseFolder(const char* xdgValue, const char* home, const char* underHome)
{
    // A relative or empty value is to be ignored.
    if (IsAbsolute(xdgValue))
        return WithoutTrailingSlashes(xdgValue);
    if (IsAbsolute(home)) {
        const std::string base = WithoutTrailingSlashes(home);
        return (base == "/" ? "" : base) + underHome;
    }
    return {};
}

std::string ConfigHome(const char* xdgConfigHome, const char* home)
{
    return BaseFolder(xdgConfigHome, home, "/.config");
}

const char* UserHome()
{
    const char* home = std::getenv("HOME");
    if (IsAbsolute(home))
        return home;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : nullptr;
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
    const std::string configHome = ConfigHome(std::getenv("XDG_CONFIG_HOME"), UserHome());
    // An installed game never writes beside its program, whoever runs it.
    if (dataFolder != programFolder)
        return LocateInstalledSettings(dataFolder, configHome);
    return LocateSettings(programFolder, configHome);
}

} // namespace vakora
