// What an occupant of the game's room, or someone outside it, can do to
// the link: a hostile account sends what our own code never would.
#include "RawClient.h"
#include "TestServer.h"
#include "XmppLink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <unistd.h>

namespace vakora::net {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using testserver::Account;

constexpr auto Patience = 10s;
constexpr const char* Password = "geheim0123456789abcd";

std::string FreshRoom()
{
    static int count = 0;
    return "vijand-" + std::to_string(getpid()) + "-" + std::to_string(++count) + "@conference.localhost";
}

// The next event of that kind, passing over others; a failure is reported.
LinkEvent Await(XmppLink& link, LinkEventKind kind, std::chrono::milliseconds patience = Patience)
{
    const auto until = Clock::now() + patience;
    while (Clock::now() < until) {
        const auto event = link.WaitFor(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()));
        if (!event)
            break;
        if (event->kind == kind)
            return *event;
        if (event->kind == LinkEventKind::Failed || event->kind == LinkEventKind::Disconnected) {
            ADD_FAILURE() << "the link ended: " << event->text;
            return *event;
        }
    }
    ADD_FAILURE() << "no event of kind " << static_cast<int>(kind);
    return {};
}

// The next message with that body, passing over others.
LinkEvent AwaitBody(XmppLink& link, const std::string& body)
{
    const auto until = Clock::now() + Patience;
    while (Clock::now() < until) {
        const auto event = Await(link, LinkEventKind::Message,
                                 std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()));
        if (event.kind != LinkEventKind::Message || event.body == body)
            return event;
    }
    return {};
}

// A host and a joiner in a room of their own.
struct Room {
    std::string address = FreshRoom();
    XmppLink host;
    XmppLink joiner{Account("seat2")};

    explicit Room(const std::string& hostDomain = "localhost") : host(Account("host", hostDomain))
    {
        host.CreateRoom(address, "host", Password);
        Await(host, LinkEventKind::RoomJoined);
        joiner.JoinRoom(address, "Bram", Password);
        Await(joiner, LinkEventKind::RoomJoined);
        Await(host, LinkEventKind::OccupantJoined);
    }
};

std::string ErrorMessage(const std::string& to, const std::string& type = "error")
{
    return "<message to='" + to + "' type='" + type + "'><body>weg</body><error type='cancel'>"
           "<not-allowed xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></message>";
}

TEST(HostileRoomTest, AnOccupantsErrorsEndNobodysLink)
{
    Room room;
    RawClient rogue(testserver::Port(), "rogue", "roguepw");
    ASSERT_TRUE(rogue.LoggedIn());
    ASSERT_TRUE(rogue.Enter(room.address + "/rogue", Password));
    // Errors of every kind an occupant can send, to the host and to the joiner.
    for (const std::string nick : {"host", "Bram"}) {
        const std::string to = room.address + "/" + nick;
        rogue.Send(ErrorMessage(to));
        rogue.Send(ErrorMessage(to, "chat"));
        rogue.Send("<message to='" + to + "' type='error'><error type='modify'>"
                   "<not-acceptable xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></message>");
        rogue.Send("<message to='" + to + "' type='error'/>");
    }
    rogue.Send(ErrorMessage(room.address));
    rogue.Send(ErrorMessage("host@localhost"));
    rogue.Send(ErrorMessage("seat2@localhost"));
    // ... and what an occupant can send besides messages.
    for (const std::string nick : {"host", "Bram"}) {
        const std::string to = room.address + "/" + nick;
        rogue.Send("<iq to='" + to + "' type='error' id='fout'><error type='cancel'>"
                   "<not-allowed xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></iq>");
        rogue.Send("<iq to='" + to + "' type='get' id='vraag'><query xmlns='jabber:iq:version'/></iq>");
    }
    rogue.Send("<presence to='host@localhost' type='error'><error type='cancel'>"
               "<not-allowed xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></presence>");
    rogue.Send("<message to='" + room.address + "' type='groupchat'><body>na de fouten</body></message>");
    EXPECT_EQ(AwaitBody(room.host, "na de fouten").body, "na de fouten");
    // An error presence into the room costs its sender its place there.
    RawClient other(testserver::Port(), "seat3", "seat3pw");
    ASSERT_TRUE(other.Enter(room.address + "/cor", Password));
    for (const std::string nick : {"host", "Bram"})
        other.Send("<presence to='" + room.address + "/" + nick + "' type='error'><error type='cancel'>"
                   "<not-allowed xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></presence>");
    other.Send("<presence to='" + room.address + "/cor' type='error'><error type='cancel'>"
               "<not-allowed xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></presence>");
    other.ReadFor(500ms);

    // Both links still carry the game both ways.
    ASSERT_TRUE(room.host.SendToRoom("stap 1"));
    EXPECT_EQ(AwaitBody(room.joiner, "stap 1").body, "stap 1");
    room.joiner.SendPrivate("host@localhost", "antwoord");
    EXPECT_EQ(AwaitBody(room.host, "antwoord").body, "antwoord");
}

