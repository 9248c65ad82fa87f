/*
 * Tests RentFor as a plain function of a board, a square, an owner and the sum of a throw, with no
 * game or view around it. Each row lists who holds what; Board turns that into a fresh GameState
 * with fixed rent rows, and the result is compared with the rent in the row. Streets read their
 * row by the number of houses, stations add to its first entry, and utilities ignore it.
 */
#include "RentRule.h"

#include <gtest/gtest.h>

#include <vector>

namespace vakora::testing {
namespace {

constexpr int Owner = 2;
constexpr int Street = 8;

struct Holding {
    int square;
    int owner; // a player, or MortgagedBy(player)
    int houses;
};

GameState Board(const std::vector<Holding>& holdings)
{
    GameState s;
    s.RentTable[Street] = {100, 500, 1500, 4000, 5500, 7000};
    for (const int station : StationSquares)
        s.RentTable[station] = {250, 0, 0, 0, 0, 0};
    // Utilities charge by the throw, whatever their row says.
    for (const int utility : UtilitySquares)
        s.RentTable[utility] = {999, 999, 999, 999, 999, 999};
    // Squares that are not listed keep the ownership a new GameState gives them.
    for (const auto& h : holdings)
        s.Ownership[h.square] = {h.owner, h.houses};
    return s;
}

TEST(RentRuleTest, RentForTheSquareTheOwnerAndTheThrow)
{
    struct Case {
        const char* what;
        std::vector<Holding> holdings;
        int square;
        int throwSum;
        std::int32_t rent;
    };
    // Two stations free of mortgage make 250 + 2 * 500 = 1250. A utility's rate follows the other
    // utility: 200 when the owner holds that one unmortgaged, 80 otherwise, so landing on the
    // mortgaged 13 with 29 held still costs 7 * 200 = 1400.
    const Case cases[] = {
        {"street", {{Street, Owner, 0}}, Street, 7, 100},
        {"one house", {{Street, Owner, 1}}, Street, 7, 500},
        {"two houses", {{Street, Owner, 2}}, Street, 7, 1500},
        {"three houses", {{Street, Owner, 3}}, Street, 7, 4000},
        {"four houses", {{Street, Owner, 4}}, Street, 7, 5500},
        {"hotel", {{Street, Owner, HotelHouses}}, Street, 7, 7000},
        {"mortgaged street: the same table", {{Street, MortgagedBy(Owner), 3}}, Street, 7, 4000},
        {"one station", {{16, Owner, 0}}, 16, 7, 250 + 500},
        {"two stations", {{6, Owner, 0}, {16, Owner, 0}}, 16, 7, 250 + 2 * 500},
        {"three stations", {{6, Owner, 0}, {16, Owner, 0}, {36, Owner, 0}}, 16, 7, 250 + 3 * 500},
        {"four stations", {{6, Owner, 0}, {16, Owner, 0}, {26, Owner, 0}, {36, Owner, 0}}, 16, 7, 250 + 4 * 500},
        {"another player's station adds nothing", {{16, Owner, 0}, {26, 3, 0}}, 16, 7, 250 + 500},
        {"a mortgaged station adds nothing", {{16, Owner, 0}, {26, MortgagedBy(Owner), 0}}, 16, 7, 250 + 500},
        {"a mortgaged station landed on counts only the others",
         {{16, MortgagedBy(Owner), 0}, {26, Owner, 0}}, 16, 7, 250 + 500},
        {"one utility", {{13, Owner, 0}}, 13, 7, 7 * 80},
        {"one utility, lowest throw", {{29, Owner, 0}}, 29, 2, 2 * 80},
        {"both utilities", {{13, Owner, 0}, {29, Owner, 0}}, 13, 7, 7 * 200},
        {"both utilities, highest throw", {{13, Owner, 0}, {29, Owner, 0}}, 29, 10, 10 * 200},
        {"the other utility mortgaged", {{13, MortgagedBy(Owner), 0}, {29, Owner, 0}}, 29, 7, 7 * 80},
        {"the other utility another player's", {{13, 3, 0}, {29, Owner, 0}}, 29, 7, 7 * 80},
        {"a mortgaged utility landed on, the other held",
         {{13, MortgagedBy(Owner), 0}, {29, Owner, 0}}, 13, 7, 7 * 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RentFor(Board(c.holdings), c.square, Owner, c.throwSum), c.rent);
    }
}

} // namespace
} // namespace vakora::testing
