/*
 * Runs XmppLink against a test server on this machine, and against local ports that refuse or
 * never answer. A link starts connecting when it is made; requests such as CreateRoom may follow
 * at once, and the outcome comes back as events that the tests collect with Await, WaitFor or
 * Poll. Tests that need a room take a new name for it, so nothing left by one test is met by
 * another. The last two tests are about finding and loading the module that the link needs, with
 * folders made for the occasion.
 */
#include "RawClient.h"
#include "TestServer.h"
#include "XmppLink.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vakora::net {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// An upper limit, not a delay: a wait ends as soon as its event is there.
constexpr auto Patience = 10s;

using testserver::Account;
// Keeps the function, not its result, so the port is asked for only where ServerPort() is called.
const auto ServerPort = testserver::Port;

std::string FreshRoom()
{
    static int count = 0;
    return "spel-" + std::to_string(getpid()) + "-" + std::to_string(++count) + "@conference.localhost";
}

// The next event of that kind, passing over others; a failure ends the wait.
LinkEvent Await(XmppLink& link, LinkEventKind kind)
{
    // The deadline is set once, so events that are passed over do not lengthen the wait. They are
    // also gone afterwards, which means a test must wait for events in the order they arrive.
    const auto until = Clock::now() + Patience;
    while (Clock::now() < until) {
        const auto event = link.WaitFor(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()));
        if (!event || event->kind == kind)
            return event.value_or(LinkEvent{});
        // A wait for Failed itself has already returned above, so only a failure nobody asked for
        // is reported here. The test then goes on with the failed event in hand.
        if (event->kind == LinkEventKind::Failed) {
            ADD_FAILURE() << "the link failed: " << event->text;
            return *event;
        }
    }
    ADD_FAILURE() << "no event of kind " << static_cast<int>(kind);
    return {};
}

// A loopback port that takes no connections (bound, not listening), or one
// that takes them and then never says a word.
class Socket {
public:
    explicit Socket(bool listening)
        : fd_(socket(AF_INET, SOCK_STREAM, 0))
    {
        // The port is left at 0, which makes the system pick a free one; getsockname then reads
        // back which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Listening is enough for the system to complete connections by itself. Nobody calls
        // accept, so a client gets through and then hears nothing. Without listen the same port
        // refuses at once.
        if (listening)
            listen(fd_, 4);
    }
    // Closing gives the port back, so a Socket has to outlive the links that dial it.
    ~Socket() { close(fd_); }
    std::string Server() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int fd_;
    int port_ = 0;
};

TEST(XmppLinkTest, HostAndJoinerTalkInTheRoomAndPrivately)
{
    const std::string room = FreshRoom();
    XmppLink host(Account("host"));
    host.CreateRoom(room, "Ans");
    // The room must exist before the joiner enters, because joining does not make one.
    Await(host, LinkEventKind::RoomJoined);
    // Sent before the joiner is there. The first message the joiner gets further down must be
    // "stap 1", which shows that this one was not kept for it.
    ASSERT_TRUE(host.SendToRoom("stap 0, van voor de joiner"));

    // Held by a pointer so that the test can end this link halfway and watch the host notice.
    auto joiner = std::make_unique<XmppLink>(Account("seat2"));
    joiner->JoinRoom(room, "Bram");
    // Those already in the room are announced before the joiner's own RoomJoined. Waiting the
    // other way round would throw this event away.
    const auto hostSeen = Await(*joiner, LinkEventKind::OccupantJoined);
    EXPECT_EQ(hostSeen.from, "") << "only the host sees the others' real addresses";
    EXPECT_TRUE(hostSeen.owner);
    Await(*joiner, LinkEventKind::RoomJoined);
    const auto joined = Await(host, LinkEventKind::OccupantJoined);
    EXPECT_EQ(joined.from, "seat2@localhost");
    EXPECT_EQ(joined.nick, "Bram");
    EXPECT_FALSE(joined.owner);

    // The server would close the stream over this byte; the link keeps it back.
    EXPECT_FALSE(host.SendToRoom("stap \xFF"));
    ASSERT_TRUE(host.SendToRoom("stap 1"));
    const auto step = Await(*joiner, LinkEventKind::Message);
    EXPECT_EQ(step.body, "stap 1") << "the room keeps no old messages";
    EXPECT_EQ(step.from, "");
    EXPECT_EQ(step.nick, "Ans");
    EXPECT_FALSE(step.isPrivate);

    joiner->SendToRoom("hallo allemaal");
    const auto chat = Await(host, LinkEventKind::Message);
    EXPECT_EQ(chat.body, "hallo allemaal") << "the host does not hear its own echo";
    EXPECT_EQ(chat.from, "seat2@localhost");
    EXPECT_FALSE(chat.isPrivate);

    // The escapes are the UTF-8 bytes of two accented letters, which must arrive unchanged. A
    // private message is addressed to the account, not to the nickname in the room.
    joiner->SendPrivate("host@localhost", "antwoord \xC3\xA9\xC3\xA9n");
    const auto answer = Await(host, LinkEventKind::Message);
    EXPECT_EQ(answer.body, "antwoord \xC3\xA9\xC3\xA9n");
    EXPECT_EQ(answer.from, "seat2@localhost");
    EXPECT_TRUE(answer.isPrivate);

    host.SendPrivate("seat2@localhost", "welkom\nregel 2");
    const auto welcome = Await(*joiner, LinkEventKind::Message);
    EXPECT_EQ(welcome.body, "welkom\nregel 2");
    EXPECT_EQ(welcome.from, "host@localhost");
    EXPECT_TRUE(welcome.isPrivate);

    // Destroying the link is all the joiner does to leave; the host must still learn who went.
    joiner.reset();
    const auto left = Await(host, LinkEventKind::OccupantLeft);
    EXPECT_EQ(left.from, "seat2@localhost");
    EXPECT_EQ(left.nick, "Bram");
}

