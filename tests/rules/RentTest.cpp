/*
 * Plays out landing on another player's street: the rent is worked out and then paid, or the payer
 * goes bankrupt. Most tests go through StreetStep, which acts on the square where the current
 * player stands; those about amounts alone call ComputeRent and read s.Rent. Bankruptcy hands over
 * what money is left, takes the pawn off the board, and either ends the game with a winner or lets
 * the others play on. Streets of a player who is out go on collecting rent for them.
 */
#include "GameFixture.h"

namespace vakora::testing {
namespace {

using ::testing::ElementsAre;

class RentTest : public GameTest {
protected:
    // Player 1 lands on square 8, a street of player 2 unless a test changes it.
    void SetUp() override
    {
        // The base class has to run first, so that its setup cannot undo the street and position
        // set below.
        GameTest::SetUp();
        Street(8, 2000, 1000);
        s.RentTable[8] = {100, 500, 1500, 4000, 5500, 7000};
        Own(8, 2);
        StandOn(1, 8);
    }
};

TEST_F(RentTest, RentByTheTableGoesToTheOwner)
{
    Own(8, 2, 3);
    s.StreetNames[8] = "Lijnbaan";
    game.StreetStep();
    ASSERT_THAT(view.ShownCaptions(), ElementsAre("Huur betalen!"));
    EXPECT_EQ(view.shown[0].lines,
              (std::array<std::string, 3>{"Lijnbaan is van Speler 2!", "Je betaalt ", "4000 Euro huur"}));
    EXPECT_EQ(Money(1), StartMoney - 4000);
    EXPECT_EQ(Money(2), StartMoney + 4000);
    EXPECT_EQ(view.moneyText[1], "26000");
    EXPECT_EQ(view.moneyText[2], "34000");
}

TEST_F(RentTest, RentExactlyPayableLeavesZeroAndOneShortIsBankruptcy)
{
    // The rent is 100, so 100 is just enough and leaves 0, while 99 fails. Player 2 gets the whole
    // of both, 199 in total.
    s.PlayerState[1].Money = 100;
    game.StreetStep();
    EXPECT_EQ(Money(1), 0);
    EXPECT_TRUE(s.InGame[1]);

    s.PlayerState[1].Money = 99;
    game.StreetStep();
    EXPECT_FALSE(s.InGame[1]);
    EXPECT_EQ(Money(2), StartMoney + 100 + 99);
}

TEST_F(RentTest, StationsAddFiveHundredForEachStationOfTheOwner)
{
    struct Case {
        std::vector<int> owned;
        int rent;
    };
    const Case cases[] = {{{16}, 750}, {{6, 16}, 1250}, {{6, 16, 26, 36}, 2250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned.size());
        // Stations from the previous case are taken back first; otherwise they would still count
        // for player 2 in the next one.
        for (const int st : StationSquares)
            Own(st, 0);
        for (const int st : c.owned)
            Own(st, 2);
        Own(26, c.owned.size() == 4 ? 2 : 3); // a station of another player does not count
        s.RentTable[16] = {250, 0, 0, 0, 0, 0};
        game.ComputeRent(16, 2);
        EXPECT_EQ(s.Rent, c.rent);
    }
}

TEST_F(RentTest, UtilitiesChargeTheThrowTimes80Or200)
{
    // The throw is set by hand as 3 + 4 = 7, because ComputeRent takes it from s and not as an
    // argument.
    s.Die1 = 3;
    s.Die2 = 4;
    s.RentTable[13] = {999, 0, 0, 0, 0, 0};
    s.RentTable[29] = {999, 0, 0, 0, 0, 0};
    Own(13, 2);
    game.ComputeRent(13, 2);
    EXPECT_EQ(s.Rent, 7 * 80);
    Own(29, 2);
    game.ComputeRent(13, 2);
    EXPECT_EQ(s.Rent, 7 * 200);
    game.ComputeRent(29, 2);
    EXPECT_EQ(s.Rent, 7 * 200);
    Own(13, 6); // mortgaged: no longer exactly the owner
    game.ComputeRent(29, 2);
    EXPECT_EQ(s.Rent, 7 * 80);
}

TEST_F(RentTest, MortgagedStreetWithHousesPaysTheTableToTheBank)
{
    Own(8, 6, 3);
    game.StreetStep();
    ASSERT_THAT(view.ShownCaptions(), ElementsAre("Huur betalen!"));
    EXPECT_EQ(view.shown[0].lines[1], "Helaas heeft hij een hypotheek op zijn straat!");
    EXPECT_EQ(view.shown[0].lines[2], "Daarom betaal je 4000 Euro huur aan de bank");
    EXPECT_EQ(Money(1), StartMoney - 4000);
    EXPECT_EQ(Money(2), StartMoney);
}

TEST_F(RentTest, BankruptcyOnAMortgagedStreetStillPaysTheOwner)
{
    // Rent paid in full here would go to the bank, but 500 does not cover the 7000 in the table's
    // last column, and the last money goes to player 2.
    Own(8, 6, 5);
    s.PlayerState[1].Money = 500;
    game.StreetStep();
    EXPECT_EQ(Money(2), StartMoney + 500);
    EXPECT_FALSE(s.InGame[1]);
}

TEST_F(RentTest, BankruptcyWithTwoPlayersDeclaresTheWinner)
{
    StartGame(2);
    StandOn(1, 8);
    view.names[2] = "Anna";
    s.StreetNames[8] = "Lijnbaan";
    // 50 is less than the rent of 100, and with only one opponent this bankruptcy also ends the
    // game.
    s.PlayerState[1].Money = 50;
    game.StreetStep();

    ASSERT_THAT(view.ShownCaptions(),
                ElementsAre("Je kunt de huur niet betalen!", "Je bent eruit!", "Eind van het speel!"));
    EXPECT_EQ(view.shown[0].lines,
              (std::array<std::string, 3>{"Lijnbaan is van Speler 2!", "Je kunt de huur van ", "100 Euro niet betalen!"}));
    EXPECT_EQ(view.shown[1].lines, (std::array<std::string, 3>{"", "Je vliegt eruit!", ""}));
    EXPECT_EQ(view.shown[2].lines,
              (std::array<std::string, 3>{"Anna is de winner!!", "Hartelijk gefeliciteerd!", "-eind van het speel-"}));
    EXPECT_EQ(view.moneyText[1], "eruit");
    EXPECT_EQ(view.moneyText[2], "30050");
    EXPECT_FALSE(view.pawns[1].visible);

    // After the notice the banner names the winner, and Next offers a new game.
    EXPECT_EQ(view.bannerText, "Anna heeft gewonnen!");
    EXPECT_EQ(view.bannerColours.dark, PlayerColours[9]);
    EXPECT_EQ(view.bannerColours.light, PlayerColours[1]);
    EXPECT_FALSE(view.diceEnabled);
    EXPECT_TRUE(view.nextEnabled);
    EXPECT_EQ(view.nextState, NextButtonState::NewGame);

    game.PressNext();
    EXPECT_EQ(s.CurrentPlayer, 1) << "a won game goes on only as a new one";
    EXPECT_EQ(view.bannerText, "Anna heeft gewonnen!");
}

TEST_F(RentTest, BankruptcyWithThreePlayersPlaysOnAndTheStreetsStillCollect)
{
    StartGame(3);
    s.PlayerState[1].Money = 50;
    // Player 1 gets a street of their own before going out, so that player 2 can land on it
    // afterwards.
    Own(12, 1);
    Street(12, 2000);
    s.RentTable[12] = {300, 0, 0, 0, 0, 0};
    Throw(4, 3); // 1 -> 8

    EXPECT_THAT(view.ShownCaptions(), ElementsAre("Je kunt de huur niet betalen!", "Je bent eruit!"));
    EXPECT_FALSE(view.diceEnabled);
    EXPECT_TRUE(view.nextEnabled);

    game.PressNext();
    EXPECT_EQ(s.CurrentPlayer, 2);
    StandOn(2, 12);
    game.StreetStep();
    EXPECT_EQ(Money(1), 300);

    // Two presses go from player 2 to 3 and, passing over player 1, back to 2.
    game.PressNext();
    game.PressNext();
    EXPECT_EQ(s.CurrentPlayer, 2) << "the bankrupt seat is skipped";
}

// Whatever the streets of a player who is out collect, the field stays
// "eruit"; the money stands in its note. Players in the game get no note.
TEST_F(RentTest, AnOutPlayerStaysMarkedWhileTheirStreetsCollect)
{
    struct Case {
        const char* what;
        std::int32_t owner; // of square 12, where player 2 lands
        std::int32_t payerMoney;
        std::string note;
    };
    const Case cases[] = {
        {"rent", 1, StartMoney, "Nog 300 euro"},
        {"the last money of a player going out", 1, 120, "Nog 120 euro"},
        {"rent to the bank on a mortgaged street", MortgagedBy(1), StartMoney, "Nog 0 euro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh view drops the texts and notes of the previous case, which would otherwise still
        // stand when the checks below read them.
        view = FakeView{};
        StartGame(4);
        StandOn(1, 8);
        s.PlayerState[1].Money = 50;
        // Player 1 cannot pay the rent of 100 and goes out. Their 50 goes to player 2, which is
        // why the note starts at 0.
        game.StreetStep();
        ASSERT_FALSE(s.InGame[1]);
        EXPECT_EQ(view.moneyText[1], "eruit");
        EXPECT_EQ(view.moneyNote[1], "Nog 0 euro");

        Street(12, 2000);
        s.RentTable[12] = {300, 0, 0, 0, 0, 0};
        Own(12, c.owner);
        s.CurrentPlayer = 2;
        StandOn(2, 12);
        // With 120 against a rent of 300 the payer goes out too and player 1 collects just the
        // 120; with StartMoney the full 300 is paid.
        s.PlayerState[2].Money = c.payerMoney;
        game.StreetStep();

        EXPECT_EQ(view.moneyText[1], "eruit");
        EXPECT_EQ(view.moneyNote[1], c.note);
        EXPECT_EQ(view.moneyNote[3], "");
        EXPECT_EQ(view.moneyNote[4], "");
    }
    // The last case's payer is still in the game: no note for them.
    EXPECT_EQ(view.moneyText[2], std::to_string(StartMoney - 300));
    EXPECT_EQ(view.moneyNote[2], "");
}

TEST_F(RentTest, ABankruptDoubleEndsTheTurn)
{
    // 6 + 2 = 8 by a double, which would otherwise leave the dice enabled; with 10 euros against a
    // rent of 100 the player is out and the turn is over.
    s.PlayerState[1].Money = 10;
    StandOn(1, 6);
    Throw(1, 1);
    EXPECT_FALSE(s.InGame[1]);
    EXPECT_FALSE(view.diceEnabled);
    EXPECT_TRUE(view.nextEnabled);
}

TEST_F(RentTest, PaidRentNeverDeclaresAWinner)
{
    StartGame(2);
    StandOn(1, 8);
    s.InGame[2] = false; // an odd state: only the payer is in the game
    game.StreetStep();
    EXPECT_THAT(view.ShownCaptions(), ElementsAre("Huur betalen!"));
}

// Taxes may leave a player below zero. Such a debt is not passed on to the
// owner: the owner keeps what they had, the payer ends at 0 and out.
TEST_F(RentTest, NegativeMoneyIsNotTakenFromTheOwner)
{
    s.PlayerState[1].Money = -1000;
    // Even a rent of 0 cannot be met from -1000, so this is still a bankruptcy.
    s.RentTable[8][0] = 0;
    game.StreetStep();
    EXPECT_FALSE(s.InGame[1]);
    EXPECT_EQ(Money(1), 0);
    EXPECT_EQ(Money(2), StartMoney);
    EXPECT_EQ(view.moneyText[2], "30000");
}

TEST_F(RentTest, HugeRentsFromTheTableDoNotWrapAround)
{
    // 2147483000 + 4 * 500 = 2147485000 is above the largest signed 32-bit value, so the rent
    // stops at 2147483647.
    s.RentTable[16] = {2147483000, 0, 0, 0, 0, 0};
    for (const int st : StationSquares)
        Own(st, 2);
    game.ComputeRent(16, 2);
    EXPECT_EQ(s.Rent, 2147483647);
}

} // namespace
} // namespace vakora::testing
