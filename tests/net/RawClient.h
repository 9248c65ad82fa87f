#pragma once

#include <chrono>
#include <string>

namespace vakora::net {

// A bare-bones XMPP client over plain TCP that writes stanzas exactly as
// given: it sends what our link refuses to send, to see what the receiving
// side makes of it. Logs in with PLAIN, which the test server allows
// without TLS.
class RawClient {
public:
    RawClient(int port, const std::string& user, const std::string& password, const std::string& domain = "localhost",
              const std::string& ip = "127.0.0.1");
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool LoggedIn() const { return loggedIn_; }
    void Send(const std::string& xml);
    // Reads until marker has come in (up to 5 s), and forgets what came before it.
    bool Expect(const std::string& marker);
    // All that comes in during that time.
    std::string ReadFor(std::chrono::milliseconds during);
    // How often marker comes in during that time.
    int Count(const std::string& marker, std::chrono::milliseconds during);
    // Enters a room as room/nick, with the password when there is one.
    bool Enter(const std::string& occupant, const std::string& password);

private:
    // What the server sent next, waiting for it; false once the stream ended.
    bool ReadMore();
    // ... waiting until then at the most.
    bool ReadMoreUntil(std::chrono::steady_clock::time_point until);

    int fd_ = -1;
    bool loggedIn_ = false;
    std::string received_;
};

} // namespace vakora::net
