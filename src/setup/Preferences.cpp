/*
 * Turns the game's setup choices into typed values and back, one small reader or writer for each
 * setting in the settings file. Each call builds its own IniFile through SettingsFile, so nothing
 * is cached here and calls need no order. The small key functions keep a reader and its writer on
 * the same key. Range and format checks sit on the reading side: writers store what they are
 * given, and a hand-edited file is treated like any other. AddressScheme stands apart and only
 * examines the text passed to it.
 */
#include "Preferences.h"

#include "GameState.h"
#include "IniDocument.h"

#include <algorithm>

namespace vakora {

namespace {
// Compares plain ranges instead of asking the C library, so the locale has no say and bytes above
// 127 are never letters.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
} // namespace

IniFile SettingsFile(const SettingsLocation& settings) { return IniFile(settings.path, settings.shipped); }

std::string PlayerNameKey(int player) { return "name" + std::to_string(player); }

std::string DefaultPlayerName(int player) { return "Speler " + std::to_string(player); }

// The explicit type lets clamp take the 32-bit count and the int limits together. A count of 0
// becomes 2, and 9 becomes 4.
int HeldPlayerCount(std::int32_t count) { return std::clamp<std::int32_t>(count, MinPlayers, MaxPlayers); }

// Left unheld so that a caller can see what the file really says: a stored 9 is 9 here but 4 from
// ReadPlayerCount.
std::int32_t ReadStoredPlayerCount(const SettingsLocation& settings)
{
    return SettingsFile(settings).ReadInteger(PlayersSection, PlayersKey, DefaultPlayers);
}

int ReadPlayerCount(const SettingsLocation& settings) { return HeldPlayerCount(ReadStoredPlayerCount(settings)); }

std::string ReadPlayerName(const SettingsLocation& settings, int player)
{
    return SettingsFile(settings).ReadString(NamesSection, PlayerNameKey(player), DefaultPlayerName(player));
}

std::string SeatKindKey(int player) { return "player" + std::to_string(player); }
std::string LevelKey(int player) { return "level" + std::to_string(player); }

bool ReadSeatIsComputer(const SettingsLocation& settings, int player)
{
    return SettingsFile(settings).ReadInteger(ComputerSection, SeatKindKey(player), 0) == 1;
}

ComputerLevel ReadComputerLevel(const SettingsLocation& settings, int player)
{
    // No default level is chosen here; a missing word is left to ParseLevel, just like an unknown
    // one.
    return ParseLevel(SettingsFile(settings).ReadString(ComputerSection, LevelKey(player), ""));
}

void WriteComputerLevel(const SettingsLocation& settings, int player, ComputerLevel level)
{
    SettingsFile(settings).WriteString(ComputerSection, LevelKey(player), LevelWord(level));
}

namespace {
std::string RemoteKey(int player) { return "Remote" + std::to_string(player); }
std::string AccountKey(OnlineRole role, std::string_view what)
{
    // Each role gets its own keys, such as "HostAddress" and "JoinAddress", so saving one account
    // leaves the other alone.
    return (role == OnlineRole::Host ? "Host" : "Join") + std::string(what);
}
} // namespace

bool ReadSeatIsRemote(const SettingsLocation& settings, int player)
{
    // Seat 1 is settled before the file is opened, so even a stored Remote1=1 has no effect.
    return player != 1 && SettingsFile(settings).ReadInteger(OnlineSection, RemoteKey(player), 0) == 1;
}

void WriteSeatIsRemote(const SettingsLocation& settings, int player, bool remote)
{
    SettingsFile(settings).WriteInteger(OnlineSection, RemoteKey(player), remote ? 1 : 0);
}

OnlineAccount ReadOnlineAccount(const SettingsLocation& settings, OnlineRole role)
{
    // One read serves both values, so address and server come from the same state of the file.
    const IniDocument file = SettingsFile(settings).Read();
    std::string address = file.ReadString(OnlineSection, AccountKey(role, "Address"), "");
    // Only the address is dropped; the stored server is still returned.
    if (!IsChatAddress(address))
        address.clear();
    return {std::move(address), file.ReadString(OnlineSection, AccountKey(role, "Server"), "")};
}

void WriteOnlineAccount(const SettingsLocation& settings, OnlineRole role, const OnlineAccount& account)
{
    IniFile file = SettingsFile(settings);
    file.WriteString(OnlineSection, AccountKey(role, "Address"), account.address);
    file.WriteString(OnlineSection, AccountKey(role, "Server"), account.server);
}

int ReadComputerPace(const SettingsLocation& settings)
{
    const std::int32_t pace = SettingsFile(settings).ReadInteger(ComputerSection, PaceKey, DefaultComputerPace);
    // A pace out of range is not moved to the nearest limit: 10001 gives 700, not 10000. Zero is
    // valid and means no pause.
    return pace < 0 || pace > MaxComputerPace ? DefaultComputerPace : pace;
}

void WriteComputerPace(const SettingsLocation& settings, int pace)
{
    SettingsFile(settings).WriteInteger(ComputerSection, PaceKey, pace);
}

void WriteSeatIsComputer(const SettingsLocation& settings, int player, bool computer)
{
    SettingsFile(settings).WriteInteger(ComputerSection, SeatKindKey(player), computer ? 1 : 0);
}

void WritePlayerCount(const SettingsLocation& settings, int count)
{
    SettingsFile(settings).WriteInteger(PlayersSection, PlayersKey, count);
}

void WritePlayerName(const SettingsLocation& settings, int player, std::string_view name)
{
    SettingsFile(settings).WriteString(NamesSection, PlayerNameKey(player), name);
}

std::string AddressScheme(std::string_view address)
{
    const auto colon = address.find(':');
    // A colon at position 1 is a drive, as in "C:/rules", and one at 0 leaves no scheme at all. An
    // empty address has no colon, so address[0] is read only when it exists.
    if (colon == std::string_view::npos || colon < 2 || !IsAsciiLetter(address[0]))
        return {};
    const std::string_view scheme = address.substr(0, colon);
    for (const char c : scheme) {
        if (!IsAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '.' && c != '-')
            return {};
    }
    return FoldedName(scheme);
}

} // namespace vakora
