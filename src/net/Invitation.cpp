/*
 * Writes an invitation as text and reads it back, in two forms: a compact line that starts with
 * the protocol's magic word, and a web link that carries its fields after "#". Both readers cut
 * the text into fields first and then hold them to the same checks on room, service and code, so a
 * caller gets a complete invitation or nothing. The writers check nothing themselves. The web form
 * percent-encodes its values and also carries the WebSocket and guest domain; the compact line
 * holds neither and is written unescaped. The functions share no state and can be called in any
 * order.
 */
#include "Protocol.h"

#include "ChatAddress.h"
#include "WireText.h"

#include <array>
#include <iterator>

namespace vakora::net {
namespace {

constexpr std::size_t MaxRoomLength = 64;
constexpr std::size_t MaxDomainLength = 253;
constexpr std::size_t MaxLabelLength = 63;
constexpr std::string_view CodeField = "?code=";
constexpr std::string_view HostField = "&host=";
constexpr std::size_t MaxAddressLength = 1023;

// These tests compare plain ASCII ranges, so the locale plays no part and bytes of multi-byte
// UTF-8 characters fail them.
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

// Capitals are refused, not folded to lower case. Since "@", "?" and "&" are refused too, a valid
// room cannot be confused with the separators of the compact line.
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
    // Takes one label per round. A leading, doubled or trailing dot yields an empty label and
    // fails: for "a." the second round starts at 2, the end of the text, where substr still gives
    // an empty view.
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

bool IsLoopbackHost(std::string_view host)
{
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

// Everything but letters, digits and "-._~:/@[]" as %XX, so that a value
// holds no "&", "=" or "#".
std::string PercentEncoded(std::string_view text)
{
    static constexpr std::string_view hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        if (IsLower(c) || IsUpper(c) || IsDigit(c) || std::string_view("-._~:/@[]").find(c) != std::string_view::npos) {
            out += c;
        } else {
            // Without the unsigned cast a byte above 127 could be negative and index outside the
            // digits. A space, 32, gives 32 >> 4 = 2 and 32 & 15 = 0, so "%20".
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

int HexDigit(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Undoes PercentEncoded, taking hex digits in either case; a "+" stays a plus. A cut-off or
// malformed escape fails the whole value.
std::optional<std::string> PercentDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "%2F" gives 2 * 16 + 15 = 47, the character "/". The result may be any byte, so callers
        // must check the value after decoding.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

} // namespace

// Accepts wss to any non-empty rest, but unencrypted ws only when the host passes the loopback
// test. An empty url fails, which makes the field compulsory in a web invitation.
bool IsAllowedWebSocket(std::string_view url)
{
    constexpr std::size_t MaxUrlLength = 1023;
    if (url.size() > MaxUrlLength || wire::HasControlCharacter(url) || url.find(' ') != std::string_view::npos)
        return false;
    if (url.starts_with("wss://"))
        return url.size() > 6;
    if (!url.starts_with("ws://"))
        return false;
    std::string_view host = url.substr(5);
    host = host.substr(0, host.find('/'));
    // An IPv6 host holds colons itself, so it is handled before the cut at the first colon that
    // strips a port. After the bracket only the end or a port's colon may follow: "[::1]:80"
    // passes, "[::1]x" does not.
    if (host.starts_with("[::1]"))
        return host == "[::1]" || host.substr(5, 1) == ":";
    return IsLoopbackHost(host.substr(0, host.find(':')));
}

std::string WebInvitationText(const Invitation& invitation, std::string_view page)
{
    // A fragment already on the page address is dropped, so that the link has a single "#".
    // Browsers keep what follows it out of the request to the web server.
    std::string text(page.substr(0, page.find('#')));
    text += "#room=" + PercentEncoded(invitation.room) + "&service=" + PercentEncoded(invitation.service) +
            "&code=" + PercentEncoded(invitation.code);
    if (!invitation.host.empty())
        text += "&host=" + PercentEncoded(invitation.host);
    text += "&ws=" + PercentEncoded(invitation.webSocket) + "&guest=" + PercentEncoded(invitation.guestDomain);
    return text;
}

std::optional<Invitation> ParseWebInvitation(std::string_view link)
{
    while (!link.empty() && IsBlank(link.back()))
        link.remove_suffix(1);
    // Without a "#" the whole text is read as the field list.
    if (const std::size_t hash = link.find('#'); hash != std::string_view::npos)
        link.remove_prefix(hash + 1);
    Invitation invitation;
    // Fields may come in any order. A row's index here is also its index in seen, which is how a
    // repeated field is caught.
    const std::pair<std::string_view, std::string*> fields[] = {
        {"room", &invitation.room},     {"service", &invitation.service}, {"code", &invitation.code},
        {"host", &invitation.host},     {"ws", &invitation.webSocket},    {"guest", &invitation.guestDomain},
    };
    std::array<bool, std::size(fields)> seen{};
    while (!link.empty()) {
        const std::size_t amp = link.find('&');
        const std::string_view pair = link.substr(0, amp);
        link = amp == std::string_view::npos ? std::string_view() : link.substr(amp + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        std::size_t f = 0;
        while (f < std::size(fields) && fields[f].first != pair.substr(0, equals))
            ++f;
        // Fields this copy does not know are left for a newer one.
        if (f == std::size(fields))
            continue;
        const auto value = PercentDecoded(pair.substr(equals + 1));
        if (seen[f] || !value)
            return std::nullopt;
        seen[f] = true;
        *fields[f].second = *value;
    }
    // A field that never came is still empty and fails here, so no separate test for missing
    // fields is needed; host alone may be absent.
    if (!IsRoom(invitation.room) || !IsDomainName(invitation.service) || !IsInvitationCode(invitation.code) ||
        !IsAllowedWebSocket(invitation.webSocket) || !IsDomainName(invitation.guestDomain))
        return std::nullopt;
    if (!invitation.host.empty() && (invitation.host.size() > MaxAddressLength || !IsChatAddress(invitation.host)))
        return std::nullopt;
    return invitation;
}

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
    // Taking the colon through substr also works when the text ends right after the magic word: it
    // yields an empty view where indexing would read past the end.
    if (!text.starts_with(ProtocolMagic) || text.substr(ProtocolMagic.size()).substr(0, 1) != ":")
        return std::nullopt;
    text.remove_prefix(ProtocolMagic.size() + 1);
    const std::size_t at = text.find('@');
    const std::size_t field = text.find(CodeField);
    if (at == std::string_view::npos || field == std::string_view::npos || field < at)
        return std::nullopt;
    std::string_view code = text.substr(field + CodeField.size());
    std::string_view host;
    // The host runs to the end of the text. Any other field left in the code brings an "&" or "=",
    // which IsInvitationCode refuses, so unlike the web form this one does not skip unknown
    // fields.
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
