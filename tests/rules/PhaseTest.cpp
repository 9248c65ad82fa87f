// The turn's phase as the rules keep it, and the pawns' places.
#include "GameFixture.h"
#include "NewGame.h"
#include "Places.h"

#include <functional>

namespace vakora::testing {
namespace {

class PhaseTest : public GameTest {
protected:
    // A game of four as the board makes it, nothing played.
    void Fresh(int players = 4)
    {
        view = FakeView{};
        dice = ScriptedDice{};
        game.state = GameState{};
        StartGame(players);
    }

    // Player 1 stands on player 2's street and cannot pay its rent.
    void GoBankrupt()
    {
        Street(8, 1000);
        s.RentTable[8] = {100, 0, 0, 0, 0, 0};
        Own(8, 2);
        StandOn(1, 8);
        s.PlayerState[1].Money = 50;
        game.StreetStep();
    }

    // A jailed player's last throw in jail runs the counter out: the dice
    // start again by themselves, and Next is what may be pressed.
    void LastThrowInJail()
    {
        StandOn(1, JailSquare);
        s.JailCount[1] = 2;
        s.JailThrowsLeft = 1;
        dice.Push(1, 3);
        game.PressDice();
        dice.Push(2, 4);
        game.PressDice();
    }
};

TEST_F(PhaseTest, EachKindOfStepLeavesItsPhaseAndTheButtonsShowIt)
{
    struct Case {
        const char* what;
        std::function<void()> play;
        TurnPhase phase;
        bool rolling;
    };
    const Case cases[] = {
        {"the dice start", [&] { dice.Push(1, 2); game.PressDice(); }, TurnPhase::Rolling, true},
        {"a throw", [&] { Throw(1, 2); }, TurnPhase::NextMayBePressed, false},
        {"a double", [&] { Throw(1, 1); }, TurnPhase::DiceMayStart, false},
        // Jailed, but the same turn goes on in the jail phase.
        {"the third double", [&] { Throw(1, 1); Throw(2, 2); Throw(3, 3); }, TurnPhase::DiceMayStart, false},
        {"the go-to-jail square", [&] { StandOn(1, 28); Throw(1, 2); }, TurnPhase::NextMayBePressed, false},
        {"a double in jail",
         [&] {
             StandOn(1, JailSquare);
             s.JailCount[1] = 3;
             s.JailThrowsLeft = 3;
             Throw(2, 2);
         },
         TurnPhase::NextMayBePressed, false},
        {"the last throw in jail", [&] { LastThrowInJail(); }, TurnPhase::NextMayBePressed, true},
        {"Next", [&] { Throw(1, 2); game.PressNext(); }, TurnPhase::DiceMayStart, false},
        {"Next with the dice left rolling", [&] { LastThrowInJail(); game.PressNext(); }, TurnPhase::Rolling,
         true},
        {"a bankruptcy", [&] { GoBankrupt(); }, TurnPhase::NextMayBePressed, false},
        {"the winner", [&] { Fresh(2); GoBankrupt(); }, TurnPhase::GameWon, false},
        {"Next on a won game", [&] { Fresh(2); GoBankrupt(); game.PressNext(); }, TurnPhase::GameWon, false},
        {"a new game", [&] { Throw(1, 2); StartNewGame(game, 3, view.ShownNames()); }, TurnPhase::NewGameToStart,
         false},
        {"Start", [&] { StartNewGame(game, 3, view.ShownNames()); game.PressNext(); }, TurnPhase::DiceMayStart,
         false},
        {"the same players again", [&] { Fresh(2); GoBankrupt(); PlayAgain(game, view.ShownNames()); },
         TurnPhase::DiceMayStart, false},
        {"the first game", [&] { StartFirstGame(game, BoardData{}, 3, view.ShownNames()); },
         TurnPhase::DiceMayStart, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        c.play();
        EXPECT_EQ(s.Phase, c.phase);
        EXPECT_EQ(s.DiceStopped, !c.rolling);
        EXPECT_EQ(view.diceEnabled, DicePressable(c.phase));
        EXPECT_EQ(view.nextEnabled, NextPressable(c.phase));
        EXPECT_EQ(view.nextState, NextButtonFor(c.phase));
        EXPECT_EQ(view.diceTimer, c.rolling);
    }
}

// Where a pawn stands among those on its square is the count of those there
// when it came, out of the game or not; a pawn that leaves frees no place.
TEST_F(PhaseTest, PawnsQueueOnASharedSquare)
{
    StandOn(2, 4);
    s.InGame[3] = false;
    StandOn(3, 4);
    Throw(1, 2); // player 1 to 4
    EXPECT_EQ(s.Pawns[1], (PawnPlace{4, PawnStand::Queue, 2}));
    EXPECT_EQ(view.pawns[1].square, 4);
    EXPECT_EQ(view.pawns[1].left, PawnSpot(4, 2).left);

    game.PressNext();
    Throw(4, 3); // player 2 from 4 to 11, passing by the jail
    EXPECT_EQ(s.Pawns[2], (PawnPlace{JailSquare, PawnStand::Queue, 0}));
    game.PressNext(); // to seat 4: seat 3 is out
    Throw(1, 2); // player 4 to 4, where 1 and 3 still stand
    EXPECT_EQ(s.Pawns[4], (PawnPlace{4, PawnStand::Queue, 2}));
    EXPECT_EQ(view.pawns[4].left, view.pawns[1].left) << "on top of player 1's, as always";

    game.PressNext();
    StandOn(1, 26);
    Throw(2, 3); // to the go-to-jail square
    EXPECT_EQ(s.Pawns[1], (PawnPlace{JailSquare, PawnStand::Jail, 0}));
    EXPECT_EQ(view.pawns[1].left, JailSpot.left);
    EXPECT_EQ(view.pawns[1].top, JailSpot.top);
}

// A pawn's pixels follow from its place alone, and the pixels of a place
// lead back to it: files keep both.
TEST_F(PhaseTest, APawnsPixelsNameItsPlace)
{
    const struct {
        int seat;
        PawnPlace place;
        Spot spot;
    } cases[] = {
        {1, {7, PawnStand::Queue, 0}, {21, 40}},
        {2, {14, PawnStand::Queue, 3}, {54, 15}},
        {3, {JailSquare, PawnStand::Jail, 0}, {60, 0}},
        {4, {JailSquare, PawnStand::Queue, 1}, {49, 40}},
        {2, {StartSquare, PawnStand::StartRow, 0}, {18, 45}},
        {3, {StartSquare, PawnStand::NewBoard, 0}, {30, 45}},
        {4, {StartSquare, PawnStand::Queue, 0}, {31, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spot.left);
        const Spot spot = PawnPixels(c.place, c.seat);
        EXPECT_EQ(spot.left, c.spot.left);
        EXPECT_EQ(spot.top, c.spot.top);
        EXPECT_EQ(PlaceAtSpot(c.seat, c.place.square, c.spot), c.place);
    }
    EXPECT_FALSE(PlaceAtSpot(1, 7, {22, 40}));
    EXPECT_FALSE(PlaceAtSpot(1, 7, JailSpot)) << "the jail spot is the jail's";
    EXPECT_FALSE(PlaceAtSpot(2, 7, StartRowSpot(2)));
}

} // namespace
} // namespace vakora::testing
