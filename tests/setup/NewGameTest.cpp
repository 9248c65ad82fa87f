/*
 * Sets up games from copies of the data files and checks both the game's state and what the view
 * was told. A first game reads everything from the folder; a restart keeps the loaded board and
 * takes its player count and names from the running game or from freshly read preferences. Create
 * therefore has to run before Restart. A first game has player 1 ready to throw, while a restarted
 * one waits for a click on Start with no current player. The dice and the answers to questions are
 * scripted, so they have to be queued before the press that uses them.
 */
#include "DataFiles.h"
#include "GameFixture.h"
#include "IoError.h"
#include "NewGame.h"
#include "Preferences.h"
#include "TempFolder.h"

#include <filesystem>

namespace vakora::testing {
namespace {

using ::testing::ElementsAre;

// The names the settings give seats 1..players, the others as shown; as the
// board hands them to a new game.
PlayerNames NamesFrom(const SettingsLocation& settings, int players, const FakeView& view)
{
    // The shown names are the base, so seats above the player count keep the name the board
    // already has. With two players, seats 3 and 4 are not read from the settings.
    PlayerNames names = view.ShownNames();
    for (int p = 1; p <= players; ++p)
        names[p] = ReadPlayerName(settings, p);
    return names;
}

// The first game as the board starts it from the files.
void StartFromFiles(Game& game, const std::string& folder, const FakeView& view)
{
    const SettingsLocation settings = SettingsIn(folder);
    const int players = ReadPlayerCount(settings);
    // The arguments are evaluated before the call, so a read that throws leaves the game and the
    // view as they were.
    StartFirstGame(game, ReadBoardData(folder), players, NamesFrom(settings, players, view));
}

// A game set up from a copy of the shipped data files.
class NewGameTest : public ::testing::Test {
protected:
    // The order of these members matters: person is built on view, seats on person, game on view,
    // dice and seats, and s refers into game.
    TempFolder folder;
    FakeView view;
    ScriptedDice dice;
    PersonSeat person{view};
    Seats seats{person};
    Game game{view, dice, seats};
    GameState& s = game.state;

    void SetUp() override
    {
        for (const char* name : {"streetnames.ini", "gameinfo.ini", "huur.txt"})
            std::filesystem::copy_file(std::string(VAKORA_DATA_DIR) + "/" + name, folder.Path(name));
    }

    SettingsLocation Settings() const { return SettingsIn(folder.Folder()); }
    void Preferences(std::string_view text) { folder.Write(PreferencesFileName, text); }
    void Create() { StartFromFiles(game, folder.Folder(), view); }
    // From the menu, or after the preferences, which are read again.
    void Restart(bool fromPreferences = false)
    {
        // This path reads no settings: the count comes from the state and the names from the view,
        // so an edited preferences file has no effect here.
        if (!fromPreferences) {
            StartNewGame(game, s.PlayerCount, view.ShownNames());
            return;
        }
        const int players = ReadPlayerCount(Settings());
        StartNewGame(game, players, NamesFrom(Settings(), players, view));
    }

    // A throw with a free player: start (which draws the dice), stop.
    void Throw(int die1, int die2)
    {
        // The second press moves the player, so the answer to a question about the square landed
        // on must be queued before Throw is called.
        dice.Push(die1, die2);
        game.PressDice();
        game.PressDice();
    }

