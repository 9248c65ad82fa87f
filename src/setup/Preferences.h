#pragma once

#include "IniFile.h"
#include "SettingsLocation.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vakora {

// The settings file: the player count, the four names and the address of
// the rules page.
constexpr const char* PlayersSection = "Players";
constexpr const char* PlayersKey = "Players";
constexpr const char* NamesSection = "Playernames";
constexpr const char* RulesSection = "Rules";
constexpr const char* RulesAddressKey = "Address";

constexpr int MinPlayers = 2;
constexpr int DefaultPlayers = 4;

// "name<n>", the key of player n's name.
std::string PlayerNameKey(int player);
// "Speler <n>", the name of player n when none is stored.
std::string DefaultPlayerName(int player);
// A count the game can play: held to 2..4.
int HeldPlayerCount(std::int32_t count);

// The settings file as IniFile reads and writes it.
IniFile SettingsFile(const SettingsLocation& settings);

// The count as stored: 4 when missing or not a number, but not held to 2..4.
std::int32_t ReadStoredPlayerCount(const SettingsLocation& settings);
// The player count as the game uses it: held to 2..4 whatever the file says.
int ReadPlayerCount(const SettingsLocation& settings);
// Player n's name, "Speler <n>" when missing.
std::string ReadPlayerName(const SettingsLocation& settings, int player);

// Each write goes to the file at once; a failed one throws IoError
// "Unable to write to <path>".
void WritePlayerCount(const SettingsLocation& settings, int count);
void WritePlayerName(const SettingsLocation& settings, int player, std::string_view name);

// The scheme of an address as the rules window reads it, in lower case: a
// letter and at least one more letter, digit, '+', '.' or '-' before the
// ':'. A single letter is a drive, part of a path. Empty for a plain path.
std::string AddressScheme(std::string_view address);

} // namespace vakora
