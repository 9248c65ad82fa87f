/*
 * Checks the sentences that GameHistory makes of a game. The rules report events and payments to
 * the fake view, which keeps them in order in its story; Told plays that story into a new
 * GameHistory, with player names from the view and square names from the state. The big table runs
 * one short scene per kind of event and compares all the lines it gives. The last test leaves the
 * game out and checks how lines are stored, cut and handed back.
 */
#include "GameFixture.h"
#include "History.h"
#include "NewGame.h"

#include <functional>
#include <variant>

namespace vakora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

// The names as the fake board shows them.
class FakeNames final : public HistoryNames {
public:
    // Keeps references, not copies: names changed later are the ones used, and both objects must
    // outlive this one.
    FakeNames(const FakeView& view, const GameState& state) : view_(view), state_(state) {}
    std::string Player(int seat) const override { return view_.PlayerName(seat); }
    std::string Square(int square) const override { return state_.StreetNames[square]; }

private:
    const FakeView& view_;
    const GameState& state_;
};

class HistoryTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Name();
    }

    // Apart from SetUp, because the scene that starts a new game for two has to put names, price
    // and rent back afterwards.
    void Name()
    {
        view.names = {"", "Anna", "Bram", "Carla", "Daan"};
        s.StreetNames[StartSquare] = "Af-veld";
        s.StreetNames[FreeParkingSquare] = "Vrij parkeren";
        s.StreetNames[4] = "Dorpsstraat";
        // Price 6000 and houses at 2000, so a mortgage is 3000. The first rent, 800, is the one
        // for a street without houses.
        Street(4, 6000, 2000);
        s.RentTable[4] = {800, 1000, 2000, 3000, 4000, 5000};
    }

    // The history the board would keep of what the rules told so far.
    Lines Told() const
    {
        // New at every call, so the whole story since the last clear is told again from its start.
        GameHistory history;
        const FakeNames names(view, s);
        for (const auto& item : view.story)
            std::visit([&](const auto& told) { history.Record(told, names); }, item);
        // Copied out, since the history and its lines end with this function.
        return {history.Lines().begin(), history.Lines().end()};
    }
};

struct Case {
    const char* name;
    // Runs only after the row's own SetUp, so a scene has to reach the fixture by reference and do
    // its preparing inside.
    std::function<void()> act;
    Lines told;
};