    void ExpectFreshGame(int players)
    {
        EXPECT_EQ(s.CurrentPlayer, 0);
        EXPECT_EQ(view.nextState, NextButtonState::Start);
        EXPECT_TRUE(view.nextEnabled);
        EXPECT_FALSE(view.diceEnabled);
        EXPECT_EQ(s.Pot, 0);
        EXPECT_EQ(s.DoublesCount, 0);
        for (int p = 1; p <= MaxPlayers; ++p) {
            SCOPED_TRACE(p);
            const bool playing = p <= players;
            EXPECT_EQ(s.InGame[p], playing);
            EXPECT_EQ(view.pawns[p].visible, playing);
            EXPECT_EQ(view.moneyVisible[p], playing);
            // Checked for seats that are not playing too: hidden pawns are also put back in the
            // row, 18 pixels apart, from 0 for seat 1 to 54 for seat 4.
            EXPECT_EQ(view.pawns[p].left, 18 * (p - 1));
            if (playing) {
                EXPECT_EQ(view.moneyText[p], "30000");
                EXPECT_EQ(view.pawns[p].square, 1);
                EXPECT_EQ(view.pawns[p].top, 45);
                EXPECT_EQ(s.JailCount[p], 0);
            }
        }
        for (int n = 1; n <= SquareCount; ++n) {
            EXPECT_EQ(s.Ownership[n].Owner, 0);
            EXPECT_EQ(s.Ownership[n].Houses, 0);
            // Squares 1, 11, 21 and so on are corners. They must be absent from the map
            // altogether, which shows that the view was not asked to colour them.
            if ((n - 1) % 10 != 0)
                EXPECT_EQ(view.squareColours[n], BoardColor) << n;
            else
                EXPECT_EQ(view.squareColours.count(n), 0u) << "corner " << n << " keeps its colour";
        }
        EXPECT_TRUE(view.pictures.empty());
    }
};

TEST_F(NewGameTest, FirstGameFromTheFiles)
{
    Create();
    EXPECT_EQ(s.PlayerCount, 4);
    EXPECT_EQ(s.CurrentPlayer, 1);
    EXPECT_TRUE(s.DiceStopped);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_TRUE(s.InGame[p]);
        EXPECT_EQ(view.names[p], "Speler " + std::to_string(p));
        EXPECT_EQ(view.moneyText[p], "30000");
        EXPECT_EQ(s.PlayerState[p].Position, 1);
    }
    EXPECT_EQ(s.ColorTable[12], 0x0000B9u);
    // Square 2 has a price and square 1 has none, so a table read one row off in either direction
    // fails one of these two checks.
    EXPECT_GT(s.StreetInfo[2].Price, 0);
    EXPECT_EQ(s.StreetInfo[1].Price, 0);
    EXPECT_EQ(view.squareCaptions[2], s.StreetNames[2]);
    EXPECT_GT(s.RentTable[40][5], 10000);
}

TEST_F(NewGameTest, PlayerCountFromThePreferencesHeldToTwoToFour)
{
    struct Case {
        const char* stored;
        int count;
    };
    // Numbers out of range go to the nearest limit, 9 to 4 and -5 to 2, but text that is no number
    // gives the default of 4.
    for (const auto c : {Case{"2", 2}, Case{"3", 3}, Case{"9", 4}, Case{"1", 2}, Case{"-5", 2}, Case{"drie", 4}}) {
        SCOPED_TRACE(c.stored);
        Preferences(std::string("[Players]\nPlayers=") + c.stored + "\n[Playernames]\nname1=Anna\nname3=\n");
        // A new view for each case, because NamesFrom starts from the shown names and would carry
        // those of the case before into this one.
        FakeView fresh;
        PersonSeat freshPerson{fresh};
        Seats freshSeats{freshPerson};
        Game g{fresh, dice, freshSeats};
        StartFromFiles(g, folder.Folder(), fresh);
        EXPECT_EQ(g.state.PlayerCount, c.count);
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(g.state.InGame[p], p <= c.count);
            EXPECT_EQ(fresh.pawns[p].visible, p <= c.count);
            EXPECT_EQ(fresh.moneyVisible[p], p <= c.count);
        }
        EXPECT_EQ(fresh.names[1], "Anna");
        // With two players the empty name3 is not read, so seat 3 is checked only from three
        // players up.
        if (c.count >= 3) {
            EXPECT_EQ(fresh.names[3], "") << "an empty name stays empty";
        }
    }
}

TEST_F(NewGameTest, MissingRentTableStopsTheSetUp)
{
    std::filesystem::remove(folder.Path("huur.txt"));
    // EXPECT_THROW would check only the type; the code and the text matter here as well.
    try {
        Create();
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.Code(), 2);
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_EQ(s.CurrentPlayer, 0);
    EXPECT_TRUE(view.squareCaptions.empty());
}

