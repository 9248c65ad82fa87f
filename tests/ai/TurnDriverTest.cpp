#include "BasisSeat.h"
#include "ComputerSeat.h"
#include "DataFiles.h"
#include "PersonSeat.h"
#include "FakeView.h"
#include "Futures.h"
#include "NewGame.h"
#include "ScriptedDice.h"
#include "TurnDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vakora::testing {
namespace {

using ::testing::ElementsAre;
using A = TurnAction;

const std::string DataFolder = std::string(VAKORA_DATA_DIR) + "/";

// The shipped board, every seat a basis player, a new game with Start to press.
template <typename Dice>
struct Table {
    FakeView view;
    Dice dice;
    BasisSeat basis;
    Seats seats{basis};
    Game game{view, dice, seats};
    TurnDriver driver{game};

    template <typename... Args>
    explicit Table(int players, Args... seed) : dice(seed...)
    {
        StartNewGame(game, ReadBoardData(DataFolder), players, view.ShownNames());
    }

    std::vector<TurnAction> Actions(int count)
    {
        std::vector<TurnAction> done;
        for (int i = 0; i < count; ++i)
            done.push_back(driver.NextAction());
        return done;
    }
};

TEST(TurnDriverTest, OneActionPerCallAsAPlayerWouldPressThem)
{
    Table<ScriptedDice> t(2);
    // A pair drawn as the dice start, then the pair of the one tick, which is thrown.
    t.dice.Push(5, 5);
    t.dice.Push(1, 2); // player 1: Molensteeg, bought
    t.dice.Push(5, 5);
    t.dice.Push(2, 2); // player 2: a double...
    t.dice.Push(5, 5);
    t.dice.Push(1, 3); // ...and once more
    EXPECT_EQ(t.driver.Upcoming(), A::PressNext) << "a new game starts with Start";
    EXPECT_THAT(t.Actions(4), ElementsAre(A::PressNext, A::PressDice, A::Tick, A::PressDice));
    EXPECT_EQ(t.game.state.PlayerState[1].Position, 4);
    EXPECT_EQ(t.game.state.Ownership[4].Owner, 1) << "the seat answered the offer";

    EXPECT_THAT(t.Actions(7), ElementsAre(A::PressNext, A::PressDice, A::Tick, A::PressDice, A::PressDice,
                                          A::Tick, A::PressDice));
    EXPECT_EQ(t.game.state.PlayerState[2].Position, 9);
    EXPECT_EQ(t.driver.Upcoming(), A::PressNext);
    EXPECT_TRUE(t.view.ScriptDone());
}

// A jailed player whose counter runs out on a stopping click leaves the dice
// rolling; the next player's first press stops them and plays that throw.
TEST(TurnDriverTest, DiceLeftRollingAreStoppedByTheNextPress)
{
    Table<ScriptedDice> t(2);
    t.Actions(1); // Start
    auto& s = t.game.state;
    s.PlayerState[1].Position = JailSquare;
    s.JailCount[1] = 2;
    s.JailThrowsLeft = 1;
    t.dice.Push(1, 2); // drawn as the dice start
    t.dice.Push(1, 3); // the tick; the stop plays no double, the last throw in jail
    t.dice.Push(2, 4); // drawn as the dice start again by themselves
    t.dice.Push(2, 3); // the tick: player 2's throw
    EXPECT_THAT(t.Actions(4), ElementsAre(A::PressDice, A::Tick, A::PressDice, A::Tick));
    EXPECT_TRUE(t.view.nextEnabled);
    EXPECT_TRUE(t.view.diceTimer);
    EXPECT_EQ(s.Phase, TurnPhase::NextMayBePressed) << "Next, with the dice rolling";

    t.dice.Push(1, 1); // not drawn: no tick before the stop
    EXPECT_THAT(t.Actions(2), ElementsAre(A::PressNext, A::PressDice));
    EXPECT_EQ(s.CurrentPlayer, 2);
    EXPECT_EQ(s.PlayerState[2].Position, 6);
}

TEST(TurnDriverTest, PlaysAWholeGameToItsWinner)
{
    for (const int players : {2, 4}) {
        SCOPED_TRACE(players);
        Table<SeededDice> t(players, 20240601u);
        long actions = 0;
        while (t.driver.NextAction() != A::None)
            ASSERT_LT(++actions, 1'000'000) << "the game does not end";

        int left = 0;
        int winner = 0;
        for (int p = 1; p <= MaxPlayers; ++p) {
            if (t.game.state.InGame[p]) {
                ++left;
                winner = p;
            }
        }
        ASSERT_EQ(left, 1);
        EXPECT_FALSE(t.view.diceEnabled);
        // Next offers a new game, which is for a person to choose.
        EXPECT_TRUE(t.view.nextEnabled);
        EXPECT_EQ(t.view.nextState, NextButtonState::NewGame);
        EXPECT_EQ(t.game.state.Phase, TurnPhase::GameWon);
        EXPECT_EQ(Winner(t.game.state), winner);
        EXPECT_EQ(t.driver.NextAction(), A::None);
        EXPECT_EQ(t.view.bannerText, "Speler " + std::to_string(winner) + " heeft gewonnen!");
        ASSERT_FALSE(t.view.shown.empty());
        EXPECT_EQ(t.view.shown.back().caption, "Eind van het speel!");
        EXPECT_EQ(t.view.shown.back().lines[0], "Speler " + std::to_string(winner) + " is de winner!!");
        for (const auto& shown : t.view.shown)
            EXPECT_EQ(shown.dialog, DialogId::Notice) << "a computer's question became a dialog: " << shown.caption;
        EXPECT_TRUE(t.view.errors.empty());
    }
}

// A person who buys what is offered, builds nothing and pays to leave
// jail, against three computers whose answers show at the board.
TEST(TurnDriverTest, APersonAndThreeComputersPlayToAWinner)
{
    Table<SeededDice> t(4, 7u);
    PersonSeat person(t.view);
    t.view.AnswerAlways(DialogId::Question, ModalResult::Yes);
    t.view.AnswerAlways(DialogId::Street, ModalResult::Cancel);
    t.seats.Assign(1, person);
    std::vector<std::unique_ptr<ComputerSeat>> policies;
    std::vector<std::unique_ptr<ShownSeat>> shown;
    for (int p = 2; p <= 4; ++p) {
        policies.push_back(std::make_unique<ComputerSeat>(static_cast<unsigned>(p)));
        shown.push_back(std::make_unique<ShownSeat>(t.view, *policies.back()));
        t.seats.Assign(p, *shown.back());
    }

    // Who was current each time a question showed, and how it was answered.
    std::vector<std::pair<int, bool>> questions;
    long actions = 0;
    std::size_t seen = 0;
    while (t.driver.NextAction() != A::None) {
        ASSERT_LT(++actions, 1'000'000) << "the game does not end";
        for (; seen < t.view.shown.size(); ++seen) {
            if (t.view.shown[seen].dialog != DialogId::Notice)
                questions.emplace_back(t.game.state.CurrentPlayer, t.view.shown[seen].decided);
        }
    }

    int left = 0;
    for (int p = 1; p <= 4; ++p)
        left += t.game.state.InGame[p] ? 1 : 0;
    EXPECT_EQ(left, 1);
    EXPECT_EQ(t.view.shown.back().caption, "Eind van het speel!");
    EXPECT_TRUE(t.view.errors.empty());
    bool personAsked = false;
    bool computerShown = false;
    for (const auto& [player, decided] : questions) {
        EXPECT_EQ(decided, player != 1) << "player " << player;
        personAsked |= player == 1;
        computerShown |= player != 1;
    }
    EXPECT_TRUE(personAsked);
    EXPECT_TRUE(computerShown);
}

// The numbers a game's rules go by; of the pictures only which slots hold one,
// as each board hands out handles of its own.
std::vector<std::int64_t> RuleNumbers(const GameState& s)
{
    std::vector<std::int64_t> n{s.CurrentPlayer, s.DiceStopped, s.Die1, s.Die2, s.DoublesCount, s.JailThrowsLeft,
                                s.Pot, s.Rent, static_cast<std::int64_t>(s.MessageKind),
                                static_cast<std::int64_t>(s.Phase)};
    for (int p = 1; p <= MaxPlayers; ++p) {
        n.insert(n.end(), {s.PlayerState[p].Position, s.PlayerState[p].Money, s.JailCount[p], s.InGame[p]});
        n.insert(n.end(), {s.Pawns[p].square, static_cast<std::int64_t>(s.Pawns[p].stand), s.Pawns[p].queue});
    }
    for (int square = 1; square <= SquareCount; ++square) {
        n.insert(n.end(), {s.Ownership[square].Owner, s.Ownership[square].Houses});
        for (int slot = 1; slot <= HotelHouses; ++slot)
            n.push_back(s.HouseImages[square][slot] != 0);
    }
    return n;
}

// A board nobody sees is spared texts, pawn spots and banners, and nothing
// else: with the same dice, every step leaves the game as on a board that
// shows everything, to the winner.
TEST(TurnDriverTest, ABoardNobodySeesPlaysTheSameGame)
{
    const BoardData data = ReadBoardData(DataFolder);
    for (const std::uint64_t seed : {1u, 7u, 2024u}) {
        ComputerSeat computer(1);
        Seats seats{computer};

        FakeView view;
        FutureDice dice;
        Game shown{view, dice, seats};
        TurnDriver shownDriver{shown};

        SilentView silent;
        FutureDice silentDice;
        Game unseen{silent, silentDice, seats};
        TurnDriver unseenDriver{unseen};

        StartNewGame(shown, data, 4, PlayerNames{});
        StartNewGame(unseen, data, 4, PlayerNames{});
        dice.Seed(seed);
        silentDice.Seed(seed);
        for (int step = 0; step < 100000; ++step) {
            const TurnAction action = unseenDriver.Upcoming();
            ASSERT_EQ(shownDriver.NextAction(), action) << "seed " << seed << ", step " << step;
            if (action == TurnAction::None)
                break;
            unseenDriver.Perform(action);
            ASSERT_EQ(RuleNumbers(unseen.state), RuleNumbers(shown.state)) << "seed " << seed << ", step " << step;
        }
        EXPECT_EQ(PlayersLeft(unseen.state), 1) << "seed " << seed;
    }
}

} // namespace
} // namespace vakora::testing
