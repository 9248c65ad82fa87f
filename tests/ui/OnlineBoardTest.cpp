// Two board windows in one process play across the test's own chat server:
// the host's, with seat 2 played elsewhere, and that player's.
#include "OnlineBoards.h"

namespace vakora::testing {
namespace {

using namespace std::chrono_literals;

TEST_F(OnlineBoardTest, AHostAndAPlayerElsewherePlayAGameToItsWinner)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    EXPECT_EQ(host->PlayerName(2), "Bram");
    EXPECT_TRUE(MarkShown(*host, 2, "RemoteMark", "Speelt op een andere computer."));
    EXPECT_TRUE(MarkShown(*host, 1, "ComputerMark", "Deze speler is de computer (Normaal)."));

    bool waitedForBram = false;
    bool pressed = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            waitedForBram = waitedForBram ||
                            host->Waiting()->text().startsWith(QStringLiteral("Wachten op Bram\u2026"));
            pressed = PressWhenAsked() || pressed;
            return Over() && Joined(*joiner)->Over();
        },
        GameMs));
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(waitedForBram);
    EXPECT_EQ(Hosting(*host)->Kind(2), net::SeatKind::Remote) << "Bram played to the end";
    EXPECT_FALSE(joinerQuestion.isEmpty()) << "Bram was asked in his own dialogs";
    EXPECT_EQ(joinerQuestion, hostQuestion);
    QTest::qWait(200); // the last steps
    EXPECT_EQ(Picture(*joiner), Picture(*host));
    EXPECT_EQ(joiner->History().Lines(), host->History().Lines());
    EXPECT_TRUE(BannerText(*host).endsWith(QStringLiteral(" heeft gewonnen!")));
    EXPECT_EQ(BannerText(*joiner), BannerText(*host)) << "one end on both boards";
    EXPECT_FALSE(joiner->DiceButton()->isEnabled());
    EXPECT_FALSE(joiner->NextButton()->isEnabled());
    EXPECT_TRUE(MarkShown(*joiner, 1, "ComputerMark"));
    EXPECT_FALSE(MarkShown(*joiner, 2, "RemoteMark")) << "Bram plays here";
    EXPECT_FALSE(host->Waiting()->Waiting());
}

// The computer takes the seat when its player goes, and when a turn of
// theirs passes without a press.
TEST_F(OnlineBoardTest, TheComputerTakesTheSeatOfAPlayerWhoIsNoLongerThere)
{
    for (const bool leaves : {true, false}) {
        SCOPED_TRACE(leaves ? "the window closes" : "no press comes");
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                PressWhenAsked();
                return host->game().state.PlayerState[2].Position != 1 && host->game().state.CurrentPlayer == 1;
            },
            Patience))
            << "Bram threw once";
        if (leaves)
            joiner.reset();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Hosting(*host)->Kind(2) == net::SeatKind::TakenOver; }, Patience));
        EXPECT_TRUE(MarkShown(*host, 2, "ComputerMark", "De computer speelt voor deze speler (Sterk)."));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Over(); }, GameMs));
        EXPECT_FALSE(host->Waiting()->Waiting());
        if (joiner) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return Joined(*joiner)->Over(); }, Patience));
            EXPECT_TRUE(MarkShown(*joiner, 2, "ComputerMark", "De computer speelt voor deze speler."));
            EXPECT_FALSE(joiner->DiceButton()->isEnabled());
            EXPECT_FALSE(joiner->NextButton()->isEnabled());
        }
        joiner.reset();
        host.reset();
    }
}

// A game the host opens again, as from the autosave, goes on online: the
// player who comes gets the game as it stood, not a new one.
TEST_F(OnlineBoardTest, AGameOpenedAgainGoesOnWithItsPlayers)
{
    // Seat 1 is a person here, so nothing moves while the test looks.
    host = Board(hostFolder, "[Players]\nPlayers=2\n");
    SavedGame saved = host->CurrentGame();
    saved.state.PlayerState[1].Money = 12345;
    saved.state.PlayerState[2].Money = 23456;
    saved.history = {"Bram gooit 2 en 3.", "Bram koopt Turfstraat voor 800 euro."};
    host->ShowSavedGame(saved);
    ASSERT_TRUE(host->HostOnline(HostingForBram()));
    EXPECT_EQ(host->game().state.PlayerState[2].Money, 23456) << "hosting kept the game";

    joiner = Board(joinFolder, "[Computer]\npace=0\n");
    ASSERT_TRUE(joiner->JoinOnline(BramJoining()));
    ASSERT_EQ(Joined(*joiner)->Seat(), 2);
    EXPECT_EQ(joiner->MoneyFieldOf(2)->text(), host->MoneyFieldOf(2)->text());
    EXPECT_EQ(joiner->game().state.PlayerState[1].Money, 12345);
    EXPECT_EQ(joiner->History().Lines(), host->History().Lines()) << "the welcome brings the history";
}

