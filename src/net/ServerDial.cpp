/*
 * Turns a domain into an ordered list of host and port pairs through DNS, and turns such a list
 * into one connected TCP socket. The lookup yields names only; Dial resolves each name and hands
 * its addresses one by one to DialOne, which starts a non-blocking connect and leaves the waiting
 * to AwaitConnect. All attempts share one deadline, so time spent on an early address is gone for
 * the later ones. The stop flag and wakeFd are watched only during that wait, not while a name is
 * being resolved.
 */
#include "ServerDial.h"

#include <algorithm>
#include <arpa/inet.h>
#include <arpa/nameser.h>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <resolv.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vakora::net {

namespace {

using Clock = std::chrono::steady_clock;

// The buffer only gives inet_pton somewhere to write; in6_addr is the larger of the two forms, so
// it holds either. An IPv6 address in brackets does not count as an address here.
bool IsIpAddress(const std::string& host)
{
    unsigned char buffer[sizeof(in6_addr)];
    return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

bool IsLoopback(const sockaddr_storage& peer)
{
    if (peer.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(peer);
        return (ntohl(v4.sin_addr.s_addr) >> 24) == 127;
    }
    if (peer.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
        if (IN6_IS_ADDR_LOOPBACK(&v6))
            return true;
        // An IPv4 peer on an IPv6 socket shows up as ::ffff:a.b.c.d, with a in byte 12.
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

// Waits until fd is writable, i.e. its connect has ended one way or the other.
DialFault AwaitConnect(int fd, Clock::time_point deadline, int wakeFd, const std::atomic<bool>& stop)
{
    for (;;) {
        // Tested before the deadline, so a stop that coincides with the timeout is reported as
        // Stopped.
        if (stop)
            return DialFault::Stopped;
        // Rounded up, so that a last 0.3 ms is waited for as 1 ms instead of counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return DialFault::TimedOut;
        pollfd fds[2] = {{fd, POLLOUT, 0}, {wakeFd, POLLIN, 0}};
        // The cap keeps the wait within poll's int; when it runs out first, the loop simply works
        // out the time left again.
        const int ready = poll(fds, 2, static_cast<int>(std::min<long long>(left, 60'000)));
        if (ready < 0 && errno != EINTR)
            return DialFault::Refused;
        // Reading the eventfd clears its readiness; otherwise every later poll would return at
        // once. A wake-up alone ends nothing: the loop goes round and looks at stop.
        if (fds[1].revents & POLLIN) {
            eventfd_t ignored;
            eventfd_read(wakeFd, &ignored);
        }
        if (fds[0].revents != 0) {
            int error = 0;
            socklen_t length = sizeof error;
            // Writable only means that the connect has ended. SO_ERROR holds the outcome, with 0
            // for success.
            if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
                return DialFault::Refused;
            return DialFault::None;
        }
    }
}

DialResult DialOne(const addrinfo& address, Clock::time_point deadline, int wakeFd, const std::atomic<bool>& stop)
{
    DialResult result;
    const int fd = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) {
        result.fault = DialFault::Refused;
        return result;
    }
    // EINPROGRESS is the normal answer of a non-blocking connect; one that succeeds at once also
    // goes through AwaitConnect, which finds the socket writable.
    if (connect(fd, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS)
        result.fault = DialFault::Refused;
    else
        result.fault = AwaitConnect(fd, deadline, wakeFd, stop);
    // On a fault the descriptor is closed here and result.socket stays -1, so the caller owns a
    // socket only when fault is None.
    if (result.fault != DialFault::None) {
        close(fd);
        return result;
    }
    // gloox reads and writes as if the socket blocks.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // A game message is a small write, and the host often writes two in a
    // row (a step, then a question): Nagle would hold the second back until
    // the server's delayed ACK for the first, some 40 ms.
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    // If the peer's address cannot be read, it counts as not loopback.
    result.loopback = getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) == 0 && IsLoopback(peer);
    result.socket = fd;
    return result;
}

} // namespace

std::vector<ServerAddress> LookUpClientService(const std::string& domain)
{
    const std::vector<ServerAddress> fallback{{domain, DefaultClientPort}};
    // Neither an address nor localhost has SRV records to ask for, so both skip the query.
    if (IsIpAddress(domain) || domain == "localhost")
        return fallback;
    unsigned char answer[4096];
    const std::string name = "_xmpp-client._tcp." + domain;
    const int length = res_query(name.c_str(), ns_c_in, ns_t_srv, answer, sizeof answer);
    ns_msg message;
    if (length < 0 || ns_initparse(answer, length, &message) != 0)
        return fallback;
    struct Record {
        int priority = 0;
        int weight = 0;
        ServerAddress address;
    };
    std::vector<Record> records;
    for (int i = 0; i < ns_msg_count(message, ns_s_an); ++i) {
        ns_rr record;
        // The record data is three 16-bit fields, priority, weight and port, at offsets 0, 2 and
        // 4, then the target name at 6. A name takes at least one byte, hence the minimum of 7.
        if (ns_parserr(&message, ns_s_an, i, &record) != 0 || ns_rr_type(record) != ns_t_srv
            || ns_rr_rdlen(record) < 7)
            continue;
        const unsigned char* data = ns_rr_rdata(record);
        char target[NS_MAXDNAME];
        // The target may be compressed, pointing back into the message, so dn_expand needs the
        // bounds of the whole message.
        if (dn_expand(ns_msg_base(message), ns_msg_end(message), data + 6, target, sizeof target) < 0)
            continue;
        const auto field = [data](int offset) { return static_cast<int>(ns_get16(data + offset)); };
        records.push_back({field(0), field(2), {target, field(4)}});
    }
    // A single "." target says the domain offers no XMPP service at all.
    if (records.empty())
        return fallback;
    // An empty list differs from the fallback: Dial then has nothing to try and reports NotFound.
    if (records.size() == 1 && (records[0].address.host.empty() || records[0].address.host == "."))
        return {};
    // Lower priority comes first, and within one priority the larger weight: (10, 5), (5, 0), (10,
    // 20) becomes (5, 0), (10, 20), (10, 5). Equal records keep the order of the answer.
    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.weight > b.weight;
    });
    std::vector<ServerAddress> servers;
    for (auto& record : records)
        servers.push_back(std::move(record.address));
    return servers;
}

void AckPromptly(int socket)
{
#ifdef TCP_QUICKACK
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#else
    (void)socket;
#endif
}

DialResult Dial(const std::vector<ServerAddress>& servers, Clock::time_point deadline, int wakeFd,
                const std::atomic<bool>& stop)
{
    DialResult result;
    // Stays NotFound only if no server name resolves. Otherwise the result is that of the last
    // address tried, even when a later name fails to resolve.
    result.fault = DialFault::NotFound;
    for (const auto& server : servers) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_ADDRCONFIG;
        addrinfo* found = nullptr;
        const std::string port = std::to_string(server.port);
        if (getaddrinfo(server.host.c_str(), port.c_str(), &hints, &found) != 0)
            continue;
        for (const addrinfo* address = found; address; address = address->ai_next) {
            result = DialOne(*address, deadline, wakeFd, stop);
            // Only a refusal moves on to the next address. After a timeout the shared deadline is
            // spent, and a stop applies to the whole dial.
            if (result.fault == DialFault::None || result.fault == DialFault::TimedOut
                || result.fault == DialFault::Stopped)
                break;
        }
        freeaddrinfo(found);
        if (result.fault != DialFault::Refused && result.fault != DialFault::NotFound)
            return result;
    }
    return result;
}

} // namespace vakora::net
