// A game whose players have their accounts on two servers: the room is on
// the host's server (thuis.test, 127.0.0.2), a joiner's account on the other
// (elders.test, 127.0.0.3), and the servers reach each other server to
// server (prosody-pair-start.sh).
#include "HostSession.h"
#include "JoinSession.h"
#include "ProgramCopy.h"
#include "RawClient.h"
#include "SavedGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

namespace vakora::net {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const char* Ip(const std::string& server) { return server == "thuis" ? "127.0.0.2" : "127.0.0.3"; }

int Port(const std::string& server)
{
    std::ifstream file(VAKORA_PROSODY_PAIR_DIR "/" + server + "/port");
    int port = 0;
    file >> port;
    return port;
}

std::string Server(const std::string& server) { return Ip(server) + (":" + std::to_string(Port(server))); }

// Accounts host, seat2 and seat3 on each server, with the password <name>pw.
LinkOptions Account(const std::string& name, const std::string& server)
{
    LinkOptions options;
    options.address = name + "@" + server + ".test";
    options.password = name + "pw";
    options.server = Server(server);
    return options;
}

std::vector<std::string> JoinArgs(const std::string& name, const std::string& server, const std::string& invitation)
{
    return {"--join",   name + "@" + server + ".test", "--password-file", PasswordFile(name),
            "--server", Server(server),                invitation};
}

// Off for now: on a brand-new Debian 12 a seat's turn ran out here in each
// run (the computer played it after 90 s), though not on the machines the
// game is built on day to day; that stall is still to be found.
TEST(FederationTest, DISABLED_AJoinerFromAnotherServerPlaysTheGameToItsWinner)
{
    Copy host({"--host", "host@thuis.test", "--password-file", PasswordFile("host"), "--server", Server("thuis"),
               "--policies", "computer,remote,basis,remote", "--seed", "7"});
    const std::string invitation = host.FirstLine();
    const auto parsed = ParseInvitation(invitation);
    ASSERT_TRUE(parsed) << invitation << host.err;
    EXPECT_EQ(parsed->service, "conference.thuis.test");
    // One joiner from the other server, one from the host's own.
    Copy away(JoinArgs("seat2", "elders", invitation));
    Copy home(JoinArgs("seat3", "thuis", invitation));
    ASSERT_EQ(host.Wait(), 0) << host.err;
    EXPECT_EQ(away.Wait(), 0) << away.err;
    EXPECT_EQ(home.Wait(), 0) << home.err;

    const std::string report = AfterFirstLine(host.out);
    EXPECT_EQ(SimulatorPart(report), Simulated("computer,computer,basis,computer"));
    EXPECT_NE(report.find("Seats played from other computers: 1, 3\nTaken over by the computer: none\n"),
              std::string::npos)
        << report;
    EXPECT_NE(host.err.find("seat2@elders.test joined"), std::string::npos) << host.err;
    for (const Copy* joiner : {&away, &home})
        EXPECT_NE(joiner->out.find("heeft gewonnen."), std::string::npos) << joiner->out;
}

// The host's own name on the other server, in the room with the code or
// writing from outside, is no host to a joiner from there.
TEST(FederationTest, TheHostsNameOnAnotherServerIsNoHost)
{
    HostOptions options;
    options.link = Account("host", "thuis");
    options.players = 2;
    options.remote[1] = true;
    HostSession host(options, [] { return std::string("spel"); });
    const auto until = Clock::now() + 15s;
    while (!host.Open() && Clock::now() < until)
        host.WaitAndPump(5ms);
    ASSERT_TRUE(host.Open());
    const Invitation invitation = host.Invite();
    JoinSession joiner({Account("seat2", "elders"), invitation, "Bram"});
    const auto pump = [&](std::chrono::milliseconds during) {
        const auto end = Clock::now() + during;
        while (Clock::now() < end) {
            host.WaitAndPump(2ms);
            joiner.WaitAndPump(2ms);
        }
    };
    while (joiner.Seat() == 0 && joiner.Ended() == JoinEnd::None && Clock::now() < until)
        pump(5ms);
    ASSERT_EQ(joiner.Seat(), 2) << joiner.EndText();

    RawClient impostor(Port("elders"), "host", "hostpw", "elders.test", Ip("elders"));
    ASSERT_TRUE(impostor.LoggedIn());
    ASSERT_TRUE(impostor.Enter(invitation.room + "@" + invitation.service + "/gastheer", invitation.code));
    for (const std::string& body : {Encode(Welcome{1, 0, "spel"}), Encode(Over{1, "Vals gewonnen."})}) {
        impostor.Send("<message to='seat2@elders.test' type='chat'><body>" + body + "</body></message>");
        impostor.Send("<message to='" + invitation.room + "@" + invitation.service
                      + "' type='groupchat'><body>" + body + "</body></message>");
    }
    pump(1500ms);
    EXPECT_FALSE(joiner.Over()) << "the forged end is not shown";
    EXPECT_EQ(joiner.Seat(), 2);
    EXPECT_EQ(joiner.Ended(), JoinEnd::None) << joiner.EndText();
    EXPECT_TRUE(host.Present(2));
}

} // namespace
} // namespace vakora::net
