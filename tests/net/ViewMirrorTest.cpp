/*
 * Plays a game on a host's board and checks that a joiner's board, fed only through the network's
 * message format, ends up the same. Each fact the mirror reports goes to a callback that encodes
 * it as a numbered step, decodes it again and applies it to the joiner's board. This happens
 * inside the host's own calls, so the two fake views can be compared right after a move. The last
 * test skips the game and hands calls straight to a MirroredBoard, which must refuse them without
 * drawing.
 */
#include "GameFixture.h"
#include "Protocol.h"
#include "ViewMirror.h"

namespace vakora::testing {
namespace {

using net::MirroredBoard;
using net::FactCall;
using net::ViewMirror;

// A host's game whose board is mirrored, through the wire format, onto a
// joiner's board.
class ViewMirrorTest : public ::testing::Test {
protected:
    // Declaration order matters here: members are built from top to bottom, and the board, the
    // mirror, the seats and the game are each built from members above them.
    FakeView hostView;
    FakeView joinerView;
    MirroredBoard joinerBoard{joinerView};
    std::int64_t steps = 0;
    // Names of the calls the joiner's board turned down. A refusal does not stop the game, so a
    // test that plays must check that this stayed empty.
    std::vector<std::string> refused;
    ViewMirror mirror{hostView, [this](const FactCall& call) {
                          const auto decoded = net::Decode(net::Encode(net::Step{++steps, call}));
                          // This ASSERT leaves the callback only: the test is marked failed and
                          // the step is not applied, but the host's game goes on.
                          ASSERT_TRUE(decoded.message) << decoded.reason;
                          const auto& step = std::get<net::Step>(*decoded.message);
                          if (!joinerBoard.Apply(step.call))
                              refused.push_back(step.call.name);
                      }};
    ScriptedDice dice;
    PersonSeat person{mirror};
    Seats seats{person};
    Game game{mirror, dice, seats};
    // Writing through s changes the rules' state without a call to the mirror, so neither board
    // hears of it.
    GameState& s = game.state;

    void SetUp() override
    {
        s.PlayerCount = 2;
        for (int p = 1; p <= 2; ++p) {
            s.InGame[p] = true;
            s.PlayerState[p] = {StartSquare, StartMoney};
        }
        SetPlayerColours(s);
        for (int n = 1; n <= SquareCount; ++n)
            s.StreetNames[n] = "Straat " + std::to_string(n);
        s.StreetInfo[4] = {1200, 1000, 600};
        s.RentTable[4] = {100, 200, 300, 400, 500, 900};
        s.CurrentPlayer = 1;
        // With the dice standing still, the first press of a throw starts them rather than
        // stopping them.
        s.DiceStopped = true;
    }

    // One throw takes two presses, the first to start the dice and the second to stop them. The
    // numbers are queued before either, so they are there whichever press reads them.
    void Throw(int die1, int die2)
    {
        dice.Push(die1, die2);
        game.PressDice();
        game.PressDice();
    }

