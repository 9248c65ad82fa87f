// The seats of a game across computers: a second window of the account, a
// missed deadline, seats added while hosting, chosen and named.
#include "OnlineEvents.h"

#include "WholeGame.h"

#include <QLabel>

#include <algorithm>

namespace vakora::testing {
namespace {

using namespace std::chrono_literals;

// Bram opens the game in a second window of his account: that one plays the
// seat from then on, the first is told and lets go, and closing it costs
// him nothing.
TEST_F(OnlineEventsTest, ASecondWindowOfTheAccountTakesTheSeatOver)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_TRUE(QTest::qWaitFor([&] { return PressWhenAsked(); }, Patience)) << "Bram's turn came";
    TempFolder secondFolder;
    std::unique_ptr<ui::BoardWindow> second = Board(secondFolder, "[Computer]\npace=0\n");
    boxes.clear();
    ASSERT_TRUE(second->JoinOnline(BramJoining()));
    EXPECT_EQ(Joined(*second)->Seat(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.contains(QStringLiteral("Je speelt nu verder in een ander venster.")); },
                                Patience));
    EXPECT_EQ(Joined(*joiner)->Ended(), net::JoinEnd::Elsewhere);
    EXPECT_FALSE(joiner->DiceButton()->isEnabled());
    EXPECT_FALSE(joiner->NextButton()->isEnabled());
    EXPECT_FALSE(joiner->questionDialog().isVisible());
    // The first window goes; the second plays on to the end.
    std::unique_ptr<ui::BoardWindow> first = std::exchange(joiner, std::move(second));
    first.reset();
    QTest::qWait(500);
    EXPECT_EQ(Hosting(*host)->Kind(2), net::SeatKind::Remote) << "Bram is still there";
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    EXPECT_EQ(Picture(*joiner), Picture(*host));
    EXPECT_EQ(Hosting(*host)->Kind(2), net::SeatKind::Remote) << "Bram played it all himself";
}

// Bram lets a question or a turn pass: the question closes with a word of
// why, every board says the computer plays for him, and he takes the seat
// back when asked, without starting again.
TEST_F(OnlineEventsTest, AMissedDeadlineClosesTheQuestionAndTheSeatComesBack)
{
    struct Case {
        bool question; // else a turn passes
        bool byJoining; // Meedoen again rather than yes to the offer
    };
    for (const auto [question, byJoining] : {Case{true, false}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(question ? "a question" : byJoining ? "a turn, then Meedoen again" : "a turn");
        hosting.answerDeadline = 2s;
        hosting.turnDeadline = 2s;
        bool missing = true; // Bram does nothing until the computer took over
        bool missed = false;
        bool offered = false;
        int offers = 0;
        answerFirst = [&](QDialog& dialog) -> std::optional<int> {
            if (dialog.objectName() == QLatin1String("SeatBackQuestion")) {
                offered = true;
                ++offers;
                return byJoining ? QMessageBox::No : QMessageBox::Yes;
            }
            const bool asked = joiner && (&dialog == joiner->Windows().questionDialog.get() ||
                                          &dialog == joiner->Windows().streetDialog.get());
            if (!asked || !missing || !question)
                return std::nullopt;
            // Left open until it closes by itself.
            dialog.show();
            const bool closed = QTest::qWaitFor([&] { return !dialog.isVisible(); }, Patience);
            missed = closed;
            joinerNews.push_back(joiner->Waiting()->News());
            return closed ? dialog.result() : static_cast<int>(ModalResult::No);
        };
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                Listen();
                if (question && !missed)
                    PressWhenAsked();
                return Hosting(*host)->Kind(2) == net::SeatKind::TakenOver;
            },
            GameMs))
            << "the computer took the seat";
        missing = false;
        if (question) {
            EXPECT_TRUE(missed) << "the question closed by itself";
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                Listen();
                return offered && hostNews.contains(QStringLiteral("De computer speelt nu voor Bram."));
            },
            Patience));
        EXPECT_TRUE(joinerNews.contains(QStringLiteral("De computer speelt nu voor jou."))) << joinerNews.join(QLatin1Char('|')).toStdString();
        if (question) {
            EXPECT_TRUE(joinerNews.contains(QStringLiteral("De tijd om te antwoorden is om.")));
        }
        EXPECT_FALSE(joiner->DiceButton()->isEnabled());
        EXPECT_FALSE(joiner->NextButton()->isEnabled());
        if (byJoining) {
            EXPECT_EQ(Hosting(*host)->Kind(2), net::SeatKind::TakenOver) << "no to the offer keeps the computer there";
            boxes.clear();
            EXPECT_TRUE(joiner->JoinOnline(BramJoining())) << "the same invitation again, without starting anew";
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        }
        bool pressedAgain = false;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                Listen();
                pressedAgain = (Hosting(*host)->Kind(2) == net::SeatKind::Remote && PressWhenAsked()) || pressedAgain;
                return pressedAgain || Over();
            },
            GameMs));
        EXPECT_TRUE(pressedAgain) << "Bram plays his seat again";
        EXPECT_EQ(offers, 1) << "taken back once, the seat is not offered again";
        EXPECT_TRUE(hostNews.contains(QStringLiteral("Bram speelt weer zelf.")));
        joiner.reset();
        host.reset();
        hostNews.clear();
        joinerNews.clear();
    }
}