// Hosting or joining that does not come about leaves each board its own
// game, under way or not, and a second try then works.
TEST_F(OnlineBoardTest, AGameAcrossComputersThatDoesNotComeAboutKeepsTheBoardsOwn)
{
    host = Board(hostFolder, "[Players]\nPlayers=2\n");
    host->PressNext();
    const int first = host->game().state.CurrentPlayer;
    const std::string before = SavedGameText(host->CurrentGame());
    net::HostOptions refused = HostingForBram();
    refused.link.password = "wrong";
    EXPECT_FALSE(host->HostOnline(refused));
    EXPECT_EQ(Hosting(*host), nullptr);
    EXPECT_EQ(SavedGameText(host->CurrentGame()), before);
    ASSERT_TRUE(host->HostOnline(HostingForBram()));
    EXPECT_NE(host->game().state.Phase, TurnPhase::NewGameToStart) << "the game under way goes on";
    EXPECT_EQ(host->game().state.CurrentPlayer, first);

    joiner = Board(joinFolder, "[Players]\nPlayers=3\n[Computer]\npace=0\n");
    net::JoinOptions unknown = BramJoining();
    unknown.link.password = "wrong";
    boxes.clear();
    EXPECT_FALSE(joiner->JoinOnline(unknown));
    EXPECT_EQ(boxes.size(), 1) << "the reason is shown";
    EXPECT_EQ(Joined(*joiner), nullptr);
    EXPECT_EQ(joiner->game().state.PlayerCount, 3);
    EXPECT_TRUE(joiner->findChild<QAction*>(QStringLiteral("Restart1"))->isEnabled());
    ASSERT_TRUE(joiner->JoinOnline(BramJoining()));
    EXPECT_EQ(Joined(*joiner)->Seat(), 2);
    EXPECT_EQ(joiner->game().state.PlayerCount, 2) << "the host's game came";
}

// A dialog of the host's game shows in the middle of its steps here: a game
// of the joiner's own that takes the board's place then drops those steps,
// and the session goes once they have unwound.
TEST_F(OnlineBoardTest, LeavingInTheMiddleOfTheHostsStepsDropsThem)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    bool left = false;
    onJoinersDialog = [&] {
        joiner->Restart();
        left = true;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return left || (PressWhenAsked() && false); }, Patience))
        << "a dialog of the host's game showed";
    EXPECT_EQ(Joined(*joiner), nullptr);
    EXPECT_EQ(joiner->game().state.CurrentPlayer, 0) << "a new game of its own, waiting for Start";
    EXPECT_TRUE(joiner->NextButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Hosting(*host)->Kind(2) == net::SeatKind::TakenOver; }, Patience))
        << "the host saw Bram go";
}

// Closing the host's board ends its program, with the history window open
// too, and the room then hears the host go as after Exit.
TEST_F(OnlineBoardTest, ClosingTheHostsBoardEndsTheGameForTheRoom)
{
    host = Board(hostFolder, "[Players]\nPlayers=2\n");
    ASSERT_TRUE(host->HostOnline(HostingForBram()));
    net::JoinSession bram(BramJoining());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            bram.Pump();
            return bram.Seat() == 2;
        },
        Patience));
    host->ShowHistory();
    QTimer::singleShot(0, host.get(), [&] { host->close(); });
    bool timedOut = false;
    QTimer::singleShot(Patience, host.get(), [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut) << "the program ended";
    EXPECT_FALSE(host->historyWindow().isVisible());
    host.reset(); // as the program's end does
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            bram.Pump();
            return bram.Ended() == net::JoinEnd::HostGone;
        },
        Patience));
}

TEST_F(OnlineBoardTest, TheHostGoesAndThePlayerKeepsTheLastBoard)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_TRUE(QTest::qWaitFor([&] { return PressWhenAsked(); }, Patience)) << "Bram's turn came";
    const std::string last = Picture(*host);
    host.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Joined(*joiner)->Ended() == net::JoinEnd::HostGone; }, Patience));
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.contains(QStringLiteral("De gastheer heeft het spel verlaten.")); },
                                Patience));
    EXPECT_EQ(Picture(*joiner), last);
    EXPECT_FALSE(joiner->DiceButton()->isEnabled());
    EXPECT_FALSE(joiner->NextButton()->isEnabled());
}

} // namespace
} // namespace vakora::testing
