/*
 * Plays real turns on a shown board window where some seats belong to the computer, and checks
 * when it acts, waits and stops. Each test has Board() write its seats and pace to a settings file
 * in a temporary folder and build the window on it, then plays the person's side by calling the
 * window. The computer acts from a timer, so it gets its chance while a wait or a dialog runs the
 * event loop.
 */
#include "../setup/TempFolder.h"
#include "Preferences.h"
#include "PreferencesDialog.h"
#include "UiFixture.h"
#include "Widgets.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <memory>

namespace vakora::testing {
namespace {

// Player 1 a person, player 2 a computer, unless the settings say otherwise.
class ComputerTurnTest : public ::testing::Test {
protected:
    ScriptedModals modals;
    TempFolder folder;

    // The text in computer lands under [Computer] as it stands, so a caller gives whole key=value
    // lines. The default seed is fixed, so that runs without scripted dice repeat.
    std::unique_ptr<ui::BoardWindow> Board(const std::string& computer,
                                           std::unique_ptr<DiceSource> dice = std::make_unique<SeededDice>(11u))
    {
        folder.Write("preferences.ini", "[Players]\nPlayers=2\n[Computer]\n" + computer);
        auto form = std::make_unique<ui::BoardWindow>(ExecutableFolder(), SettingsIn(folder.Folder()), std::move(dice));
        form->SplashTimer()->stop(); // no hand-over to the splash
        form->show();
        return form;
    }

    static int InGame(const ui::BoardWindow& form)
    {
        int left = 0;
        for (int p = 1; p <= MaxPlayers; ++p)
            left += const_cast<ui::BoardWindow&>(form).game().state.InGame[p] ? 1 : 0;
        return left;
    }

    // The computer's mark in a seat's money field; the caption keeps the name.
    static bool Marked(const ui::BoardWindow& form, int player)
    {
        const auto* mark = form.MoneyFieldOf(player)->findChild<QAction*>(QStringLiteral("ComputerMark"));
        EXPECT_EQ(form.MoneyFieldOf(player)->EditLabel()->text(), QStringLiteral("Speler %1").arg(player));
        return mark && mark->isVisible();
    }

