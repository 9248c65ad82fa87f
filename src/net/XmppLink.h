#pragma once

#include "ChatBody.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vakora::net {

class LinkEngine;

// Why a link ended with Failed.
enum class LinkError {
    Unreachable,    // no server at that address, or it does not answer
    Authentication, // wrong address or password
    Tls,            // no encryption offered, or a certificate that fails its checks
    Room,           // the game's room cannot be made or entered
    Other,
};

enum class LinkEventKind {
    Connected,      // logged in and seen online: direct messages reach us from now on
    Failed,         // the link is over: error and text say why
    Disconnected,   // a link that was up went down
    RoomJoined,     // in the room; for the host it is configured and open
    OccupantJoined,
    OccupantLeft,
    Message,
};

struct LinkEvent {
    LinkEventKind kind = LinkEventKind::Failed;
    LinkError error = LinkError::Other; // Failed only
    std::string text;                   // Failed, Disconnected: a Dutch sentence
    // Occupants and messages: the sender's bare address ("name@server"),
    // empty when a room hides it; for a direct message the server vouches
    // for it.
    std::string from;
    std::string nick;        // the room nickname; empty for a direct message
    std::string oldNick;     // OccupantJoined: the nickname the occupant had until now, if renamed
    bool owner = false;      // OccupantJoined: the room's owner, which the server vouches for
    std::string body;        // Message: valid UTF-8, at most MaxChatBodyBytes
    bool isPrivate = false;  // Message: sent to us alone rather than to the room
};

struct LinkOptions {
    std::string address; // bare address: "name@server"
    std::string password;
    // "host" or "host:port" ("[::1]:5222" for IPv6) to dial instead of the
    // address's own server, which is found through DNS (SRV, else port 5222).
    std::string server;
    // A server on loopback may go without TLS; this demands TLS there too.
    bool tlsOnLoopback = false;
    std::chrono::milliseconds connectTimeout{15000};
    // Called on the link's own thread each time an event is queued, e.g. to
    // post a wake-up to an event loop (in the constructor for a link that
    // fails at once). It must not block or call the link.
    std::function<void()> eventQueued;
    // Where the module vakora-xmpp is (ending in '/'); empty: beside the
    // program, or in the module folder of an install from there.
    std::string moduleFolder;
};

// One connection to an XMPP server, for one game: it logs in, enters one
// room and carries chat bodies. The connection itself is made by the module
// vakora-xmpp, loaded with the first link; without it the link fails at once. The server is reached on a thread of the
// link's own, so no call here ever waits for the network; what happens comes
// back as events the owner takes with Poll or WaitFor, never as callbacks
// into the game. Bodies going out are checked like those coming in (valid
// UTF-8, text XML can carry, at most MaxChatBodyBytes): a bad one is refused
// here, since one bad byte makes the server close the stream.
class XmppLink {
public:
    // Starts connecting at once.
    explicit XmppLink(LinkOptions options);
    // Leaves the room and logs out. Waits for a DNS lookup in progress, and
    // up to a second for the server to take what was sent before.
    ~XmppLink();
    XmppLink(const XmppLink&) = delete;
    XmppLink& operator=(const XmppLink&) = delete;

    // The host makes room ("name@conference.server") and owns it: only who
    // knows the password (when there is one) may enter, the room is not
    // listed and goes with its last occupant, only the host sees the real
    // addresses, and nobody who enters gets old messages. A room that exists
    // already is refused (Failed, Room) unless we own it, as after a dropped
    // connection.
    void CreateRoom(const std::string& room, const std::string& nick, const std::string& password = {});
    // A joiner enters the host's room; a room that does not exist is
    // refused rather than made.
    void JoinRoom(const std::string& room, const std::string& nick, const std::string& password = {});

    // Both queue the body and return at once; false when it is refused here.
    // A direct message sent before Connected goes out once the link is up;
    // a room message before RoomJoined is dropped with a line on stderr.
    bool SendToRoom(const std::string& body);
    bool SendPrivate(const std::string& to, const std::string& body);

    // Sends what is queued, leaves the room and logs out; Disconnected follows.
    void Disconnect();

    std::optional<LinkEvent> Poll();
    std::optional<LinkEvent> WaitFor(std::chrono::milliseconds timeout);

private:
    std::unique_ptr<LinkEngine> engine_;
};

} // namespace vakora::net
