/*
 * Checks buying houses and the hotel, mortgages and the places of the pictures, mostly for player
 * 1 on street 8. The tests set the state directly, queue the answers on the fake view and then
 * call StreetStep, which asks its dialogs and takes those answers during the call. After that they
 * compare the dialogs shown, the money, the ownership and the pictures. Owner 1 is player 1's free
 * street and owner 5 the same player's mortgaged one.
 */
#include "GameFixture.h"

namespace vakora::testing {
namespace {

using ::testing::ElementsAre;

class BuildingTest : public GameTest {
protected:
    // Player 1 stands on an own street of the bottom row.
    void SetUp() override
    {
        GameTest::SetUp();
        // Price 2000, houses at 1000 each. A mortgage brings half the price, so also 1000.
        Street(8, 2000, 1000);
        Own(8, 1);
        StandOn(1, 8);
    }

    void Buy(int times)
    {
        for (int i = 0; i < times; ++i) {
            view.Answer(DialogId::Street, ModalResult::Yes);
            // The step is called again without moving the pawn, so every round counts as one more
            // landing on the own street.
            game.StreetStep();
        }
    }
};

TEST_F(BuildingTest, HouseWithMoneyEqualToItsPrice)
{
    // The boundary: exactly the price is enough and leaves 0.
    s.PlayerState[1].Money = 1000;
    Buy(1);
    ASSERT_THAT(view.ShownCaptions(), ElementsAre("Wat ga je doen?"));
    EXPECT_EQ(view.shown[0].lines, (std::array<std::string, 3>{"Deze straat is al van jou!", "Wat ga je doen?", ""}));
    EXPECT_TRUE(view.shown[0].enabled[1]);
    EXPECT_EQ(Money(1), 0);
    EXPECT_EQ(view.moneyText[1], "0");
    EXPECT_EQ(s.Ownership[8].Houses, 1);
    ASSERT_EQ(view.pictures.size(), 1u);
    // HouseImages holds the handles by which the view knows its pictures: entries 1 to 4 for the
    // houses, 5 for the hotel.
    EXPECT_EQ(view.pictures.at(s.HouseImages[8][1]).building, Building::House);
}

TEST_F(BuildingTest, OneEuroShortDisablesBuyingForThisDialogOnly)
{
    s.PlayerState[1].Money = 999;
    view.Answer(DialogId::Street, ModalResult::Cancel);
    game.StreetStep();
    // The list of shown dialogs keeps each as it was when asked, while Dialog() gives its state
    // now; the difference between the two is what this test is about. Entry 1 is the button that
    // buys.
    EXPECT_FALSE(view.shown[0].enabled[1]);
    EXPECT_TRUE(view.Dialog(DialogId::Street).enabled[1]) << "enabled again for the next dialog";
    EXPECT_EQ(s.Ownership[8].Houses, 0);
    EXPECT_EQ(Money(1), 999);
}

TEST_F(BuildingTest, FifthPurchaseReplacesTheHousesByTheHotel)
{
    Buy(4);
    EXPECT_EQ(view.pictures.size(), 4u);
    Buy(1);
    EXPECT_EQ(s.Ownership[8].Houses, 5);
    ASSERT_EQ(view.pictures.size(), 1u);
    const auto& hotel = view.pictures.at(s.HouseImages[8][5]);
    EXPECT_EQ(hotel.building, Building::Hotel);
    EXPECT_EQ(hotel.left, 0);
    EXPECT_EQ(hotel.top, 0);
    // Four houses and the hotel at 1000 each; the houses taken away are not paid back.
    EXPECT_EQ(Money(1), StartMoney - 5000);

    // With a hotel no more can be bought; the mortgage still works.
    view.Answer(DialogId::Street, ModalResult::Retry);
    // Retry above took the mortgage and No leaves it standing, so the owner goes from 1 to 5 while
    // the hotel stays.
    view.Answer(DialogId::Question, ModalResult::No);
    game.StreetStep();
    // The five purchases were dialogs 0 to 4, so this is the Street dialog that came after the
    // hotel.
    EXPECT_FALSE(view.shown[5].enabled[1]);
    EXPECT_EQ(s.Ownership[8].Owner, 5);
    EXPECT_EQ(s.Ownership[8].Houses, 5);
}

TEST_F(BuildingTest, MortgageIsOfferedBackAtOnce)
{
    struct Case {
        ModalResult payBack;
        int owner;
        int money;
        Colour colour;
    };
    // Yes returns the 1000 just received, which leaves money, owner and colour as they were. No
    // keeps the 1000, with owner 5 and the mortgage colour.
    const Case cases[] = {
        {ModalResult::Yes, 1, StartMoney, 0x88DC5A},
        {ModalResult::No, 5, StartMoney + 1000, MortgageColor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.payBack));
        // The previous row may have left the street mortgaged and the money changed, so both are
        // set again.
        Own(8, 1, 2);
        s.PlayerState[1].Money = StartMoney;
        view.shown.clear();
        view.Answer(DialogId::Street, ModalResult::Retry);
        view.Answer(DialogId::Question, c.payBack);
        game.StreetStep();
        EXPECT_THAT(view.ShownCaptions(), ElementsAre("Wat ga je doen?", "Hypotheek terug betalen?"));
        EXPECT_EQ(view.shown[1].lines, (std::array<std::string, 3>{"Deze straat is al van jou!",
                                                                    "Maar je hebt er een hypotheek op.",
                                                                    "Wil je die terugbetalen?"}));
        EXPECT_EQ(s.Ownership[8].Owner, c.owner);
        EXPECT_EQ(s.Ownership[8].Houses, 2);
        EXPECT_EQ(Money(1), c.money);
        EXPECT_EQ(view.squareColours[8], c.colour);
    }
}

TEST_F(BuildingTest, PayBackNeedsHalfThePrice)
{
    Own(8, 5);
    // Half of 2000 is 1000, so one euro short.
    s.PlayerState[1].Money = 999;
    view.Answer(DialogId::Question, ModalResult::No);
    game.StreetStep();
    EXPECT_FALSE(view.shown[0].enabled[1]);
    EXPECT_TRUE(view.Dialog(DialogId::Question).enabled[1]);

    // The next offer to buy shows "&Jaa." enabled again.
    Street(9, 500);
    StandOn(1, 9);
    view.Answer(DialogId::Question, ModalResult::No);
    game.StreetStep();
    EXPECT_TRUE(view.shown[1].enabled[1]);
}

TEST_F(BuildingTest, OwnStationOrUtilityAsksNothing)
{
    // No answers are queued and each of these squares has to pass without a dialog, although the
    // player owns it.
    for (const int square : {6, 13, 16, 26, 29, 36}) {
        Street(square, 3000);
        Own(square, 1);
        StandOn(1, square);
        game.StreetStep();
    }
    EXPECT_TRUE(view.shown.empty());
}

TEST_F(BuildingTest, PicturesStandAlongTheInnerEdgeOfEachSide)
{
    struct Case {
        int square, house, left, top;
    };
    // Houses lie 15 apart along their side. The fourth on the bottom row stands at 3 x 15 = 45
    // from the left; on the next side left stays 60 and the third is 2 x 15 = 30 down.
    const Case houses[] = {
        {8, 1, 0, 0}, {8, 4, 45, 0}, {15, 1, 60, 0}, {15, 3, 60, 30},
        {25, 2, 15, 60}, {25, 4, 45, 60}, {35, 1, 0, 0}, {35, 4, 0, 45},
    };
    for (const auto& c : houses) {
        SCOPED_TRACE(c.square * 10 + c.house);
        game.AddHousePicture(c.square, c.house);
        const auto& pic = view.pictures.at(s.HouseImages[c.square][c.house]);
        EXPECT_EQ(pic.square, c.square);
        EXPECT_EQ(pic.left, c.left);
        EXPECT_EQ(pic.top, c.top);
    }
    // A hotel stands where the first house of its side would. The 5 is only there to fill the
    // field; the loop does not read it.
    const Case hotels[] = {{9, 5, 0, 0}, {14, 5, 60, 0}, {24, 5, 0, 60}, {34, 5, 0, 0}};
    for (const auto& c : hotels) {
        SCOPED_TRACE(c.square);
        game.AddHotelPicture(c.square);
        const auto& pic = view.pictures.at(s.HouseImages[c.square][5]);
        EXPECT_EQ(pic.left, c.left);
        EXPECT_EQ(pic.top, c.top);
    }
}

// A picture file that cannot be read: the purchase stands, the error is
// shown, and no picture is left that the bookkeeping does not know of.
TEST_F(BuildingTest, MissingHousePictureKeepsThePurchase)
{
    view.FailPictures(Building::House);
    Buy(1);
    EXPECT_EQ(view.errors, std::vector<std::string>{"File not found."});
    EXPECT_EQ(s.Ownership[8].Houses, 1);
    EXPECT_EQ(Money(1), StartMoney - 1000);
    // 0 means that there is no picture, so nothing will later try to free one that was never made.
    EXPECT_EQ(s.HouseImages[8][1], 0);
    EXPECT_TRUE(view.pictures.empty());
}

TEST_F(BuildingTest, MissingHotelPictureStillTakesTheHousesAway)
{
    Buy(4);
    // Only now, so that the four houses do have pictures for the failed hotel to remove.
    view.FailPictures(Building::Hotel);
    Buy(1);
    EXPECT_EQ(view.errors, std::vector<std::string>{"File not found."});
    EXPECT_EQ(s.Ownership[8].Houses, 5);
    EXPECT_TRUE(view.pictures.empty()) << "no house stays under the hotel";
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(s.HouseImages[8][k], 0);
}

} // namespace
} // namespace vakora::testing
