#include "CountingSeat.h"
#include "QuestionFixture.h"
#include "RemoteSeat.h"

#include <deque>
#include <optional>
#include <stdexcept>

namespace vakora::testing {
namespace {

using net::RemoteSeat;

// The far players, answering from a script; an unscripted ask fails the test.
class ScriptedPlayers final : public net::RemotePlayers {
public:
    std::deque<std::optional<ModalResult>> answers;
    std::vector<net::Ask> asked;
    bool present = true;

    std::optional<ModalResult> Ask(const net::Ask& ask) override
    {
        asked.push_back(ask);
        if (answers.empty())
            throw std::logic_error("unscripted ask");
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool Present(int) const override { return present; }
};

// One question with its answer and the state expected afterwards. When may is false the Yes button
// is disabled, so a Yes must change nothing.
struct Case {
    const char* name;
    Question question;
    ModalResult result;
    int moneyChange;
    int owner;  // of square 8 afterwards
    int houses; // on square 8 afterwards
    int jailCount = 0;
    bool may = true;
};

class RemoteSeatTest : public QuestionTest {
protected:
    ScriptedPlayers players;
    // The computer that takes a seat over: buys, leaves jail, builds nothing.
    CountingSeat computer{true};
    // Ids to hand out first; once they are used up, NextId counts on from 101.
    std::deque<std::uint64_t> ids;
    std::uint64_t lastId = 100;
    std::int64_t step = 0;
    RemoteSeat remote{view,     players, 1, computer, [this] { return NextId(); },
                      [this] { return step; }};

    std::uint64_t NextId()
    {
        if (ids.empty())
            return ++lastId;
        const auto id = ids.front();
        ids.pop_front();
        return id;
    }

    void SetUp() override
    {
        QuestionTest::SetUp();
        view.shown.clear();
    }

