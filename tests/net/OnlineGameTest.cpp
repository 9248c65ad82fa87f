// Whole games between copies of the program, each a process of its own,
// through the test server.
#include "JoinSession.h"
#include "ProgramCopy.h"
#include "TestServer.h"
#include "Protocol.h"
#include "SavedGame.h"
#include "XmppLink.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vakora::net {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using testserver::Account;

std::string Server() { return testserver::Address(); }

std::vector<std::string> HostArgs(const std::string& policies, std::vector<std::string> more = {})
{
    // The seed is the one Simulated() uses, without which the two reports could not be compared.
    std::vector<std::string> args = {"--host",   "host@localhost", "--password-file", PasswordFile("host"),
                                     "--server", Server(),         "--policies",      policies,
                                     "--seed",   "7"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<std::string> JoinArgs(const std::string& name, const std::string& invitation)
{
    return {"--join", name + "@localhost", "--password-file", PasswordFile(name), "--server", Server(), invitation};
}


TEST(OnlineGameTest, JoinersPlayTheSameGameAsTheSimulator)
{
    Copy host(HostArgs("computer,remote,basis,remote"));
    const std::string invitation = host.FirstLine();
    ASSERT_TRUE(ParseInvitation(invitation)) << invitation << host.err;
    Copy seat2(JoinArgs("seat2", invitation));
    Copy seat4(JoinArgs("seat4", invitation));
    ASSERT_EQ(host.Wait(), 0) << host.err;
    EXPECT_EQ(seat2.Wait(), 0) << seat2.err;
    EXPECT_EQ(seat4.Wait(), 0) << seat4.err;

    const std::string report = AfterFirstLine(host.out);
    // Each remote seat is simulated as "computer": the joining program must decide just as that
    // policy does, or the reports differ.
    EXPECT_EQ(SimulatorPart(report), Simulated("computer,computer,basis,computer"));
    // The list is dealt as the simulator deals its first game: seat s plays
    // the (s+1)th name.
    EXPECT_NE(report.find("Seats played from other computers: 1, 3\nTaken over by the computer: none\n"),
              std::string::npos)
        << report;
    EXPECT_NE(seat2.out.find("heeft gewonnen."), std::string::npos);
}

TEST(OnlineGameTest, AKilledJoinersSeatGoesToTheComputerAndTheGameEnds)
{
    // With two names the deal wraps round: seat 1 plays the second, computer, and seat 2 the
    // first, remote. Hence the 2 in the report below.
    Copy host(HostArgs("remote,computer", {"--answer-deadline", "5", "--turn-deadline", "5"}));
    const std::string invitation = host.FirstLine();
    ASSERT_TRUE(ParseInvitation(invitation)) << invitation << host.err;
    Copy joiner(JoinArgs("seat2", invitation));
    // Until the game is under way: the host logs every seat that joins.
    const auto until = Clock::now() + 20s;
    while (host.err.find("joined") == std::string::npos && Clock::now() < until)
        host.Wait(std::chrono::seconds(0));
    // Having joined is not yet playing; the pause lets the game start, so that the kill takes away
    // a player and not just a guest.
    std::this_thread::sleep_for(300ms);
    joiner.Kill();
    ASSERT_EQ(host.Wait(), 0) << host.err;
    const std::string report = AfterFirstLine(host.out);
    EXPECT_NE(report.find("Seats played from other computers: 2\nTaken over by the computer: 2\n"), std::string::npos)
        << report;
    EXPECT_NE(host.err.find("left"), std::string::npos) << host.err;
}

TEST(OnlineGameTest, ASilentJoinerLosesTheSeatAtTheDeadline)
{
    Copy host(HostArgs("computer,remote", {"--answer-deadline", "1", "--turn-deadline", "1"}));
    const std::string text = host.FirstLine();
    const auto invitation = ParseInvitation(text);
    ASSERT_TRUE(invitation) << text << host.err;
    const LinkOptions link = Account("seat3");
    JoinSession silent({link, *invitation, "Stil"});
    // Welcomed before the game is under way, a player gets the board it
    // starts from, as a window needs it.
    std::string welcomeGame;
    silent.welcomed = [&](const Welcome& welcome) { welcomeGame = welcome.game; };
    // It takes a seat and then answers nothing.
    while (silent.Seat() == 0 && silent.Ended() == JoinEnd::None)
        silent.WaitAndPump(1000ms);
    EXPECT_EQ(silent.Seat(), 1);
    try {
        EXPECT_EQ(ParseSavedGame(welcomeGame, "welkom").state.PlayerCount, 2);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    while (host.Wait(std::chrono::seconds(0)) < 0)
        silent.WaitAndPump(100ms);
    EXPECT_EQ(host.Wait(), 0) << host.err;
    EXPECT_NE(host.out.find("Taken over by the computer: 1\n"), std::string::npos) << host.out;
}

TEST(OnlineGameTest, ALeftPlayerGetsTheSeatBackWhenTheyRejoin)
{
    Copy host(HostArgs("remote,remote", {"--answer-deadline", "5", "--turn-deadline", "5"}));
    const std::string text = host.FirstLine();
    const auto invitation = ParseInvitation(text);
    ASSERT_TRUE(invitation) << text << host.err;
    // One player takes a moment over each press, so the game lasts while
    // the other leaves and comes back. Both buy what they can: a game
    // where nobody buys has no winner.
    JoinSession steady({Account("seat3"), *invitation, "Vast"});
    std::optional<Clock::time_point> pressAt;
    steady.turn = [&](const Turn&) { pressAt = Clock::now() + 5ms; };
    steady.asked = [&](const Ask& ask) { steady.Answer(ask.id, ModalResult::Yes); };
    const LinkOptions link = Account("seat2");
    const auto pump = [&](JoinSession& other) {
        steady.Pump();
        other.WaitAndPump(2ms);
        if (pressAt && Clock::now() >= *pressAt) {
            pressAt.reset();
            steady.Press();
        }
    };
    const auto until = Clock::now() + 60s;
    int seat = 0;
    {
        JoinSession first({link, *invitation, "Eerst"});
        int turns = 0;
        first.turn = [&](const Turn&) { turns += first.Press() ? 1 : 0; };
        first.asked = [&](const Ask& ask) { first.Answer(ask.id, ModalResult::Yes); };
        while (turns < 2 && first.Ended() == JoinEnd::None && Clock::now() < until)
            pump(first);
        ASSERT_EQ(turns, 2) << first.EndText();
        seat = first.Seat();
        first.Leave();
    }
    JoinSession again({link, *invitation, "Weer"});
    int presses = 0;
    again.turn = [&](const Turn&) { presses += again.Press() ? 1 : 0; };
    again.asked = [&](const Ask& ask) { again.Answer(ask.id, ModalResult::Yes); };
    std::optional<SeatKind> shown;
    again.seats = [&](const Seats& seats) { shown = seats.kinds[static_cast<std::size_t>(seat - 1)]; };
    while (!again.Over() && again.Ended() == JoinEnd::None && Clock::now() < until)
        pump(again);
    EXPECT_TRUE(again.Over()) << again.EndText();
    EXPECT_EQ(again.Seat(), seat);
    EXPECT_GT(presses, 0) << "the seat was never given back";
    EXPECT_EQ(shown, SeatKind::Remote) << "the room shows the seat as the player's again";
    EXPECT_EQ(host.Wait(), 0) << host.err;
    EXPECT_NE(host.err.find("seat " + std::to_string(seat) + ": seat2@localhost came back"), std::string::npos)
        << host.err;
}

// A browser's guest address is new on every connection: the seat's secret
// from the welcome gets the seat back from another address, and the address
// before it hears that it plays no more. A made-up secret gets nothing.
TEST(OnlineGameTest, TheSeatsSecretMovesTheSeatToAnotherAddress)
{
    Copy host(HostArgs("computer,remote", {"--answer-deadline", "5", "--turn-deadline", "5"}));
    const std::string text = host.FirstLine();
    const auto invitation = ParseInvitation(text);
    ASSERT_TRUE(invitation) << text << host.err;
    const auto until = Clock::now() + 60s;
    JoinSession first({Account("seat2"), *invitation, "Eerst"});
    int turns = 0;
    first.turn = [&](const Turn&) { turns += first.Press() ? 1 : 0; };
    first.asked = [&](const Ask& ask) { first.Answer(ask.id, ModalResult::Yes); };
    while (turns < 2 && first.Ended() == JoinEnd::None && Clock::now() < until)
        first.WaitAndPump(5ms);
    ASSERT_EQ(turns, 2) << first.EndText();
    ASSERT_TRUE(IsSeatSecret(first.Secret())) << first.Secret();

    JoinSession guessing({.link = Account("rogue"), .invitation = *invitation, .name = "Rover", .secret = "Zz9Zz9Zz9Zz9Zz9Zz9Zz9Zz9"});
    JoinSession second({.link = Account("seat3"), .invitation = *invitation, .name = "Tweede", .secret = first.Secret()});
    int presses = 0;
    second.turn = [&](const Turn&) { presses += second.Press() ? 1 : 0; };
    second.asked = [&](const Ask& ask) { second.Answer(ask.id, ModalResult::Yes); };
    while (!second.Over() && second.Ended() == JoinEnd::None && Clock::now() < until) {
        second.WaitAndPump(2ms);
        first.Pump();
        guessing.Pump();
    }
    EXPECT_TRUE(second.Over()) << second.EndText();
    EXPECT_EQ(second.Seat(), first.Seat());
    EXPECT_GT(presses, 0);
    EXPECT_EQ(first.Ended(), JoinEnd::Refused);
    EXPECT_EQ(first.EndText(), "Je plaats wordt nu in een ander venster gespeeld.");
    EXPECT_EQ(guessing.Ended(), JoinEnd::Refused);
    EXPECT_EQ(guessing.Seat(), 0);
    EXPECT_EQ(host.Wait(), 0) << host.err;
    EXPECT_NE(host.err.find(": seat3@localhost takes over from seat2@localhost"), std::string::npos) << host.err;
}

// A host that lets no browser guests in refuses addresses at its guest
// domain, code or not.
TEST(OnlineGameTest, AHostWithoutGuestsRefusesTheGuestDomain)
{
    Copy host(HostArgs("computer,remote", {"--guest-domain", "localhost", "--lobby-deadline", "3"}));
    const std::string text = host.FirstLine();
    const auto invitation = ParseInvitation(text);
    ASSERT_TRUE(invitation) << text << host.err;
    JoinSession guest({Account("seat2"), *invitation, "Gast"});
    const auto until = Clock::now() + 20s;
    while (guest.Ended() == JoinEnd::None && Clock::now() < until)
        guest.WaitAndPump(50ms);
    EXPECT_EQ(guest.Ended(), JoinEnd::Refused);
    EXPECT_EQ(guest.EndText(), "Deze gastheer laat geen gasten via de browser toe.");
    EXPECT_EQ(host.Wait(), 0) << host.err;
}

// Another account that sends what a player may not: it gets no seat, its
// messages are dropped, and the game goes on.
TEST(OnlineGameTest, ARogueClientIsRefusedAndTheGameGoesOn)
{
    Copy host(HostArgs("computer,remote"));
    const std::string text = host.FirstLine();
    const auto invitation = ParseInvitation(text);
    ASSERT_TRUE(invitation) << text << host.err;
    Copy joiner(JoinArgs("seat2", text));

    // It has the invitation, and with it the room's password.
    XmppLink rogue(Account("rogue"));
    std::string hostAddress;
    std::vector<Refuse> refusals;
    const auto until = Clock::now() + 20s;
    rogue.JoinRoom(invitation->room + "@" + invitation->service, "rogue", invitation->code);
    bool sent = false;
    while (Clock::now() < until && refusals.size() < 3) {
        const auto event = rogue.WaitFor(200ms);
        if (!event)
            continue;
        if (event->kind == LinkEventKind::OccupantJoined && event->nick == "host") {
            EXPECT_EQ(event->from, "") << "only the host sees real addresses";
            EXPECT_TRUE(event->owner);
            hostAddress = invitation->host;
        }
        if (event->kind == LinkEventKind::Message) {
            if (const auto decoded = Decode(event->body); decoded.message) {
                if (const auto* refuse = std::get_if<Refuse>(&*decoded.message))
                    refusals.push_back(*refuse);
            }
        }
        if (!hostAddress.empty() && !sent) {
            sent = true;
            rogue.SendPrivate(hostAddress, Encode(Hello{1, "wrongcode0000000", "Rover"}));
            rogue.SendPrivate(hostAddress, Encode(Hello{99, invitation->code, "Rover"}));
            // A copy of the game from before the facts: refused for its version.
            rogue.SendPrivate(hostAddress, "vakora-straatrijk 1 hello\nformat 1\ncode " + invitation->code + "\nname Oud");
            rogue.SendPrivate(hostAddress, Encode(Answer{42, 1, ModalResult::Yes}));
            rogue.SendPrivate(hostAddress, Encode(Press{1, PressedButton::Dice}));
            rogue.SendPrivate(hostAddress, "junk \x01 that is no message");
        }
    }
    ASSERT_EQ(refusals.size(), 3u);
    EXPECT_EQ(refusals[0].reason, RefuseReason::Code);
    EXPECT_EQ(refusals[1].reason, RefuseReason::Version);
    EXPECT_EQ(refusals[2].reason, RefuseReason::Version);
    EXPECT_EQ(host.Wait(), 0) << host.err;
    EXPECT_EQ(joiner.Wait(), 0) << joiner.err;
    EXPECT_NE(host.out.find("Taken over by the computer: none\n"), std::string::npos) << host.out;
    EXPECT_NE(host.err.find("dropped an answer from rogue@localhost"), std::string::npos) << host.err;
    EXPECT_NE(host.err.find("dropped a press from rogue@localhost"), std::string::npos) << host.err;
}

struct BadStart {
    std::vector<std::string> args;
    int status;
};

TEST(OnlineGameTest, CommandsThatCannotPlaySayWhyAndFail)
{
    const std::string wrong = std::filesystem::temp_directory_path() / "vakora-wrong.pw";
    std::ofstream(wrong) << "nietgoed\n";
    // Well formed, but for a room that no host has opened, so a copy with good credentials gets as
    // far as the server and fails there with status 1.
    const std::string invitation = "vakora-straatrijk:spel-x@conference.localhost?code=abcdefghijklmnop";
    // Status 3 goes with a wrong password or a server address that does not answer, 1 with an
    // invitation to no game, and 2 with arguments that cannot be used: a bad invitation, a
    // password file that is not there, or the policy "robot".
    const std::vector<BadStart> cases = {
        {{"--join", "seat2@localhost", "--password-file", wrong, "--server", Server(), invitation}, 3},
        {{"--join", "seat2@localhost", "--password-file", PasswordFile("seat2"), "--server", "127.0.0.1:1",
          invitation},
         3},
        {{"--join", "seat2@localhost", "--password-file", PasswordFile("seat2"), "--server", Server(), invitation},
         1},
        {{"--join", "seat2@localhost", "--password-file", PasswordFile("seat2"), "niet-een-uitnodiging"}, 2},
        {{"--join", "seat2@localhost", "--password-file", "/nonexistent/pw", invitation}, 2},
        {{"--host", "host@localhost", "--password-file", PasswordFile("host"), "--policies", "computer,robot"}, 2},
        {{"--host", "host@localhost", "--password-file", wrong, "--server", Server(), "--policies", "computer,remote"},
         3},
    };
    for (const BadStart& c : cases) {
        Copy copy(c.args);
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(copy.Wait(), c.status) << copy.err;
        EXPECT_FALSE(copy.err.empty());
    }
}

} // namespace
} // namespace vakora::net
