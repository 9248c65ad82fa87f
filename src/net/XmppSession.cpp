#include "XmppSession.h"

#include <gloox/connectiontcpclient.h>
#include <gloox/delayeddelivery.h>
#include <gloox/message.h>

#include <utility>

namespace vakora::net {

namespace {

// gloox dials by itself, blocking and without a time limit; this hands it
// the socket the link has connected already.
class DialledConnection : public gloox::ConnectionTCPClient {
public:
    DialledConnection(gloox::ConnectionDataHandler* handler, const gloox::LogSink& log, int socket)
        : ConnectionTCPClient(handler, log, "", -1)
    {
        m_socket = socket;
    }

    // Opens nothing, only reports the socket as connected. The state must be set before
    // handleConnect, because the client starts its stream from within that call.
    gloox::ConnectionError connect() override
    {
        if (m_socket < 0 || !m_handler)
            return gloox::ConnNotConnected;
        m_state = gloox::StateConnected;
        m_cancel = false;
        m_handler->handleConnect(this);
        return gloox::ConnNoError;
    }
};

} // namespace

XmppSession::XmppSession(const LinkOptions& options, int socket, bool loopback, Emit emit)
    : emit_(std::move(emit))
    , tlsOnLoopback_(options.tlsOnLoopback)
    , loopback_(loopback)
    , socket_(socket)
    , client_(std::make_unique<StreamClient>(gloox::JID(options.address), options.password))
{
    client_->disableRoster();
    client_->setCompression(false);
    // On loopback nobody can listen in; plain is fine, TLS too with any certificate.
    client_->setTls(loopback_ && !tlsOnLoopback_ ? gloox::TLSOptional : gloox::TLSRequired);
    client_->registerConnectionListener(this);
    client_->registerPresenceHandler(this);
    client_->registerMessageHandler(this);
    client_->setConnectionImpl(new DialledConnection(client_.get(), client_->logInstance(), socket));
}

XmppSession::~XmppSession()
{
    // The room goes first because it still uses the client. The handlers come off before client_
    // is destroyed, so that it cannot call into a session being torn down.
    room_.reset();
    client_->removeConnectionListener(this);
    client_->removePresenceHandler(this);
    client_->removeMessageHandler(this);
}

// Takes only a bare address: "anna@server" gives "server", while "server" and "anna@server/phone"
// give nullopt.
std::optional<std::string> XmppSession::DomainOf(const std::string& address)
{
    const gloox::JID jid(address);
    if (!jid || jid.username().empty() || !jid.resource().empty())
        return std::nullopt;
    return jid.server();
}

void XmppSession::Start()
{
    // False makes connect return instead of running gloox's own receive loop; Pump does the
    // receiving.
    client_->connect(false);
}

void XmppSession::Pump()
{
    // Closing, read on until the server ends its stream: a socket closed
    // with input unread sends the server a reset, and the server may then
    // drop what it had not yet handled, such as the game's last message.
    if (!finished_ || Closing())
        client_->recv(0);
    if (finished_ && client_->state() != gloox::StateDisconnected && !Closing())
        client_->disconnect();
}

bool XmppSession::Closing() const
{
    return closeBy_ && std::chrono::steady_clock::now() < *closeBy_;
}

bool XmppSession::IsOver() const
{
    // Both parts are needed: after Finish the connection is still open until Pump has closed it.
    return finished_ && client_->state() == gloox::StateDisconnected;
}

void XmppSession::GiveUp(LinkError error, const std::string& text)
{
    // Called from the link's loop, outside any gloox callback, so Pump may close the connection
    // right away.
    Fail(error, text);
    Pump();
}

void XmppSession::Disconnect()
{
    // The server answers our stream's end with its own, having handled all before it.
    constexpr auto CloseWait = std::chrono::seconds(1);
    if (!finished_) {
        if (room_ && inRoom_)
            room_->leave();
        client_->setPresence(gloox::Presence::Unavailable, 0);
        Finish(MakeEvent(LinkEventKind::Disconnected, "Verbinding gesloten"));
        if (online_) {
            client_->EndStream();
            closeBy_ = std::chrono::steady_clock::now() + CloseWait;
        }
    }
    Pump();
}

void XmppSession::KeepAlive()
{
    if (IsOnline())
        client_->whitespacePing();
}

void XmppSession::Finish(LinkEvent event)
{
    // The first final event wins. Closing the connection in Pump calls onDisconnect, which ends up
    // here again and must not add a second one.
    if (finished_)
        return;
    finished_ = true;
    emit_(std::move(event));
}

void XmppSession::Tell(LinkEvent event)
{
    if (!finished_)
        emit_(std::move(event));
}

void XmppSession::Fail(LinkError error, const std::string& text)
{
    Finish(Failure(error, text));
}

void XmppSession::onConnect()
{
    // Queued commands may run from now on, but Connected waits for handlePresence.
    online_ = true;
}

void XmppSession::handlePresence(const gloox::Presence& presence)
{
    // Until the server has handled our first presence, it bounces messages
    // sent to our bare address: only then may anyone write to us.
    if (announced_ || presence.from().full() != client_->jid().full()
        || presence.subtype() != gloox::Presence::Available)
        return;
    announced_ = true;
    Tell(MakeEvent(LinkEventKind::Connected));
}

void XmppSession::onDisconnect(gloox::ConnectionError error)
{
    // Once Connected went out, any loss is Disconnected, whatever the error. Before that the link
    // never came up, so it is Failed with a reason.
    if (announced_) {
        Finish(MakeEvent(LinkEventKind::Disconnected, "De verbinding met de server is verbroken"));
        return;
    }
    switch (error) {
    case gloox::ConnAuthenticationFailed:
    case gloox::ConnNoSupportedAuth:
        Fail(LinkError::Authentication, "Aanmelden mislukt: adres of wachtwoord klopt niet");
        break;
    case gloox::ConnTlsFailed:
        // onTLSConnect ran earlier and left certRefused_ behind, which tells a refused certificate
        // from a failed handshake.
        Fail(LinkError::Tls, certRefused_ ? "Het certificaat van de server is niet te vertrouwen"
                                          : "Beveiligde verbinding mislukt");
        break;
    case gloox::ConnTlsNotAvailable:
        Fail(LinkError::Tls, "De server biedt geen beveiligde verbinding");
        break;
    case gloox::ConnStreamError:
        Fail(LinkError::Other, "De server weigert de verbinding");
        break;
    default:
        Fail(LinkError::Unreachable, "De server verbrak de verbinding");
        break;
    }
}

bool XmppSession::onTLSConnect(const gloox::CertInfo& info)
{
    // The same condition as for TLSOptional in the constructor: where plain text will do, any
    // certificate will too.
    if (loopback_ && !tlsOnLoopback_)
        return true;
    // status has a bit for each failed check, so CertOk means that none failed.
    if (info.status == gloox::CertOk)
        return true;
    LogLine("certificaat van " + info.server + " geweigerd (status " + std::to_string(info.status) + ")");
    certRefused_ = true;
    return false;
}

bool XmppSession::AcceptBody(const std::string& body, const std::string& from)
{
    const BodyFault fault = CheckChatBody(body);
    if (fault == BodyFault::None)
        return true;
    dropped_.Line(from + " body", "bericht van " + (from.empty() ? std::string("onbekende afzender") : from) + " genegeerd: "
        + std::string(BodyFaultText(fault)) + " (" + std::to_string(body.size()) + " bytes)");
    return false;
}

void XmppSession::handleMessage(const gloox::Message& message, gloox::MessageSession*)
{
    // Stored messages from before this session (offline delivery) belong to
    // another game; chat states and the like carry no body.
    const auto type = message.subtype();
    if ((type != gloox::Message::Chat && type != gloox::Message::Normal) || message.when()
        || message.body().empty())
        return;
    const std::string from = message.from().bare();
    if (room_ && from == room_->name() + "@" + room_->service())
        return; // private messages through the room are not used
    if (!AcceptBody(message.body(), from))
        return;
    Tell(MessageEvent(from, {}, message.body(), true));
}

void XmppSession::SendPrivate(const std::string& to, const std::string& body)
{
    // SendPrivate of the link has returned true by now, so a bad address can only be logged.
    const gloox::JID jid(to);
    if (!jid) {
        LogLine("onjuist adres " + to + "; bericht niet verstuurd");
        return;
    }
    client_->send(gloox::Message(gloox::Message::Chat, jid, body));
}

} // namespace vakora::net
