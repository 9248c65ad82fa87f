// What a player, or someone else in the room, can do to the host's and the
// joiners' sessions: a hostile account sends what our own code never would.
#include "HostSession.h"
#include "JoinSession.h"
#include "RawClient.h"
#include "SavedGame.h"
#include "TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace vakora::net {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using testserver::Account;

std::string Xml(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Chat(const std::string& to, const std::string& body, const std::string& type = "chat")
{
    return "<message to='" + to + "' type='" + type + "'><body>" + Xml(body) + "</body></message>";
}

// A host with remote seats, pumped along with whatever else the test runs.
struct Hosted {
    explicit Hosted(int remoteSeats = 1)
    {
        HostOptions options;
        options.link = Account("host");
        options.players = 2;
        for (int seat = 0; seat < remoteSeats; ++seat)
            options.remote[static_cast<std::size_t>(1 - seat)] = true;
        host = std::make_unique<HostSession>(options, [] { return std::string("spel"); });
        host->left = [this](int) { ++leaves; };
        EXPECT_TRUE(Until([&] { return host->Open(); }));
    }

    std::string Room() const { return host->Invite().room + "@" + host->Invite().service; }

    // Pumps the host and the others until done, or for the whole time when done is empty.
    bool Until(const std::function<bool()>& done, std::chrono::milliseconds patience = 10s,
               const std::function<void()>& others = {})
    {
        const auto until = Clock::now() + patience;
        while (Clock::now() < until) {
            if (done && done())
                return true;
            host->WaitAndPump(5ms);
            if (others)
                others();
        }
        return done && done();
    }

    std::unique_ptr<HostSession> host;
    int leaves = 0;
};

TEST(HostileSeatTest, ASeatStaysWhileAnyOfItsPlayersOccupantsIsInTheRoom)
{
    Hosted game;
    Invitation invitation = game.host->Invite();
    invitation.host = "Host@LocalHost"; // as a host may have typed it
    auto player = std::make_unique<JoinSession>(JoinOptions{Account("seat2"), invitation, "Bram"});
    const auto pumpPlayer = [&] { player->WaitAndPump(5ms); };
    ASSERT_TRUE(game.Until([&] { return player->Seat() == 2; }, 10s, pumpPlayer)) << player->EndText();
    ASSERT_TRUE(game.host->Present(2));

    // A second device of the same player comes and goes.
    {
        XmppLink second(Account("seat2"));
        second.JoinRoom(game.Room(), "bram-telefoon", game.host->Invite().code);
        bool joined = false;
        game.Until([&] { return joined; }, 10s, [&] {
            pumpPlayer();
            if (auto event = second.Poll())
                joined = event->kind == LinkEventKind::RoomJoined;
        });
        ASSERT_TRUE(joined);
    }
    game.Until({}, 1s, pumpPlayer);
    EXPECT_TRUE(game.host->Present(2)) << "the player is still there";

    // The player comes back on another device while the old session lingers,
    // then the old one goes and the new one changes its nickname.
    RawClient again(testserver::Port(), "seat2", "seat2pw");
    ASSERT_TRUE(again.LoggedIn());
    ASSERT_TRUE(again.Enter(game.Room() + "/bram-2", game.host->Invite().code));
    game.Until({}, 500ms, pumpPlayer);
    player.reset();
    game.Until({}, 1s);
    EXPECT_TRUE(game.host->Present(2)) << "the new session is in the room";
    again.Send("<presence to='" + game.Room() + "/bram-3'/>");
    game.Until({}, 1s);
    EXPECT_TRUE(game.host->Present(2)) << "a new nickname is no leaving";
    EXPECT_EQ(game.leaves, 0);

    again.Send("<presence to='" + game.Room() + "/bram-3' type='unavailable'/>");
    EXPECT_TRUE(game.Until([&] { return !game.host->Present(2); }));
    EXPECT_EQ(game.leaves, 1);
}

struct FakeHostCase {
    const char* name;
    bool addressInInvitation;
    bool roomMadeAnew;
    const char* endText;
};

// After the host has gone, an occupant who stayed takes its nickname, or
// someone makes the room anew and owns it, and plays host to a joiner who
// comes with the old invitation.
TEST(HostileSeatTest, AnOccupantWithTheHostsNicknameIsNoHost)
{
    const char* notHere = "De gastheer is niet in de spelkamer.";
    // The room's owner holds the host's name there: only the host's silence tells.
    const char* silent = "De gastheer antwoordt niet.";
    const FakeHostCase cases[] = {{"invitation with the host's address", true, false, notHere},
                                  {"older invitation", false, false, notHere},
                                  {"the room made anew by its new owner", true, true, silent}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = std::make_unique<Hosted>();
        Invitation invitation = game->host->Invite();
        const std::string room = game->Room();
        RawClient rogue(testserver::Port(), "rogue", "roguepw");
        ASSERT_TRUE(rogue.LoggedIn());
        ASSERT_TRUE(rogue.Enter(room + "/rogue", invitation.code));
        // Someone else stays too: the server ends a room whose only occupant changes nickname.
        RawClient bystander(testserver::Port(), "seat3", "seat3pw");
        ASSERT_TRUE(bystander.LoggedIn());
        if (!c.roomMadeAnew) {
            ASSERT_TRUE(bystander.Enter(room + "/cor", invitation.code));
        }
        game.reset();
        if (c.roomMadeAnew) {
            // The room goes with its last occupant; the rogue makes it again,
            // as its owner, hiding who is who as ours does.
            rogue.Send("<presence to='" + room + "/rogue' type='unavailable'/>");
            rogue.ReadFor(300ms);
            ASSERT_TRUE(rogue.Enter(room + "/host", ""));
            rogue.Send("<iq type='set' id='instant' to='" + room + "'>"
                       "<query xmlns='http://jabber.org/protocol/muc#owner'><x xmlns='jabber:x:data' type='submit'>"
                       "<field var='FORM_TYPE'><value>http://jabber.org/protocol/muc#roomconfig</value></field>"
                       "<field var='muc#roomconfig_whois'><value>moderators</value></field></x></query></iq>");
            ASSERT_TRUE(rogue.Expect("id='instant'"));
        } else {
            // The room lives on with the rogue in it, now under the host's name.
            ASSERT_TRUE(rogue.Enter(room + "/host", ""));
        }
        if (!c.addressInInvitation)
            invitation.host.clear();

        JoinOptions options{Account("seat2"), invitation, "Bram"};
        options.welcomeWait = 1s;
        JoinSession joiner(options);
        bool entered = false;
        const auto until = Clock::now() + 10s;
        while (!entered && Clock::now() < until) {
            joiner.WaitAndPump(10ms);
            entered = rogue.Count("seat2-", 10ms) > 0; // the joiner's presence reached the room
        }
        ASSERT_TRUE(entered) << joiner.EndText();
        const std::string over = Encode(Over{1, "Vals gewonnen."});
        rogue.Send(Chat(room, Encode(Welcome{1, 0, "spel"}), "groupchat"));
        rogue.Send(Chat(room, over, "groupchat"));
        rogue.Send(Chat("seat2@localhost", Encode(Welcome{1, 0, "spel"})));
        rogue.Send(Chat("seat2@localhost", over));
        const auto waitUntil = Clock::now() + 1500ms;
        while (Clock::now() < waitUntil)
            joiner.WaitAndPump(10ms);
        EXPECT_FALSE(joiner.Over()) << "the forged end is not shown";
        EXPECT_EQ(joiner.Seat(), 0);
        EXPECT_EQ(joiner.Ended(), JoinEnd::HostGone) << joiner.EndText();
        EXPECT_EQ(joiner.EndText(), c.endText);
    }
}

// Runs body with stderr in a file, and gives what was written there.
std::string Stderr(const std::function<void()>& body)
{
    const std::string path = "/tmp/vakora-stderr-" + std::to_string(getpid());
    std::fflush(stderr);
    const int saved = dup(2);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, 2);
    close(file);
    body();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(path.c_str());
    return text.str();
}

