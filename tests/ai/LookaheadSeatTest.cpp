#include "LookaheadSeat.h"

#include "BasisSeat.h"
#include "ComputerSeat.h"
#include "DataFiles.h"
#include "FakeView.h"
#include "NewGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <stop_token>
#include <string>

namespace vakora::testing {
namespace {

constexpr int Me = 1;
constexpr int Other = 2;
constexpr int Street8 = 8; // price 1800, house 1000, mortgage 900

// A four-player game on the shipped board, as it stands when player 1's
// throw of 3 + 4 has just ended on square.
GameState Position(int square, std::int32_t money)
{
    FakeView view;
    SeededDice dice(1);
    BasisSeat basis;
    Seats seats(basis);
    Game game(view, dice, seats);
    StartFirstGame(game, ReadBoardData(std::string(VAKORA_DATA_DIR) + "/"), 4, PlayerNames{});
    GameState s = game.state;
    s.CurrentPlayer = Me;
    s.PlayerState[Me] = {square, money};
    s.Die1 = 3;
    s.Die2 = 4;
    s.DiceStopped = true;
    return s;
}

// Every square the next throw can reach from square 8 (10 to 18) is the
// other player's and costs rent of this much, whatever stands on it.
void RentAheadOfStreet8(GameState& s, std::int32_t rent)
{
    for (int square = 10; square <= 18; ++square) {
        if (s.StreetInfo[square].Price <= 0)
            continue;
        s.Ownership[square] = {Other, 0};
        s.RentTable[square].fill(rent);
    }
    // A station adds its step per station, a utility charges by the throw.
    s.RentTable[16].fill(rent - StationRentStep);
}

struct CountingThinker {
    int calls = 0;
    LookaheadSeat::Thinker Make()
    {
        return [this](const LookaheadSeat::Work& work) {
            ++calls;
            work({});
        };
    }
};

TEST(LookaheadSeatTest, AnswersWhereTheRightAnswerIsClear)
{
    {
        SCOPED_TRACE("rich and alone on an empty board: it buys");
        constexpr int Street25 = 25;
        const GameState s = Position(Street25, StartMoney);
        EXPECT_TRUE(LookaheadSeat(1).BuyStreet(s, {Me, Street25, s.StreetInfo[Street25].Price, StartMoney}));
    }
    {
        // A house would leave 5000 against rents of 5500 on every square of
        // the next throw; without it the player pays and plays on.
        SCOPED_TRACE("a reserve against the next throw's rent: no house");
        GameState s = Position(Street8, 6000);
        s.Ownership[Street8] = {Me, 0};
        RentAheadOfStreet8(s, 5500);
        const OwnStreetQuestion question{Me, Street8, 0, 1000, 900, 6000, true};
        EXPECT_NE(LookaheadSeat(1).OwnStreet(s, question), OwnStreetChoice::Build);
        EXPECT_EQ(BasisSeat().OwnStreet(s, question), OwnStreetChoice::Build);
    }
    {
        // 5000 does not cover rents of 5500 ahead; the mortgage's 900 does.
        SCOPED_TRACE("too little for the rent ahead: a mortgage");
        GameState s = Position(Street8, 5000);
        s.Ownership[Street8] = {Me, 0};
        RentAheadOfStreet8(s, 5500);
        EXPECT_EQ(LookaheadSeat(1).OwnStreet(s, {Me, Street8, 0, 1000, 900, 5000, true}),
                  OwnStreetChoice::Mortgage);
    }
    {
        // Out of jail the throw lands on rents it cannot pay; in jail it pays none.
        SCOPED_TRACE("ruin beyond the jail: it stays in");
        GameState s = Position(JailSquare, 6000);
        s.JailCount[Me] = JailThrows;
        for (int square = JailSquare + 2; square <= JailSquare + 10; ++square) {
            if (s.StreetInfo[square].Price > 0) {
                s.Ownership[square] = {Other, HotelHouses};
                s.RentTable[square].fill(50000);
            }
        }
        EXPECT_FALSE(LookaheadSeat(1).LeaveJail(s, {Me, JailFee, 6000}));
    }
}

TEST(LookaheadSeatTest, TakesCheapStreetsOnlyAmongOthersWhoLetStreetsGo)
{
    // Street 8 is cheap: the usual weights leave it even when rich.
    const auto offer = [](LookaheadSeat& seat, const GameState& s) {
        return seat.BuyStreet(s, {Me, Street8, s.StreetInfo[Street8].Price, StartMoney});
    };
    // Each of the three others stands on a street for sale they could pay.
    GameState letGo = Position(Street8, StartMoney);
    for (int p = 2; p <= 4; ++p)
        letGo.PlayerState[p].Position = p;
    letGo.Ownership[40] = {Other, 0};
    // The same players back at the start of a new game, nothing owned.
    const GameState fresh = Position(Street8, StartMoney);

    LookaheadSeat seat(1);
    EXPECT_FALSE(offer(seat, fresh));
    EXPECT_TRUE(offer(seat, letGo));
    EXPECT_FALSE(offer(seat, fresh)) << "a new game forgets what the last one showed";

    // Standing on streets already owned shows nothing.
    GameState owned = letGo;
    for (int p = 2; p <= 4; ++p)
        owned.Ownership[p] = {p, 0};
    EXPECT_FALSE(offer(seat, owned));
}

TEST(LookaheadSeatTest, ThinksOnlyWhenThereIsAChoice)
{
    GameState s = Position(Street8, 500);
    s.Ownership[Street8] = {MortgagedBy(Me), 0};
    CountingThinker thinker;
    LookaheadSeat seat(1);
    seat.SetThinker(thinker.Make());
    // 500 cannot repay 900: the one answer is no, and it costs nothing.
    EXPECT_FALSE(seat.RepayMortgage(s, {Me, Street8, 900, 500, false}));
    EXPECT_EQ(thinker.calls, 0);
    s.PlayerState[Me].Money = 20000;
    seat.RepayMortgage(s, {Me, Street8, 900, 20000, true});
    EXPECT_EQ(thinker.calls, 1);
}

TEST(LookaheadSeatTest, TheSameSeedGivesTheSameDecisions)
{
    // Close calls, where the futures' dice decide: money just above the price.
    GameState s = Position(Street8, 4000);
    RentAheadOfStreet8(s, 1500);
    const auto decide = [&](unsigned seed) {
        LookaheadSeat seat(seed, 50);
        std::string answers;
        for (std::int32_t money = 1800; money <= 6000; money += 200) {
            s.PlayerState[Me].Money = money;
            answers += seat.BuyStreet(s, {Me, Street8, 1800, money}) ? 'y' : 'n';
        }
        return answers;
    };
    EXPECT_EQ(decide(7), decide(7));
}

// A stop ends the thinking with the rules of thumb's answer; every decision
// not stopped is the one it would have been had nothing been stopped before.
// A stop ends the thinking with the rules of thumb's answer; every decision
// not stopped is the one it would have been had nothing been stopped.
TEST(LookaheadSeatTest, AStoppedDecisionTakesTheRulesOfThumbAndLeavesTheOthers)
{
    constexpr int Street38 = 38;
    GameState s = Position(Street38, StartMoney);
    const std::int32_t price = s.StreetInfo[Street38].Price;
    // The same offers, with more money each time, to one seat.
    const auto offers = [&](Seat& seat) {
        std::string answers;
        for (std::int32_t money = price; money <= 30000; money += 1000) {
            s.PlayerState[Me].Money = money;
            answers += seat.BuyStreet(s, {Me, Street38, price, money}) ? 'y' : 'n';
        }
        return answers;
    };
    std::stop_source stop;
    stop.request_stop();
    const auto decide = [&](const std::function<bool(int)>& stopped) {
        LookaheadSeat seat(7, 50);
        int thoughts = 0;
        seat.SetThinker([&](const LookaheadSeat::Work& work) {
            work(stopped(thoughts++) ? stop.get_token() : std::stop_token());
        });
        return offers(seat);
    };
    ComputerSeat choosy(7, ChoosyTuning);
    const std::string usual = offers(choosy);
    const std::string thought = decide([](int) { return false; });
    ASSERT_NE(thought, usual) << "the futures change an answer here";
    for (const int stoppedParity : {0, 1}) {
        SCOPED_TRACE(stoppedParity == 0 ? "every even decision stopped" : "every odd decision stopped");
        const auto stopped = [&](int n) { return n % 2 == stoppedParity; };
        const std::string answers = decide(stopped);
        for (int i = 0; i < static_cast<int>(answers.size()); ++i)
            EXPECT_EQ(answers[i], stopped(i) ? usual[i] : thought[i]) << "decision " << i;
    }
}

TEST(LookaheadSeatTest, FuturesShowNothingOnTheBoard)
{
    FakeView view;
    SeededDice dice(3);
    LookaheadSeat seat(1);
    Seats seats(seat);
    Game game(view, dice, seats);
    StartFirstGame(game, ReadBoardData(std::string(VAKORA_DATA_DIR) + "/"), 4, PlayerNames{});
    std::size_t before = 0;
    int thoughts = 0;
    seat.SetThinker([&](const LookaheadSeat::Work& work) {
        before = view.shown.size() + view.payments.size();
        const auto money = view.moneyText;
        const auto colours = view.squareColours;
        work({});
        ++thoughts;
        EXPECT_EQ(view.shown.size() + view.payments.size(), before);
        EXPECT_EQ(view.moneyText, money);
        EXPECT_EQ(view.squareColours, colours);
    });
    // Whole turns of four strong players until some of them had to think.
    for (int turn = 0; turn < 40 && thoughts < 5; ++turn) {
        game.PressNext();
        while (view.diceEnabled) {
            game.PressDice();
            if (view.diceTimer)
                game.DiceTick();
        }
    }
    EXPECT_GE(thoughts, 5);
}

} // namespace
} // namespace vakora::testing
