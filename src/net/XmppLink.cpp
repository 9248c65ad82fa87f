/*
 * Runs one XMPP connection on a worker thread and passes work to and from it through two queues.
 * Public calls become commands that wait in a deque until the session is online; the worker runs
 * them in order and puts what happens in a second deque, which Poll and WaitFor empty. One mutex
 * guards both deques, an atomic flag asks the worker to stop, and an eventfd cuts its waiting
 * short. The worker finds and dials the server, then loops over commands, time limits and incoming
 * data until the session is over.
 */
#include "XmppLink.h"

#include "ServerDial.h"
#include "XmppSession.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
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

// True means the body must not be sent. The log line gives its size, not its text.
bool Refused(const std::string& body)
{
    const BodyFault fault = CheckChatBody(body);
    if (fault == BodyFault::None)
        return false;
    LogLine("bericht niet verstuurd: " + std::string(BodyFaultText(fault)) + " (" + std::to_string(body.size())
        + " bytes)");
    return true;
}

} // namespace

// Shared by the owner and the worker. The mutex covers commands and events; the session is a local
// of Run, so other threads reach it only through a queued command.
struct XmppLink::Impl {
    using Command = std::function<void(XmppSession&)>;

    explicit Impl(LinkOptions linkOptions)
        : options(std::move(linkOptions))
        , wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
    }

    ~Impl()
    {
        if (wakeFd >= 0)
            close(wakeFd);
    }

    void Queue(Command command)
    {
        {
            std::lock_guard lock(mutex);
            commands.push_back(std::move(command));
        }
        Wake();
    }

    // The counter stays above zero until it is read, so a wake-up sent while the worker is busy
    // makes its next poll return at once. Several in a row count as one.
    void Wake() { eventfd_write(wakeFd, 1); }

    void Emit(LinkEvent event)
    {
        // Logged first, because the move below takes the text out of event.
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
        // The commands run without the mutex: one that fails calls Emit, which locks the same
        // mutex and would deadlock. Commands queued meanwhile wait for the next round.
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
        // The socket's own result is not looked at, since Run pumps the session after each wait
        // anyway. poll skips a negative wakeFd, which leaves the interval as the longest delay.
        pollfd fds[2] = {{socket, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (poll(fds, 2, PumpIntervalMs) > 0 && (fds[1].revents & POLLIN)) {
            eventfd_t ignored;
            eventfd_read(wakeFd, &ignored);
        }
    }

    void Run()
    {
        // One limit for lookup, dialling and login together: with the default 15 s, a dial that
        // takes 5 s leaves 10 s to get online.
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
        XmppSession session(options, dialled.socket, dialled.loopback, [this](LinkEvent event) {
            Emit(std::move(event));
        });
        session.Start();
        auto lastSign = Clock::now();
        while (!session.IsOver()) {
            // Read before the commands: what was queued before Disconnect still goes out.
            const bool quitting = quit;
            // Before login the commands simply stay queued. If the link ends first, they are
            // dropped with it.
            if (session.IsOnline())
                RunCommands(session);
            // Login alone does not stop this clock; the server must also have returned our
            // presence.
            if (!session.IsAnnounced() && Clock::now() > deadline) {
                session.GiveUp(LinkError::Unreachable, "De server antwoordt niet");
                continue;
            }
            if (quitting) {
                session.Disconnect();
                continue;
            }
            // Counts from the last ping, not from the last traffic, so a busy link is pinged as
            // well.
            if (Clock::now() - lastSign > KeepAliveInterval) {
                session.KeepAlive();
                lastSign = Clock::now();
            }
            Await(session.Socket());
            AckPromptly(session.Socket());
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

XmppLink::XmppLink(LinkOptions options)
    : impl_(std::make_unique<Impl>(std::move(options)))
{
    // Started here rather than in Impl's constructor, so that every member exists before Run uses
    // it. The raw pointer stays valid because the destructor joins before impl_ is freed.
    impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
}

XmppLink::~XmppLink()
{
    // The flag is set before the wake-up; the other way round, the worker could wake, find nothing
    // to do and wait again.
    impl_->quit = true;
    impl_->Wake();
    impl_->worker.join();
}

void XmppLink::CreateRoom(const std::string& room, const std::string& nick)
{
    // The lambda copies both strings, as the caller's may be gone by the time the worker runs it.
    impl_->Queue([=](XmppSession& session) { session.EnterRoom(room, nick, true); });
}

void XmppLink::JoinRoom(const std::string& room, const std::string& nick)
{
    impl_->Queue([=](XmppSession& session) { session.EnterRoom(room, nick, false); });
}

bool XmppLink::SendToRoom(const std::string& body)
{
    if (Refused(body))
        return false;
    impl_->Queue([=](XmppSession& session) { session.SendToRoom(body); });
    // True means queued, not delivered: the session may still drop the body with a log line.
    return true;
}

bool XmppLink::SendPrivate(const std::string& to, const std::string& body)
{
    if (Refused(body))
        return false;
    impl_->Queue([=](XmppSession& session) { session.SendPrivate(to, body); });
    return true;
}

void XmppLink::Disconnect()
{
    impl_->quit = true;
    impl_->Wake();
}

std::optional<LinkEvent> XmppLink::Poll()
{
    return WaitFor(std::chrono::milliseconds(0));
}

std::optional<LinkEvent> XmppLink::WaitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(impl_->mutex);
    // The test runs before any waiting, so a zero timeout just looks once. Events left by a worker
    // that has ended can still be taken, oldest first.
    if (!impl_->queued.wait_for(lock, timeout, [this] { return !impl_->events.empty(); }))
        return std::nullopt;
    LinkEvent event = std::move(impl_->events.front());
    impl_->events.pop_front();
    return event;
}

} // namespace vakora::net
