/*
 * Logs in to an XMPP server over a plain blocking socket and then lets a test write raw XML and
 * look for pieces of text in what comes back. Nothing is parsed: bytes from the server gather in
 * received_, and Expect, Count and ReadFor search that buffer and remove what they have dealt
 * with, so the order in which they are called matters. Expect waits by the socket's own receive
 * timeout, while Count and ReadFor keep to a deadline by polling first. Failures are not thrown
 * but show up as false, a low count or missing text.
 */
#include "RawClient.h"

#include <arpa/inet.h>
#include <poll.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <algorithm>
#include <utility>

namespace vakora::net {

namespace {

// Turns each three bytes into four digits of six bits and pads the last group. The four bytes NUL
// a NUL b, the login of user a with password b, give AGEAYg==.
std::string Base64(const std::string& bytes)
{
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The casts matter where char is signed: a byte above 0x7F would otherwise be widened with
        // ones and overwrite the bits of the bytes before it.
        unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            value |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            value |= static_cast<unsigned char>(bytes[i + 2]);
        out += digits[(value >> 18) & 63];
        out += digits[(value >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(value >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[value & 63] : '=';
    }
    return out;
}

// The stream element is left open on purpose, since all later stanzas are its children.
std::string StreamHeader(const std::string& domain)
{
    return "<?xml version='1.0'?><stream:stream to='" + domain
        + "' xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' version='1.0'>";
}

} // namespace

// Goes through the login step by step and simply returns at the first one that fails, leaving
// loggedIn_ false. Callers have to ask LoggedIn() before relying on the connection.
RawClient::RawClient(int port, const std::string& user, const std::string& password, const std::string& domain,
                     const std::string& ip)
{
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    // Limits each single recv to five seconds, so that waiting on a silent server ends in false
    // instead of hanging the test.
    timeval timeout{5, 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    // inet_pton takes a numeric IPv4 address and no host name, so ip has to be given in dotted
    // form.
    if (inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1
        || connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return;
    Send(StreamHeader(domain));
    if (!Expect("</stream:features>"))
        return;
    // PLAIN wants an empty identity, the user and the password with NUL bytes between them. The
    // first NUL is built with a count because the literal "\0" would become an empty string.
    Send("<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl' mechanism='PLAIN'>"
         + Base64(std::string(1, '\0') + user + '\0' + password) + "</auth>");
    if (!Expect("<success"))
        return;
    // XMPP starts a new stream after a successful login. Expect has already erased the first list
    // of features, so the next wait can be met only by the new one.
    Send(StreamHeader(domain));
    if (!Expect("</stream:features>"))
        return;
    // Names no resource, which leaves the choice to the server.
    Send("<iq type='set' id='bind'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'/></iq>");
    loggedIn_ = Expect("</iq>");
}

RawClient::~RawClient()
{
    // Also closes the socket of a login that stopped halfway, as the constructor returns normally
    // in that case.
    if (fd_ >= 0)
        close(fd_);
}

void RawClient::Send(const std::string& xml)
{
    std::size_t sent = 0;
    while (sent < xml.size()) {
        // send may take just a part, hence the loop. MSG_NOSIGNAL turns a connection closed by the
        // server into an error return; the signal would otherwise end the whole test program.
        const auto n = send(fd_, xml.data() + sent, xml.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

std::string RawClient::ReadFor(std::chrono::milliseconds during)
{
    const auto until = std::chrono::steady_clock::now() + during;
    for (;;) {
        if (!ReadMoreUntil(until))
            break;
    }
    // Includes what was already in the buffer before the call, and empties it so that the next
    // read starts afresh.
    return std::exchange(received_, std::string());
}

int RawClient::Count(const std::string& marker, std::chrono::milliseconds during)
{
    const auto until = std::chrono::steady_clock::now() + during;
    int count = 0;
    for (;;) {
        // Text left over from before the call counts too. Each match is erased with all that
        // precedes it, so none is counted twice. The marker must not be empty, as it would be
        // found without end.
        for (auto found = received_.find(marker); found != std::string::npos; found = received_.find(marker)) {
            ++count;
            received_.erase(0, found + marker.size());
        }
        // Keep a tail that may be the start of the next marker.
        if (received_.size() > marker.size())
            received_.erase(0, received_.size() - marker.size());
        if (!ReadMoreUntil(until))
            return count;
    }
}

bool RawClient::Enter(const std::string& occupant, const std::string& password)
{
    // Asks for no history, so that old messages of the room do not turn up in later counts.
    Send("<presence to='" + occupant + "'><x xmlns='http://jabber.org/protocol/muc'>"
         + (password.empty() ? std::string() : "<password>" + password + "</password>")
         + "<history maxstanzas='0'/></x></presence>");
    // The server marks our own presence with status 110.
    return Expect("110");
}

bool RawClient::Expect(const std::string& marker)
{
    for (;;) {
        const auto found = received_.find(marker);
        if (found != std::string::npos) {
            // What follows the marker stays in the buffer, so a next Expect can find it without
            // reading.
            received_.erase(0, found + marker.size());
            return true;
        }
        if (!ReadMore())
            return false;
    }
}

bool RawClient::ReadMoreUntil(std::chrono::steady_clock::time_point until)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd fd{fd_, POLLIN, 0};
    // A negative timeout would make poll wait forever, hence the floor of 0. Past the deadline,
    // data that is already there is still read.
    return poll(&fd, 1, static_cast<int>(std::max<long>(left.count(), 0))) > 0 && ReadMore();
}

bool RawClient::ReadMore()
{
    char buffer[65536];
    const auto n = recv(fd_, buffer, sizeof buffer, 0);
    // Zero means that the server closed the stream; a negative result is an error or the five
    // seconds running out.
    if (n <= 0)
        return false;
    received_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

} // namespace vakora::net
