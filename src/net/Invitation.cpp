#include "Protocol.h"

#include "ChatAddress.h"

namespace vakora::net {
namespace {

constexpr std::size_t MaxRoomLength = 64;
constexpr std::size_t MaxDomainLength = 253;
constexpr std::size_t MaxLabelLength = 63;
constexpr std::string_view CodeField = "?code=";
constexpr std::string_view HostField = "&host=";
constexpr std::size_t MaxAddressLength = 1023;

bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsRoom(std::string_view room)
{
    if (room.empty() || room.size() > MaxRoomLength)
        return false;
    for (const char c : room) {
        if (!IsLower(c) && !IsDigit(c) && c != '-')
            return false;
    }
    return true;
}

// Labels of letters, digits and inner hyphens, joined by single dots.
bool IsDomainName(std::string_view name)
{
    if (name.empty() || name.size() > MaxDomainLength)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = name.find('.', start);
        const std::string_view label = name.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (label.empty() || label.size() > MaxLabelLength || label.front() == '-' || label.back() == '-')
            return false;
        for (const char c : label) {
            if (!IsLower(c) && !IsUpper(c) && !IsDigit(c) && c != '-')
                return false;
        }
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

} // namespace

bool IsInvitationCode(std::string_view code)
{
    if (code.size() < MinInvitationCode || code.size() > MaxInvitationCode)
        return false;
    for (const char c : code) {
        if (!IsLower(c) && !IsUpper(c) && !IsDigit(c))
            return false;
    }
    return true;
}

std::string InvitationText(const Invitation& invitation)
{
    std::string text = std::string(ProtocolMagic) + ':' + invitation.room + '@' + invitation.service +
                       std::string(CodeField) + invitation.code;
    if (!invitation.host.empty())
        text += std::string(HostField) + invitation.host;
    return text;
}

std::optional<Invitation> ParseInvitation(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (!text.starts_with(ProtocolMagic) || text.substr(ProtocolMagic.size()).substr(0, 1) != ":")
        return std::nullopt;
    text.remove_prefix(ProtocolMagic.size() + 1);
    const std::size_t at = text.find('@');
    const std::size_t field = text.find(CodeField);
    if (at == std::string_view::npos || field == std::string_view::npos || field < at)
        return std::nullopt;
    std::string_view code = text.substr(field + CodeField.size());
    std::string_view host;
    if (const std::size_t hostField = code.find(HostField); hostField != std::string_view::npos) {
        host = code.substr(hostField + HostField.size());
        code = code.substr(0, hostField);
        if (host.size() > MaxAddressLength || !IsChatAddress(host))
            return std::nullopt;
    }
    Invitation invitation{std::string(text.substr(0, at)), std::string(text.substr(at + 1, field - at - 1)),
                          std::string(code), std::string(host)};
    if (!IsRoom(invitation.room) || !IsDomainName(invitation.service) || !IsInvitationCode(invitation.code))
        return std::nullopt;
    return invitation;
}

} // namespace vakora::net
