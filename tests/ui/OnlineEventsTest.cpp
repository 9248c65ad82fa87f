// The ordinary turns of events of a game across computers: a new game, the
// host or a player going, a missed deadline, seats added, chosen and named.
#include "OnlineEvents.h"

#include "PictureButton.h"
#include "WholeGame.h"

#include "OnlineDialog.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTcpServer>

#include <algorithm>

namespace vakora::testing {
namespace {


// After a won game the host starts another, by Next or by Restart; the
// player there gets it whole, and it too plays to its winner on both boards.
TEST_F(OnlineEventsTest, ANewGameReachesThePlayerWholeAndPlaysToItsWinner)
{
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "Restart" : "Next on the won game");
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
        const QString won = BannerText(*joiner);
        EXPECT_EQ(won, BannerText(*host));
        if (restart) {
            host->Restart();
        } else {
            ASSERT_TRUE(host->NextButton()->isEnabled()) << "the won game's Next is the host's";
            host->NextButton()->click();
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !Joined(*joiner)->Over() && BannerText(*joiner) != won && Picture(*joiner) == Picture(*host); },
            Patience))
            << "the new game came whole";
        EXPECT_FALSE(HasHouses(Picture(*joiner)));
        EXPECT_EQ(Joined(*joiner)->Seat(), 2);
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
        EXPECT_EQ(Picture(*joiner), Picture(*host));
        EXPECT_EQ(BannerText(*joiner), BannerText(*host));
        EXPECT_FALSE(hostButtonsOnInQuestion) << "the host's buttons do nothing during Bram's question";
        joiner.reset();
        host.reset();
    }
}

// The others' turns are news in the third person on the player's board,
// with their names; the player's own questions stay questions.
TEST_F(OnlineEventsTest, OthersTurnsAreNewsOnThePlayersBoard)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    const QString hostsName = QString::fromStdString(host->PlayerName(1)).remove(QStringLiteral(" (computer)"));
    ASSERT_FALSE(joinerNews.isEmpty());
    EXPECT_TRUE(std::any_of(joinerNews.begin(), joinerNews.end(), [&](const QString& news) {
        return news.startsWith(hostsName + QLatin1Char(' '));
    })) << joinerNews.join(QLatin1Char('\n')).toStdString();
    for (const QString& news : joinerNews) {
        EXPECT_FALSE(news.startsWith(QStringLiteral("Je "))) << news.toStdString();
        // Every name and street in its place.
        EXPECT_FALSE(news.contains(QStringLiteral("  ")) || news.contains(QStringLiteral(" .")) ||
                     news.startsWith(QLatin1Char(' ')))
            << news.toStdString();
    }
    EXPECT_FALSE(joinerQuestion.isEmpty()) << "Bram's own questions came as dialogs";
}

// The host leaves after a won game, through the menu or by quitting: the
// player is told, and the host's next invitation works.
TEST_F(OnlineEventsTest, TheHostGoingAfterAWonGameIsTold)
{
    for (const bool menu : {true, false}) {
        SCOPED_TRACE(menu ? "the menu's item" : "the program ends");
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
        boxes.clear();
        if (menu) {
            host->findChild<QAction*>(QStringLiteral("LeaveOnline1"))->trigger();
            EXPECT_FALSE(host->CurrentTable().Online());
            EXPECT_EQ(Hosting(*host), nullptr);
        } else {
            host.reset();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.contains(HostLeft); }, Patience));
        EXPECT_EQ(Joined(*joiner)->Ended(), net::JoinEnd::HostGone);
        EXPECT_FALSE(joiner->CurrentTable().Online());
        if (menu) {
            ASSERT_TRUE(host->HostOnline(hosting)) << "a new invitation after the old game";
            ASSERT_TRUE(joiner->JoinOnline(BramJoining()));
            EXPECT_EQ(Joined(*joiner)->Seat(), 2);
        }
        joiner.reset();
        host.reset();
    }
}