    // Player 1's throw and Next, answering every question with no.
    static void PersonPlays(ui::BoardWindow& form)
    {
        // A throw takes two presses: the first sets the dice rolling, the second stops them.
        form.PressDice();
        form.PressDice();
        while (form.DiceButton()->isEnabled()) { // doubles
            form.PressDice();
            form.PressDice();
        }
        form.PressNext();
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
    EXPECT_FALSE(ComputerTimer(*form)->isActive()) << "player 1 is a person";

    PersonPlays(*form);
    ASSERT_EQ(s.CurrentPlayer, 2);
    EXPECT_TRUE(ComputerTimer(*form)->isActive());
    // The computer has not been given time to act yet. Had this press counted, the dice would be
    // rolling and DiceStopped would be false.
    form->PressDice();
    EXPECT_TRUE(s.DiceStopped) << "a person's click does nothing in a computer's turn";

    // The wait runs the event loop and ends as soon as the turn comes back; 5000 ms is only the
    // limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.CurrentPlayer == 1; }, 5000)) << "the computer pressed Next";
    EXPECT_NE(s.PlayerState[2].Position, 1);
    EXPECT_TRUE(form->DiceButton()->isEnabled());
    EXPECT_FALSE(ComputerTimer(*form)->isActive());
}

TEST_F(ComputerTurnTest, TwoComputersPlayAGameToItsWinner)
{
    auto form = Board("player1=1\nplayer2=1\npace=0\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return InGame(*form) == 1; }, 60000));
    // Time for a pending action to show itself: if the computer pressed Next here, both seats
    // would be back in the game and the count below would be 2.
    QTest::qWait(50);
    // The new game Next offers is for a person to start.
    EXPECT_FALSE(ComputerTimer(*form)->isActive());
    EXPECT_FALSE(form->DiceButton()->isEnabled());
    EXPECT_TRUE(form->NextButton()->isEnabled());
    EXPECT_EQ(InGame(*form), 1);
    ASSERT_FALSE(modals.titles.empty());
    EXPECT_EQ(modals.titles.back(), "Eind van het speel!");
    EXPECT_TRUE(form->noticeDialog().Line(1)->text().endsWith(QStringLiteral(" (computer) is de winner!!")));
}

// The computer goes out on its own turn; the end waits for the person, whose
// Next plays again with the same seats, and the computer carries on.
TEST_F(ComputerTurnTest, NextAfterTheWinnerPlaysAgainAndTheComputerCarriesOn)
{
    // The board takes ownership below, so the throws are pushed while the pointer is still the
    // test's own.
    auto* dice = new ScriptedDice;
    for (int i = 0; i < 8; ++i)
        dice->Push(1, 2); // 3 a throw; extra for the ticks of the rolling dice
    auto form = Board("player2=1\npace=0\n", std::unique_ptr<DiceSource>(dice));
    auto& s = form->game().state;
    // Player 2 starts on square 1 and throws 1 + 2, so it lands on square 4, which is player 1's.
    // With no money for the rent it goes out on its first turn.
    s.Ownership[4] = {1, 0};
    s.PlayerState[1].Position = 10; // to a street for sale, not their own
    s.PlayerState[2].Money = 0;
    PersonPlays(*form);
    ASSERT_TRUE(QTest::qWaitFor([&] { return InGame(*form) == 1; }, 5000)) << "the computer went out";
    QTest::qWait(50);

    const auto* banner = form->findChild<QLabel*>(QStringLiteral("Label51"));
    EXPECT_EQ(banner->text(), QStringLiteral("Speler 1 heeft gewonnen!"));
    EXPECT_EQ(s.CurrentPlayer, 2);
    EXPECT_FALSE(ComputerTimer(*form)->isActive());
    EXPECT_FALSE(form->DiceButton()->isEnabled());
    ASSERT_TRUE(form->NextButton()->isEnabled());
    EXPECT_EQ(form->NextButton()->text(), QStringLiteral("&Nieuw\nspel"));
    EXPECT_EQ(form->MoneyFieldOf(2)->text(), QStringLiteral("eruit"));
    EXPECT_EQ(form->MoneyFieldOf(2)->toolTip(), QStringLiteral("Nog 0 euro"));

    QTest::mouseClick(form->NextButton(), Qt::LeftButton);
    EXPECT_EQ(s.CurrentPlayer, 1) << "the new game has begun";
    EXPECT_EQ(InGame(*form), 2);
    EXPECT_TRUE(form->DiceButton()->isEnabled());
    EXPECT_EQ(form->NextButton()->text(), QStringLiteral("&Next"));
    EXPECT_EQ(banner->text(), QStringLiteral("Speler 1 aan de beurt."));
    EXPECT_EQ(form->MoneyFieldOf(2)->text(), QStringLiteral("30000"));
    EXPECT_TRUE(form->MoneyFieldOf(2)->toolTip().isEmpty());
    EXPECT_TRUE(Marked(*form, 2)) << "the same seats";

    PersonPlays(*form);
    ASSERT_EQ(s.CurrentPlayer, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.CurrentPlayer == 1; }, 5000)) << "the computer played its turn";
    // Both pawns began again on square 1, and 1 + 3 is 4.
    EXPECT_EQ(s.PlayerState[2].Position, 4);
}

TEST_F(ComputerTurnTest, MenuWindowsPauseTheComputerAndRestartDropsItsTurn)
{
    auto form = Board("player2=1\npace=30\n");
    auto& s = form->game().state;
    PersonPlays(*form);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->DiceTimer()->isActive(); }, 5000)) << "its dice roll";
    const int die1 = s.Die1;
    const int die2 = s.Die2;

    // While about is open the computer waits.
    bool stood = false;
    // stood stays false if the dialog never opens, so the check after ShowAbout also proves that
    // this ran.
    modals.Answer([&](QDialog&) {
        form->DiceTimer()->stop(); // let only the computer change the dice
        QTest::qWait(200);
        // A computer that did not wait would have stopped the dice by now, and DiceStopped would
        // be true.
        stood = s.Die1 == die1 && s.Die2 == die2 && !s.DiceStopped;
        form->DiceTimer()->start();
        return 2;
    });
    form->ShowAbout();
    EXPECT_TRUE(stood);

    // Restart comes while the computer's dice still roll, so there is a turn in progress to drop.
    form->Restart();
    EXPECT_FALSE(ComputerTimer(*form)->isActive());
    QTest::qWait(200);
    EXPECT_EQ(s.CurrentPlayer, 0) << "nothing of the old turn lands in the new game";
    EXPECT_EQ(form->NextButton()->text(), QStringLiteral("&Start"));
    EXPECT_FALSE(form->DiceButton()->isEnabled());
    EXPECT_FALSE(form->DiceTimer()->isActive());
}

