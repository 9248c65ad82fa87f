#include "BasisSeat.h"

#include <gtest/gtest.h>

namespace vakora::testing {
namespace {

// The basis player decides from the question alone: what the money covers
// it takes, and it never borrows or pays its way out.
TEST(BasisSeatTest, BuysAndBuildsWhatItCanPayAndNothingElse)
{
    const GameState state;
    BasisSeat basis;

    struct Buy {
        std::int32_t price, money;
        bool buys;
    };
    for (const auto& c : {Buy{2000, 2000, true}, Buy{2000, 30000, true}, Buy{2000, 1999, false}}) {
        SCOPED_TRACE(c.money);
        EXPECT_EQ(basis.BuyStreet(state, {1, 8, c.price, c.money}), c.buys);
    }

    struct Own {
        int houses;
        std::int32_t money;
        bool mayBuild;
        OwnStreetChoice choice;
    };
    const Own own[] = {
        {0, 1000, true, OwnStreetChoice::Build},
        {4, 30000, true, OwnStreetChoice::Build}, // the hotel
        {0, 999, false, OwnStreetChoice::Nothing}, // poor, yet no mortgage
        {HotelHouses, 30000, false, OwnStreetChoice::Nothing},
    };
    for (const auto& c : own) {
        SCOPED_TRACE(c.houses * 100000 + c.money);
        EXPECT_EQ(basis.OwnStreet(state, {1, 8, c.houses, 1000, 1000, c.money, c.mayBuild}), c.choice);
    }

    EXPECT_FALSE(basis.RepayMortgage(state, {1, 8, 1000, 30000, true}));
    EXPECT_FALSE(basis.LeaveJail(state, {1, JailFee, 30000}));
}

} // namespace
} // namespace vakora::testing