TEST(HostileRoomTest, WhoIsPutOutOfTheRoomHearsIt)
{
    Room room;
    // The owner puts the joiner out; only then does the joiner's link end.
    RawClient owner(testserver::Port(), "host", "hostpw");
    ASSERT_TRUE(owner.LoggedIn());
    ASSERT_TRUE(owner.Enter(room.address + "/host2", Password));
    owner.Send("<iq type='set' id='kick' to='" + room.address + "'><query xmlns='http://jabber.org/protocol/muc#admin'>"
               "<item nick='Bram' role='none'/></query></iq>");
    const auto until = Clock::now() + Patience;
    std::optional<LinkEvent> end;
    while (!end && Clock::now() < until) {
        if (auto event = room.joiner.WaitFor(200ms); event && event->kind == LinkEventKind::Failed)
            end = event;
    }
    ASSERT_TRUE(end);
    EXPECT_EQ(end->error, LinkError::Room);
    EXPECT_EQ(end->text, "De spelkamer is gesloten");
}

struct EntryCase {
    const char* name;
    const char* password;
};

TEST(HostileRoomTest, TheRoomIsClosedToOutsidersAndHidesWhoIsWho)
{
    Room room;
    const EntryCase refused[] = {{"no password", ""}, {"a wrong password", "geheim0123456789abce"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        XmppLink stranger(Account("seat3"));
        stranger.JoinRoom(room.address, "Cor", c.password);
        const auto until = Clock::now() + Patience;
        std::optional<LinkEvent> end;
        while (!end && Clock::now() < until) {
            auto event = stranger.WaitFor(200ms);
            EXPECT_FALSE(event && event->kind == LinkEventKind::Message) << "a stranger hears nothing";
            if (event && (event->kind == LinkEventKind::Failed || event->kind == LinkEventKind::RoomJoined))
                end = event;
        }
        ASSERT_TRUE(end);
        EXPECT_EQ(end->kind, LinkEventKind::Failed);
        EXPECT_EQ(end->text, "Geen toegang tot de spelkamer");
    }

    // What the room says of itself, and the service's list of rooms.
    RawClient outsider(testserver::Port(), "seat4", "seat4pw");
    ASSERT_TRUE(outsider.LoggedIn());
    outsider.Send("<iq type='get' id='info' to='" + room.address
                  + "'><query xmlns='http://jabber.org/protocol/disco#info'/></iq>");
    const std::string info = outsider.ReadFor(1s);
    for (const char* feature : {"muc_passwordprotected", "muc_hidden", "muc_temporary", "muc_semianonymous"})
        EXPECT_NE(info.find(feature), std::string::npos) << feature << " in " << info;
    outsider.Send("<iq type='get' id='items' to='conference.localhost'>"
                  "<query xmlns='http://jabber.org/protocol/disco#items'/></iq>");
    EXPECT_EQ(outsider.Count(room.address.substr(0, room.address.find('@')), 1s), 0) << "the room is not listed";
}

// The end of a game must reach the room even when the host goes at once,
// with more coming in that it never reads, over TLS as well as without:
// the host leaves the room itself, and the server is not left to say it
// for a connection that broke off.
TEST(HostileRoomTest, TheLastMessageBeforeTheHostGoesArrives)
{
    for (const std::string domain : {"localhost", "secure.localhost", "localhost", "secure.localhost"}) {
        SCOPED_TRACE(domain);
        Room room(domain);
        RawClient watcher(testserver::Port(), "seat3", "seat3pw");
        ASSERT_TRUE(watcher.Enter(room.address + "/kijker", Password));
        RawClient chatter(testserver::Port(), "rogue", "roguepw");
        ASSERT_TRUE(chatter.LoggedIn());
        for (int i = 0; i < 2000; ++i)
            chatter.Send("<message to='host@" + domain + "' type='chat'><body>bericht " + std::to_string(i)
                         + "</body></message>");
        EXPECT_EQ(Await(room.host, LinkEventKind::Message).body, "bericht 0");
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(room.host.SendToRoom("stap " + std::to_string(i)));
        ASSERT_TRUE(room.host.SendToRoom("het einde"));
        room.host.Disconnect();
        EXPECT_EQ(AwaitBody(room.joiner, "het einde").body, "het einde");
        EXPECT_TRUE(watcher.Expect("het einde"));
        const std::string after = watcher.ReadFor(1s);
        EXPECT_NE(after.find("type='unavailable'"), std::string::npos) << after;
        EXPECT_EQ(after.find("Disconnected"), std::string::npos) << after;
        Await(room.host, LinkEventKind::Disconnected);
    }
}

} // namespace
} // namespace vakora::net
