#pragma once

#include "ServerAddress.h"

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace vakora::net {

// Where the XMPP server of domain takes clients: its SRV records, best
// first, else domain itself on the default port. Waits for DNS.
std::vector<ServerAddress> LookUpClientService(const std::string& domain);

enum class DialFault { None, NotFound, Refused, TimedOut, Stopped };

struct DialResult {
    int socket = -1;       // blocking, TCP_NODELAY set; the caller closes it
    bool loopback = false; // the peer is this machine
    DialFault fault = DialFault::None;
};

// Connects to the first server that answers before deadline. wakeFd (an
// eventfd) breaks the wait; the dial gives up only when stop is set by then.
DialResult Dial(const std::vector<ServerAddress>& servers,
                std::chrono::steady_clock::time_point deadline, int wakeFd,
                const std::atomic<bool>& stop);

// Has the kernel acknowledge what arrives next at once. A server that
// leaves Nagle on holds back its second stanza to us until we acknowledge
// the first, and a delayed ACK makes that 40 ms. Linux drops the setting
// again, so it is set before each read.
void AckPromptly(int socket);

} // namespace vakora::net
