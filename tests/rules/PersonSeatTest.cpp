/*
 * Checks that a question put to a player has the same effect whether a person ends a dialog or a
 * deciding seat gives the answer. Ask raises one question for player 1 and scripts how its dialog
 * ends; the rules then change money, ownership, houses or the jail count, which are compared with
 * the case's row. For decided answers a ShownSeat wraps the decider and shows the same dialog
 * through the view. The last test works on the seat table itself, which picks the seat by the
 * current player.
 */
#include "CountingSeat.h"
#include "QuestionFixture.h"

#include <functional>

namespace vakora::testing {
namespace {

using ::testing::ElementsAre;

// One question to a person at the board, one way the dialog ended, and what
// the rules then did.
struct Case {
    const char* name;
    Question question;
    ModalResult result;
    int moneyChange;
    int owner;   // of square 8 afterwards
    int houses;  // on square 8 afterwards
    // The count left after the answer: paying clears it to 0, refusing or closing the dialog
    // leaves 2.
    int jailCount = 0;
    bool yesEnabled = true; // "&Jaa." or "Huis &kopen" as shown
};

class PersonSeatTest : public QuestionTest {
protected:
    // The dialog ending in result; None scripts no dialog at all.
    void Ask(Question question, ModalResult result)
    {
        // An empty optional tells Raise that no dialog ending is scripted, as when a decider sits
        // in the seat.
        Raise(question, result == ModalResult::None ? std::nullopt : std::optional(result));
    }
};

TEST_F(PersonSeatTest, EachDialogEndingIsOneAnswer)
{
    const auto M = MortgagedBy(1);
    // For the street dialog Yes builds a house and Retry takes the mortgage; the close box and a
    // result the rules do not know both end as doing nothing.
    const Case cases[] = {
        {"buy: Jaa", Question::Buy, ModalResult::Yes, -2000, 1, 0},
        {"buy: Nee", Question::Buy, ModalResult::No, 0, 0, 0},
        {"buy: close box", Question::Buy, ModalResult::Cancel, 0, 0, 0},
        {"own street: Huis kopen", Question::Street, ModalResult::Yes, -1000, 1, 1},
        {"own street: Hypotheek", Question::Street, ModalResult::Retry, 1000, M, 0},
        {"own street: Niks or close box", Question::Street, ModalResult::Cancel, 0, 1, 0},
        {"own street: an unknown result", Question::Street, ModalResult::Abort, 0, 1, 0},
        {"repay: Jaa", Question::Repay, ModalResult::Yes, -1000, 1, 0},
        {"repay: Nee", Question::Repay, ModalResult::No, 0, M, 0},
        {"repay: close box", Question::Repay, ModalResult::Cancel, 0, M, 0},
        {"jail: Jaa", Question::Jail, ModalResult::Yes, -JailFee, 0, 0, 0},
        {"jail: Nee", Question::Jail, ModalResult::No, 0, 0, 0, 2},
        {"jail: close box", Question::Jail, ModalResult::Cancel, 0, 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        view.shown.clear();
        // The check on paymentsBefore needs an empty record, so payments left from before this
        // question are dropped.
        view.payments.clear();
        Ask(c.question, c.result);

        ASSERT_FALSE(view.shown.empty());
        EXPECT_EQ(view.shown[0].enabled[1], c.yesEnabled);
        EXPECT_EQ(view.shown[0].paymentsBefore, 0u) << "the dialog comes before the money moves";
        EXPECT_TRUE(view.ScriptDone());
        EXPECT_EQ(Money(1) - StartMoney, c.moneyChange);
        EXPECT_EQ(s.Ownership[Square].Owner, c.owner);
        EXPECT_EQ(s.Ownership[Square].Houses, c.houses);
        EXPECT_EQ(s.JailCount[1], c.jailCount);
    }
}

// A button the dialog disabled cannot be pressed at the board; should an
// answer for it come anyway, the rules do not act on it.
TEST_F(PersonSeatTest, AnAnswerTheDialogDisabledChangesNothing)
{
    const Case cases[] = {
        {"a house with too little money", Question::Street, ModalResult::Yes, 0, 1, 0, 0, false},
        {"a house beside a hotel", Question::Street, ModalResult::Yes, 0, 1, HotelHouses, 0, false},
        {"repaying with too little money", Question::Repay, ModalResult::Yes, 0, MortgagedBy(1), 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        view.shown.clear();
        // 999 is one euro short of the 1000 that a house or a repayment costs here. The hotel case
        // keeps the full StartMoney, so only the number of houses can be what disables the button.
        const int money = c.houses == HotelHouses ? StartMoney : 999;
        s.PlayerState[1].Money = money;
        // In this test houses is both the starting state and the expected one, because nothing may
        // change.
        s.Ownership[Square].Houses = c.houses;
        Ask(c.question, c.result);

        ASSERT_EQ(view.shown.size(), 1u);
        EXPECT_FALSE(view.shown[0].enabled[1]);
        EXPECT_TRUE(view.Dialog(view.shown[0].dialog).enabled[1]) << "enabled again for the next question";
        EXPECT_EQ(Money(1), money);
        EXPECT_EQ(s.Ownership[Square].Owner, c.owner);
        EXPECT_EQ(s.Ownership[Square].Houses, c.houses);
    }
}

TEST_F(PersonSeatTest, QuestionsQuoteTheAmountsTheRulesUse)
{
    s.StreetNames[Square] = "Lijnbaan";
    Ask(Question::Buy, ModalResult::No);
    Ask(Question::Jail, ModalResult::No);
    ASSERT_THAT(view.ShownCaptions(), ElementsAre("Wil je deze straat kopen?", "Je bent gearresteerd!"));
    EXPECT_EQ(view.shown[0].lines,
              (std::array<std::string, 3>{"De Lijnbaan kost", "2000 Euro!", "Wil je deze straat kopen?"}));
    EXPECT_EQ(view.shown[1].lines,
              (std::array<std::string, 3>{"Je zit vast!", std::to_string(JailFee) + " Euro betalen om",
                                          "vrij te komen?"}));
}

// A decider that gives the answer a person's dialog ending would mean.
class ChoosingSeat final : public Seat {
public:
    // Set by the test before the question is raised. On an own street a result besides Yes and
    // Retry means Nothing; the yes-or-no questions treat everything but Yes as a refusal.
    ModalResult result = ModalResult::No;
    bool BuyStreet(const GameState&, const StreetOffer&) override { return result == ModalResult::Yes; }
    OwnStreetChoice OwnStreet(const GameState&, const OwnStreetQuestion&) override
    {
        return result == ModalResult::Yes     ? OwnStreetChoice::Build
               : result == ModalResult::Retry ? OwnStreetChoice::Mortgage
                                              : OwnStreetChoice::Nothing;
    }
    bool RepayMortgage(const GameState&, const RepayQuestion&) override { return result == ModalResult::Yes; }
    bool LeaveJail(const GameState&, const JailQuestion&) override { return result == ModalResult::Yes; }
};

// A decided answer does what the same answer at the dialog does, and the
// dialog shows it with the person's texts and buttons.
TEST_F(PersonSeatTest, ADecidedAnswerIsShownAndActsLikeThePersons)
{
    const auto M = MortgagedBy(1);
    const Case cases[] = {
        {"buy: yes", Question::Buy, ModalResult::Yes, -2000, 1, 0},
        {"buy: no", Question::Buy, ModalResult::No, 0, 0, 0},
        {"own street: house", Question::Street, ModalResult::Yes, -1000, 1, 1},
        {"own street: mortgage", Question::Street, ModalResult::Retry, 1000, M, 0},
        {"own street: nothing", Question::Street, ModalResult::Cancel, 0, 1, 0},
        {"repay: yes", Question::Repay, ModalResult::Yes, -1000, 1, 0},
        {"repay: no", Question::Repay, ModalResult::No, 0, M, 0},
        {"jail: yes", Question::Jail, ModalResult::Yes, -JailFee, 0, 0, 0},
        {"jail: no", Question::Jail, ModalResult::No, 0, 0, 0, 2},
        {"a house it may not build", Question::Street, ModalResult::Yes, 0, 1, HotelHouses, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What a person's dialog shows for the same question.
        SetUp();
        // Only the hotel row names houses that must stand beforehand. In the other rows houses is
        // the result, such as the 1 after building, and the street starts with none.
        s.Ownership[Square].Houses = c.houses == HotelHouses ? HotelHouses : 0;
        view.shown.clear();
        Ask(c.question, c.result);
        // A copy, since the clear() below drops the record it comes from.
        const auto asked = view.shown.front();

        SetUp();
        s.Ownership[Square].Houses = c.houses == HotelHouses ? HotelHouses : 0;
        view.shown.clear();
        ChoosingSeat decider;
        decider.result = c.result;
        // The decider makes the choice and ShownSeat puts it on the view, so no dialog ending is
        // scripted for it.
        ShownSeat shown(view, decider);
        seats.Assign(1, shown);
        Ask(c.question, ModalResult::None);
        // decider and shown end with this loop pass, so the person is seated again before they are
        // gone.
        seats.Assign(1, person);

        ASSERT_FALSE(view.shown.empty());
        const auto& first = view.shown.front();
        EXPECT_TRUE(first.decided);
        EXPECT_EQ(first.caption, asked.caption);
        EXPECT_EQ(first.lines, asked.lines);
        EXPECT_EQ(first.enabled, asked.enabled);
        // Building beside a hotel is disabled, so the decider's Yes is shown as Cancel and the
        // money stays as it was.
        EXPECT_EQ(first.result, c.yesEnabled ? c.result : ModalResult::Cancel) << "only a button it can press";
        EXPECT_TRUE(view.Dialog(first.dialog).enabled[1]) << "enabled again for the next question";
        EXPECT_EQ(Money(1) - StartMoney, c.moneyChange);
        EXPECT_EQ(s.Ownership[Square].Owner, c.owner);
        EXPECT_EQ(s.Ownership[Square].Houses, c.houses);
        EXPECT_EQ(s.JailCount[1], c.jailCount);
    }
}

// The seat of the player concerned is asked, and only through the table:
// another seat handed in later answers from then on.
TEST_F(GameTest, TheCurrentPlayersSeatIsAsked)
{
    // It counts the questions it gets, and its answer here buys the street, so player 2 owns
    // square 8 after one StreetStep.
    CountingSeat computer;
    seats.Assign(2, computer);
    Street(8, 2000);

    s.CurrentPlayer = 2;
    StandOn(2, 8);
    game.StreetStep();
    EXPECT_EQ(computer.asked, 1);
    EXPECT_EQ(s.Ownership[8].Owner, 2);
    EXPECT_TRUE(view.shown.empty()) << "a computer's question is no dialog";

    seats.Assign(2, person);
    // Player 2 owns square 8 by now, so the second step asks what to do with an own street and not
    // whether to buy.
    view.Answer(DialogId::Street, ModalResult::Cancel);
    game.StreetStep();
    EXPECT_EQ(computer.asked, 1);
    EXPECT_THAT(view.ShownCaptions(), ElementsAre("Wat ga je doen?"));
}

} // namespace
} // namespace vakora::testing
