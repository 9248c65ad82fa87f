// The joiner's session over the program's own XMPP link.
#include "JoinSession.h"

namespace vakora::net {
namespace {

// Hands each call on unchanged to the XmppLink it owns, so the session knows only the JoinLink
// interface and the link lives as long as the session does.
class XmppJoinLink final : public JoinLink {
public:
    explicit XmppJoinLink(const LinkOptions& options) : link_(options) {}
    void JoinRoom(const std::string& room, const std::string& nick, const std::string& password) override
    {
        link_.JoinRoom(room, nick, password);
    }
    void SendPrivate(const std::string& to, const std::string& body) override { link_.SendPrivate(to, body); }
    void Disconnect() override { link_.Disconnect(); }
    std::optional<LinkEvent> Poll() override { return link_.Poll(); }
    std::optional<LinkEvent> WaitFor(std::chrono::milliseconds timeout) override { return link_.WaitFor(timeout); }

private:
    XmppLink link_;
};

} // namespace

// Copied rather than moved: the second argument still reads options.link, and the two arguments
// may be evaluated in either order.
JoinSession::JoinSession(JoinOptions options) : JoinSession(options, std::make_unique<XmppJoinLink>(options.link)) {}

} // namespace vakora::net
