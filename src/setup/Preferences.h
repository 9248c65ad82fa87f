#pragma once

#include "ChatAddress.h"

#include "ComputerLevel.h"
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

// Who plays each seat, and how long a computer waits between two actions.
constexpr const char* ComputerSection = "Computer";
constexpr const char* PaceKey = "pace";
constexpr int DefaultComputerPace = 700; // milliseconds
constexpr int MaxComputerPace = 10000;

// Play across computers: which seats a player elsewhere takes when this
// copy hosts, and the account last used to invite and to join. Never a
// password: that stays in the desktop's keyring, if anywhere.
constexpr const char* OnlineSection = "Online";

// The two ways into an online game; each remembers its own account.
enum class OnlineRole { Host, Join };

struct OnlineAccount {
    std::string address; // "name@domain"
    std::string server;  // "host" or "host:port"; empty: the address's own
};

constexpr int MinPlayers = 2;
constexpr int DefaultPlayers = 4;

// "name<n>", the key of player n's name.
std::string PlayerNameKey(int player);
// In [Computer]: "player<n>", 1 when a computer plays seat n, and "level<n>".
std::string SeatKindKey(int player);
std::string LevelKey(int player);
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

// Whether a computer plays seat n: only a stored 1 says so.
bool ReadSeatIsComputer(const SettingsLocation& settings, int player);
// How well the computer plays seat n, when it does: Normal unless the file
// names another level.
ComputerLevel ReadComputerLevel(const SettingsLocation& settings, int player);
// Whether a player on another computer takes seat n when this copy hosts:
// only a stored 1 says so, and never for seat 1, the host's own. Without a
// hosted game the computer plays such a seat.
bool ReadSeatIsRemote(const SettingsLocation& settings, int player);
// The account last used for role; an address that is not one reads as empty.
OnlineAccount ReadOnlineAccount(const SettingsLocation& settings, OnlineRole role);
// The pause between two of a computer's actions, in milliseconds: 0 to
// MaxComputerPace, else the default.
int ReadComputerPace(const SettingsLocation& settings);

// Each write goes to the file at once; a failed one throws IoError
// "Unable to write to <path>".
void WritePlayerCount(const SettingsLocation& settings, int count);
void WritePlayerName(const SettingsLocation& settings, int player, std::string_view name);
void WriteSeatIsComputer(const SettingsLocation& settings, int player, bool computer);
void WriteComputerLevel(const SettingsLocation& settings, int player, ComputerLevel level);
void WriteSeatIsRemote(const SettingsLocation& settings, int player, bool remote);
void WriteOnlineAccount(const SettingsLocation& settings, OnlineRole role, const OnlineAccount& account);
void WriteComputerPace(const SettingsLocation& settings, int pace);


// The scheme of an address as the rules window reads it, in lower case: a
// letter and at least one more letter, digit, '+', '.' or '-' before the
// ':'. A single letter is a drive, part of a path. Empty for a plain path.
std::string AddressScheme(std::string_view address);

} // namespace vakora
