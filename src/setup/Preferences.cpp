#include "Preferences.h"

#include "GameState.h"
#include "IniDocument.h"
#include "IniFile.h"

#include <algorithm>

namespace vakora {

namespace {
IniFile Settings(const std::string& folder) { return IniFile(folder + PreferencesFileName); }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
} // namespace

std::string PlayerNameKey(int player) { return "name" + std::to_string(player); }

std::string DefaultPlayerName(int player) { return "Speler " + std::to_string(player); }

int HeldPlayerCount(std::int32_t count) { return std::clamp<std::int32_t>(count, MinPlayers, MaxPlayers); }

std::int32_t ReadStoredPlayerCount(const std::string& folder)
{
    return Settings(folder).ReadInteger(PlayersSection, PlayersKey, DefaultPlayers);
}

int ReadPlayerCount(const std::string& folder) { return HeldPlayerCount(ReadStoredPlayerCount(folder)); }

std::string ReadPlayerName(const std::string& folder, int player)
{
    return Settings(folder).ReadString(NamesSection, PlayerNameKey(player), DefaultPlayerName(player));
}

void WritePlayerCount(const std::string& folder, int count)
{
    Settings(folder).WriteInteger(PlayersSection, PlayersKey, count);
}

void WritePlayerName(const std::string& folder, int player, std::string_view name)
{
    Settings(folder).WriteString(NamesSection, PlayerNameKey(player), name);
}

std::string AddressScheme(std::string_view address)
{
    const auto colon = address.find(':');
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
