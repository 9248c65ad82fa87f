#pragma once

#include <string>

namespace vakora::net {

// A bare-bones XMPP client over plain TCP that writes stanzas exactly as
// given: it sends what our link refuses to send, to see what the receiving
// side makes of it. Logs in with PLAIN, which the test server allows
// without TLS.
class RawClient {
public:
    RawClient(int port, const std::string& user, const std::string& password);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool LoggedIn() const { return loggedIn_; }
    void Send(const std::string& xml);

private:
    bool Expect(const std::string& marker);

    int fd_ = -1;
    bool loggedIn_ = false;
    std::string received_;
};

} // namespace vakora::net