int Lines(const std::string& text, const std::string& part)
{
    int count = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}

TEST(HostileSeatTest, ASeatedPlayerCannotFloodTheHost)
{
    Hosted game;
    RawClient player(testserver::Port(), "seat2", "seat2pw");
    ASSERT_TRUE(player.LoggedIn());
    player.Send("<presence/>");
    // A name far longer than any window shows is cut where the host takes it.
    player.Send(Chat("host@localhost", Encode(Hello{SavedGameVersion, game.host->Invite().code,
                                                    std::string(60000, 'n')})));
    ASSERT_TRUE(game.Until([&] { return game.host->Present(2); }));
    EXPECT_EQ(game.host->PlayerName(2), std::string(MaxPlayerName, 'n'));
    std::string accents;
    for (int i = 0; i < 40; ++i)
        accents += "\xC3\xA9";
    player.Send(Chat("host@localhost", Encode(Hello{SavedGameVersion, game.host->Invite().code, accents})));
    ASSERT_TRUE(game.Until([&] { return game.host->PlayerName(2)[0] != 'n'; }));
    EXPECT_EQ(game.host->PlayerName(2), accents.substr(0, 2 * MaxPlayerName)) << "cut between characters";
    game.Until({}, ResyncInterval, [&] { player.ReadFor(1ms); });

    // 500 requests for the whole game, and as many hellos, get one at once
    // and one when the interval has passed.
    const std::string log = Stderr([&] {
        const std::string hello = Encode(Hello{SavedGameVersion, game.host->Invite().code, "Bram"});
        for (int i = 0; i < 500; ++i) {
            player.Send(Chat("host@localhost", Encode(Resync{})));
            player.Send(Chat("host@localhost", hello));
        }
        for (int i = 0; i < 2000; ++i)
            player.Send(Chat("host@localhost", "geen bericht " + std::to_string(i)));
        int welcomes = 0;
        game.Until({}, ResyncInterval + 1s, [&] { welcomes += player.Count(" welcome\n", 1ms); });
        EXPECT_EQ(welcomes, 2);
    });
    EXPECT_EQ(game.host->PlayerName(2), "Bram");
    EXPECT_LE(Lines(log, "dropped"), 12) << log.substr(0, 2000);
}

