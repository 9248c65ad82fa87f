/*
 * Plays single steps of a simulated game and checks what the view recorded against the game's own
 * state. Most cases sit in one table: a row arranges the state, BeginStep opens a step, a throw
 * plays it, and the row's numbers are compared with the result. The main rule is that the view's
 * BankFlow equals the change in MoneyInPlay, so the view's account of a step and the rules' real
 * payments are two separate measurements. BeginStep has to come before the action under test,
 * since the flow is read per step. The later tests cover stale messages, jail, questions and
 * picture handles.
 */
#include "SimGame.h"

#include <gtest/gtest.h>

#include <functional>

namespace vakora::testing {
namespace {

// Molensteeg on the shipped board: price 1400, a house 800, bare rent 110.
constexpr int Molensteeg = 4;

// Sets the state and the view together: the square counts the houses, and slots 1 to that number
// each hold the handle of a live picture. With 4 houses, slots 1 to 4 are filled. Setting the
// count alone would leave the rules with empty slots when they replace the houses.
void BuildHouses(SimGame& g, int square, int owner, int houses)
{
    g.s.Ownership[square] = {owner, houses};
    std::string error;
    for (int k = 1; k <= houses; ++k)
        g.s.HouseImages[square][k] = g.view.AddPicture(square, Building::House, k, error);
}

// One throw of player 1 in a two-player game: what the view answered, what
// it says the bank paid out, and where it says the pawn landed.
struct ThrowCase {
    const char* name;
    std::function<void(SimGame&)> arrange;
    int from;
    int die1;
    int die2;
    // Signed from the players' side: buying for 1400 gives -1400, passing start gives 4000.
    // Payments between players, or to and from the pot, count as 0.
    std::int64_t bankFlow;
    int landed;
    // May be null when the numbers of the row already say enough.
    std::function<void(const SimGame&)> check;
};

TEST(SimViewTest, AnswersByThePolicyAndAccountsForTheBank)
{
    const ThrowCase cases[] = {
        {"buys a street it can pay", [](SimGame&) {}, 1, 1, 2, -1400, Molensteeg,
         [](const SimGame& g) { EXPECT_EQ(g.s.Ownership[Molensteeg].Owner, 1); }},
        {"passing start is income, tax goes to the pot", [](SimGame&) {}, 38, 3, 4, 4000, 5,
         [](const SimGame& g) { EXPECT_EQ(g.s.Pot, 4000); }},
        {"landing on start pays double", [](SimGame&) {}, 37, 1, 3, 8000, 1, nullptr},
        {"builds a house on its own street",
         [](SimGame& g) { g.s.Ownership[Molensteeg].Owner = 1; }, 1, 1, 2, -800, Molensteeg,
         [](const SimGame& g) {
             EXPECT_EQ(g.s.Ownership[Molensteeg].Houses, 1);
             EXPECT_EQ(g.view.LivePictures(), 1);
         }},
        {"a fifth building is a hotel in place of the houses",
         [](SimGame& g) { BuildHouses(g, Molensteeg, 1, 4); }, 1, 1, 2, -800, Molensteeg,
         [](const SimGame& g) {
             EXPECT_EQ(g.s.Ownership[Molensteeg].Houses, HotelHouses);
             // The four arranged pictures must be gone, leaving the hotel's alone.
             EXPECT_EQ(g.view.LivePictures(), 1);
             const PictureHandle hotel = g.s.HouseImages[Molensteeg][HotelHouses];
             ASSERT_GT(hotel, 0);
             // Handles count from 1 and the list from 0, hence the minus one.
             EXPECT_EQ(g.view.Pictures()[static_cast<std::size_t>(hotel - 1)].building, Building::Hotel);
         }},
        {"never mortgages when a house is out of reach",
         [](SimGame& g) {
             g.s.Ownership[Molensteeg].Owner = 1;
             g.s.PlayerState[1].Money = 500;
         },
         1, 1, 2, 0, Molensteeg,
         [](const SimGame& g) {
             // A mortgage would show here as 1 + 4 = 5, because a mortgaged street keeps its
             // owner's number plus 4.
             EXPECT_EQ(g.s.Ownership[Molensteeg].Owner, 1);
             EXPECT_EQ(g.s.PlayerState[1].Money, 500);
         }},
        {"rent to a player is no bank money",
         [](SimGame& g) { g.s.Ownership[Molensteeg].Owner = 2; }, 1, 1, 2, 0, Molensteeg,
         [](const SimGame& g) {
             EXPECT_EQ(g.s.PlayerState[2].Money, StartMoney + 110);
             EXPECT_EQ(g.view.RentBySquare()[Molensteeg], 110);
         }},
        {"rent on a mortgaged street goes to the bank",
         [](SimGame& g) { g.s.Ownership[Molensteeg].Owner = 2 + 4; }, 1, 1, 2, -110, Molensteeg,
         [](const SimGame& g) {
             // Owner 6 is player 2 with the street mortgaged. The rent still counts for the
             // square, but the owner's money stays as it was.
             EXPECT_EQ(g.s.PlayerState[2].Money, StartMoney);
             EXPECT_EQ(g.view.RentBySquare()[Molensteeg], 110);
         }},
        {"a bankrupt player's debt is written off",
         [](SimGame& g) {
             g.s.Ownership[Molensteeg].Owner = 2;
             g.s.PlayerState[1].Money = -700;
         },
         1, 1, 2, 700, Molensteeg,
         [](const SimGame& g) {
             // Going from -700 to 0 raises the money in play by 700, so the write-off counts as
             // paid out by the bank. No rent was paid, so the square earned nothing.
             EXPECT_FALSE(g.s.InGame[1]);
             EXPECT_EQ(g.view.RentBySquare()[Molensteeg], 0);
         }},
        {"a bankrupt player's last money is the rent",
         [](SimGame& g) {
             g.s.Ownership[Molensteeg].Owner = 2;
             g.s.PlayerState[1].Money = 50;
         },
         1, 1, 2, 0, Molensteeg,
         [](const SimGame& g) {
             // The rent is 110 but 50 is all there is, so the owner and the square's total both
             // get 50.
             EXPECT_EQ(g.s.PlayerState[2].Money, StartMoney + 50);
             EXPECT_EQ(g.view.RentBySquare()[Molensteeg], 50);
         }},
        {"the pot moves to the player, not from the bank", [](SimGame& g) { g.s.Pot = 3000; }, 17, 1, 3, 0,
         FreeParkingSquare, [](const SimGame& g) { EXPECT_EQ(g.s.PlayerState[1].Money, StartMoney + 3000); }},
        {"go to jail lands on its own square", [](SimGame&) {}, 27, 1, 3, 0, GoToJailSquare,
         [](const SimGame& g) { EXPECT_EQ(g.s.PlayerState[1].Position, JailSquare); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimGame g;
        g.s.PlayerState[1].Position = c.from;
        c.arrange(g);
        // Taken after arrange, so that money set up by the row is not mistaken for a payment.
        const std::int64_t before = g.MoneyInPlay();

        g.view.BeginStep();
        g.Throw(c.die1, c.die2);

        EXPECT_EQ(g.view.BankFlow(), c.bankFlow);
        EXPECT_EQ(g.MoneyInPlay() - before, c.bankFlow) << "the rules moved other money than announced";
        EXPECT_EQ(g.view.LandedSquare(), c.landed);
        EXPECT_TRUE(g.view.Errors().empty());
        if (c.check)
            c.check(g);
    }
}

TEST(SimViewTest, ADoublesNoticeIsNotTakenForTheLastMessage)
{
    // As after the previous seat went bankrupt: MessageKind stays 6 until the
    // next message, and the "Dubbel!" notice is filled without one.
    SimGame g;
    g.s.MessageKind = Message::Out;
    g.s.PlayerState[1].Money = -500;
    const std::int64_t before = g.MoneyInPlay();

    g.view.BeginStep();
    g.Throw(1, 1); // onto Turfstraat, which a player in debt cannot buy

    EXPECT_EQ(g.s.PlayerState[1].Position, 3);
    // A bankruptcy here would have written off the debt and shown a flow of 500.
    EXPECT_EQ(g.view.BankFlow(), 0);
    EXPECT_EQ(g.MoneyInPlay(), before);
    EXPECT_EQ(g.view.RentBySquare()[3], 0);
}

TEST(SimViewTest, NeverPaysToLeaveJail)
{
    SimGame g;
    g.Throw(1, 2); // to Molensteeg, bought; Next is player 2's
    // Player 2 has to finish a turn first, so that the next press hands the turn to player 1, by
    // then in jail.
    g.game.PressNext();
    g.Throw(1, 3);
    g.s.JailCount[1] = 4;
    const std::int32_t money = g.s.PlayerState[1].Money;

    g.view.BeginStep();
    g.game.PressNext();

    EXPECT_EQ(g.s.CurrentPlayer, 1);
    // The turn costs one count, 4 to 3, and no money. The purchase made earlier is outside this
    // step, so the flow is 0.
    EXPECT_EQ(g.s.JailCount[1], 3);
    EXPECT_EQ(g.s.PlayerState[1].Money, money);
    EXPECT_EQ(g.view.BankFlow(), 0);
    EXPECT_EQ(g.s.Phase, TurnPhase::DiceMayStart);
}

// Nobody sits at a simulated board: a question that reaches it instead of a
// seat is a fault of the rules, and the simulation stops on it.
TEST(SimViewTest, AQuestionOnTheBoardIsAnError)
{
    SimGame g;
    EXPECT_EQ(g.view.Ask({.topic = QuestionTopic::BuyStreet, .player = 1, .square = 2, .amount = 1400, .street = "Molensteeg"}),
              ModalResult::Cancel);
    g.view.Tell({.kind = NoticeKind::Double, .player = 1});
    // Comparing the whole list also shows that the notice passed to Tell adds no error.
    EXPECT_EQ(g.view.Errors(), std::vector<std::string>{"a question on the board: Wil je deze straat kopen?"});
}

TEST(SimViewTest, FreeingAPictureTwiceIsAnError)
{
    SimView view;
    std::string error;
    const PictureHandle picture = view.AddPicture(2, Building::House, 1, error);
    EXPECT_GT(picture, 0);
    view.FreePicture(picture);
    EXPECT_TRUE(view.Errors().empty());
    EXPECT_EQ(view.LivePictures(), 0);

    // One handle already freed and one never handed out: each adds an error, and the count of live
    // pictures must not drop below 0.
    view.FreePicture(picture);
    view.FreePicture(picture + 1);
    EXPECT_EQ(view.Errors().size(), 2u);
    EXPECT_EQ(view.LivePictures(), 0);
}

} // namespace
} // namespace vakora::testing