// A player who leaves through the menu gives the seat to the computer, and
// takes it back by joining again.
TEST_F(OnlineEventsTest, APlayerWhoLeavesComesBackByJoiningAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_TRUE(QTest::qWaitFor([&] { return PressWhenAsked(); }, Patience)) << "Bram's turn came";
    joiner->LeaveOnline();
    EXPECT_FALSE(joiner->CurrentTable().Online());
    EXPECT_TRUE(joiner->findChild<QAction*>(QStringLiteral("Restart1"))->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Hosting(*host)->Kind(2) == net::SeatKind::TakenOver; }, Patience));
    ASSERT_TRUE(joiner->JoinOnline(BramJoining()));
    EXPECT_EQ(Joined(*joiner)->Seat(), 2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            PressWhenAsked();
            return Hosting(*host)->Kind(2) == net::SeatKind::Remote || Over();
        },
        GameMs));
    EXPECT_EQ(Hosting(*host)->Kind(2), net::SeatKind::Remote) << "the seat is Bram's again";
}


// Closing the dialog while it connects gives the attempt up: no word of the
// server comes later, and the board stays its own.
TEST_F(OnlineEventsTest, ClosingTheDialogGivesUpTheConnection)
{
    QTcpServer silent; // takes the connection and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    joiner = Board(joinFolder, "[Computer]\npace=0\n");
    QElapsedTimer connecting;
    qint64 tookMs = -1;
    QString status;
    answerFirst = [&](QDialog& dialog) -> std::optional<int> {
        auto* online = qobject_cast<ui::OnlineDialog*>(&dialog);
        if (!online)
            return std::nullopt;
        online->Tabs()->setCurrentIndex(1);
        const ui::AccountFields& fields = online->JoinFields();
        fields.address->setText(QStringLiteral("seat2@localhost"));
        fields.password->setText(QString::fromStdString(Account("seat2").password));
        fields.server->setText(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
        online->ReceivedInvitation()->setText(QString::fromStdString(net::InvitationText(
            {.room = "straat-7", .service = "conference.localhost", .code = "abcdef0123456789XYZ"})));
        dialog.show();
        QTimer::singleShot(500, online, [online, &status] {
            status = online->JoinFields().status->text();
            online->CloseButton()->click();
        });
        connecting.start();
        online->JoinButton()->click();
        tookMs = connecting.elapsed();
        return dialog.result();
    };
    const bool startable = joiner->NextButton()->isEnabled();
    joiner->findChild<QAction*>(QStringLiteral("Online1"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tookMs >= 0; }, Patience));
    EXPECT_EQ(status, QStringLiteral("Verbinden met de server\u2026"));
    EXPECT_LT(tookMs, 5000) << "the attempt ended with the dialog";
    boxes.clear();
    QTest::qWait(2000);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(joiner->CurrentTable().Online());
    EXPECT_EQ(joiner->NextButton()->isEnabled(), startable) << "the board's own game goes on";
    EXPECT_TRUE(joiner->findChild<QAction*>(QStringLiteral("Restart1"))->isEnabled());
}

// Quitting during a game across computers asks first; no keeps it going.
TEST_F(OnlineEventsTest, QuittingDuringAnOnlineGameAsksFirst)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    int asked = 0;
    answerFirst = [&](QDialog& dialog) -> std::optional<int> {
        if (dialog.objectName() != QLatin1String("QuitOnlineQuestion"))
            return std::nullopt;
        ++asked;
        return QMessageBox::No;
    };
    host->findChild<QAction*>(QStringLiteral("Exit1"))->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(host->CurrentTable().Online());
    joiner->findChild<QAction*>(QStringLiteral("Exit1"))->trigger();
    EXPECT_EQ(asked, 2) << "the player is asked too";
    EXPECT_TRUE(joiner->CurrentTable().Online());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    EXPECT_EQ(BannerText(*joiner), BannerText(*host)) << "the game went on to its end";
}