    // Compares the views field by field. The EXPECT checks let one run report several differences
    // at once. Pictures are compared by number only, and a different number leaves this function
    // before the stories are compared.
    void ExpectSameBoards() const
    {
        EXPECT_EQ(joinerView.squareColours, hostView.squareColours);
        EXPECT_EQ(joinerView.squareCaptions, hostView.squareCaptions);
        for (int p = 1; p <= MaxPlayers; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(joinerView.pawns[p].square, hostView.pawns[p].square);
            EXPECT_EQ(joinerView.pawns[p].left, hostView.pawns[p].left);
            EXPECT_EQ(joinerView.pawns[p].top, hostView.pawns[p].top);
            EXPECT_EQ(joinerView.pawns[p].visible, hostView.pawns[p].visible);
        }
        EXPECT_EQ(joinerView.moneyText, hostView.moneyText);
        EXPECT_EQ(joinerView.moneyNote, hostView.moneyNote);
        EXPECT_EQ(joinerView.names, hostView.names);
        EXPECT_EQ(joinerView.diceEnabled, hostView.diceEnabled);
        EXPECT_EQ(joinerView.nextEnabled, hostView.nextEnabled);
        EXPECT_EQ(joinerView.nextState, hostView.nextState);
        EXPECT_EQ(joinerView.diceTimer, hostView.diceTimer);
        EXPECT_EQ(joinerView.diceShown, hostView.diceShown);
        EXPECT_EQ(joinerView.bannerText, hostView.bannerText);
        for (int d = 0; d < 3; ++d) {
            EXPECT_EQ(joinerView.dialogs[d].lines, hostView.dialogs[d].lines);
            EXPECT_EQ(joinerView.dialogs[d].caption, hostView.dialogs[d].caption);
            EXPECT_EQ(joinerView.dialogs[d].enabled, hostView.dialogs[d].enabled);
        }
        ASSERT_EQ(joinerView.pictures.size(), hostView.pictures.size());
        // What the history is made of.
        EXPECT_EQ(joinerView.story, hostView.story);
    }
};

TEST_F(ViewMirrorTest, TheJoinersBoardFollowsATurnWithPurchaseHousesRentAndNotices)
{
    // Player 1 buys street 4 and, landing on it again, builds; player 2 pays rent.
    hostView.Answer(DialogId::Question, ModalResult::Yes);
    // From StartSquare a throw of 1 and 2 ends on street 4. The answer had to be scripted
    // beforehand, because the question comes up in the middle of the throw.
    Throw(1, 2);
    game.PressNext();
    dice.Push(1, 2);
    game.PressDice();
    game.PressDice(); // player 2 pays rent on street 4
    game.PressNext();
    // Puts player 1 back by hand, so that the same throw lands on street 4 once more, now as its
    // owner.
    s.PlayerState[1].Position = StartSquare;
    hostView.Answer(DialogId::Street, ModalResult::Yes);
    Throw(1, 2);

    EXPECT_TRUE(hostView.ScriptDone());
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(hostView.pictures.size(), 1u);
    // One payment each for the purchase, the rent and the building.
    EXPECT_EQ(hostView.payments.size(), 3u);
    ExpectSameBoards();
    // Notices and questions of the host show at the joiner, closing by themselves.
    ASSERT_FALSE(joinerView.shown.empty());
    EXPECT_EQ(joinerView.ShownCaptions(), hostView.ShownCaptions());
    for (const auto& shown : joinerView.shown)
        EXPECT_TRUE(shown.decided);
}

TEST_F(ViewMirrorTest, TheJoinersBoardShowsWhoIsOutAndWhoWon)
{
    s.StreetInfo[4] = {1200, 1000, 600};
    // Player 2 owns street 4, whose lowest rent in SetUp is 100, while player 1 gets only 40. With
    // two players one bankruptcy also ends the game, so a single throw has to bring over the money
    // field, the winner's banner and the button for a new game.
    s.Ownership[4] = {2, 0};
    s.PlayerState[1].Money = 40;
    Throw(1, 2); // player 1 cannot pay the rent on street 4

    EXPECT_TRUE(refused.empty());
    ExpectSameBoards();
    EXPECT_EQ(joinerView.moneyText[1], "eruit");
    EXPECT_EQ(joinerView.moneyNote[1], "Nog 0 euro");
    EXPECT_EQ(joinerView.bannerText, "Speler 2 heeft gewonnen!");
    EXPECT_EQ(joinerView.nextState, NextButtonState::NewGame);
}

TEST_F(ViewMirrorTest, FreedPicturesLeaveTheJoinersBoardToo)
{
    std::string error;
    // The handle belongs to the host's side. Freeing it later must reach the matching picture at
    // the joiner.
    const PictureHandle house = mirror.AddPicture(4, Building::House, 1, error);
    mirror.AddPicture(4, Building::House, 2, error);
    mirror.FreePicture(house);
    EXPECT_EQ(joinerView.pictures.size(), 1u);
    // The count alone would also be right if the wrong house had gone; the position shows that the
    // second one stayed.
    EXPECT_EQ(joinerView.pictures.begin()->second.left, BuildingPlace(4, 2).left);
}

TEST(MirroredBoardTest, CallsThatAreNoFactsOrOutOfRangeChangeNothing)
{
    FakeView view;
    MirroredBoard board{view};
    // Among the entries are an unknown name, missing arguments, seats 0 and 5 where there are
    // four, a number with a plus sign, flags other than 0 and 1, and 2147483648, one more than a
    // signed 32-bit number holds.
    const FactCall refused[] = {
        {"explode", {}},
        {"money", {"1"}},
        {"money", {"5", "10", "1"}},
        {"money", {"0", "10", "1"}},
        {"money", {"+1", "10", "1"}},
        {"money", {"1", "10", "2"}},
        {"money", {"1", "2147483648", "1"}},
        {"owner", {"41", "1"}},
        {"owner", {"1", "9"}},
        {"pawn", {"1", "1", "queue", "4"}},
        {"pawn", {"1", "1", "corner", "0"}},
        {"dice", {"6", "1"}},
        {"pawnshown", {"1", "yes"}},
        {"phase", {"later"}},
        {"phase", {"Next"}},
        {"banner", {"turn", "0"}},
        {"notice", {"party", "1", "0", "0", "0", ""}},
        {"notice", {"rent", "1", "4", "2", "800"}},
        {"asked", {"buy", "5", "4", "1200", "1", "Straat"}},
        {"decided", {"jail", "1", "0", "1000", "1", "", "maybe"}},
        {"picture", {"1", "castle", "1", "1"}},
        {"picture", {"1", "house", "5", "1"}},
        {"picturegone", {"0"}},
        {"payment", {"rent", "1", "6", "800", "4"}},
        {"payment", {"gift", "1", "2", "800", "4"}},
        {"payment", {"rent", "1", "2", "800", "41"}},
        {"event", {"throw", "5", "1", "2", "0", "0", "0"}},
        {"event", {"throw", "1", "6", "2", "0", "0", "0"}},
        {"event", {"party", "1", "1", "2", "0", "0", "0"}},
        {"event", {"winner", "1"}},
    };
    for (const auto& call : refused) {
        SCOPED_TRACE(call.name);
        EXPECT_FALSE(board.Apply(call));
    }
    // Looked at after all the calls, because a call could return false and still have drawn
    // something first. The arrays have five places since seats count from 1.
    EXPECT_EQ(view.moneyText, (std::array<std::string, 5>{}));
    EXPECT_EQ(view.moneyNote, (std::array<std::string, 5>{}));
    EXPECT_TRUE(view.squareColours.empty());
    EXPECT_TRUE(view.shown.empty());
    EXPECT_TRUE(view.pictures.empty());
    EXPECT_TRUE(view.story.empty());
    // A host's handle the joiner never saw is no fault: nothing to free.
    EXPECT_TRUE(board.Apply({"picturegone", {"7"}}));
}

} // namespace
} // namespace vakora::testing