TEST_F(HistoryTest, EachKindOfEventIsToldInASentence)
{
    const auto buy = [this] {
        view.Answer(DialogId::Question, ModalResult::Yes);
        Throw(1, 2);
    };
    const auto onOwnStreet = [this](int houses, ModalResult choice) {
        Own(4, 1, houses);
        StandOn(1, 4);
        view.Answer(DialogId::Street, choice);
        // Retry takes a mortgage, and the offer to pay it back follows at once; that question
        // needs an answer of its own.
        if (choice == ModalResult::Retry)
            view.Answer(DialogId::Question, ModalResult::Yes);
        game.StreetStep();
    };
    // The rent is 800, so the money decides the ending: StartMoney pays it, 500 leaves a rest for
    // the owner, -700 a debt for the bank to cancel.
    const auto landOn4Owing = [this](int owner, std::int32_t money) {
        Own(4, owner);
        s.PlayerState[1].Money = money;
        Throw(1, 2);
    };
    const auto inJail = [this](int count) {
        StandOn(1, JailSquare);
        s.JailCount[1] = count;
        s.JailThrowsLeft = JailThrows;
    };
    const Case cases[] = {
        {"a purchase", buy, {"Anna gooit 1 en 2.", "Anna koopt Dorpsstraat voor 6000 euro."}},
        {"a house", [&] { onOwnStreet(3, ModalResult::Yes); }, {"Anna koopt een huis op Dorpsstraat voor 2000 euro."}},
        {"the hotel", [&] { onOwnStreet(4, ModalResult::Yes); }, {"Anna koopt een hotel op Dorpsstraat voor 2000 euro."}},
        {"a mortgage paid back at once",
         [&] { onOwnStreet(0, ModalResult::Retry); },
         {"Anna neemt een hypotheek op Dorpsstraat en krijgt 3000 euro.",
          "Anna lost de hypotheek op Dorpsstraat af met 3000 euro."}},
        {"rent to the owner", [&] { landOn4Owing(2, StartMoney); },
         {"Anna gooit 1 en 2.", "Anna betaalt 800 euro huur aan Bram."}},
        {"rent to the bank", [&] { landOn4Owing(MortgagedBy(2), StartMoney); },
         {"Anna gooit 1 en 2.", "Anna betaalt 800 euro huur aan de bank, want Dorpsstraat heeft een hypotheek."}},
        {"bankrupt with money left, among four",
         [&] { landOn4Owing(2, 500); },
         {"Anna gooit 1 en 2.", "Anna kan de huur van 800 euro voor Dorpsstraat niet betalen en is failliet.",
          "Bram krijgt de laatste 500 euro van Anna."}},
        {"bankrupt in debt, on a mortgaged street",
         [&] { landOn4Owing(MortgagedBy(2), -700); },
         {"Anna gooit 1 en 2.", "Anna kan de huur van 800 euro voor Dorpsstraat niet betalen en is failliet.",
          "De bank scheldt Anna een schuld van 700 euro kwijt."}},
        {"the last but one goes bankrupt",
         [&] {
             StartGame(2);
             Name();
             // With 0 there is neither a rest nor a debt to settle, so Bram's victory follows
             // straight on the bankruptcy.
             landOn4Owing(2, 0);
         },
         {"Anna gooit 1 en 2.", "Anna kan de huur van 800 euro voor Dorpsstraat niet betalen en is failliet.",
          "Bram wint het spel."}},
        {"passing start onto the income tax",
         [&] {
             // 38 + 7 = 45, which is square 5 after 40 squares: past start, so 4000 comes in
             // before the tax takes 4000.
             StandOn(1, 38);
             Throw(3, 4);
         },
         {"Anna gooit 3 en 4.", "Anna passeert Af-veld en krijgt 4000 euro.",
          "Anna betaalt 4000 euro inkomstenbelasting; die gaat in de pot."}},
        {"landing on start",
         [&] {
             // 37 + 4 = 41, exactly square 1. That pays 8000 and is told in one sentence, without
             // the one for passing.
             StandOn(1, 37);
             Throw(1, 3);
         },
         {"Anna gooit 1 en 3.", "Anna komt precies op Af-veld en krijgt 8000 euro."}},
        {"extra tax",
         [&] {
             StandOn(1, 36);
             Throw(1, 2);
         },
         {"Anna gooit 1 en 2.", "Anna betaalt 2000 euro extra belasting; die gaat in de pot."}},
        {"the pot",
         [&] {
             s.Pot = 6000;
             // 17 + 4 = 21, the free parking square. The next scene makes the same throw with the
             // pot as SetUp leaves it, empty.
             StandOn(1, 17);
             Throw(1, 3);
         },
         {"Anna gooit 1 en 3.", "Anna krijgt de pot: 6000 euro."}},
        {"an empty pot",
         [&] {
             StandOn(1, 17);
             Throw(1, 3);
         },
         {"Anna gooit 1 en 3.", "Anna komt op Vrij parkeren, maar de pot is leeg."}},
        {"the square that sends to jail",
         [&] {
             StandOn(1, 28);
             Throw(1, 2);
         },
         {"Anna gooit 1 en 2.", "Anna moet naar de gevangenis."}},
        {"the third double",
         [&] {
             // Two doubles are already counted, so this 2 and 2 is the third.
             s.DoublesCount = 2;
             StandOn(1, 2);
             Throw(2, 2);
         },
         {"Anna gooit 2 en 2.", "Anna gooit voor de derde keer dubbel en moet naar de gevangenis."}},
        {"the jail fee",
         [&] {
             inJail(2);
             // With player 4 on turn, PressNext passes to player 1 in jail, and the question about
             // the fee comes up.
             s.CurrentPlayer = 4;
             view.Answer(DialogId::Question, ModalResult::Yes);
             game.PressNext();
         },
         {"Anna betaalt 1000 euro en is vrij."}},
        // The double is played as the throw it was: told once.
        {"a double in jail",
         [&] {
             inJail(2);
             Throw(2, 2);
         },
         {"Anna gooit 2 en 2 in de gevangenis.", "Anna gooit dubbel en is vrij."}},
        // The free phase starts the dice again at once.
        {"the jail's count runs out",
         [&] {
             inJail(2);
             dice.Push(1, 2);
             // Meant for that new start. No further press stops those dice, so 5 and 4 are not
             // told.
             dice.Push(5, 4);
             game.PressDice();
             game.PressDice();
         },
         {"Anna gooit 1 en 2 in de gevangenis.", "Anna is weer vrij."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called again for every row on top of the framework's own call, so no scene inherits
        // money, owners or positions from the one before.
        SetUp();
        view.story.clear();

        c.act();

        // An answer left over would mean that a dialog the scene counted on never came.
        EXPECT_TRUE(view.ScriptDone());
        EXPECT_THAT(Told(), ElementsAreArray(c.told));
    }
}

// The board's names: an empty one still gives the sentence a subject.
TEST_F(HistoryTest, SentencesUseTheNamesShown)
{
    view.names[1] = "Eva de Vries";
    view.names[2] = "";
    Own(4, 2);
    Throw(1, 2);
    EXPECT_THAT(Told(), ElementsAre("Eva de Vries gooit 1 en 2.", "Eva de Vries betaalt 800 euro huur aan Speler 2."));
}

TEST_F(HistoryTest, ANewGameClearsTheHistory)
{
    GameHistory history;
    const FakeNames names(view, s);
    Throw(2, 3);
    for (const auto& item : view.story)
        std::visit([&](const auto& told) { history.Record(told, names); }, item);
    ASSERT_FALSE(history.Lines().empty());

    // Empties the old game's story, so that the front item below is the first thing the new game
    // reports.
    view.story.clear();
    StartNewGame(game, 2, view.ShownNames());
    ASSERT_FALSE(view.story.empty());
    // The first item has to be a GameEvent, otherwise std::get throws; recording it is what
    // empties the history.
    EXPECT_EQ(history.Record(std::get<GameEvent>(view.story.front()), names), HistoryChange::Cleared);
    EXPECT_TRUE(history.Lines().empty());
}

TEST(GameHistoryTest, KeepsTheLastLinesEachCutToItsLength)
{
    GameHistory history;
    // One line more than fits, so the oldest, "regel 1", has to make way.
    for (std::size_t i = 1; i <= GameHistory::MaxLines + 1; ++i)
        history.Add("regel " + std::to_string(i));
    ASSERT_EQ(history.Lines().size(), GameHistory::MaxLines);
    EXPECT_EQ(history.Lines().front(), "regel 2");
    EXPECT_EQ(history.Lines().back(), "regel 501");

    // A line of two-byte characters is cut between characters, never in one.
    std::string euros;
    // As many characters as the limit has bytes, and so twice too long.
    for (std::size_t i = 0; i < GameHistory::MaxLineBytes; ++i)
        euros += "\xC3\xA9";
    EXPECT_TRUE(history.Add("a" + euros));
    // The leading "a" shifts the pairs by one. With a limit of 10 it would take 1 byte and four
    // characters 8; the tenth byte could only hold half a character, so 9 remain.
    EXPECT_EQ(history.Lines().back(), "a" + euros.substr(0, GameHistory::MaxLineBytes - 2));
    // A line break inside the text becomes a space, so one entry stays one line.
    EXPECT_TRUE(history.Add("een\nregel"));
    EXPECT_EQ(history.Lines().back(), "een regel");
    EXPECT_FALSE(history.Add(" \t"));
    EXPECT_EQ(history.Lines().back(), "een regel");

    history.Assign({"oud", "nieuw", "nieuwst"});
    // The budget counts a line break for each line: 6 + 8 = 14 bytes hold the last two, and "oud"
    // would need 4 more. They come back oldest first.
    EXPECT_THAT(history.Newest(std::string("nieuw\nnieuwst\n").size()), ElementsAre("nieuw", "nieuwst"));
    // Too little for "nieuwst" and its line break, and a line is not given in part.
    EXPECT_TRUE(history.Newest(3).empty());
}

} // namespace
} // namespace vakora::testing