// Three copies as three people: Bram and Cees at their own windows. Cees
// lets his first turns pass and takes his seat back; the game has its
// winner on every board, the host's next game comes whole to both and has
// its winner too, and when the host quits both are told.
TEST_F(OnlineEventsTest, ThreePeoplePlayTwoGamesAndAreToldWhenTheHostQuits)
{
    host = Board(hostFolder, "[Players]\nPlayers=3\n[Computer]\nplayer1=1\npace=0\n");
    hosting.players = 3;
    hosting.remote = {false, true, true, false};
    ASSERT_TRUE(host->HostOnline(hosting));
    joiner = Board(joinFolder, "[Computer]\npace=0\n");
    TempFolder ceesFolder;
    std::unique_ptr<ui::BoardWindow> cees = Board(ceesFolder, "[Computer]\npace=0\n");
    bool ceesAway = true; // until the computer took his seat
    bool offered = false;
    answerFirst = [&](QDialog& dialog) -> std::optional<int> {
        if (dialog.objectName() == QLatin1String("SeatBackQuestion")) {
            offered = true;
            return QMessageBox::Yes;
        }
        if (!cees || (&dialog != cees->Windows().questionDialog.get() && &dialog != cees->Windows().streetDialog.get()))
            return std::nullopt;
        auto& asked = static_cast<ui::MessageDialog&>(dialog);
        if (asked.ButtonAt(1)->isEnabled())
            return static_cast<int>(ModalResult::Yes);
        return static_cast<int>(&dialog == cees->Windows().questionDialog.get() ? ModalResult::No : ModalResult::Cancel);
    };
    ASSERT_TRUE(joiner->JoinOnline(BramJoining()));
    net::JoinOptions ceesJoining = BramJoining();
    ceesJoining.link = Account("seat3");
    ceesJoining.name = "Cees";
    ASSERT_TRUE(cees->JoinOnline(ceesJoining));
    EXPECT_EQ(Joined(*joiner)->Seat(), 2);
    EXPECT_EQ(Joined(*cees)->Seat(), 3);

    bool ceesBack = false;
    const auto playToTheEnd = [&] {
        return QTest::qWaitFor(
            [&] {
                PressWhenAsked();
                if (Hosting(*host)->Kind(3) == net::SeatKind::TakenOver)
                    ceesAway = false;
                ceesBack = ceesBack || (!ceesAway && offered && Hosting(*host)->Kind(3) == net::SeatKind::Remote);
                if (!ceesAway) {
                    for (ui::PictureButton* button : {cees->DiceButton(), cees->NextButton()}) {
                        if (button->isEnabled())
                            button->click();
                    }
                }
                return Over() && Joined(*joiner)->Over() && Joined(*cees)->Over();
            },
            GameMs);
    };
    const auto sameEverywhere = [&] {
        QTest::qWait(300); // the last steps
        EXPECT_EQ(Picture(*joiner), Picture(*host));
        EXPECT_EQ(Picture(*cees), Picture(*host));
        EXPECT_EQ(BannerText(*joiner), BannerText(*host));
        EXPECT_EQ(BannerText(*cees), BannerText(*host));
        EXPECT_TRUE(BannerText(*host).endsWith(QStringLiteral(" heeft gewonnen!"))) << BannerText(*host).toStdString();
    };
    ASSERT_TRUE(playToTheEnd()) << "the first game has its winner";
    sameEverywhere();
    EXPECT_TRUE(offered) << "Cees was offered his seat back";
    EXPECT_TRUE(ceesBack) << "Cees played his seat again without starting anew";

    const QString won = BannerText(*host);
    ASSERT_TRUE(host->NextButton()->isEnabled());
    host->NextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !Joined(*joiner)->Over() && !Joined(*cees)->Over() && BannerText(*cees) != won &&
                   Picture(*joiner) == Picture(*host) && Picture(*cees) == Picture(*host);
        },
        Patience))
        << "the new game came whole to both";
    ASSERT_TRUE(playToTheEnd()) << "the second game has its winner";
    sameEverywhere();

    boxes.clear();
    host.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.count(HostLeft) == 2; }, Patience)) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Joined(*joiner)->Ended(), net::JoinEnd::HostGone);
    EXPECT_EQ(Joined(*cees)->Ended(), net::JoinEnd::HostGone);
    cees.reset();
}

} // namespace
} // namespace vakora::testing
