#pragma once

#include "LinkEvents.h"

#include <gloox/client.h>
#include <gloox/connectionlistener.h>
#include <gloox/messagehandler.h>
#include <gloox/mucroom.h>
#include <gloox/mucroomconfighandler.h>
#include <gloox/mucroomhandler.h>
#include <gloox/presencehandler.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vakora::net {

// gloox's client, which can also end its stream without closing the
// socket at once.
class StreamClient final : public gloox::Client {
public:
    using gloox::Client::Client;
    void EndStream() { ClientBase::send(std::string("</stream:stream>")); }
};

// All of the link's dealings with gloox. It lives on the link's own thread
// and turns what gloox reports into LinkEvents. The handlers never close
// the connection themselves: that waits until gloox has returned from Pump.
class XmppSession : gloox::ConnectionListener, gloox::PresenceHandler, gloox::MessageHandler,
                    gloox::MUCRoomHandler, gloox::MUCRoomConfigHandler {
public:
    using Emit = std::function<void(LinkEvent)>;

    // socket is connected already; the session owns it from here on.
    XmppSession(const LinkOptions& options, int socket, bool loopback, Emit emit);
    ~XmppSession() override;

    // The server part of a bare address, as gloox normalises it.
    static std::optional<std::string> DomainOf(const std::string& address);

    int Socket() const { return socket_; }
    // Logged in: stanzas may go out.
    bool IsOnline() const { return online_ && !finished_; }
    // Connected went out.
    bool IsAnnounced() const { return announced_; }
    // The final event went out and the connection is closed.
    bool IsOver() const;

    // Opens the stream: TLS, login, resource.
    void Start();
    // Handles whatever has arrived on the socket without waiting.
    void Pump();
    // Ends the link with Failed, e.g. when the server never answered.
    void GiveUp(LinkError error, const std::string& text);
    // Leaves the room and ends the stream; the socket closes once the
    // server has ended its own, or after a short wait. Call again, with
    // Pump, until IsOver.
    void Disconnect();
    void KeepAlive();

    void EnterRoom(const std::string& room, const std::string& nick, bool host, const std::string& password);
    void SendToRoom(const std::string& body);
    void SendPrivate(const std::string& to, const std::string& body);

    // An error the room hands on. While we enter, any error ends the link;
    // once in, only the room's own word that we are out of it does: an
    // occupant may send us any error it likes.
    bool RoomErrorCounts(const gloox::Stanza& stanza) const;

private:
    // gloox::ConnectionListener
    void onConnect() override;
    void onDisconnect(gloox::ConnectionError error) override;
    bool onTLSConnect(const gloox::CertInfo& info) override;
    // gloox::PresenceHandler: our own presence, back from the server.
    void handlePresence(const gloox::Presence& presence) override;
    // gloox::MessageHandler: direct messages.
    void handleMessage(const gloox::Message& message, gloox::MessageSession* session) override;
    // gloox::MUCRoomHandler
    void handleMUCParticipantPresence(gloox::MUCRoom* room, const gloox::MUCRoomParticipant participant,
                                      const gloox::Presence& presence) override;
    void handleMUCMessage(gloox::MUCRoom* room, const gloox::Message& message, bool priv) override;
    bool handleMUCRoomCreation(gloox::MUCRoom* room) override;
    void handleMUCSubject(gloox::MUCRoom*, const std::string&, const std::string&) override {}
    void handleMUCInviteDecline(gloox::MUCRoom*, const gloox::JID&, const std::string&) override {}
    void handleMUCError(gloox::MUCRoom* room, gloox::StanzaError error) override;
    void handleMUCInfo(gloox::MUCRoom*, int, const std::string&, const gloox::DataForm*) override {}
    void handleMUCItems(gloox::MUCRoom*, const gloox::Disco::ItemList&) override {}
    // gloox::MUCRoomConfigHandler
    void handleMUCConfigList(gloox::MUCRoom*, const gloox::MUCListItemList&, gloox::MUCOperation) override {}
    void handleMUCConfigForm(gloox::MUCRoom* room, const gloox::DataForm& form) override;
    void handleMUCConfigResult(gloox::MUCRoom* room, bool success, gloox::MUCOperation operation) override;
    void handleMUCRequest(gloox::MUCRoom*, const gloox::DataForm&) override {}

    void SelfPresence(const gloox::MUCRoomParticipant& participant, bool leaving);
    // The first final event (Failed, Disconnected) goes out; the connection
    // closes in Pump, once gloox has returned.
    void Finish(LinkEvent event);
    // Any other event, until the final one has gone out.
    void Tell(LinkEvent event);
    // Our stream's end is out and the server's not yet in.
    bool Closing() const;
    void Fail(LinkError error, const std::string& text);
    bool AcceptBody(const std::string& body, const std::string& from);

    Emit emit_;
    bool tlsOnLoopback_;
    bool loopback_;
    int socket_;
    std::unique_ptr<StreamClient> client_;
    std::optional<std::chrono::steady_clock::time_point> closeBy_;
    bool online_ = false;    // logged in: stanzas may go out
    bool announced_ = false; // the server has seen us come online: Connected went out
    bool finished_ = false;
    bool certRefused_ = false;

    std::unique_ptr<gloox::MUCRoom> room_;
    bool hosting_ = false;
    bool inRoom_ = false;      // our own presence came back
    bool roomReady_ = false;   // RoomJoined went out
    std::string ownNick_;
    std::string roomPassword_;
    std::map<std::string, std::string> occupants_; // nick -> bare address, "" when hidden
    mutable DropLog dropped_; // also for errors sifted in RoomErrorCounts
};

} // namespace vakora::net
