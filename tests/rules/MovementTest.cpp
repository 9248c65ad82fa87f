/*
 * Drives turns through Throw and checks where the pawn ends, what the square does to money and
 * pot, and which notices appear. A test puts a player on a square with StandOn, sets the money,
 * pot or street it needs, and only then throws, because the landing is settled inside that call.
 * Results are read from the game state s and from the view's record of dialogs, money texts and
 * pawns. Pawn spots are tested apart from turns by calling PlacePawn directly.
 */
#include "GameFixture.h"

namespace vakora::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

TEST_F(GameTest, StartSquareIsPassedOrHit)
{
    struct Case {
        int from, die1, die2;
        int to, money;
        const char* caption;
    };
    // Squares run from 1 to 40, so 36 with 5 and 5 gives 46 and ends on 6 with 4000, while 35 with
    // 2 and 4 gives 41, lands exactly on 1 and pays 8000 instead. The last row stops at 39 and
    // gets no income.
    const Case cases[] = {
        {36, 5, 5, 6, StartMoney + 4000, "Imkomst!"},
        {40, 1, 1, 2, StartMoney + 4000, "Imkomst!"},
        {35, 2, 4, 1, StartMoney + 8000, "Voltreffer!"},
        {39, 1, 1, 1, StartMoney + 8000, "Voltreffer!"},
        {30, 5, 4, 39 - 0, StartMoney - 2000, "Extra belasting!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        StartGame(2);
        view.shown.clear();
        StandOn(1, c.from);
        Throw(c.die1, c.die2);
        EXPECT_EQ(s.PlayerState[1].Position, c.to);
        EXPECT_EQ(Money(1), c.money);
        EXPECT_EQ(view.moneyText[1], std::to_string(c.money));
        EXPECT_THAT(view.ShownCaptions(), Contains(c.caption));
        EXPECT_EQ(view.pawns[1].square, c.to);
    }
}

TEST_F(GameTest, StartSquareNoticesCarryTheirTexts)
{
    StandOn(1, 38);
    Throw(1, 2);
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0].lines, (std::array<std::string, 3>{"Voltreffer! Je staat direct op het Af-Veld!",
                                                                "Je inkomst bedragt daarom:", "8000 Euro!"}));
    StandOn(1, 39);
    Throw(1, 2);
    EXPECT_EQ(view.shown[1].lines,
              (std::array<std::string, 3>{"Je hebt het Af-veld gepasseerd.", "Inkomst:", "4000 Euro!"}));
}

TEST_F(GameTest, PawnSpotOnEverySide)
{
    struct Case {
        int square, left, top;
    };
    // The other pawns go to square 0, off the tested squares, so none of them shifts the pawn
    // being placed.
    for (const int other : {2, 3, 4})
        StandOn(other, 0);
    const Case cases[] = {
        {1, 31, 40}, {2, 21, 40}, {10, 21, 40}, {11, 31, 40}, {12, 0, 15}, {20, 0, 15},
        {21, 31, 30}, {22, 21, 30}, {30, 21, 30}, {31, 31, 30}, {32, 31, 15}, {40, 31, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.square);
        StandOn(1, c.square);
        game.PlacePawn();
        EXPECT_EQ(view.pawns[1].square, c.square);
        EXPECT_EQ(view.pawns[1].left, c.left);
        EXPECT_EQ(view.pawns[1].top, c.top);
    }
}

TEST_F(GameTest, PawnsOnOneSquareStandSideBySide)
{
    // Each other pawn counted on the square shifts this one 18 to the right: 21 + 18 = 39 with
    // one, 21 + 36 = 57 with two.
    StandOn(2, 7);
    StandOn(1, 7);
    game.PlacePawn();
    EXPECT_EQ(view.pawns[1].left, 39);

    // A seat out of the game still takes its place.
    StandOn(3, 7);
    s.InGame[3] = false;
    game.PlacePawn();
    EXPECT_EQ(view.pawns[1].left, 57);

    // Seats above the player count do not.
    StartGame(2);
    StandOn(1, 15);
    StandOn(2, 15);
    s.PlayerState[3].Position = 15;
    game.PlacePawn();
    EXPECT_EQ(view.pawns[1].left, 18);
}