// Someone without a seat, outside the room, floods the host and a seated
// player: the host answers a few of the refusals, both sum up the rest in
// the log, and the seat's player is untouched.
TEST(HostileSeatTest, AStrangerCannotFloodTheHostOrAPlayer)
{
    Hosted game;
    JoinSession player({Account("seat2"), game.host->Invite(), "Bram"});
    const auto pumpPlayer = [&] { player.WaitAndPump(2ms); };
    ASSERT_TRUE(game.Until([&] { return player.Seat() == 2; }, 10s, pumpPlayer)) << player.EndText();
    RawClient stranger(testserver::Port(), "rogue", "roguepw");
    ASSERT_TRUE(stranger.LoggedIn());
    stranger.Send("<presence/>");

    int refusals = 0;
    const std::string log = Stderr([&] {
        const std::string wrongCode = Encode(Hello{SavedGameVersion, "wrongcode0000000", "Rover"});
        const std::string rightCode = Encode(Hello{SavedGameVersion, game.host->Invite().code, "Rover"});
        for (int i = 0; i < 300; ++i) {
            for (const std::string& body : {wrongCode, rightCode, Encode(Resync{}), Encode(Answer{1, 1, ModalResult::Yes}),
                                            Encode(Press{1, PressedButton::Dice}), std::string("rommel")})
                stranger.Send(Chat("host@localhost", body));
            stranger.Send(Chat("seat2@localhost", Encode(Over{1, "Vals gewonnen."})));
            stranger.Send(Chat("seat2@localhost", "rommel " + std::to_string(i)));
        }
        game.Until({}, 2500ms, [&] {
            pumpPlayer();
            refusals += stranger.Count(" refuse\n", 1ms);
        });
    });
    // Four a second at the most, for the time the flood takes to read.
    EXPECT_GE(refusals, 1);
    EXPECT_LE(refusals, 12);
    EXPECT_LE(Lines(log, "refused rogue@localhost:"), 12) << log.substr(0, 2000);
    EXPECT_LE(Lines(log, "dropped"), 24) << log.substr(0, 2000);
    EXPECT_TRUE(game.host->Present(2));
    EXPECT_EQ(game.leaves, 0);
    EXPECT_FALSE(player.Over());
    EXPECT_EQ(player.Ended(), JoinEnd::None) << player.EndText();
    EXPECT_EQ(player.Seat(), 2);
}

} // namespace
} // namespace vakora::net
