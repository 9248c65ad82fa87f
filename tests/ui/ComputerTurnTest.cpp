#include "../setup/TempFolder.h"
#include "Preferences.h"
#include "UiFixture.h"
#include "Widgets.h"

#include <QAction>
#include <QTest>

#include <memory>

namespace vakora::testing {
namespace {

// Player 1 a person, player 2 a computer, unless the settings say otherwise.
class ComputerTurnTest : public ::testing::Test {
protected:
    ScriptedModals modals;
    TempFolder folder;

    std::unique_ptr<ui::TForm1> Board(const std::string& computer)
    {
        folder.Write("preferences.ini", "[Players]\nPlayers=2\n[Computer]\n" + computer);
        auto form = std::make_unique<ui::TForm1>(ExecutableFolder(), SettingsIn(folder.Folder()),
                                                 std::make_unique<SeededDice>(11u));
        form->Timer2()->stop(); // no hand-over to the splash
        form->show();
        return form;
    }

    static int InGame(const ui::TForm1& form)
    {
        int left = 0;
        for (int p = 1; p <= MaxPlayers; ++p)
            left += const_cast<ui::TForm1&>(form).game().state.InGame[p] ? 1 : 0;
        return left;
    }

    // The computer's mark in a seat's money field; the caption keeps the name.
    static bool Marked(const ui::TForm1& form, int player)
    {
        const auto* mark = form.LabeledEdit(player)->findChild<QAction*>(QStringLiteral("ComputerMark"));
        EXPECT_EQ(form.LabeledEdit(player)->EditLabel()->text(), QStringLiteral("Speler %1").arg(player));
        return mark && mark->isVisible();
    }

    // Player 1's throw and Next, answering every question with no.
    static void PersonPlays(ui::TForm1& form)
    {
        form.Button1Click();
        form.Button1Click();
        while (form.Button1()->isEnabled()) { // doubles
            form.Button1Click();
            form.Button1Click();
        }
        form.Button4Click();
    }
};

TEST_F(ComputerTurnTest, AComputerPlaysItsTurnAndHandsTheDiceBack)
{
    auto form = Board("player2=1\npace=0\n");
    auto& s = form->game().state;
    EXPECT_TRUE(Marked(*form, 2));
    EXPECT_FALSE(Marked(*form, 1));
    EXPECT_EQ(form->PlayerName(2), "Speler 2 (computer)");
    EXPECT_EQ(form->PlayerName(1), "Speler 1");
    EXPECT_FALSE(form->ComputerTimer()->isActive()) << "player 1 is a person";

    PersonPlays(*form);
    ASSERT_EQ(s.CurrentPlayer, 2);
    EXPECT_TRUE(form->ComputerTimer()->isActive());
    form->Button1Click();
    EXPECT_TRUE(s.DiceStopped) << "a person's click does nothing in a computer's turn";

    ASSERT_TRUE(QTest::qWaitFor([&] { return s.CurrentPlayer == 1; }, 5000)) << "the computer pressed Next";
    EXPECT_NE(s.PlayerState[2].Position, 1);
    EXPECT_TRUE(form->Button1()->isEnabled());
    EXPECT_FALSE(form->ComputerTimer()->isActive());
}

TEST_F(ComputerTurnTest, TwoComputersPlayAGameToItsWinner)
{
    auto form = Board("player1=1\nplayer2=1\npace=0\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return InGame(*form) == 1; }, 60000));
    QTest::qWait(50);
    EXPECT_FALSE(form->ComputerTimer()->isActive());
    EXPECT_FALSE(form->Button1()->isEnabled());
    EXPECT_FALSE(form->Button4()->isEnabled());
    ASSERT_FALSE(modals.titles.empty());
    EXPECT_EQ(modals.titles.back(), "Eind van het speel!");
    EXPECT_TRUE(form->info1().Line(1)->text().endsWith(QStringLiteral(" (computer) is de winner!!")));
}

TEST_F(ComputerTurnTest, MenuWindowsPauseTheComputerAndRestartDropsItsTurn)
{
    auto form = Board("player2=1\npace=30\n");
    auto& s = form->game().state;
    PersonPlays(*form);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Timer1()->isActive(); }, 5000)) << "its dice roll";
    const int die1 = s.Die1;
    const int die2 = s.Die2;

    // While about is open the computer waits.
    bool stood = false;
    modals.Answer([&](QDialog&) {
        form->Timer1()->stop(); // let only the computer change the dice
        QTest::qWait(200);
        stood = s.Die1 == die1 && s.Die2 == die2 && !s.DiceStopped;
        form->Timer1()->start();
        return 2;
    });
    form->about1Click();
    EXPECT_TRUE(stood);

    form->Restart1Click();
    EXPECT_FALSE(form->ComputerTimer()->isActive());
    QTest::qWait(200);
    EXPECT_EQ(s.CurrentPlayer, 0) << "nothing of the old turn lands in the new game";
    EXPECT_EQ(form->Button4()->text(), QStringLiteral("&Start"));
    EXPECT_FALSE(form->Button1()->isEnabled());
    EXPECT_FALSE(form->Timer1()->isActive());
}

TEST_F(ComputerTurnTest, ClosingTheBoardMidTurnLeavesNothingBehind)
{
    auto form = Board("player1=1\nplayer2=1\npace=0\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->game().state.CurrentPlayer == 1; }, 5000));
    form.reset();
    QTest::qWait(100); // no action of the computer on a board that is gone
}

TEST_F(ComputerTurnTest, ASeatChangesHandsFromItsNextAction)
{
    auto form = Board("pace=0\n");
    auto& s = form->game().state;
    PersonPlays(*form);
    ASSERT_EQ(s.CurrentPlayer, 2);
    EXPECT_FALSE(form->ComputerTimer()->isActive());

    // The person leaves: a computer takes over the turn in progress.
    WriteSeatIsComputer(SettingsIn(folder.Folder()), 2, true);
    modals.Answer(1); // Preferences: OK
    form->Preferences1Click();
    EXPECT_TRUE(Marked(*form, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.CurrentPlayer == 1; }, 5000));

    // And a person takes the seat back.
    WriteSeatIsComputer(SettingsIn(folder.Folder()), 2, false);
    modals.Answer(1);
    form->Preferences1Click();
    EXPECT_FALSE(Marked(*form, 2));
    EXPECT_EQ(form->PlayerName(2), "Speler 2");
    PersonPlays(*form);
    QTest::qWait(50);
    EXPECT_EQ(s.CurrentPlayer, 2);
    EXPECT_TRUE(form->Button1()->isEnabled()) << "player 2 throws for themselves again";
}

TEST_F(ComputerTurnTest, UnreadableSettingsMeanPeopleAtTheDefaultPace)
{
    for (const char* computer : {"player1=ja\nplayer2=2\npace=snel\n", "player2=-1\npace=-5\n", "pace=99999999\n",
                                 "player2=\npace=\n"}) {
        SCOPED_TRACE(computer);
        auto form = Board(computer);
        EXPECT_FALSE(form->IsComputer(1));
        EXPECT_FALSE(form->IsComputer(2));
        EXPECT_EQ(form->Pace(), DefaultComputerPace);
    }
}

} // namespace
} // namespace vakora::testing