TEST_F(NewGameTest, RestartClearsHousesHotelsMortgagesAndMoney)
{
    Create();
    s.CurrentPlayer = 2;
    s.Ownership[8] = {2, 3};
    for (int k = 1; k <= 3; ++k)
        game.AddHousePicture(8, k);
    // Five houses stand for a hotel. The four house pictures come first, as they would on a street
    // built up step by step.
    s.Ownership[15] = {1, 5};
    for (int k = 1; k <= 4; ++k)
        game.AddHousePicture(15, k);
    game.AddHotelPicture(15);
    s.Ownership[25] = {7, 2}; // mortgaged, with houses
    game.AddHousePicture(25, 1);
    game.AddHousePicture(25, 2);
    view.ShowOwner(25, s.Ownership[25].Owner);
    s.PlayerState[2] = {17, 123};
    s.Pot = 6000;
    s.DoublesCount = 2;
    // Three houses on 8, one hotel on 15 and two houses on 25 make six: adding the hotel picture
    // took away the four houses on 15.
    ASSERT_EQ(view.pictures.size(), 6u);

    Restart();
    ExpectFreshGame(4);
    // The state keeps its own record of the pictures, so emptying the view is not enough; these
    // entries must go back to 0 as well.
    for (int n = 1; n <= SquareCount; ++n) {
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(s.HouseImages[n][k], 0);
    }
}

TEST_F(NewGameTest, RestartBringsEveryoneBack)
{
    Create();
    // A winner was declared after bankruptcies; player 4 sat in jail.
    s.InGame[1] = false;
    s.InGame[2] = false;
    view.ShowMoney(1, s.PlayerState[1].Money, false);
    view.ShowPawn(1, false);
    s.JailCount[4] = 3;
    // Set on the view only. ExpectFreshGame then needs Next enabled again, so the restart has to
    // show the buttons anew.
    view.ShowPhase(TurnPhase::NothingPressable);

    Restart();
    ExpectFreshGame(4);

    // Start asks no jail question (an unscripted question fails the test).
    game.PressNext();
    EXPECT_EQ(s.CurrentPlayer, 1);
    EXPECT_EQ(view.nextState, NextButtonState::Next);
    EXPECT_TRUE(view.diceEnabled);
}

// Next on a won game plays again: the same players and names, everyone
// back in, and the first player throws without a Start.
TEST_F(NewGameTest, NextAfterAWinPlaysAgainWithTheSamePlayers)
{
    Preferences("[Players]\nPlayers=3\n[Playernames]\nname1=Anna\n");
    Create();
    // Player 3 is put out first, which gives the seat a money note that must be gone after playing
    // again, and leaves two players in the game.
    s.InGame[3] = false;
    game.ShowMoney(3);
    ASSERT_EQ(view.moneyNote[3], "Nog 30000 euro");
    s.Ownership[8] = {1, 0};
    s.Ownership[12] = {MortgagedBy(1), 0};
    // Player 2 has no money and stands on player 1's street, so StreetStep makes player 2 bankrupt
    // and leaves Anna as the only one in.
    s.CurrentPlayer = 2;
    s.PlayerState[2] = {8, 0};
    game.StreetStep();
    ASSERT_EQ(view.bannerText, "Anna heeft gewonnen!");
    ASSERT_EQ(view.nextState, NextButtonState::NewGame);

    PlayAgain(game, view.ShownNames());

    EXPECT_EQ(s.PlayerCount, 3);
    EXPECT_EQ(s.CurrentPlayer, 1);
    EXPECT_TRUE(view.diceEnabled);
    EXPECT_FALSE(view.nextEnabled);
    EXPECT_EQ(view.nextState, NextButtonState::Next);
    EXPECT_EQ(view.bannerText, "Anna aan de beurt.");
    EXPECT_EQ(view.bannerColours.dark, PlayerColours[8]);
    // Entry 0 is empty because seats count from 1.
    EXPECT_THAT(view.names, ElementsAre("", "Anna", "Speler 2", "Speler 3", "Speler 4"));
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(s.InGame[p]);
        EXPECT_TRUE(view.pawns[p].visible);
        EXPECT_EQ(view.moneyText[p], "30000");
        EXPECT_EQ(view.moneyNote[p], "") << "a player back in has no note";
    }
    EXPECT_EQ(s.Ownership[8].Owner, 0);
    EXPECT_EQ(view.squareColours[12], BoardColor);
}