    void Put(Question question, std::optional<ModalResult> script = std::nullopt) { Raise(question, script); }
};

// The far player's answer is what the rules act on, and the board shows the
// question exactly as a person's here, with the answer as decided.
TEST_F(RemoteSeatTest, TheFarPlayersAnswerDecidesAndTheBoardShowsThePersonsDialog)
{
    const auto M = MortgagedBy(1);
    // Owner M is the value for a street that player 1 has mortgaged, so the mortgage case ends
    // with it and a successful repayment ends with plain 1.
    const Case cases[] = {
        {"buy: yes", Question::Buy, ModalResult::Yes, -2000, 1, 0},
        {"buy: no", Question::Buy, ModalResult::No, 0, 0, 0},
        {"own street: house", Question::Street, ModalResult::Yes, -1000, 1, 1},
        {"own street: mortgage", Question::Street, ModalResult::Retry, 1000, M, 0},
        {"own street: nothing", Question::Street, ModalResult::Cancel, 0, 1, 0},
        {"repay: yes", Question::Repay, ModalResult::Yes, -1000, 1, 0},
        {"repay: no", Question::Repay, ModalResult::No, 0, M, 0},
        {"jail: yes", Question::Jail, ModalResult::Yes, -JailFee, 0, 0, 0},
        {"jail: close box", Question::Jail, ModalResult::Cancel, 0, 0, 0, 2},
        {"a house beside a hotel", Question::Street, ModalResult::Yes, 0, 1, HotelHouses, 0, false},
        {"repaying with too little money", Question::Repay, ModalResult::Yes, 0, M, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both runs of a case need the same fresh start. The expected houses double as the
        // starting value for the hotel case only, and 999 is one short of the 1000 that repaying
        // costs.
        const auto prepare = [&] {
            SetUp();
            s.Ownership[Square].Houses = c.houses == HotelHouses ? HotelHouses : 0;
            if (!c.may && c.question == Question::Repay)
                s.PlayerState[1].Money = 999;
        };
        // The first run has the person at this board answer, to get the dialog the remote run must
        // match. It is copied because the next prepare clears view.shown.
        prepare();
        Put(c.question, c.result);
        ASSERT_FALSE(view.shown.empty());
        const auto asked = view.shown.front();

        prepare();
        const int moneyBefore = Money(1);
        players.asked.clear();
        players.answers = {c.result};
        // After a mortgage the street question comes back, so a second answer is needed to end it.
        // The check that no answers are left over proves that it was asked.
        if (c.result == ModalResult::Retry)
            players.answers.push_back(ModalResult::No);
        seats.Assign(1, remote);
        Put(c.question);
        // The next case starts with the person's run again, so the seat must not stay remote.
        seats.Assign(1, person);

        ASSERT_FALSE(players.asked.empty());
        EXPECT_EQ(players.asked[0].seat, 1);
        // The wire names the questions in the same order.
        EXPECT_EQ(players.asked[0].question, static_cast<net::Question>(c.question));
        EXPECT_EQ(players.asked[0].may, c.may);
        EXPECT_TRUE(players.answers.empty());
        ASSERT_FALSE(view.shown.empty());
        const auto& first = view.shown.front();
        EXPECT_TRUE(first.decided);
        EXPECT_EQ(first.caption, asked.caption);
        EXPECT_EQ(first.lines, asked.lines);
        EXPECT_EQ(first.enabled, asked.enabled);
        EXPECT_EQ(first.enabled[1], c.may);
        if (c.may)
            EXPECT_EQ(first.result, c.result);
        else
            EXPECT_NE(first.result, ModalResult::Yes) << "a disabled button is not shown pressed";
        // The refused Yes was disabled in the dialog itself, which later questions use again.
        EXPECT_TRUE(view.Dialog(first.dialog).enabled[1]) << "enabled again for the next question";
        EXPECT_EQ(Money(1) - moneyBefore, c.moneyChange);
        EXPECT_EQ(s.Ownership[Square].Owner, c.owner);
        EXPECT_EQ(s.Ownership[Square].Houses, c.houses);
        EXPECT_EQ(s.JailCount[1], c.jailCount);
        EXPECT_FALSE(remote.TakenOver());
    }
}

// An answer must quote its ask, so an id is never 0 nor the last one again.
TEST_F(RemoteSeatTest, EachAskHasAFreshIdAndTheCurrentStep)
{
    seats.Assign(1, remote);
    // The first ask skips 0 and takes 7. The second skips 7, which was just used, and takes 9.
    ids = {0, 7, 7, 9};
    players.answers = {ModalResult::No, ModalResult::No};
    step = 5;
    Put(Question::Buy);
    step = 12;
    Put(Question::Jail);
    ASSERT_EQ(players.asked.size(), 2u);
    EXPECT_EQ(players.asked[0].id, 7u);
    EXPECT_EQ(players.asked[0].step, 5);
    EXPECT_EQ(players.asked[1].id, 9u);
    EXPECT_EQ(players.asked[1].step, 12);
}

TEST_F(RemoteSeatTest, WithoutAnAnswerTheFallbackTakesTheSeatOverUntilItIsGivenBack)
{
    seats.Assign(1, remote);
    // An empty answer means that none came, unlike a No, which is a decision by the player.
    players.answers = {std::nullopt};
    Put(Question::Buy);
    EXPECT_TRUE(remote.TakenOver());
    EXPECT_EQ(s.Ownership[Square].Owner, 1) << "the game goes on with the computer's purchase";
    EXPECT_EQ(Money(1), StartMoney - 2000);
    ASSERT_FALSE(view.shown.empty());
    EXPECT_TRUE(view.shown.back().decided);
    EXPECT_EQ(view.shown.back().result, ModalResult::Yes);
    EXPECT_EQ(view.shown.back().caption, "Wil je deze straat kopen?");

    // Given back while gone, or back without the seat given back: the
    // computer decides.
    players.present = false;
    // This request does not count later: the player's return alone, without a new GiveBack, leaves
    // the computer in charge. It has then decided three times, once on buying and twice on jail,
    // against one ask to the player.
    remote.GiveBack();
    Put(Question::Jail);
    players.present = true;
    Put(Question::Jail);
    EXPECT_EQ(players.asked.size(), 1u);
    EXPECT_EQ(computer.asked, 3);
    EXPECT_TRUE(remote.TakenOver());

    // Given back while present: the player has the next question.
    remote.GiveBack();
    EXPECT_TRUE(remote.TakenOver()) << "until the next question";
    players.answers = {ModalResult::No};
    Put(Question::Jail);
    EXPECT_FALSE(remote.TakenOver());
    EXPECT_EQ(players.asked.size(), 2u);
    EXPECT_EQ(computer.asked, 3);
    // The player's No keeps seat 1 in jail; the computer would have left it.
    EXPECT_EQ(s.JailCount[1], 2);
}

// Whoever shows the seat's kind hears of each hand-over as it happens,
// whichever question the player takes the seat back at.
TEST_F(RemoteSeatTest, EveryHandOverIsReportedAtTheDecisionItHappensAt)
{
    std::vector<bool> reported;
    remote.handedOver = [&](bool taken) { reported.push_back(taken); };
    seats.Assign(1, remote);
    remote.TakeOver();
    remote.TakeOver();
    EXPECT_EQ(reported, std::vector<bool>{true}) << "once";
    for (const Question question : {Question::Buy, Question::Street, Question::Repay, Question::Jail}) {
        SCOPED_TRACE(static_cast<int>(question));
        SetUp();
        reported.clear();
        players.asked.clear();
        remote.GiveBack();
        players.answers = {ModalResult::No};
        Put(question);
        EXPECT_EQ(players.asked.size(), 1u);
        EXPECT_EQ(reported, std::vector<bool>{false}) << "back at the question itself";

        // No answer: taken over again, at that question.
        players.answers = {std::nullopt};
        Put(question);
        EXPECT_EQ(reported, (std::vector<bool>{false, true}));
    }
    // A turn that gives the seat back says so too.
    remote.GiveBack();
    EXPECT_TRUE(remote.PlayedRemotely());
    EXPECT_EQ(reported.back(), false);
}

} // namespace
} // namespace vakora::testing
