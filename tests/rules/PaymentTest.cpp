/*
 * Runs the money rules one at a time and compares the payments the view recorded with an exact
 * list of reason, payer, payee, amount and square. A case arranges the board, the record is
 * cleared, and then the case acts, so only payments from the act count. A second check compares
 * the change in the players' money plus pot with what the bank paid out less what it took in, so a
 * bank payment that is booked but not made shows up as well.
 */
#include "GameFixture.h"

#include <functional>
#include <ostream>

namespace vakora {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in Payment's own
// namespace to be used in failure messages.
void PrintTo(const Payment& p, std::ostream* out)
{
    *out << "{reason " << static_cast<int>(p.reason) << ", " << p.from << " -> " << p.to << ", " << p.amount
         << ", square " << p.square << "}";
}
} // namespace vakora

namespace vakora::testing {
namespace {

using F = PaymentFor;
constexpr int B = BankAccount;
constexpr int Pot = PotAccount;

// Every payment of the rules is booked once, with the amount the dialogs
// quote; the bank's share is all that changes the money in play.
struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> act;
    std::vector<Payment> booked;
};

std::int64_t MoneyInPlay(const GameState& s)
{
    // The pot counts as money in play, so a tax that moves from a player to the pot leaves the sum
    // unchanged.
    std::int64_t sum = s.Pot;
    for (int p = 1; p <= MaxPlayers; ++p)
        sum += s.PlayerState[p].Money;
    return sum;
}

TEST_F(GameTest, EachPaymentIsBookedOnceWithItsAccounts)
{
    // Player 1 on street 8 with the given owner: rent 300, a house 1000.
    const auto on8 = [this](int owner, std::int32_t money) {
        Street(8, 2000, 1000);
        s.RentTable[8] = {300, 0, 0, 0, 0, 0};
        Own(8, owner);
        s.PlayerState[1].Money = money;
        StandOn(1, 8);
    };
    const auto streetStep = [this] { game.StreetStep(); };
    // The debt case starts at -700: the last money booked is 0, then the bank writes off 700,
    // which brings the player from -700 to 0.
    const Case cases[] = {
        {"passing start onto the income tax", [&] { StandOn(1, 38); }, [&] { Throw(3, 4); },
         {{F::PassingStart, B, 1, PassStartIncome, IncomeTaxSquare},
          {F::IncomeTax, 1, Pot, IncomeTaxAmount, IncomeTaxSquare}}},
        {"landing on start", [&] { StandOn(1, 37); }, [&] { Throw(1, 3); },
         {{F::LandingOnStart, B, 1, LandOnStartIncome, StartSquare}}},
        {"extra tax", [&] { StandOn(1, 36); }, [&] { Throw(1, 2); },
         {{F::ExtraTax, 1, Pot, ExtraTaxAmount, ExtraTaxSquare}}},
        {"free parking",
         [&] {
             s.Pot = 3000;
             StandOn(1, 17);
         },
         [&] { Throw(1, 3); }, {{F::FreeParking, Pot, 1, 3000, FreeParkingSquare}}},
        {"buying a street",
         [&] {
             on8(0, StartMoney);
             view.Answer(DialogId::Question, ModalResult::Yes);
         },
         streetStep, {{F::Street, 1, B, 2000, 8}}},
        {"a house",
         [&] {
             on8(1, StartMoney);
             view.Answer(DialogId::Street, ModalResult::Yes);
         },
         streetStep, {{F::House, 1, B, 1000, 8}}},
        {"a mortgage paid back at once",
         [&] {
             on8(1, StartMoney);
             view.Answer(DialogId::Street, ModalResult::Retry);
             view.Answer(DialogId::Question, ModalResult::Yes);
         },
         streetStep, {{F::Mortgage, B, 1, 1000, 8}, {F::Repayment, 1, B, 1000, 8}}},
        {"rent to the owner", [&] { on8(2, StartMoney); }, streetStep, {{F::Rent, 1, 2, 300, 8}}},
        {"rent on a mortgaged street", [&] { on8(MortgagedBy(2), StartMoney); }, streetStep,
         {{F::Rent, 1, B, 300, 8}}},
        {"bankrupt with money left", [&] { on8(2, 50); }, streetStep, {{F::LastMoney, 1, 2, 50, 8}}},
        {"bankrupt in debt, on a mortgaged street", [&] { on8(MortgagedBy(2), -700); }, streetStep,
         {{F::LastMoney, 1, 2, 0, 8}, {F::WrittenOffDebt, B, 1, 700, 8}}},
        {"leaving jail",
         [&] {
             StandOn(1, JailSquare);
             s.JailCount[1] = 2;
             // With player 4 current, PressNext moves the turn round to player 1, who is the one
             // in jail.
             s.CurrentPlayer = 4;
             view.Answer(DialogId::Question, ModalResult::Yes);
         },
         [&] { game.PressNext(); }, {{F::JailFee, 1, B, JailFee, JailSquare}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest runs SetUp once per test, so the loop calls it again to give each case a
        // fresh start.
        SetUp();
        s.Pot = 0;
        c.arrange();
        view.payments.clear();
        const std::int64_t before = MoneyInPlay(s);

        c.act();

        EXPECT_TRUE(view.ScriptDone());
        EXPECT_EQ(view.payments, c.booked);
        std::int64_t bank = 0;
        // Passing start onto the tax, the bank pays 4000 and the player passes 4000 on to the pot:
        // the player ends even, the pot gains 4000, and the bank's share is 4000.
        for (const auto& p : view.payments)
            bank += (p.from == B ? p.amount : 0) - (p.to == B ? p.amount : 0);
        EXPECT_EQ(MoneyInPlay(s) - before, bank);
    }
}

} // namespace
} // namespace vakora::testing
