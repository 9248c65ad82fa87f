#include "BasisSeat.h"
#include "EasySeat.h"

#include "ShippedBoard.h"

#include <gtest/gtest.h>

#include <string>

namespace vakora::testing {
namespace {

// The shipped board; player 2 has a hotel on each square a case gives.
GameState Board(std::initializer_list<int> hotels = {})
{
    GameState s = ShippedBoard();
    for (const int square : hotels)
        s.Ownership[square] = {2, HotelHouses};
    return s;
}

constexpr int Me = 1;
constexpr int Street8 = 8; // price 1800, house 1000
constexpr int InSight = 12;  // four squares beyond 8: a hotel of 14700
constexpr int OutOfSight = 18; // ten squares beyond 8
constexpr std::int32_t Cushion = 5000;
constexpr int Seats = 200;

// How many of Seats fresh seats answer Build on street 8 with houses and money.
int Builders(const GameState& state, int houses, std::int32_t money, bool mayBuild)
{
    const auto& info = state.StreetInfo[Street8];
    const OwnStreetQuestion question{Me, Street8, houses, info.HousePrice, info.Price / 2, money, mayBuild};
    int builders = 0;
    for (unsigned seed = 1; seed <= Seats; ++seed)
        builders += EasySeat(seed).OwnStreet(state, question) == OwnStreetChoice::Build;
    return builders;
}

TEST(EasySeatTest, BuysBlindlyButBuildsOnlyOutOfACushionAndNotAlways)
{
    const GameState board = Board();
    const auto& info = board.StreetInfo[Street8];
    EasySeat seat(1);
    // Streets as the basis player buys them, even with a hotel just ahead.
    EXPECT_TRUE(seat.BuyStreet(Board({InSight}), {Me, Street8, info.Price, info.Price}));
    EXPECT_FALSE(seat.BuyStreet(board, {Me, Street8, info.Price, info.Price - 1}));

    // A house the basis player builds, the easy one does not.
    const std::int32_t justEnough = info.HousePrice + 1000;
    EXPECT_EQ(BasisSeat().OwnStreet(board, {Me, Street8, 0, info.HousePrice, info.Price / 2, justEnough, true}),
              OwnStreetChoice::Build);
    EXPECT_EQ(Builders(board, 0, justEnough, true), 0);

    const int rich = Builders(board, 0, 30000, true);
    struct Case {
        const char* what;
        GameState state;
        int houses;
        std::int32_t money;
        int builders;
    };
    const Case cases[] = {
        {"the cushion left: mostly, the whim aside", board, 0, info.HousePrice + Cushion, rich},
        {"the hotel likewise", board, 4, 30000, rich},
        {"one short of the cushion", board, 0, info.HousePrice + Cushion - 1, 0},
        {"a hotel in sight eats the cushion", Board({InSight}), 0, 15000, 0},
        {"one out of sight does not", Board({OutOfSight}), 0, 15000, rich},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool mayBuild = c.houses < HotelHouses && c.money >= info.HousePrice;
        EXPECT_EQ(Builders(c.state, c.houses, c.money, mayBuild), c.builders);
    }
    EXPECT_GT(rich, Seats / 2);
    EXPECT_LT(rich, Seats);
}

TEST(EasySeatTest, AnswersOnlyWhatTheRulesAccept)
{
    const GameState board = Board();
    const auto& info = board.StreetInfo[Street8];
    // However rich, no Build where the rules say no house may go up.
    EXPECT_EQ(Builders(board, HotelHouses, 1000000, false), 0);
    EXPECT_EQ(Builders(board, 0, 1000000, false), 0);

    EasySeat seat(1);
    struct Case {
        const char* what;
        std::int32_t money;
        OwnStreetChoice choice;
    };
    const Case cases[] = {
        {"cannot pay a house, not yet broke", info.HousePrice - 1, OwnStreetChoice::Nothing},
        {"nearly broke: borrows", 499, OwnStreetChoice::Mortgage},
        {"in debt after a tax", -1000, OwnStreetChoice::Mortgage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(seat.OwnStreet(board, {Me, Street8, 0, info.HousePrice, info.Price / 2, c.money, false}), c.choice);
    }

    const std::int32_t amount = info.Price / 2;
    EXPECT_TRUE(seat.RepayMortgage(board, {Me, Street8, amount, amount + Cushion, true}));
    EXPECT_FALSE(seat.RepayMortgage(board, {Me, Street8, amount, amount + Cushion - 1, true}));
    EXPECT_FALSE(seat.RepayMortgage(board, {Me, Street8, amount, 1000000, false}));

    // Out of jail whenever the fee is there, danger or not.
    EXPECT_TRUE(seat.LeaveJail(Board({InSight}), {Me, JailFee, JailFee}));
    EXPECT_FALSE(seat.LeaveJail(board, {Me, JailFee, JailFee - 1}));
}

TEST(EasySeatTest, TheSameSeedMakesTheSameWhims)
{
    const GameState board = Board();
    const auto& info = board.StreetInfo[Street8];
    const OwnStreetQuestion question{Me, Street8, 0, info.HousePrice, info.Price / 2, 30000, true};
    EasySeat a(7), b(7);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(a.OwnStreet(board, question), b.OwnStreet(board, question));
}

} // namespace
} // namespace vakora::testing
