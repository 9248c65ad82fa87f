#pragma once

#include "XmppLink.h"

#include <chrono>
#include <optional>
#include <string>

namespace vakora::net {

// What a joiner's bookkeeping needs of its chat link: the XMPP link on the
// desktop, the page's own link in a browser. Events come in order through
// Poll; nothing here calls back into the session.
class JoinLink {
public:
    virtual ~JoinLink() = default;
    virtual void JoinRoom(const std::string& room, const std::string& nick, const std::string& password) = 0;
    virtual void SendPrivate(const std::string& to, const std::string& body) = 0;
    virtual void Disconnect() = 0;
    virtual std::optional<LinkEvent> Poll() = 0;
    virtual std::optional<LinkEvent> WaitFor(std::chrono::milliseconds timeout) = 0;
};

} // namespace vakora::net
