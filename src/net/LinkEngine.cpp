// The module vakora-xmpp: the link's connection, and all of its dealings
// with gloox, GnuTLS and DNS.
#include "LinkEngine.h"

#include "LinkEvents.h"
#include "ServerDial.h"
#include "XmppSession.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <csignal>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace vakora::net {

namespace {

using Clock = std::chrono::steady_clock;

// TLS may hold decrypted bytes the socket no longer signals; look again this often.
constexpr int PumpIntervalMs = 100;
// Keeps routers and servers from dropping a link that is quiet while a player thinks.
constexpr auto KeepAliveInterval = std::chrono::seconds(60);

// Held by a link's thread whenever it is in gloox. gloox builds its
// function-local statics on first use, by whichever link gets there first;
// the lock orders that for ThreadSanitizer, which cannot see the statics'
// guard in gloox's uninstrumented code. A copy of the game has one link,
// so it waits for nobody.
std::mutex& GlooxLock()
{
    static std::mutex lock;
    return lock;
}

class XmppEngine final : public LinkEngine {
public:
    using Command = std::function<void(XmppSession&)>;

    explicit XmppEngine(LinkOptions linkOptions)
        : options(std::move(linkOptions))
        , wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
        worker = std::thread([this] { Run(); });
    }

    ~XmppEngine() override
    {
        quit = true;
        Wake();
        worker.join();
        if (wakeFd >= 0)
            close(wakeFd);
    }

    void EnterRoom(const std::string& room, const std::string& nick, bool host, const std::string& password) override
    {
        Queue([=](XmppSession& session) { session.EnterRoom(room, nick, host, password); });
    }

    void SendToRoom(const std::string& body) override
    {
        Queue([=](XmppSession& session) { session.SendToRoom(body); });
    }

    void SendPrivate(const std::string& to, const std::string& body) override
    {
        Queue([=](XmppSession& session) { session.SendPrivate(to, body); });
    }

    void Disconnect() override
    {
        quit = true;
        Wake();
    }

    std::optional<LinkEvent> WaitFor(std::chrono::milliseconds timeout) override
    {
        std::unique_lock lock(mutex);
        if (!queued.wait_for(lock, timeout, [this] { return !events.empty(); }))
            return std::nullopt;
        LinkEvent event = std::move(events.front());
        events.pop_front();
        return event;
    }

private:

    void Queue(Command command)
    {
        {
            std::lock_guard lock(mutex);
            commands.push_back(std::move(command));
        }
        Wake();
    }

    void Wake() { eventfd_write(wakeFd, 1); }

    void Emit(LinkEvent event)
    {
        if (event.kind == LinkEventKind::Failed)
            LogLine(options.address + ": " + event.text);
        {
            std::lock_guard lock(mutex);
            events.push_back(std::move(event));
        }
        queued.notify_all();
        if (options.eventQueued)
            options.eventQueued();
    }

    void RunCommands(XmppSession& session)
    {
        std::deque<Command> now;
        {
            std::lock_guard lock(mutex);
            now.swap(commands);
        }
        for (auto& command : now)
            command(session);
    }

    // Waits for the socket or a wake-up, whichever comes first.
    void Await(int socket)
    {
        pollfd fds[2] = {{socket, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (poll(fds, 2, PumpIntervalMs) > 0 && (fds[1].revents & POLLIN)) {
            eventfd_t ignored;
            eventfd_read(wakeFd, &ignored);
        }
    }

    void Run()
    {
        // gloox writes without MSG_NOSIGNAL: a write to a connection the
        // server has closed must not end the whole program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const auto deadline = Clock::now() + options.connectTimeout;
        const auto domain = XmppSession::DomainOf(options.address);
        if (!domain) {
            Emit(Failure(LinkError::Authentication, "Onjuist adres: gebruik naam@server"));
            return;
        }
        std::vector<ServerAddress> servers;
        if (options.server.empty()) {
            servers = LookUpClientService(*domain);
        } else if (const auto server = ParseServerAddress(options.server)) {
            servers.push_back(*server);
        } else {
            Emit(Failure(LinkError::Unreachable, "Onjuist serveradres: gebruik server of server:poort"));
            return;
        }
        const DialResult dialled = Dial(servers, deadline, wakeFd, quit);
        switch (dialled.fault) {
        case DialFault::None:
            break;
        case DialFault::NotFound:
            Emit(Failure(LinkError::Unreachable, "Server niet gevonden"));
            return;
        case DialFault::Refused:
            Emit(Failure(LinkError::Unreachable, "Server onbereikbaar"));
            return;
        case DialFault::TimedOut:
            Emit(Failure(LinkError::Unreachable, "De server antwoordt niet"));
            return;
        case DialFault::Stopped:
            Emit(MakeEvent(LinkEventKind::Disconnected, "Verbinding gesloten"));
            return;
        }
        std::unique_lock inGloox(GlooxLock());
        XmppSession session(options, dialled.socket, dialled.loopback, [this](LinkEvent event) {
            Emit(std::move(event));
        });
        session.Start();
        auto lastSign = Clock::now();
        while (!session.IsOver()) {
            // Read before the commands: what was queued before Disconnect still goes out.
            const bool quitting = quit;
            if (session.IsOnline())
                RunCommands(session);
            if (!quitting && !session.IsAnnounced() && Clock::now() > deadline) {
                session.GiveUp(LinkError::Unreachable, "De server antwoordt niet");
                continue;
            }
            if (quitting) {
                // Says goodbye once, then waits for the server's.
                session.Disconnect();
                if (session.IsOver())
                    continue;
            } else if (Clock::now() - lastSign > KeepAliveInterval) {
                session.KeepAlive();
                lastSign = Clock::now();
            }
            inGloox.unlock();
            Await(session.Socket());
            AckPromptly(session.Socket());
            inGloox.lock();
            session.Pump();
        }
    }

    LinkOptions options;
    int wakeFd;
    std::atomic<bool> quit{false};
    std::mutex mutex;
    std::condition_variable queued;
    std::deque<Command> commands;
    std::deque<LinkEvent> events;
    std::thread worker;
};

} // namespace

} // namespace vakora::net

extern "C" __attribute__((visibility("default"))) vakora::net::LinkEngine*
VakoraMakeLinkEngine(const vakora::net::LinkOptions& options)
{
    // Nothing may be thrown into the program, which knows the module only by this name.
    try {
        return new vakora::net::XmppEngine(options);
    } catch (...) {
        return nullptr;
    }
}
