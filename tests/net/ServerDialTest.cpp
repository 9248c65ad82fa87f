/*
 * Feeds ParseServerAddress a table of typed addresses and checks the host and port it finds, or
 * that it refuses the text.
 */
#include "ServerAddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vakora::net {
namespace {

struct AddressCase {
    const char* text;
    std::optional<std::string> host; // nullopt: refused
    // Stands for rows that name no port, where the parser must fill in the default.
    int port = DefaultClientPort;
};

TEST(ServerDialTest, ParsesTheServerAPlayerTypes)
{
    // An IPv6 address needs brackets to set its colons apart from the port's, and comes back
    // without them. Ports 0 and 65536 fall just outside the range.
    const AddressCase cases[] = {
        {"xmpp.example.org", "xmpp.example.org"},
        {"xmpp.example.org:5223", "xmpp.example.org", 5223},
        {"127.0.0.1:25222", "127.0.0.1", 25222},
        {"[::1]:5222", "::1", 5222},
        {"[2001:db8::7]", "2001:db8::7"},
        {"::1", std::nullopt},
        {"[::1]5222", std::nullopt},
        {"example.org:", std::nullopt},
        {"example.org:0", std::nullopt},
        {"example.org:65536", std::nullopt},
        {"example.org:52x", std::nullopt},
        {":5222", std::nullopt},
        {"", std::nullopt},
        {"ans@example.org", std::nullopt},
        {"example .org", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseServerAddress(c.text);
        // Stops at a mismatch, so that below both values are either present or absent.
        ASSERT_EQ(parsed.has_value(), c.host.has_value()) << c.text;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->host, *c.host) << c.text;
        EXPECT_EQ(parsed->port, c.port) << c.text;
    }
}

} // namespace
} // namespace vakora::net
