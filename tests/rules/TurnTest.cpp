/*
 * Plays the turn rules against scripted dice and a board that records what it is told to show,
 * after a range check of the clock dice. A test queues pairs with dice.Push, drives the game
 * through PressDice, DiceTick and PressNext, and reads the outcome from the state s and from view.
 * A pair has to be queued before the call that draws it, and a dialog answer before the PressNext
 * that asks the question. Pawns start on square 1, so a total of 3 lands on square 4.
 */
#include "GameFixture.h"

#include <set>

namespace vakora::testing {
namespace {

using ::testing::ElementsAre;

TEST(DiceTest, ClockDiceShowOneToFiveOnly)
{
    ClockDice dice;
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        // Reseeding before each roll tests the first number after a fresh seed. The set must still
        // fill with all five faces, so a seed that kept giving the same face would fail the size
        // check.
        dice.Reseed();
        const int v = dice.Roll();
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(GameTest, TimerTickDrawsAndShowsBothDice)
{
    dice.Push(4, 2);
    game.DiceTick();
    EXPECT_EQ(s.Die1, 4);
    EXPECT_EQ(s.Die2, 2);
    EXPECT_EQ(view.diceShown, std::make_pair(4, 2));
}

TEST_F(GameTest, NonDoublesHandTheTurnOver)
{
    // The starting click draws 5 + 5, but that pair is not played: the tick replaces it with 1 +
    // 2, and the stopping click plays those. Seat 1 goes from 1 to 4 and the doubles count stays
    // 0.
    dice.Push(5, 5);
    game.PressDice();
    EXPECT_TRUE(view.diceTimer);
    EXPECT_FALSE(s.DiceStopped);

    dice.Push(1, 2);
    game.DiceTick();
    game.PressDice();
    EXPECT_FALSE(view.diceTimer);
    EXPECT_TRUE(s.DiceStopped);
    EXPECT_EQ(s.PlayerState[1].Position, 4);
    EXPECT_EQ(s.DoublesCount, 0);
    EXPECT_FALSE(view.diceEnabled);
    EXPECT_TRUE(view.nextEnabled);

    game.PressNext();
    EXPECT_EQ(s.CurrentPlayer, 2);
    EXPECT_EQ(view.bannerText, "Speler 2 aan de beurt.");
    EXPECT_EQ(view.bannerColours.dark, 0x804000u);
    EXPECT_EQ(view.bannerColours.medium, 0xC46200u);
    EXPECT_EQ(view.bannerColours.light, 0xF5EFA7u);
    EXPECT_TRUE(view.diceEnabled);
    EXPECT_FALSE(view.nextEnabled);
    EXPECT_EQ(view.nextState, NextButtonState::Next);

    Throw(2, 3);
    EXPECT_EQ(s.PlayerState[2].Position, 6);
    EXPECT_EQ(s.DoublesCount, 0);
    EXPECT_TRUE(view.nextEnabled);
    EXPECT_TRUE(view.shown.empty());
}

TEST_F(GameTest, ThirdDoubleSendsThePlayerToJail)
{
    // The first two doubles walk the pawn from 1 to 3 and from 3 to 7. The third is not walked,
    // which would give 13: it puts the pawn on 11 and the counter at 4.
    Throw(1, 1);
    Throw(2, 2);
    EXPECT_TRUE(view.diceEnabled) << "a double keeps the dice";
    Throw(3, 3);

    EXPECT_THAT(view.ShownCaptions(), ElementsAre("Dubbel!", "Dubbel!", "Derde Dubbel!"));
    EXPECT_EQ(view.shown[0].lines, (std::array<std::string, 3>{"Dubbel!", "Je maag nog een keer!", ""}));
    EXPECT_EQ(view.shown[2].lines,
              (std::array<std::string, 3>{"Drie dubbel in een beurt!", "Je moet naar het gevangenis!", ""}));
    EXPECT_EQ(s.PlayerState[1].Position, 11);
    EXPECT_EQ(s.JailCount[1], 4);
    EXPECT_EQ(view.pawns[1].square, 11);
    EXPECT_EQ(view.pawns[1].left, 60);
    EXPECT_EQ(view.pawns[1].top, 0);
    EXPECT_EQ(Money(1), StartMoney) << "the start square is not passed";

    // The same turn goes on in the jail phase, one count per click.
    EXPECT_TRUE(view.diceEnabled);
    dice.Push(1, 2);
    // This click only starts the dice. A jailed player pays a count for it at once, so 4 becomes 3
    // before the throw is stopped.
    game.PressDice();
    EXPECT_EQ(s.JailCount[1], 3);
}

TEST_F(GameTest, JailQuestionAnsweredYesFreesForAThousand)
{
    s.JailCount[2] = 2;
    // The question comes up inside PressNext, as the turn reaches jailed seat 2, so the answer
    // must be waiting by then.
    view.Answer(DialogId::Question, ModalResult::Yes);
    game.PressNext();

    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0].caption, "Je bent gearresteerd!");
    EXPECT_EQ(view.shown[0].lines, (std::array<std::string, 3>{"Je zit vast!", "1000 Euro betalen om", "vrij te komen?"}));
    EXPECT_EQ(Money(2), StartMoney - 1000);
    EXPECT_EQ(view.moneyText[2], "29000");
    EXPECT_EQ(s.JailCount[2], 0);

