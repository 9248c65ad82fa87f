/*
 * Pins down the decisions of ComputerSeat by the money at which they change, often with one row
 * that has just enough and one that is a single unit short. Cases lay a few holdings over a copy
 * of the shipped board, ask one question and compare the answer. The rent and reserve sums that
 * the decisions lean on are tested by themselves as well. Expected limits are built from the
 * board's own prices and rents plus Margin, so they move with the board data, while the rows with
 * a plain 30000 rely on that being plenty.
 */
#include "ComputerSeat.h"

#include "ShippedBoard.h"

#include <gtest/gtest.h>

#include <string>

namespace vakora::testing {
namespace {

// The shipped board with nobody's streets on it; player 1 decides, player 2
// owns what a case gives them.
const GameState& Board() { return ShippedBoard(); }

// One square's state in a case. The rent depends on the house count even when the owner is a
// MortgagedBy value, so a mortgaged street may carry houses here.
struct Holding {
    int square;
    int owner; // a player, or MortgagedBy(player)
    int houses;
};

GameState With(std::initializer_list<Holding> holdings)
{
    // A copy, because Board() hands out one shared state by const reference; a case that changed
    // it would leak its holdings into the next. If a square is listed twice, the last entry
    // counts.
    GameState s = Board();
    for (const auto& h : holdings)
        s.Ownership[h.square] = {h.owner, h.houses};
    return s;
}

constexpr int Me = 1;
constexpr int Other = 2;
constexpr int Street8 = 8;   // price 1800, house 1000, mortgage 900
// Distances from 8 go by the longest throw, ten squares: the chances over 25 used further down are
// those of two dice with five faces each. So 18 is the last square of one throw and 28 the last of
// two.
constexpr int Street18 = 18; // ten squares beyond 8: one throw
constexpr int Street28 = 28; // twenty beyond 8: two throws
constexpr int Street30 = 30; // twenty-two beyond 8: three throws
constexpr int Street40 = 40; // beyond three throws from 8
// The margin that a seat with the usual weights is expected to keep on top of rents. The limits
// below are computed with it, so it has to equal the margin ComputerSeat uses by default.
constexpr std::int32_t Margin = 2000;
// The street offered in the buying cases: dear enough to be worth buying.
// From it, 25 is one throw ahead, 37 three throws and 7 beyond three.
constexpr int Street15 = 15; // price 3200

TEST(ComputerSeatTest, RentOnLandingReadsTheBoardAsTheRulesDo)
{
    const GameState& board = Board();
    struct Case {
        const char* what;
        std::initializer_list<Holding> holdings;
        int square, throwSum;
        std::int32_t rent;
    };
    // A station adds one step for each station of the same owner, the one landed on included,
    // hence two steps for 6 and 16. The utility rows are where throwSum matters: a throw of 7
    // costs seven times the rate, and the higher rate needs both utilities in one hand. A mortgage
    // does not lower what a visitor pays, but the player who mortgaged the street still pays
    // nothing.
    const Case cases[] = {
        {"unowned", {}, Street18, 10, 0},
        {"own street", {{Street18, Me, 3}}, Street18, 10, 0},
        {"own mortgaged street", {{Street18, MortgagedBy(Me), 3}}, Street18, 10, 0},
        {"three houses", {{Street18, Other, 3}}, Street18, 10, board.RentTable[Street18][3]},
        {"mortgaged: paid to the bank", {{Street18, MortgagedBy(Other), 3}}, Street18, 10, board.RentTable[Street18][3]},
        {"two stations", {{6, Other, 0}, {16, Other, 0}}, 16, 4, board.RentTable[16][0] + 2 * StationRentStep},
        {"one utility", {{13, Other, 0}}, 13, 7, 7 * UtilityRentOne},
        {"both utilities", {{13, Other, 0}, {29, Other, 0}}, 29, 7, 7 * UtilityRentBoth},
        {"utilities of two players", {{13, Other, 0}, {29, 3, 0}}, 29, 7, 7 * UtilityRentOne},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RentOnLanding(With(c.holdings), Me, c.square, c.throwSum), c.rent);
    }
}

TEST(ComputerSeatTest, ReserveCoversTheWorstRentWithinReach)
{
    const GameState& board = Board();
    struct Case {
        const char* what;
        std::initializer_list<Holding> holdings;
        int reach;
        std::int32_t reserve;
    };
    // The reserve is the highest single rent within reach plus Margin, not the sum of the rents.
    // Reach counts squares forward from 8, so 30 ends at 38: square 40 is out, and so are 4 and 2,
    // which lie 36 and 34 ahead going round. From 38 the same square 2 is just four ahead, which
    // is why the check after the loop does count it.
    const Case cases[] = {
        {"empty board", {}, 30, Margin},
        {"one throw ahead", {{Street18, Other, 3}}, 10, board.RentTable[Street18][3] + Margin},
        {"two throws ahead", {{Street28, Other, 5}}, 20, board.RentTable[Street28][5] + Margin},
        {"beyond one throw", {{Street28, Other, 5}}, 10, Margin},
        {"beyond the reach", {{Street40, Other, 5}}, 30, Margin},
        {"behind", {{4, Other, 5}}, 30, Margin},
        {"the square one stands on", {{Street8, Other, 5}}, 30, Margin},
        {"the worst of several", {{Street18, Other, 1}, {Street28, Other, 2}}, 30,
         std::max(board.RentTable[Street18][1], board.RentTable[Street28][2]) + Margin},
        {"round past the start", {{2, Other, 5}}, 30, Margin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ComputerSeat::Reserve(With(c.holdings), Me, Street8, c.reach), c.reserve);
    }
    // Past the start square, from square 38.
    EXPECT_EQ(ComputerSeat::Reserve(With({{2, Other, 5}}), Me, 38, 10), board.RentTable[2][5] + Margin);
}

// The board of holdings with only forSale squares left for sale: the rest go
// to Me, whose streets charge Me nothing. Squares 8, 13, 15 and 16 stay for sale.
GameState ForSale(int forSale, std::initializer_list<Holding> holdings)
{
    // The holdings go on before the count, so squares a case gives away are not taken for squares
    // still for sale.
    GameState s = With(holdings);
    int left = 0;
    for (int square = 1; square <= SquareCount; ++square)
        left += s.StreetInfo[square].Price > 0 && s.Ownership[square].Owner <= 0;
    // Hands out squares from the end of the board until the count fits. The four kept squares are
    // skipped, so 4 is the lowest count this can reach; a lower forSale ends the loop with four
    // left. When no more than forSale squares are for sale to begin with, nothing is given away.
    for (int square = SquareCount; square >= 1 && left > forSale; --square) {
        if (s.StreetInfo[square].Price > 0 && s.Ownership[square].Owner <= 0 && square != Street8 && square != 13 &&
            square != Street15 && square != 16) {
            s.Ownership[square].Owner = Me;
            --left;
        }
    }
    return s;
}

// What must be left after paying is the reserve times a factor. For street 15 on an empty board
// that is 3200 + 4 * 2000 = 11200, so 11199 is refused. Rents ahead are inside the reserve and so
// count four times as well, which is how three houses on 25 can stop a player with 30000.
TEST(ComputerSeatTest, BuysStreetsOnlyOutOfFourReservesStationsOutOfOne)
{
    const std::int32_t price = Board().StreetInfo[Street15].Price;
    const std::int32_t threeHouses = Board().RentTable[25][3];
    struct Case {
        const char* what;
        std::initializer_list<Holding> holdings;
        std::int32_t money;
        bool buys;
    };
    // With 16 squares for sale four reserves are asked.
    const Case cases[] = {
        {"rich, empty board", {}, 30000, true},
        {"just enough", {}, price + 4 * Margin, true},
        {"one short", {}, price + 4 * Margin - 1, false},
        {"three houses ahead eat the reserve", {{25, Other, 3}}, 30000, false},
        {"mortgaged houses still charge", {{25, MortgagedBy(Other), 3}}, 30000, false},
        {"enough even for those", {{25, Other, 3}}, price + 4 * (threeHouses + Margin), true},
        {"own houses are no risk", {{25, Me, 3}}, 30000, true},
        {"a hotel three throws ahead", {{37, Other, 5}}, 30000, false},
        {"a hotel out of reach", {{7, Other, 5}}, 30000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ComputerSeat seat(1);
        EXPECT_EQ(seat.BuyStreet(ForSale(16, c.holdings), {Me, Street15, price, c.money}), c.buys);
    }

    // A station: one reserve is enough.
    const std::int32_t cost = Board().StreetInfo[16].Price;
    ComputerSeat seat(1);
    EXPECT_TRUE(seat.BuyStreet(ForSale(16, {}), {Me, 16, cost, cost + Margin}));
    EXPECT_FALSE(seat.BuyStreet(ForSale(16, {}), {Me, 16, cost, cost + Margin - 1}));
    // Square 18 is two beyond the station, so its rent joins the reserve and the sum that was just
    // enough above no longer is.
    EXPECT_FALSE(seat.BuyStreet(ForSale(16, {{Street18, Other, 3}}), {Me, 16, cost, cost + Margin}));

    // The cheapest squares not even when rich: streets of 3000 or less, the utilities.
    for (const int square : {2, Street8, 12, 13, 29}) {
        SCOPED_TRACE(square);
        // With 30000 in hand the refusal cannot come from a lack of money; it has to come from the
        // square itself.
        EXPECT_FALSE(seat.BuyStreet(ForSale(16, {}), {Me, square, Board().StreetInfo[square].Price, 30000}));
    }
}

TEST(ComputerSeatTest, AsksFewerReservesWhileManySquaresAreForSale)
{
    const std::int32_t price = Board().StreetInfo[Street15].Price;
    struct Case {
        const char* what;
        int forSale;
        std::int32_t money;
        bool buys;
    };
    // The limits fit a factor of 4 * sqrt(16 / squares for sale): 4 at 16 squares, 8 at 4, and
    // about 2.74 at 34. That last one lies between the 2.75 that passes and the 2.7 that fails. A
    // station has a quarter of it, about 0.69 at 34, between the 0.7 and 0.65 tried below.
    const Case cases[] = {
        {"start: 34 for sale, 2.75 reserves will do", 34, price + Margin * 11 / 4, true},
        {"start: but not 2.7", 34, price + Margin * 27 / 10, false},
        {"four left: eight reserves", 4, price + 8 * Margin, true},
        {"four left: one short", 4, price + 8 * Margin - 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ComputerSeat seat(1);
        EXPECT_EQ(seat.BuyStreet(ForSale(c.forSale, {}), {Me, Street15, price, c.money}), c.buys);
    }
    // A station at the start: from one reserve down to about 0.69.
    const std::int32_t cost = Board().StreetInfo[16].Price;
    ComputerSeat seat(1);
    EXPECT_TRUE(seat.BuyStreet(Board(), {Me, 16, cost, cost + Margin * 7 / 10}));
    EXPECT_FALSE(seat.BuyStreet(Board(), {Me, 16, cost, cost + Margin * 65 / 100}));
}

TEST(ComputerSeatTest, ChoosyAndGrabbingWeightsPickOtherStreets)
{
    const auto& cheap = Board().StreetInfo[Street8];
    const std::int32_t dear = Board().StreetInfo[Street40].Price; // 8000
    const std::int32_t grabMargin = GrabbingTuning.margin;
    struct Case {
        const char* what;
        int square;
        std::int32_t money;
        bool usual;
        bool choosy;
        bool grabbing;
    };
    // With 16 squares for sale: four reserves of the margin, or 2.5 grabbing.
    const Case cases[] = {
        {"a cheap street, rich", Street8, 30000, false, false, true},
        {"a cheap street, just enough to grab", Street8, cheap.Price + grabMargin * 5 / 2, false, false, true},
        {"one short", Street8, cheap.Price + grabMargin * 5 / 2 - 1, false, false, false},
        {"the dearest street, rich", Street40, 30000, true, false, false},
        {"a middle street, rich", Street15, 30000, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StreetOffer offer{Me, c.square, Board().StreetInfo[c.square].Price, c.money};
        EXPECT_EQ(ComputerSeat(1).BuyStreet(ForSale(16, {}), offer), c.usual);
        EXPECT_EQ(ComputerSeat(1, ChoosyTuning).BuyStreet(ForSale(16, {}), offer), c.choosy);
        EXPECT_EQ(ComputerSeat(1, GrabbingTuning).BuyStreet(ForSale(16, {}), offer), c.grabbing);
    }
    // Ties the row for the dearest street to the choosy weights: its price must be at or above
    // their limit, or that row would no longer show a refusal for being too dear.
    EXPECT_GE(dear, ChoosyTuning.tooDearToMatter);

    // Nothing likely to pay on the next throw: a grabbing house may leave
    // less than the margin, but money below the margin still asks for a
    // mortgage.
    struct Building {
        const char* what;
        std::int32_t money;
        bool usual;
        bool grabbing;
    };
    // With a house at 1000 the usual seat needs 3000, so that 2000 stays; at 2999 just the
    // grabbing one builds. The checks compare with Build alone, so a mortgage and doing nothing
    // both count as not building.
    const Building building[] = {
        {"a house leaves less than the margin", cheap.HousePrice + Margin - 1, false, true},
        {"a house leaves the margin", cheap.HousePrice + Margin, true, true},
        {"below the margin", Margin - 1, false, false},
    };
    for (const auto& c : building) {
        SCOPED_TRACE(c.what);
        const OwnStreetQuestion question{Me, Street8, 0, cheap.HousePrice, cheap.Price / 2, c.money, true};
        EXPECT_EQ(ComputerSeat(1).OwnStreet(Board(), question) == OwnStreetChoice::Build, c.usual);
        EXPECT_EQ(ComputerSeat(1, GrabbingTuning).OwnStreet(Board(), question) == OwnStreetChoice::Build,
                  c.grabbing);
    }
}

TEST(ComputerSeatTest, LikelyRentLeavesTheWorstThirtyPercentToChance)
{
    const GameState& board = Board();
    // From square 8: square 14 is a throw of 6 (chance 5/25), 15 of 7 (4/25),
    // 12 of 4 (3/25), 18 of 10 (1/25).
    struct Case {
        const char* what;
        std::initializer_list<Holding> holdings;
        std::int32_t rent;
    };
    // Going from the highest rent down, the chances are added until they pass 30 %, and the rent
    // reached there is the answer; if they never do, it is 0. Squares 14 and 15 make 20 + 16 = 36
    // %, so the lower of the two rents counts. With the hotel on 18 it goes 4, 24, 36 %, which
    // ends at square 12.
    const Case cases[] = {
        {"empty board", {}, 0},
        {"a hotel on a throw of 10 only", {{Street18, Other, 5}}, 0},
        {"the likeliest throw alone is 20 %", {{14, Other, 3}}, 0},
        {"two squares together over 30 %: the lower rent", {{14, Other, 3}, {15, Other, 1}},
         board.RentTable[15][1]},
        {"the rare hotel counts into the chance", {{Street18, Other, 5}, {14, Other, 1}, {12, Other, 0}},
         board.RentTable[12][0]},
        {"mortgaged houses still charge", {{14, MortgagedBy(Other), 2}, {15, Other, 2}}, board.RentTable[14][2]},
        {"own streets charge nothing", {{14, Me, 3}, {15, Me, 3}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ComputerSeat::LikelyRent(With(c.holdings), Me, Street8), c.rent);
    }
}

// The reserve here is LikelyRent plus Margin, so a rare hotel ahead does not stop building as it
// stops buying. On an empty board 3000 builds, 2999 down to 2000 does nothing, and 1999 mortgages.
TEST(ComputerSeatTest, OnItsOwnStreetBuildsAboveTheReserveAndMortgagesBelowIt)
{
    const auto& info = Board().StreetInfo[Street8];
    const std::int32_t oneHouse = Board().RentTable[14][1]; // a throw of 6, with 15 one of 7
    struct Case {
        const char* what;
        std::initializer_list<Holding> holdings;
        int houses;
        std::int32_t money;
        OwnStreetChoice choice;
    };
    const Case cases[] = {
        {"rich", {}, 0, 30000, OwnStreetChoice::Build},
        {"the hotel", {}, 4, 30000, OwnStreetChoice::Build},
        {"a house leaves the reserve", {}, 0, info.HousePrice + Margin, OwnStreetChoice::Build},
        {"a house would eat into it", {}, 2, info.HousePrice + Margin - 1, OwnStreetChoice::Nothing},
        {"exactly the reserve: keep it", {}, 2, Margin, OwnStreetChoice::Nothing},
        {"below it: borrow", {}, 2, Margin - 1, OwnStreetChoice::Mortgage},
        {"likely rents ahead raise it", {{14, Other, 1}, {15, Other, 1}}, 0, oneHouse + Margin - 1,
         OwnStreetChoice::Mortgage},
        {"a hotel on a throw of 10 does not", {{Street18, Other, 5}}, 0, info.HousePrice + Margin,
         OwnStreetChoice::Build},
        {"a hotel two throws ahead does not", {{Street28, Other, 5}}, 0, 30000, OwnStreetChoice::Build},
        {"hotel built, money to spare", {}, HotelHouses, 30000, OwnStreetChoice::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ComputerSeat seat(1);
        // Keeps the question consistent with the rules: no house beyond the hotel and none that
        // cannot be paid. At Margin - 1 a house could still be paid, so that row shows the
        // mortgage being chosen over a permitted house.
        const bool mayBuild = c.houses < HotelHouses && c.money >= info.HousePrice;
        const OwnStreetQuestion question{Me, Street8, c.houses, info.HousePrice, info.Price / 2, c.money, mayBuild};
        EXPECT_EQ(seat.OwnStreet(With(c.holdings), question), c.choice);
    }
}

TEST(ComputerSeatTest, RepaysOnlyWhatLeavesTheReserve)
{
    const std::int32_t amount = Board().StreetInfo[Street8].Price / 2;
    struct Case {
        const char* what;
        std::initializer_list<Holding> holdings;
        std::int32_t money;
        bool repays;
    };
    // Repaying 900 needs 2900 in hand. The hotel on 18 blocks it although a throw of 10 has a
    // chance of only 4 %: this decision weighs the worst rent ahead, not the likely one used for
    // building.
    const Case cases[] = {
        {"rich", {}, 30000, true},
        {"just enough", {}, amount + Margin, true},
        {"one short", {}, amount + Margin - 1, false},
        {"a hotel ahead", {{Street18, Other, 5}}, 15000, false},
        {"cannot pay", {}, amount - 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ComputerSeat seat(1);
        EXPECT_EQ(seat.RepayMortgage(With(c.holdings), {Me, Street8, amount, c.money, c.money >= amount}), c.repays);
    }

    // Right after a mortgage the money is below the reserve: the street stays mortgaged.
    ComputerSeat seat(1);
    const std::int32_t money = Margin - 1;
    ASSERT_EQ(seat.OwnStreet(Board(), {Me, Street8, 0, 1000, amount, money, true}), OwnStreetChoice::Mortgage);
    // The mortgage lifts 1999 to 2899, and repaying would bring back 1999, below the margin. If
    // this said yes, the seat could mortgage and repay the same street over and over.
    EXPECT_FALSE(seat.RepayMortgage(Board(), {Me, Street8, amount, money + amount, true}));
}

TEST(ComputerSeatTest, PaysToLeaveJailOnlyWhileNoRentIsCharged)
{
    struct Case {
        const char* what;
        std::initializer_list<Holding> holdings;
        std::int32_t money;
        bool leaves;
    };
    // One street of another player is enough to stay in, however cheap or far, mortgaged or not;
    // the amount of rent plays no part. The seat's own streets do not count against leaving.
    const Case cases[] = {
        {"start of the game", {}, 30000, true},
        {"cannot pay the fee", {}, JailFee - 1, false},
        {"own streets charge nobody", {{Street18, Me, 3}}, 30000, true},
        {"another's cheap street far away", {{2, Other, 0}}, 30000, false},
        {"another's mortgaged street", {{Street18, MortgagedBy(Other), 0}}, 30000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ComputerSeat seat(1);
        EXPECT_EQ(seat.LeaveJail(With(c.holdings), {Me, JailFee, c.money}), c.leaves);
    }

    // Nothing left to buy: no reason to move.
    GameState allMine = Board();
    // Every square that has a price goes to the player, so no rent is due anywhere and the fee can
    // be paid. The refusal below can then come only from there being nothing for sale.
    for (int square = 1; square <= SquareCount; ++square) {
        if (allMine.StreetInfo[square].Price > 0)
            allMine.Ownership[square].Owner = Me;
    }
    ComputerSeat seat(1);
    EXPECT_FALSE(seat.LeaveJail(allMine, {Me, JailFee, 30000}));
}

} // namespace
} // namespace vakora::testing
