/*
 * Splits a server address into host and port, with DefaultClientPort when no port is given.
 * Brackets keep the colons of an IPv6 address apart from the port's: "[::1]:5223" gives host "::1"
 * and port 5223.
 */
#include "ServerAddress.h"

#include <charconv>
#include <system_error>

namespace vakora::net {

std::optional<ServerAddress> ParseServerAddress(std::string_view text)
{
    std::string_view host = text;
    std::optional<std::string_view> port;
    if (text.starts_with('[')) {
        const auto close = text.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = text.substr(1, close - 1);
        const auto rest = text.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':'))
            return std::nullopt;
        if (!rest.empty())
            port = rest.substr(1);
    } else if (const auto colon = text.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon, so a bare "::1" leaves an empty host and is refused.
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    if (host.empty() || host.find_first_of(" \t/@[]") != std::string_view::npos)
        return std::nullopt;
    ServerAddress address{std::string(host), DefaultClientPort};
    if (port) {
        const char* end = port->data() + port->size();
        const auto [stop, error] = std::from_chars(port->data(), end, address.port);
        // The digits must fill the whole port: "host:" fails with an error, "host:52x" by stopping
        // early.
        if (error != std::errc() || stop != end || address.port < 1 || address.port > 65535)
            return std::nullopt;
    }
    return address;
}

} // namespace vakora::net
