#pragma once

#include <string>

namespace vakora {

// Where the settings file is. It is decided once, at start, so that every
// read and write of a session goes to the same file.
struct SettingsLocation {
    // The file that is read and written.
    std::string path;
    // The settings shipped beside the program, read in place of path while
    // path does not exist yet; the first write starts from them. Empty when
    // the settings are kept beside the program.
    std::string shipped;

    bool operator==(const SettingsLocation&) const = default;
};

constexpr const char* PreferencesFileName = "preferences.ini";
// The player's own settings folder, under the configuration home.
constexpr const char* SettingsFolderName = "vakora-straatrijk";

// The settings file in folder, which ends in '/'.
SettingsLocation SettingsIn(const std::string& folder);

// The base of the player's configuration files: $XDG_CONFIG_HOME when it is
// an absolute path, else ~/.config. Either argument may be null; empty when
// neither gives an absolute path.
std::string ConfigHome(const char* xdgConfigHome, const char* home);

// A base folder of the player's files: xdgValue when it is an absolute path,
// else home followed by underHome; empty when neither gives an absolute path.
std::string BaseFolder(const char* xdgValue, const char* home, const char* underHome);

// This process's user's home folder: $HOME when it is an absolute path, else
// the one the system has on record; null when there is none.
const char* UserHome();

// Beside the program, in programFolder (ending in '/'), when that folder is
// writable and a settings file is there or can be made: the folder stays
// portable. Otherwise in configHome/vakora-straatrijk, falling back to the
// settings shipped beside the program; also beside the program when
// configHome is empty.
SettingsLocation LocateSettings(const std::string& programFolder, const std::string& configHome);

// An installed game, whose data is not beside the program: always in
// configHome/vakora-straatrijk, falling back to settings shipped with the
// data in dataFolder; in dataFolder only when configHome is empty.
SettingsLocation LocateInstalledSettings(const std::string& dataFolder, const std::string& configHome);

// With the configuration home of this process's user: LocateSettings for
// data beside the program, LocateInstalledSettings for data elsewhere.
SettingsLocation LocateSettingsOfUser(const std::string& programFolder, const std::string& dataFolder);

} // namespace vakora
