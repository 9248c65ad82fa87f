#pragma once

#include "XmppLink.h"

#include <chrono>
#include <optional>
#include <string>

namespace vakora::net {

// The working part of an XmppLink: the connection to the server on a thread
// of its own. It lives in the module vakora-xmpp, with gloox and GnuTLS, so
// that a game at one window never loads them. Bodies come here checked.
class LinkEngine {
public:
    virtual ~LinkEngine() = default;

    virtual void EnterRoom(const std::string& room, const std::string& nick, bool host,
                           const std::string& password) = 0;
    virtual void SendToRoom(const std::string& body) = 0;
    virtual void SendPrivate(const std::string& to, const std::string& body) = 0;
    virtual void Disconnect() = 0;
    virtual std::optional<LinkEvent> WaitFor(std::chrono::milliseconds timeout) = 0;
};

// The module's file, and its maker: extern "C" LinkEngine* (const LinkOptions&),
// which starts connecting at once and gives null when it cannot.
inline constexpr const char* LinkModuleFile = "vakora-xmpp.so";
inline constexpr const char* LinkEngineMaker = "VakoraMakeLinkEngine";

} // namespace vakora::net