// A seat made remote in Preferences while hosting takes a new player, under
// the player's name when the host gave the seat none.
TEST_F(OnlineEventsTest, ASeatMadeRemoteWhileHostingTakesAPlayer)
{
    const std::string computers = "[Players]\nPlayers=3\n[Computer]\nplayer1=1\nplayer3=1\npace=0\n";
    host = Board(hostFolder, computers);
    hosting.players = 3;
    ASSERT_TRUE(host->HostOnline(hosting));
    joiner = Board(joinFolder, "[Computer]\npace=0\n");
    ASSERT_TRUE(joiner->JoinOnline(BramJoining()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->game().state.CurrentPlayer != 0; }, Patience));
    // Preferences stored seat 3 as played elsewhere.
    hostFolder.Write("preferences.ini", computers + "[Online]\nRemote3=1\n");
    host->CurrentTable().ReadSeatKinds();
    EXPECT_EQ(Hosting(*host)->Kind(3), net::SeatKind::TakenOver) << "the computer plays it until its player comes";
    net::JoinOptions cees = BramJoining();
    cees.link = Account("seat3");
    cees.name = "Cees";
    net::JoinSession session(cees);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            session.Pump();
            PressWhenAsked();
            return session.Seat() != 0 || session.Ended() != net::JoinEnd::None;
        },
        Patience))
        << session.EndText();
    EXPECT_EQ(session.Seat(), 3) << session.EndText();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            session.Pump();
            PressWhenAsked();
            return host->PlayerName(3) == "Cees";
        },
        Patience))
        << host->PlayerName(3);
}

// Seats go as the players choose them, and the host's names for them win.
TEST_F(OnlineEventsTest, PlayersChooseTheirSeatsAndTheHostsNamesWin)
{
    host = Board(hostFolder, "[Players]\nPlayers=4\n[Playernames]\nname2=Bram B.\n");
    net::HostOptions four = hosting;
    four.players = 4;
    four.remote = {false, true, true, true};
    ASSERT_TRUE(host->HostOnline(four));
    struct Player {
        const char* account;
        const char* name;
        int wanted;
        int seat; // 0: refused
    };
    const Player players[] = {
        {"seat2", "Bram", 3, 3},
        {"seat4", "Dirk", 3, 0},
        {"seat3", "Cees", 0, 2},
        {"rogue", "Els", 4, 4},
    };
    std::vector<std::unique_ptr<net::JoinSession>> sessions;
    for (const Player& p : players) {
        SCOPED_TRACE(p.name);
        net::JoinOptions join = BramJoining();
        join.link = Account(p.account);
        join.name = p.name;
        join.seat = p.wanted;
        auto& session = *sessions.emplace_back(std::make_unique<net::JoinSession>(join));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                session.Pump();
                return session.Seat() != 0 || session.Ended() != net::JoinEnd::None;
            },
            Patience));
        EXPECT_EQ(session.Seat(), p.seat) << session.EndText();
        if (p.seat == 0) {
            EXPECT_EQ(session.EndText(), "Die plaats is niet vrij.");
        }
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto& session : sessions)
                session->Pump();
            return host->PlayerName(3) == "Bram";
        },
        Patience));
    EXPECT_EQ(host->PlayerName(2), "Bram B.") << "the host named seat 2";
    EXPECT_EQ(host->PlayerName(4), "Els");
}

} // namespace
} // namespace vakora::testing
