#include "GameFixture.h"
#include "WholeGame.h"

namespace vakora::testing {
namespace {

// A game of three in full swing, shown on a board that still shows another.
class WholeGameTest : public GameTest {
protected:
    PlayerNames names;

    // Shows the game as set up here, its pawns where their squares put them.
    void Show(TurnPhase phase = TurnPhase::NextMayBePressed)
    {
        s.Names = names;
        s.Phase = phase;
        for (int p = 1; p <= s.PlayerCount; ++p)
            s.Pawns[p] = UsualPawnPlace(s, p);
        ShowWholeGame(game);
    }

    void SetUp() override
    {
        GameTest::SetUp();
        // Only seats 1 to 3 play. Seat 4 still gets a name below, so the tests can tell a seat
        // that is not used from one that is out.
        StartGame(3);
        names[1] = "Anna";
        names[2] = "Bram";
        names[3] = "Cees";
        names[4] = "Dirk";
        Street(2, 1200, 500);
        Street(4, 1200, 500);
        Street(6, 2000);
        Street(12, 1400, 500);
        Street(14, 1400, 500);
        Own(2, 1, 2);                // two houses
        Own(4, MortgagedBy(1), 3);  // mortgaged, keeps its houses
        Own(6, 2);                   // owned by a player who is out
        Own(12, 3, HotelHouses);
        StandOn(1, 14);
        StandOn(2, 14);
        StandOn(3, JailSquare);
        s.JailCount[3] = 2;
        s.InGame[2] = false;
        // Money below zero is shown as it is. Seat 1 is still in the game, so its field must read
        // -250 and not "eruit".
        s.PlayerState[1].Money = -250;
        s.CurrentPlayer = 3;
        s.Die1 = 4;
        s.Die2 = 2;
        s.DiceStopped = true;
    }
};

TEST_F(WholeGameTest, EveryPartOfTheBoardShowsTheState)
{
    s.PlayerState[2].Money = 700; // rent from the street of a player who is out
    view.moneyNote[1] = "Nog 5 euro"; // left by the game shown before
    Show();

    EXPECT_EQ(view.squareCaptions.size(), 40u);
    EXPECT_EQ(view.squareCaptions[17], "Straat17");
    EXPECT_EQ(view.squareColours[2], PlayerColours[0]);
    EXPECT_EQ(view.squareColours[4], MortgageColor);
    EXPECT_EQ(view.squareColours[6], PlayerColours[1]);
    EXPECT_EQ(view.squareColours[12], PlayerColours[2]);
    EXPECT_EQ(view.squareColours[3], BoardColor);
    EXPECT_EQ(view.squareColours.count(21), 0u) << "an unowned corner keeps its own colour";

    // Two houses, three on the mortgaged street, a hotel in house 1's place.
    ASSERT_EQ(view.pictures.size(), 6u);
    const auto picture = [&](int square, int slot) { return view.pictures.at(s.HouseImages[square][slot]); };
    EXPECT_EQ(picture(2, 2).left, 15);
    EXPECT_EQ(picture(4, 3).building, Building::House);
    EXPECT_EQ(picture(12, HotelHouses).building, Building::Hotel);
    EXPECT_EQ(picture(12, HotelHouses).left, 60);
    EXPECT_EQ(picture(12, HotelHouses).top, 0);
    EXPECT_EQ(s.HouseImages[12][1], 0);

    EXPECT_EQ(view.moneyText[1], "-250");
    EXPECT_EQ(view.moneyText[2], "eruit");
    EXPECT_EQ(view.moneyText[3], "30000");
    EXPECT_THAT(view.moneyNote, ::testing::ElementsAre("", "", "Nog 700 euro", "", ""));
    EXPECT_EQ(view.names[1], "Anna");
    EXPECT_EQ(view.names[4], "Dirk");
    EXPECT_TRUE(view.moneyVisible[3]);
    EXPECT_FALSE(view.moneyVisible[4]);

    // Seat 2 is out: its pawn is hidden and takes no room beside seat 1's.
    EXPECT_EQ(view.pawns[1].square, 14);
    EXPECT_EQ(view.pawns[1].left, 0);
    EXPECT_FALSE(view.pawns[2].visible);
    EXPECT_EQ(view.pawns[3].square, JailSquare);
    EXPECT_EQ(view.pawns[3].left, 60);
    EXPECT_EQ(view.pawns[3].top, 0);
    EXPECT_TRUE(view.pawns[3].visible);
    EXPECT_FALSE(view.pawns[4].visible);

    EXPECT_EQ(view.bannerText, "Cees aan de beurt.");
    EXPECT_EQ(view.bannerColours.dark, PlayerColours[10]);
    EXPECT_EQ(view.diceShown, std::make_pair(4, 2));
    EXPECT_FALSE(view.diceTimer);
    EXPECT_FALSE(view.diceEnabled);
    EXPECT_TRUE(view.nextEnabled);
    EXPECT_EQ(view.nextState, NextButtonState::Next);
    EXPECT_TRUE(view.errors.empty());
}

TEST_F(WholeGameTest, PawnsOnOneSquareStandSideBySide)
{
    s.InGame[2] = true;
    Show();
    EXPECT_EQ(view.pawns[1].left, 0);
    EXPECT_EQ(view.pawns[2].left, 18);
    EXPECT_EQ(view.pawns[2].top, 15);
    EXPECT_EQ(view.moneyText[2], "30000");
}

TEST_F(WholeGameTest, OpeningAnotherGameFreesTheOldPictures)
{
    Show();
    GameState other = s;
    other.HouseImages = {};
    other.Ownership[2] = {};
    other.Ownership[4] = {1, 1};
    other.Ownership[12] = {3, 4};
    other.DiceStopped = false;
    other.Phase = TurnPhase::Rolling;

    OpenGame(game, other);

    // FakeView throws on a picture freed twice; the old six are gone.
    ASSERT_EQ(view.pictures.size(), 5u);
    for (const auto& [handle, picture] : view.pictures)
        EXPECT_NE(picture.square, 2);
    EXPECT_NE(s.HouseImages[12][4], 0);
    EXPECT_EQ(s.HouseImages[12][HotelHouses], 0);
    EXPECT_EQ(view.squareColours[2], BoardColor);
    EXPECT_EQ(view.squareColours[4], PlayerColours[0]);
    EXPECT_TRUE(view.diceTimer) << "dice saved while rolling roll on";
    EXPECT_TRUE(view.diceEnabled);
}

TEST_F(WholeGameTest, NewGameWaitingForStart)
{
    s.CurrentPlayer = 0;
    view.bannerText = "Speler 2 aan de beurt.";
    Show(TurnPhase::NewGameToStart);
    EXPECT_EQ(view.bannerText, "Anna aan de beurt.");
    EXPECT_EQ(view.bannerColours.light, PlayerColours[0]);
    EXPECT_EQ(view.nextState, NextButtonState::Start);

    names[1] = "Speler 1";
    Show(TurnPhase::NewGameToStart);
    EXPECT_EQ(view.bannerText, "Speler 1 aan de beurt.");
}

// A game kept once it was won opens on its end, whatever phase it was kept in.
TEST_F(WholeGameTest, AWonGameShowsItsEnd)
{
    s.InGame[3] = false;
    for (const TurnPhase kept : {TurnPhase::NextMayBePressed, TurnPhase::NothingPressable}) {
        SCOPED_TRACE(static_cast<int>(kept));
        Show(kept);
        EXPECT_EQ(view.bannerText, "Anna heeft gewonnen!");
        EXPECT_EQ(view.bannerColours.dark, PlayerColours[8]);
        EXPECT_EQ(view.bannerColours.light, PlayerColours[0]);
        EXPECT_FALSE(view.diceEnabled);
        EXPECT_TRUE(view.nextEnabled);
        EXPECT_EQ(view.nextState, NextButtonState::NewGame);
        EXPECT_EQ(view.moneyText[3], "eruit");
        EXPECT_EQ(view.moneyNote[3], "Nog 30000 euro");
        EXPECT_EQ(s.Phase, TurnPhase::GameWon);
    }
}

// The pawns stand where the state says, not where their squares would
// put them: a new game's row, or a pawn that paid its way out of jail.
TEST_F(WholeGameTest, PawnsStandAtTheirPlaces)
{
    s.Names = names;
    s.JailCount[3] = 0;
    s.Pawns[1] = {14, PawnStand::Queue, 2};
    s.Pawns[3] = {JailSquare, PawnStand::Jail, 0};
    ShowWholeGame(game);
    EXPECT_EQ(view.pawns[1].square, 14);
    EXPECT_EQ(view.pawns[1].left, 36);
    EXPECT_EQ(view.pawns[1].top, 15);
    EXPECT_EQ(view.pawns[3].left, 60) << "still on the jail spot";

    s.Pawns[1] = {StartSquare, PawnStand::StartRow, 0};
    s.Pawns[3] = {StartSquare, PawnStand::NewBoard, 0};
    ShowWholeGame(game);
    EXPECT_EQ(view.pawns[1].square, StartSquare);
    EXPECT_EQ(view.pawns[1].left, 0);
    EXPECT_EQ(view.pawns[1].top, 45);
    EXPECT_EQ(view.pawns[3].left, 30);
    EXPECT_EQ(view.pawns[3].top, 45);
}

TEST_F(WholeGameTest, MissingPicturesGiveOneErrorBox)
{
    view.FailPictures(Building::House);
    Show();
    EXPECT_EQ(view.errors, std::vector<std::string>{"File not found."});
    EXPECT_EQ(s.HouseImages[2][1], 0);
    EXPECT_NE(s.HouseImages[12][HotelHouses], 0);
}

} // namespace
} // namespace vakora::testing