TEST_F(ComputerTurnTest, ClosingTheBoardMidTurnLeavesNothingBehind)
{
    auto form = Board("player1=1\nplayer2=1\npace=0\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->game().state.CurrentPlayer == 1; }, 5000));
    // The window goes while a computer has the turn; the wait after it gives any timer left over
    // the chance to fire.
    form.reset();
    QTest::qWait(100); // no action of the computer on a board that is gone
}

TEST_F(ComputerTurnTest, ASeatChangesHandsFromItsNextAction)
{
    auto form = Board("pace=0\n");
    auto& s = form->game().state;
    PersonPlays(*form);
    ASSERT_EQ(s.CurrentPlayer, 2);
    EXPECT_FALSE(ComputerTimer(*form)->isActive());

    // The person leaves: a computer takes over the turn in progress.
    WriteSeatIsComputer(SettingsIn(folder.Folder()), 2, true);
    // The seat was changed in the file, not in the dialog's fields, so the board must read it
    // again after OK.
    modals.Answer(ui::PreferencesDialog::NamesStoredResult); // OK
    form->OpenPreferences();
    EXPECT_TRUE(Marked(*form, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.CurrentPlayer == 1; }, 5000));

    // And a person takes the seat back.
    WriteSeatIsComputer(SettingsIn(folder.Folder()), 2, false);
    modals.Answer(ui::PreferencesDialog::NamesStoredResult);
    form->OpenPreferences();
    EXPECT_FALSE(Marked(*form, 2));
    EXPECT_EQ(form->PlayerName(2), "Speler 2");
    PersonPlays(*form);
    // At pace 0 a computer still holding the seat would have begun to play by now.
    QTest::qWait(50);
    EXPECT_EQ(s.CurrentPlayer, 2);
    EXPECT_TRUE(form->DiceButton()->isEnabled()) << "player 2 throws for themselves again";
}

TEST_F(ComputerTurnTest, UnreadableSettingsMeanPeopleAtTheDefaultPace)
{
    // None of ja, 2, -1 and an empty value makes a seat the computer's, and a word, a negative, a
    // huge or an empty pace gives the default.
    for (const char* computer : {"player1=ja\nplayer2=2\npace=snel\n", "player2=-1\npace=-5\n", "pace=99999999\n",
                                 "player2=\npace=\n"}) {
        SCOPED_TRACE(computer);
        auto form = Board(computer);
        EXPECT_FALSE(form->CurrentTable().Computers().Plays(1));
        EXPECT_FALSE(form->CurrentTable().Computers().Plays(2));
        EXPECT_EQ(form->CurrentTable().Computers().Pace(), DefaultComputerPace);
    }
}

} // namespace
} // namespace vakora::testing