    Throw(1, 2);
    EXPECT_EQ(s.PlayerState[2].Position, 4) << "throws as a free player";
}

TEST_F(GameTest, JailQuestionAnsweredNo)
{
    struct Case {
        int count;
        int countAfter;
        int throwsLeftAfter;
    };
    // With 4 the player was jailed during the last turn: the throws left stay as they were.
    for (const auto c : {Case{2, 2, 3}, Case{4, 3, -7}}) {
        SCOPED_TRACE(c.count);
        // PressNext leaves seat 2 at turn, so each round puts seat 1 back to have the turn pass to
        // seat 2 again.
        s.CurrentPlayer = 1;
        s.JailCount[2] = c.count;
        // The odd value -7 shows whether the turn change wrote the field: a count of 2 resets it
        // to 3, while a count of 4 drops to 3 and leaves -7 standing.
        s.JailThrowsLeft = -7;
        view.Answer(DialogId::Question, ModalResult::No);
        game.PressNext();
        EXPECT_EQ(Money(2), StartMoney);
        EXPECT_EQ(s.JailCount[2], c.countAfter);
        EXPECT_EQ(s.JailThrowsLeft, c.throwsLeftAfter);
        EXPECT_TRUE(view.diceEnabled);
    }
}

TEST_F(GameTest, DoubleThrownInJailFreesAndEndsTheTurn)
{
    StandOn(1, 11);
    s.JailCount[1] = 3;
    s.JailThrowsLeft = 3;
    s.DoublesCount = 0;

    // The two clicks of a throw take the counter from 3 to 1 at most, so finding 0 shows that the
    // double freed the player. The double is walked, 11 + 4 = 15, but gives no extra throw.
    Throw(2, 2);
    EXPECT_EQ(s.JailCount[1], 0);
    EXPECT_EQ(s.PlayerState[1].Position, 15);
    EXPECT_THAT(view.ShownCaptions(), ElementsAre("Dubbel!"));
    EXPECT_FALSE(view.diceEnabled);
    EXPECT_TRUE(view.nextEnabled);
    EXPECT_EQ(s.DoublesCount, 1);

    game.PressNext();
    EXPECT_EQ(s.DoublesCount, 0) << "the next player's count starts afresh";
}

// Before the first tick the dice would still show the last throw, or 0 + 0 at
// the start of the game: a quick second click must not play those again.
TEST_F(GameTest, AStopBeforeTheFirstTickPlaysAFreshThrow)
{
    dice.Push(2, 3);
    // The starting click itself draws and shows 2 + 3. That is why the next click, with no tick in
    // between, has a fresh pair to play: 1 + 5 = 6.
    game.PressDice();
    EXPECT_EQ(view.diceShown, std::make_pair(2, 3));
    game.PressDice();
    EXPECT_EQ(s.PlayerState[1].Position, 6);
    EXPECT_TRUE(view.ShownCaptions().empty()) << "no double of 0 + 0";

    game.PressNext();
    Throw(4, 1);
    EXPECT_EQ(s.PlayerState[2].Position, 6) << "player 2 does not replay 2 + 3";
}

TEST_F(GameTest, JailCounterReachingZeroOnAStartingClickPlaysAFreshThrow)
{
    StandOn(1, 11);
    s.JailCount[1] = 1;
    s.JailThrowsLeft = 3;
    // These stand for the last throw of an earlier turn. Playing them again would end on 16, while
    // the fresh 1 + 3 ends on 15.
    s.Die1 = 2;
    s.Die2 = 3;

    dice.Push(1, 3);
    game.PressDice();
    EXPECT_EQ(s.JailCount[1], 0);
    EXPECT_EQ(s.PlayerState[1].Position, 15);
    EXPECT_FALSE(view.diceTimer);
    EXPECT_TRUE(s.DiceStopped);
    EXPECT_TRUE(view.nextEnabled);
}

TEST_F(GameTest, JailCounterReachingZeroOnAStoppingClickStartsTheDiceAgain)
{
    StandOn(1, 11);
    s.JailCount[1] = 2;
    s.JailThrowsLeft = 3;

    dice.Push(5, 5);
    game.PressDice();
    dice.Push(1, 3);
    game.DiceTick();
    dice.Push(2, 4); // drawn as the dice start again
    // The counter goes from 2 to 1 on the starting click and to 0 on this one. The 1 + 3 on show
    // is dropped, so the pawn stays on 11, and 2 + 4 is drawn for the new roll. The next click
    // plays that pair as a free player's throw: 11 + 6 = 17.
    game.PressDice();
    EXPECT_EQ(s.JailCount[1], 0);
    EXPECT_EQ(s.JailThrowsLeft, 0);
    EXPECT_TRUE(view.diceTimer) << "the dice roll again by themselves";
    EXPECT_FALSE(s.DiceStopped);
    EXPECT_EQ(s.PlayerState[1].Position, 11);

    game.PressDice();
    EXPECT_EQ(s.PlayerState[1].Position, 17);
}

TEST_F(GameTest, JailedInTheLastTurnRunsTheCounterDownWithinOneTurn)
{
    StandOn(1, 11);
    s.JailCount[1] = 4;
    s.JailThrowsLeft = 0;
    s.CurrentPlayer = 4;
    view.Answer(DialogId::Question, ModalResult::No);
    // The turn wraps from seat 4 to seat 1, and refusing to pay takes the counter from 4 to 3
    // without refilling the throws left.
    game.PressNext();
    ASSERT_EQ(s.JailCount[1], 3);

    // Throws left go below zero, so the turn is never handed over in jail.
    Throw(1, 2);
    // Both clicks cost a count, 3 to 1, but they make one throw, so the throws left go from 0 to
    // -1.
    EXPECT_EQ(s.JailCount[1], 1);
    EXPECT_EQ(s.JailThrowsLeft, -1);
    EXPECT_TRUE(view.diceEnabled);

    // The counter reaches 0 on the next starting click, which plays at once.
    dice.Push(1, 2);
    game.PressDice();
    EXPECT_EQ(s.JailCount[1], 0);
    EXPECT_EQ(s.PlayerState[1].Position, 14);
    EXPECT_TRUE(view.nextEnabled);
}

TEST_F(GameTest, NextSkipsSeatsOutOfTheGame)
{
    s.InGame[2] = false;
    s.InGame[3] = false;
    // Seats 2 and 3 are passed over, so the turn goes from 1 to 4. The second press wraps past the
    // last seat to 1.
    game.PressNext();
    EXPECT_EQ(s.CurrentPlayer, 4);
    game.PressNext();
    EXPECT_EQ(s.CurrentPlayer, 1);
}

TEST_F(GameTest, StartAfterANewGameTakesTheFirstSeat)
{
    s.CurrentPlayer = 0;
    view.nextState = NextButtonState::Start;
    game.PressNext();
    EXPECT_EQ(s.CurrentPlayer, 1);
    EXPECT_EQ(view.nextState, NextButtonState::Next);
    EXPECT_EQ(view.bannerText, "Speler 1 aan de beurt.");
}

// A player with a name of their own is named in the banner; a seat's
// default name, or none, keeps the banner as it always read.
TEST_F(GameTest, TheBannerNamesAPlayerByTheirOwnName)
{
    struct Case {
        std::string name; // of seat 2
        std::string banner;
    };
    // The rows run in order on one game, so each name replaces the one before it. The default
    // after "Bert" shows that no earlier name lingers.
    const Case cases[] = {
        {"Speler 2", "Speler 2 aan de beurt."},
        {"Bert", "Bert aan de beurt."},
        {"Speler 2", "Speler 2 aan de beurt."}, // back to the default
        {"", "Speler 2 aan de beurt."},
        {"Speler 3", "Speler 3 aan de beurt."}, // another seat's default is a name like any
        {"Speler 22", "Speler 22 aan de beurt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.SetPlayerName(2, c.name);
        // The board gets the name exactly as given, even an empty one. Only the banner falls back
        // to the seat's default.
        EXPECT_EQ(view.names[2], c.name);
        s.CurrentPlayer = 1;
        game.PressNext();
        ASSERT_EQ(s.CurrentPlayer, 2);
        EXPECT_EQ(view.bannerText, c.banner);
        EXPECT_EQ(view.bannerColours.dark, 0x804000u);
    }
    game.PressNext();
    EXPECT_EQ(view.bannerText, "Speler 3 aan de beurt.") << "the other seats keep theirs";
}

} // namespace
} // namespace vakora::testing
