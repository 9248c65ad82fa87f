/*
 * Checks what StreetStep does on a square that has no price or no owner: nothing, an offer to buy,
 * or a notice that the money is short. The price set by Street and the player's money decide
 * between offer and notice, so both have to be in place before the call. Where an offer is
 * expected, the answer to its dialog is scripted beforehand.
 */
#include "GameFixture.h"

namespace vakora::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(GameTest, SquareWithoutPriceDoesNothingWhateverItsOwner)
{
    // Street is not called in this test, so square 8 has no price and even an owner other than the
    // player collects nothing.
    StandOn(1, 8);
    for (const int owner : {0, 2, 6}) {
        Own(8, owner);
        game.StreetStep();
    }
    EXPECT_TRUE(view.shown.empty());
    EXPECT_EQ(Money(1), StartMoney);
}

TEST_F(GameTest, OfferWithMoneyEqualToThePriceBuysDownToZero)
{
    Street(8, StartMoney);
    s.StreetNames[8] = "Lijnbaan";
    StandOn(1, 8);
    view.Answer(DialogId::Question, ModalResult::Yes);
    game.StreetStep();

    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0].caption, "Wil je deze straat kopen?");
    EXPECT_EQ(view.shown[0].lines,
              (std::array<std::string, 3>{"De Lijnbaan kost", "30000 Euro!", "Wil je deze straat kopen?"}));
    EXPECT_EQ(Money(1), 0);
    EXPECT_EQ(view.moneyText[1], "0");
    EXPECT_EQ(s.Ownership[8].Owner, 1);
    EXPECT_EQ(view.squareColours[8], 0x88DC5Au);
}

TEST_F(GameTest, OfferWithOneEuroTooLittleOnlyTellsSo)
{
    Street(8, StartMoney + 1);
    StandOn(1, 8);
    game.StreetStep();
    EXPECT_THAT(view.ShownCaptions(), ElementsAre("Niet genoeg geld!"));
    EXPECT_EQ(view.shown[0].lines, (std::array<std::string, 3>{"Je hebt niet genoeg geld", "om deze straat", "te kopen"}));
    EXPECT_EQ(s.Ownership[8].Owner, 0);
    EXPECT_EQ(Money(1), StartMoney);
}

TEST_F(GameTest, DecliningOrClosingLeavesTheStreetUnowned)
{
    Street(8, 1000);
    StandOn(1, 8);
    // Both endings count as a refusal. The second pass gets a new offer because the first left the
    // street unowned.
    for (const auto answer : {ModalResult::No, ModalResult::Cancel}) {
        view.Answer(DialogId::Question, answer);
        game.StreetStep();
    }
    EXPECT_EQ(s.Ownership[8].Owner, 0);
    EXPECT_EQ(Money(1), StartMoney);
    EXPECT_EQ(view.squareColours.count(8), 0u);
}

TEST_F(GameTest, StationsAreBoughtLikeStreetsInTheBuyersTint)
{
    Street(16, 4000);
    // StreetStep acts for the current player, so player 3 has to be current as well as standing on
    // the square.
    s.CurrentPlayer = 3;
    StandOn(3, 16);
    view.Answer(DialogId::Question, ModalResult::Yes);
    game.StreetStep();
    EXPECT_EQ(s.Ownership[16].Owner, 3);
    EXPECT_EQ(view.squareColours[16], 0xA6F7F4u);
}

} // namespace
} // namespace vakora::testing
