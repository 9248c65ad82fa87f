#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vakora::net {

constexpr int DefaultClientPort = 5222;

struct ServerAddress {
    std::string host;
    int port = DefaultClientPort;
};

// "host", "host:port", "[v6]" or "[v6]:port"; nullopt when malformed.
std::optional<ServerAddress> ParseServerAddress(std::string_view text);

} // namespace vakora::net