TEST_F(NewGameTest, RestartStopsRollingDice)
{
    for (const bool fromPreferences : {false, true}) {
        Create();
        // The dice are started and not stopped, so the restart finds them rolling.
        dice.Push(5, 5);
        game.PressDice();
        ASSERT_TRUE(view.diceTimer);
        Restart(fromPreferences);
        EXPECT_FALSE(view.diceTimer);
        EXPECT_TRUE(s.DiceStopped);

        // The first click after Start only starts a fresh throw.
        game.PressNext();
        dice.Push(2, 3);
        game.PressDice();
        // Still on square 1: had the dice been left rolling, this click would have stopped them
        // and moved the pawn. The next click moves it 2 + 3 squares, to 6.
        EXPECT_EQ(s.PlayerState[1].Position, 1);
        view.Answer(DialogId::Question, ModalResult::No);
        game.PressDice();
        EXPECT_EQ(s.PlayerState[1].Position, 6);
    }
}

TEST_F(NewGameTest, RestartShowsTheBannerOfANewBoard)
{
    Create();
    game.PressNext();
    ASSERT_EQ(view.bannerText, "Speler 2 aan de beurt.");
    Restart();
    EXPECT_EQ(view.bannerText, "Speler 1 aan de beurt.");
    // Player 1's shades lie four apart in PlayerColours: light at 0, medium at 4 and dark at 8.
    EXPECT_EQ(view.bannerColours.dark, PlayerColours[8]);
    EXPECT_EQ(view.bannerColours.medium, PlayerColours[4]);
    EXPECT_EQ(view.bannerColours.light, PlayerColours[0]);
}

TEST_F(NewGameTest, FirstDoubleAfterARestartCountsAsTheFirst)
{
    Create();
    view.Answer(DialogId::Question, ModalResult::No); // each throw lands on a street for sale
    // A double lets the same player throw again without Next, so two throws in a row bring the
    // count to 2. If the restart kept that count, the next double would make it 3.
    Throw(1, 1);
    view.Answer(DialogId::Question, ModalResult::No);
    Throw(2, 2);
    ASSERT_EQ(s.DoublesCount, 2);
    Restart();
    game.PressNext();
    // Emptied so that front() is the first dialog after the restart; the double is announced
    // before the question about the street.
    view.shown.clear();
    view.Answer(DialogId::Question, ModalResult::No);
    Throw(3, 3);
    EXPECT_EQ(s.DoublesCount, 1);
    EXPECT_EQ(view.shown.front().caption, "Dubbel!");
}

TEST_F(NewGameTest, PreferencesFromFourToTwoPlayers)
{
    Create();
    Preferences("[Players]\nPlayers=2\n[Playernames]\nname1=Anna\nname2=Bert\n");
    Restart(true);
    ExpectFreshGame(2);
    EXPECT_EQ(view.names[1], "Anna");
    EXPECT_EQ(view.names[2], "Bert");

    // When player 2 goes bankrupt, player 1 has won.
    game.PressNext();
    game.PressNext();
    ASSERT_EQ(s.CurrentPlayer, 2);
    s.Ownership[8].Owner = 1;
    s.PlayerState[2] = {8, 0};
    game.StreetStep();
    EXPECT_EQ(view.ShownCaptions().back(), "Eind van het speel!");
    EXPECT_EQ(view.shown.back().lines[0], "Anna is de winner!!");
}

TEST_F(NewGameTest, PreferencesFromTwoToFourPlayers)
{
    Preferences("[Players]\nPlayers=2\n");
    Create();
    Preferences("[Players]\nPlayers=4\n[Playernames]\nname3=Cor\n");
    Restart(true);
    ExpectFreshGame(4);
    EXPECT_EQ(view.names[3], "Cor");
    EXPECT_EQ(view.names[4], "Speler 4");
}

TEST_F(NewGameTest, NewNamesOnlyLeaveTheGameAsItIs)
{
    Create();
    // Values a new game would not have, so a rename that also set up the game again would show at
    // once.
    s.PlayerState[1] = {12, 2500};
    s.Ownership[12].Owner = 1;
    Preferences("[Playernames]\nname1=Anna\nname4=Dirk\n");
    RenamePlayers(game, NamesFrom(Settings(), s.PlayerCount, view));
    EXPECT_THAT(view.names, ElementsAre("", "Anna", "Speler 2", "Speler 3", "Dirk"));
    EXPECT_EQ(s.PlayerState[1].Money, 2500);
    EXPECT_EQ(s.Ownership[12].Owner, 1);
    EXPECT_EQ(s.CurrentPlayer, 1);
}

} // namespace
} // namespace vakora::testing