TEST(XmppLinkTest, ARoomBelongsToTheHostThatMadeIt)
{
    XmppLink stranger(Account("seat3"));
    stranger.JoinRoom(FreshRoom(), "Cor");
    EXPECT_EQ(Await(stranger, LinkEventKind::Failed).error, LinkError::Room)
        << "a joiner does not make the room it enters";

    const std::string room = FreshRoom();
    // The owner's link lives until the end of the test, so the room is still taken when the host
    // tries to create it.
    XmppLink owner(Account("seat4"));
    owner.CreateRoom(room, "Dirk");
    Await(owner, LinkEventKind::RoomJoined);
    XmppLink host(Account("host"));
    host.CreateRoom(room, "Ans");
    EXPECT_EQ(Await(host, LinkEventKind::Failed).error, LinkError::Room)
        << "a host does not take over a room somebody else owns";
}

TEST(XmppLinkTest, ADirectMessageArrivesOnceTheLinkIsConnected)
{
    XmppLink host(Account("host"));
    // Both sides wait for Connected and nothing else: a private message needs no room.
    Await(host, LinkEventKind::Connected);
    XmppLink joiner(Account("seat2"));
    Await(joiner, LinkEventKind::Connected);
    host.SendPrivate("seat2@localhost", "welkom");
    EXPECT_EQ(Await(joiner, LinkEventKind::Message).body, "welkom");
}

struct ConnectCase {
    const char* name;
    LinkOptions options;
    LinkEventKind kind;
    // Rows that connect leave this at its default, since the error is compared only for a failure.
    LinkError error = LinkError::Other;
};

TEST(XmppLinkTest, ConnectsOrSaysWhyNot)
{
    const Socket closed(false);
    const Socket silent(true);
    auto wrongPassword = Account("host");
    wrongPassword.password = "fout";
    auto closedPort = Account("host");
    closedPort.server = closed.Server();
    auto silentServer = Account("host");
    silentServer.server = silent.Server();
    // The default limit of 15 s would outlast the 10 s of Patience, so the row would end without
    // any event. With 300 ms the link gives its verdict well in time.
    silentServer.connectTimeout = 300ms;
    auto demandTls = Account("host", "secure.localhost");
    // The row before it uses the same domain without this option and connects in spite of the
    // certificate. The option alone turns that into a Tls failure.
    demandTls.tlsOnLoopback = true;
    const ConnectCase cases[] = {
        {"plain on loopback", Account("seat4"), LinkEventKind::Connected},
        {"TLS on loopback, any certificate", Account("host", "secure.localhost"), LinkEventKind::Connected},
        {"self-signed certificate where TLS counts", demandTls, LinkEventKind::Failed, LinkError::Tls},
        {"wrong password", wrongPassword, LinkEventKind::Failed, LinkError::Authentication},
        {"nothing on the port", closedPort, LinkEventKind::Failed, LinkError::Unreachable},
        {"a server that never answers", silentServer, LinkEventKind::Failed, LinkError::Unreachable},
    };
    for (const auto& c : cases) {
        XmppLink link(c.options);
        // Takes the very first event rather than using Await, so anything reported ahead of the
        // verdict fails the row.
        const auto event = link.WaitFor(Patience);
        ASSERT_TRUE(event) << c.name;
        EXPECT_EQ(event->kind, c.kind) << c.name << ": " << event->text;
        if (c.kind == LinkEventKind::Failed) {
            EXPECT_EQ(event->error, c.error) << c.name << ": " << event->text;
        }
    }
}