TEST_F(GameTest, IncomeTaxGoesIntoThePotEvenBelowZero)
{
    StandOn(1, 2);
    s.PlayerState[1].Money = 3000;
    Throw(1, 2);
    EXPECT_THAT(view.ShownCaptions(), ElementsAre("Inkomsten belasting!"));
    EXPECT_EQ(view.shown[0].lines, (std::array<std::string, 3>{"Verdorie", "Inkomsten Belasting:", "4000 Euro!"}));
    EXPECT_EQ(Money(1), -1000);
    EXPECT_EQ(view.moneyText[1], "-1000");
    EXPECT_EQ(s.Pot, 4000);
}

TEST_F(GameTest, FreeParkingPaysOutThePot)
{
    s.Pot = 6000;
    StandOn(1, 18);
    Throw(1, 2);
    EXPECT_THAT(view.ShownCaptions(), ElementsAre("Vrij Parkeren!"));
    EXPECT_EQ(view.shown[0].lines,
              (std::array<std::string, 3>{"Vrij parkeren!", "Do inhoud van de pot is voor jou!", "6000 Euro!"}));
    EXPECT_EQ(Money(1), StartMoney + 6000);
    EXPECT_EQ(s.Pot, 0);
}

TEST_F(GameTest, FreeParkingWithAnEmptyPot)
{
    // Old texts in the dialog show that the empty third line is really written and not left from
    // before.
    view.Dialog(DialogId::Notice).lines = {"old", "old", "old"};
    StandOn(1, 18);
    Throw(1, 2);
    EXPECT_EQ(view.shown[0].lines, (std::array<std::string, 3>{"Vrij parkeren!", "Helaas, de pot is leeg!", ""}));
    EXPECT_EQ(Money(1), StartMoney);
    EXPECT_EQ(view.moneyText[1], "30000");
}

TEST_F(GameTest, GoToJailSquare)
{
    // 28 + 3 = 31 is the square that sends the player to 11. The pawn then stands at 60, 0 and not
    // at the 31, 40 that square 11 gives otherwise.
    StandOn(1, 28);
    Throw(1, 2);
    EXPECT_THAT(view.ShownCaptions(), ElementsAre("Gepakt!"));
    EXPECT_EQ(view.shown[0].lines, (std::array<std::string, 3>{"", "Je gaat naar het gevangenis!", ""}));
    EXPECT_EQ(s.PlayerState[1].Position, 11);
    EXPECT_EQ(s.JailCount[1], 4);
    EXPECT_EQ(view.pawns[1].square, 11);
    EXPECT_EQ(view.pawns[1].left, 60);
    EXPECT_EQ(view.pawns[1].top, 0);
    EXPECT_EQ(Money(1), StartMoney);
    EXPECT_TRUE(view.nextEnabled);
}

TEST_F(GameTest, GoToJailAfterADoubleKeepsTheDiceForTheJailPhase)
{
    // 29 + 2 = 31 by a double, so the dice stay enabled in jail. The next throw, 1 and 2, is no
    // double and only takes the count from 4 to 3.
    StandOn(1, 29);
    Throw(1, 1);
    EXPECT_EQ(s.JailCount[1], 4);
    EXPECT_TRUE(view.diceEnabled);
    dice.Push(1, 2);
    game.PressDice();
    EXPECT_EQ(s.JailCount[1], 3);
}

TEST_F(GameTest, PricedTaxSquareIsOfferedAfterTheTax)
{
    // With a price, square 5 is both taxed and for sale, so the purchase question needs a scripted
    // answer.
    Street(5, 1000);
    StandOn(1, 3);
    view.Answer(DialogId::Question, ModalResult::No);
    Throw(1, 1);
    EXPECT_THAT(view.ShownCaptions(), ElementsAre("Dubbel!", "Inkomsten belasting!", "Wil je deze straat kopen?"));
}

} // namespace
} // namespace vakora::testing
