/*
 * Checks the Dutch sentences that tell players what happened. TurnAnnouncements is fed the facts
 * of a turn one by one and gives its text when Take is called; what a dialog has already said must
 * not be repeated. The table plays short scripts of such facts and compares the texts in order.
 * The second test covers two plain functions that list where players stand and who is on a square.
 */
#include "Announcements.h"

#include <gtest/gtest.h>

#include <functional>

namespace vakora {
namespace {

// Every seat other than 1 and 2 is called Carla.
class Names final : public HistoryNames {
public:
    std::string Player(int seat) const override { return seat == 1 ? "Anna" : seat == 2 ? "Bram" : "Carla"; }
    std::string Square(int square) const override { return "Vak " + std::to_string(square); }
};

GameEvent Throw(int player, int die1, int die2)
{
    return {.kind = GameEventKind::Throw, .player = player, .die1 = die1, .die2 = die2};
}

// The square is fixed at 8, also in the case where the pawn stands on 4; the rent sentence does
// not name it.
Payment Rent(int from, int to, std::int64_t amount) { return {PaymentFor::Rent, from, to, amount, 8}; }

TEST(AnnouncementsTest, ATurnIsToldOnceInShortSentencesWithoutWhatADialogSaid)
{
    using Step = std::function<void(TurnAnnouncements&)>;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> told; // one text for each Take after a step that ends with nullptr
    };
    // An empty function, which the loop below recognises and answers with a Take.
    const Step take = nullptr;
    // A first balance only sets what is known: in the first case 1000 is not told, but the change
    // to 900 is. Telling the rent notice before the payment drops the rent sentence. After a
    // double only the first move is told, so the second one, to 11, stays out. A new game clears
    // both memories, so 3000 counts as a first balance again and the same player's turn is
    // announced anew.
    const Case cases[] = {
        {"a throw, the square and the rent its notice told: only the new balance follows",
         {[](auto& a) { a.Money(1, 1000, true); }, [](auto& a) { a.Event(Throw(1, 3, 4)); },
          [](auto& a) { a.PawnTo(1, 8); }, [](auto& a) { a.Told(NoticeKind::Rent); },
          [](auto& a) { a.Payment(Rent(1, 2, 100)); }, [](auto& a) { a.Money(1, 900, true); },
          [](auto& a) { a.Money(2, 1100, false); }, take},
         {"Anna gooit 3 en 4 en komt op Vak 8. Anna heeft nu 900 euro."}},
        {"rent that no dialog told is said, and to whom",
         {[](auto& a) { a.Event(Throw(2, 1, 2)); }, [](auto& a) { a.PawnTo(2, 4); },
          [](auto& a) { a.Payment(Rent(2, 1, 50)); }, [](auto& a) { a.Turn(3); }, take},
         {"Bram gooit 1 en 2 en komt op Vak 4. Bram betaalt 50 euro huur aan Anna. Carla aan de beurt."}},
        {"a double's notice comes before the pawn moves: the square follows on its own",
         {[](auto& a) { a.Event(Throw(1, 3, 3)); }, take, [](auto& a) { a.PawnTo(1, 7); },
          [](auto& a) { a.PawnTo(1, 11); }, take},
         {"Anna gooit 3 en 3.", "Anna komt op Vak 7."}},
        {"jail told by its notice; the same turn is not told twice",
         {[](auto& a) { a.Turn(1); }, [](auto& a) { a.Event(Throw(1, 5, 6)); }, [](auto& a) { a.PawnTo(1, 31); },
          [](auto& a) { a.Told(NoticeKind::GoToJail); },
          [](auto& a) { a.Event({.kind = GameEventKind::GoToJail, .player = 1, .square = 31}); },
          [](auto& a) { a.Turn(1); }, take},
         {"Anna aan de beurt. Anna gooit 5 en 6 en komt op Vak 31."}},
        {"a street the person would not buy: the next one bought is told",
         {[](auto& a) { a.Asked(QuestionTopic::BuyStreet); }, take,
          [](auto& a) { a.Payment({PaymentFor::Street, 2, BankAccount, 1400, 4}); }, take},
         {"", "Bram koopt Vak 4 voor 1400 euro."}},
        {"a new game forgets the money and the turn",
         {[](auto& a) { a.Money(1, 1000, true); }, [](auto& a) { a.Turn(1); },
          [](auto& a) { a.Event({.kind = GameEventKind::NewGame}); }, [](auto& a) { a.Money(1, 3000, true); },
          [](auto& a) { a.Turn(1); }, take},
         {"Anna aan de beurt."}},
    };
    const Names names;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, because balances and turns are remembered from one Take to
        // the next.
        TurnAnnouncements announcements(names);
        std::vector<std::string> told;
        for (const Step& step : c.steps) {
            // Take also empties the text: in the double's case the throw is in the first text and
            // not in the second. A Take with nothing to tell still adds an empty string to the
            // list.
            if (step)
                step(announcements);
            else
                told.push_back(announcements.Take());
        }
        EXPECT_EQ(told, c.told);
    }
}

TEST(AnnouncementsTest, WhereEveryoneStandsAndWhoIsOnASquare)
{
    EXPECT_EQ(StandingsText({{"Anna", "Dorpsstraat", 28600, true}, {"Bram", "Af-veld", -50, true},
                             {"Carla", "Kade", 0, false}}),
              "Anna: Dorpsstraat, 28600 euro. Bram: Af-veld, -50 euro. Carla: uit het spel.");
    // Possessions come after the money, joined by commas with "en" before the last. A player who
    // is out gets neither square, money nor streets, even with a street still listed.
    EXPECT_EQ(StandingsText({{"Anna", "Kade", 100, true, {"Kade"}},
                             {"Bram", "Af-veld", 0, true, {"Kade", "Molensteeg", "Lijnbaan"}},
                             {"Carla", "Kade", 0, false, {"Veerstraat"}}}),
              "Anna: Kade, 100 euro, bezit Kade. Bram: Af-veld, 0 euro, bezit Kade, Molensteeg en Lijnbaan. "
              "Carla: uit het spel.");
    EXPECT_EQ(PawnsHereText({}), "");
    // The verb follows the number of names: "staat" for one, "staan" for more.
    EXPECT_EQ(PawnsHereText({"Anna"}), "Hier staat Anna.");
    EXPECT_EQ(PawnsHereText({"Anna", "Bram"}), "Hier staan Anna en Bram.");
    EXPECT_EQ(PawnsHereText({"Anna", "Bram", "Carla"}), "Hier staan Anna, Bram en Carla.");
}

} // namespace
} // namespace vakora