TEST(XmppLinkTest, NeverMakesTheCallerWait)
{
    const Socket closed(false);
    const Socket silent(true);
    auto closedPort = Account("host");
    closedPort.server = closed.Server();
    auto silentServer = Account("host");
    silentServer.server = silent.Server(); // and the default time limit of 15 s

    auto start = Clock::now();
    XmppLink refused(closedPort);
    const auto event = refused.WaitFor(Patience);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->error, LinkError::Unreachable);
    EXPECT_LT(Clock::now() - start, 2s) << "a closed port is no reason to wait";

    // The block's closing brace is inside the measured time: the destructor runs there, with a
    // connection still pending and a message unsent, and must not sit out the 15 s limit.
    start = Clock::now();
    {
        XmppLink stuck(silentServer);
        EXPECT_FALSE(stuck.Poll());
        stuck.SendPrivate("seat2@localhost", "wacht");
    }
    EXPECT_LT(Clock::now() - start, 3s) << "nor is a server that never answers";
}

TEST(XmppLinkTest, DropsAnOversizedBodyAndHearsTheNextOne)
{
    XmppLink host(Account("host"));
    Await(host, LinkEventKind::Connected);
    // A bare client writes its own XML, so the body can be one byte longer than MaxChatBodyBytes.
    RawClient rogue(ServerPort(), "rogue", "roguepw");
    ASSERT_TRUE(rogue.LoggedIn());
    rogue.Send("<message to='host@localhost' type='chat'><body>" + std::string(MaxChatBodyBytes + 1, 'x')
               + "</body></message>");
    rogue.Send("<message to='host@localhost' type='chat'><body>klein</body></message>");
    // Await returns the first message it meets, so an oversized body that came through would turn
    // up here instead of the small one.
    const auto message = Await(host, LinkEventKind::Message);
    EXPECT_EQ(message.body, "klein");
    EXPECT_EQ(message.from, "rogue@localhost");
}

struct ModuleCase {
    const char* name;
    std::string folder;
    // A piece to look for in the failure's text, not the whole sentence.
    const char* says;
};

// A link whose module is missing or broken fails at once with a sentence
// for the player, like any link that cannot connect, and wakes its owner.
TEST(XmppLinkTest, WithoutAWorkingModuleTheLinkFailsAndSaysWhy)
{
    const auto scratch = std::filesystem::temp_directory_path() / ("vakora-modules-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch / "junk");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // link tries to load it. The scratch folder itself holds no module, which serves the first
    // case.
    std::ofstream(scratch / "junk" / "vakora-xmpp.so") << "geen module\n";
    const ModuleCase cases[] = {
        {"no module", scratch.string() + "/", "de netwerkmodule vakora-xmpp.so ontbreekt"},
        {"not a shared object", (scratch / "junk").string() + "/", "de netwerkmodule vakora-xmpp.so werkt niet"},
        {"no maker in it", VAKORA_NO_MAKER_DIR "/", "de netwerkmodule vakora-xmpp.so werkt niet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = Account("host");
        options.moduleFolder = c.folder;
        // Declared before the link, so it is still there for a callback made while the link is
        // being destroyed. Being atomic, it may be counted up from another thread.
        std::atomic<int> woken = 0;
        options.eventQueued = [&woken] { ++woken; };
        XmppLink link(options);
        link.CreateRoom(FreshRoom(), "Ans");
        // The link is already over, yet this returns true: the result does not promise that
        // anybody hears the text.
        EXPECT_TRUE(link.SendToRoom("niemand hoort dit"));
        const auto event = link.Poll();
        ASSERT_TRUE(event);
        EXPECT_EQ(event->kind, LinkEventKind::Failed);
        EXPECT_NE(event->text.find(c.says), std::string::npos) << event->text;
        EXPECT_EQ(woken, 1);
        const auto start = Clock::now();
        // Poll took the only event. A wait that returned at once instead of using up its 100 ms
        // would make a caller's loop spin.
        EXPECT_FALSE(link.WaitFor(100ms)) << "one failure, then nothing";
        EXPECT_GE(Clock::now() - start, 100ms) << "waiting as a link that is over does";
    }
    std::filesystem::remove_all(scratch);
}

// An installed program keeps its modules in the architecture's folder.
TEST(XmppLinkTest, FindsTheModuleWhereAnInstallKeepsIt)
{
    const auto root = std::filesystem::temp_directory_path() / ("vakora-install-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "bin");
    std::filesystem::create_directories(root / VAKORA_MODULE_DIR);
    std::filesystem::create_symlink(VAKORA_LINK_MODULE, root / VAKORA_MODULE_DIR / "vakora-xmpp.so");
    const Socket closed(false);
    auto options = Account("host");
    options.server = closed.Server();
    // The link is pointed at bin, which stays empty. The module lies in the sibling folder, as a
    // symbolic link to the built one.
    options.moduleFolder = (root / "bin").string() + "/";
    {
        XmppLink link(options);
        const auto event = link.WaitFor(Patience);
        ASSERT_TRUE(event);
        EXPECT_EQ(event->error, LinkError::Unreachable) << "the module dialled: " << event->text;
    }
    // Runs after the block has destroyed the link, and removes the symbolic link without touching
    // the module behind it.
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace vakora::net
