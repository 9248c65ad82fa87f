/*
 * Checks that a game turned into text and parsed again keeps its state, that damaged text is
 * refused with a fitting message, and that odd but reachable states still open. Most tests start
 * from SampleGame, change a field or a line of its text, and hand the result to ParseSavedGame; a
 * few go through a real file or on to OpenGame and a FakeView. ExpectSameGame does the comparing
 * for the round trips, while With and Without make the altered texts. SampleGame must therefore
 * stay valid, and several cases lean on its exact values, such as three players, a pot of 6000 and
 * seat 3 in jail.
 */
#include "SampleGame.h"
#include "SavedGame.h"

#include "FakeView.h"
#include "PersonSeat.h"
#include "ScriptedDice.h"

#include "FileLimits.h"
#include "History.h"
#include "IniDocument.h"
#include "IoError.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace vakora::testing {
namespace {

// Compares field by field with EXPECT, so one run reports every difference. A field added to the
// saved game goes unnoticed until it is added here too. House pictures and the history are left
// out on purpose of the tests that look at them separately.
void ExpectSameGame(const SavedGame& a, const SavedGame& b)
{
    const GameState& x = a.state;
    const GameState& y = b.state;
    for (int n = 1; n <= SquareCount; ++n) {
        SCOPED_TRACE("square " + std::to_string(n));
        EXPECT_EQ(x.StreetNames[n], y.StreetNames[n]);
        EXPECT_EQ(x.StreetInfo[n].Price, y.StreetInfo[n].Price);
        EXPECT_EQ(x.StreetInfo[n].HousePrice, y.StreetInfo[n].HousePrice);
        EXPECT_EQ(x.StreetInfo[n].MortgageValue, y.StreetInfo[n].MortgageValue);
        EXPECT_EQ(x.RentTable[n], y.RentTable[n]);
        EXPECT_EQ(x.Ownership[n].Owner, y.Ownership[n].Owner);
        EXPECT_EQ(x.Ownership[n].Houses, y.Ownership[n].Houses);
    }
    for (int p = 1; p <= MaxPlayers; ++p) {
        SCOPED_TRACE("seat " + std::to_string(p));
        EXPECT_EQ(x.PlayerState[p].Position, y.PlayerState[p].Position);
        EXPECT_EQ(x.PlayerState[p].Money, y.PlayerState[p].Money);
        EXPECT_EQ(x.JailCount[p], y.JailCount[p]);
        EXPECT_EQ(x.InGame[p], y.InGame[p]);
        EXPECT_EQ(x.Names[p], y.Names[p]);
        EXPECT_EQ(x.SeatKinds[p], y.SeatKinds[p]);
        // Levels live in SavedGame beside the state, hence a and b here instead of x and y.
        EXPECT_EQ(a.levels[p], b.levels[p]);
        EXPECT_EQ(x.Pawns[p], y.Pawns[p]);
    }
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(x.ColorTable[i], y.ColorTable[i]);
    EXPECT_EQ(x.PlayerCount, y.PlayerCount);
    EXPECT_EQ(x.CurrentPlayer, y.CurrentPlayer);
    EXPECT_EQ(x.DoublesCount, y.DoublesCount);
    EXPECT_EQ(x.JailThrowsLeft, y.JailThrowsLeft);
    EXPECT_EQ(x.Pot, y.Pot);
    EXPECT_EQ(x.Die1, y.Die1);
    EXPECT_EQ(x.Die2, y.Die2);
    EXPECT_EQ(x.DiceStopped, y.DiceStopped);
    EXPECT_EQ(x.Phase, y.Phase);
}

class SavedGameTest : public ::testing::Test {
protected:
    TempFolder dir;
    // Needs dir to be declared first. Tests that only parse text use this path just for the error
    // message, so no file has to exist there.
    std::string path = dir.Path("spel.straatrijk");
};

TEST_F(SavedGameTest, EveryFieldSurvivesSaveAndOpen)
{
    const SavedGame game = SampleGame();
    WriteSavedGame(path, game);
    const SavedGame read = ReadSavedGame(path);
    ExpectSameGame(read, game);
    EXPECT_EQ(read.state.HouseImages[12][HotelHouses], 0) << "pictures belong to the board";
    EXPECT_EQ(dir.Listing(), "spel.straatrijk\n");
}

TEST_F(SavedGameTest, GameWaitingForStartAndGameOver)
{
    SavedGame start = SampleGame();
    start.state.CurrentPlayer = 0;
    // Seat 3 leaves square 11 on the next line, and a seat with a jail count anywhere else is
    // refused, so the counts have to go as well.
    start.state.JailCount = {};
    start.state.PlayerState[3].Position = 1;
    start.state.Phase = TurnPhase::NewGameToStart;
    ExpectSameGame(ParseSavedGame(SavedGameText(start), path), start);

    SavedGame over = SampleGame();
    // Leaves seat 1 as the one player still in the game, which makes it a won game.
    over.state.InGame[3] = false;
    over.state.Phase = TurnPhase::GameWon;
    ExpectSameGame(ParseSavedGame(SavedGameText(over), path), over);
}

// Files saved before name the Next button's state by its caption.
TEST_F(SavedGameTest, TheNextButtonIsKeptByItsCaption)
{
    // A won game gets the same caption as an ordinary turn, so the caption alone cannot tell the
    // two apart when the file is opened.
    for (const auto& [phase, line] : {std::pair{TurnPhase::NextMayBePressed, "\nnextcaption=&Next\n"},
                                      std::pair{TurnPhase::NewGameToStart, "\nnextcaption=&Start\n"},
                                      std::pair{TurnPhase::GameWon, "\nnextcaption=&Next\n"}}) {
        SavedGame game = SampleGame();
        game.state.Phase = phase;
        // The newlines around the line make it match as a whole, so a longer key or caption that
        // merely contains it does not count.
        EXPECT_NE(SavedGameText(game).find(line), std::string::npos) << line;
    }
}

// A player who is out opens marked as out, with the money their streets
// brought in as the field's note; a won game opens on its end.
TEST_F(SavedGameTest, AGameOpensAsItWasShown)
{
    struct Case {
        const char* what;
        bool won;
        std::string banner;
        NextButtonState next;
    };
    const Case cases[] = {
        {"under way", false, "Çeyda aan de beurt.", NextButtonState::Next},
        {"won", true, "Anna heeft gewonnen!", NextButtonState::NewGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGame kept = SampleGame();
        // SampleGame leaves seat 2 at -1200. A positive amount is needed to get a note beside the
        // mark for being out.
        kept.state.PlayerState[2].Money = 900;
        if (c.won) {
            kept.state.InGame[3] = false;
            // SampleGame is saved with its dice still rolling, which does not fit a game that has
            // ended.
            kept.state.DiceStopped = true;
            kept.state.Phase = TurnPhase::GameWon;
        }
        WriteSavedGame(path, kept);
        const SavedGame read = ReadSavedGame(path);

        // Built anew for each case, so no banner or note from the first can make the second pass.
        // Each object is handed to a later one, which fixes the order of these declarations.
        FakeView view;
        ScriptedDice dice;
        PersonSeat person{view};
        Seats seats{person};
        Game game{view, dice, seats};
        OpenGame(game, read.state);

        EXPECT_EQ(view.moneyText[1], "28450");
        EXPECT_EQ(view.moneyText[2], "eruit");
        EXPECT_EQ(view.moneyNote[2], "Nog 900 euro");
        EXPECT_EQ(view.moneyNote[1], "");
        EXPECT_EQ(view.bannerText, c.banner);
        EXPECT_EQ(view.nextState, c.next);
        // The first case is still in the Rolling phase, where Next cannot be pressed; the won game
        // offers it for a new game.
        EXPECT_EQ(view.nextEnabled, c.won);
    }
}

// The file is meant to be read by people too: one section a seat and a square.
TEST_F(SavedGameTest, TextIsTheSettingsForm)
{
    const std::string text = SavedGameText(SampleGame());
    const IniDocument doc = IniDocument::Parse(text);
    EXPECT_EQ(doc.ReadInteger("game", "version", 0), 1);
    EXPECT_EQ(doc.ReadString("seat2", "kind", ""), "computer");
    // SampleGame sets each rent to ten times the square plus the number of houses, so square 12
    // runs from 120 to 125.
    EXPECT_EQ(doc.ReadString("square12", "rent", ""), "120 121 122 123 124 125");
    // One [game], four seats, forty squares and [end], 46 in all. Seat 4 is written although three
    // play, and an empty history adds no section.
    EXPECT_EQ(doc.Sections().size(), 1u + 4u + 40u + 1u);
    EXPECT_TRUE(doc.StrayLines().empty());
}

// Gives back a changed copy, so calls can be nested to alter several keys. A key the section does
// not have yet is added, which the history test relies on.
std::string With(const std::string& text, const char* section, const char* key, const char* value)
{
    return WithIniValue(text, section, key, value);
}

// Takes out the first line that matches in full. The newline before it stays and the one after it
// goes: "a\nb\nc\n" without "b" becomes "a\nc\n". The very first line of a text cannot be found,
// as no newline comes before it.
std::string Without(std::string text, const std::string& line)
{
    const auto at = text.find("\n" + line + "\n");
    // Without this, a renamed key or a changed sample value would leave the text whole, and the
    // case would test nothing.
    if (at == std::string::npos)
        throw std::logic_error("no line " + line);
    return text.erase(at + 1, line.size() + 1);
}

// Each computer seat keeps its level; older files have none and play at Normal.
TEST_F(SavedGameTest, AComputerSeatKeepsItsLevel)
{
    SavedGame game = SampleGame();
    game.levels[4] = ComputerLevel::Strong; // a person's seat: not kept
    const std::string text = SavedGameText(game);
    const IniDocument doc = IniDocument::Parse(text);
    // "none" is the fallback given to ReadString below, so it stands for a seat without a level
    // key, not for a word in the file.
    const char* written[] = {"none", "sterk", "makkelijk", "none"};
    for (int p = 1; p <= MaxPlayers; ++p)
        EXPECT_EQ(doc.ReadString("seat" + std::to_string(p), "level", "none"), written[p - 1]) << "seat " << p;
    const SavedGame read = ParseSavedGame(text, path);
    // Seat 4 comes back as Normal though it was set to Strong above, so this round trip is not
    // meant to be exact and ExpectSameGame would fail on it.
    const ComputerLevel levels[] = {ComputerLevel::Normal, ComputerLevel::Strong, ComputerLevel::Easy,
                                    ComputerLevel::Normal};
    for (int p = 1; p <= MaxPlayers; ++p)
        EXPECT_EQ(read.levels[p], levels[p - 1]) << "seat " << p;

    // An unknown level falls back to Normal, unlike an unknown kind, which keeps the file from
    // opening. In the last case the level is a good one, but the seat has become a person's, so it
    // does not count.
    const struct {
        const char* what;
        std::string text;
        ComputerLevel seat2;
    } cases[] = {
        {"older file", Without(Without(text, "level=sterk"), "level=makkelijk"), ComputerLevel::Normal},
        {"junk", With(text, "seat2", "level", "heel sterk"), ComputerLevel::Normal},
        {"upper case", With(text, "seat2", "level", "MAKKELIJK"), ComputerLevel::Easy},
        {"on a person's seat", With(With(text, "seat2", "kind", "person"), "seat2", "level", "sterk"),
         ComputerLevel::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParseSavedGame(c.text, path).levels[2], c.seat2);
    }
}

// The history is kept to its last lines; older files have none, and a line
// that is not one is left out rather than keep the game from opening.
TEST_F(SavedGameTest, TheHistoryIsKeptToItsLastLines)
{
    SavedGame game = SampleGame();
    EXPECT_EQ(SavedGameText(game).find("[history]"), std::string::npos) << "nothing to tell, no section";
    EXPECT_TRUE(ParseSavedGame(SavedGameText(game), path).history.empty());

    for (std::size_t i = 1; i <= GameHistory::MaxLines + 100; ++i)
        game.history.push_back("Anna gooit " + std::to_string(i) + ".");
    WriteSavedGame(path, game);
    const SavedGame read = ReadSavedGame(path);
    ASSERT_EQ(read.history.size(), GameHistory::MaxLines);
    EXPECT_EQ(read.history.front(), "Anna gooit 101.");
    EXPECT_EQ(read.history.back(), "Anna gooit 600.");
    ExpectSameGame(read, game);

    game.history = {"eerst", "dan"};
    const std::string text = SavedGameText(game);
    const IniDocument doc = IniDocument::Parse(text);
    EXPECT_EQ(doc.ReadString("history", "event1", ""), "eerst");
    EXPECT_EQ(doc.ReadString("history", "event2", ""), "dan");
    // The [end] section has to stay last, since it is how a file that was cut short is recognised.
    EXPECT_EQ(doc.Sections().at(doc.Sections().size() - 2).name, "history") << "just before [end]";

    // In the order of the numbers; the first of a number counts.
    std::string junk = With(text, "history", "event10", "tiende");
    // Added after event10 but expected before it: the order comes from the number, not from the
    // place in the file or from comparing the keys as text, which would put event10 before event9.
    junk = With(junk, "history", "event9", "negende");
    // None of these is "event" followed by a plain number from 1 up: zero, no number, letters, a
    // leading zero, a sign, another word, and a number of eleven digits.
    for (const char* key : {"event0", "event", "eventje", "event07", "event-3", "regel4", "event12345678901"})
        junk = With(junk, "history", key, "weg");
    // One byte over the longest line allowed. It is dropped whole, not shortened, and so is the
    // empty line after it.
    junk = With(junk, "history", "event5", std::string(GameHistory::MaxLineBytes + 1, 'x').c_str());
    junk = With(junk, "history", "event6", "");
    // A second [history] is ignored even though its event8 would be a new number. The extra [end]
    // lets the text still finish the way a complete file does.
    junk += "[history]\nevent8=een tweede sectie telt niet\n[end]\n";
    junk = Without(junk, "event2=dan");
    // Puts two rivals for number 2 in front of event10. The first wins, and its capitals do not
    // matter, so "dan" is read and "niet de eerste" is not.
    junk.insert(junk.find("event10="), "EVENT2=dan\nevent2=niet de eerste\n");
    // Numbers may have gaps: 1, 2, 9 and 10 give four lines in a row.
    EXPECT_EQ(ParseSavedGame(junk, path).history, (std::vector<std::string>{"eerst", "dan", "negende", "tiende"}));
}

// One way to spoil a good text. The message holds just the part after the path and the fixed words
// that the test puts in front.
struct Damage {
    const char* what;
    std::function<std::string(const std::string&)> change;
    const char* message;
};

TEST_F(SavedGameTest, EachKindOfDamageHasItsOwnMessage)
{
    using T = const std::string&;
    // Owners 1 to 4 are seats and 5 to 8 the same seats with a mortgage. So 9 is out of range,
    // while 4 and 8 are within it but both point to seat 4, and three play. The other checks
    // across fields also use values that are fine by themselves. The first literal is split after
    // \x7f because the E of ELF would otherwise be read as another hex digit.
    const Damage cases[] = {
        {"binary junk", [](T t) { return "\x7f" "ELF\x02\x01" + t; }, "de inhoud is geen tekst"},
        {"a zero byte", [](T t) { return t.substr(0, 100) + std::string(1, '\0') + t.substr(100); },
         "de inhoud is geen tekst"},
        {"another file", [](T) { return "[names]\nname1=Start\n"; }, "er staat geen versienummer in"},
        {"later version", [](T t) { return With(t, "game", "version", "2"); },
         "het is versie 2 en dit spel kent alleen versie 1"},
        {"version not a number", [](T t) { return With(t, "game", "version", "een"); },
         "het versienummer is geen getal"},
        {"cut short", [](T t) { return t.substr(0, t.size() / 2); }, "het bestand houdt te vroeg op"},
        {"cut in the last line", [](T t) { return t.substr(0, t.size() - 3); }, "het bestand houdt te vroeg op"},
        {"missing key", [](T t) { return Without(t, "pot=6000"); }, "in [game] ontbreekt pot"},
        {"not a number", [](T t) { return With(t, "seat1", "money", "veel"); }, "money in [seat1] is geen getal"},
        {"too many players", [](T t) { return With(t, "game", "players", "5"); },
         "players in [game] is 5; toegestaan is 2 tot en met 4"},
        {"current above the count", [](T t) { return With(t, "game", "current", "4"); },
         "current in [game] is 4; toegestaan is 0 tot en met 3"},
        {"die of six", [](T t) { return With(t, "game", "die2", "6"); },
         "die2 in [game] is 6; toegestaan is 0 tot en met 5"},
        {"negative pot", [](T t) { return With(t, "game", "pot", "-1"); }, "pot in [game] is -1; toegestaan is 0 of meer"},
        {"jail throws beyond three", [](T t) { return With(t, "game", "jailthrows", "4"); },
         "jailthrows in [game] is 4; toegestaan is -4 tot en met 3"},
        {"flag of two", [](T t) { return With(t, "seat1", "ingame", "2"); },
         "ingame in [seat1] is 2; toegestaan is 0 of 1"},
        {"pawn off the board", [](T t) { return With(t, "seat1", "position", "41"); },
         "position in [seat1] is 41; toegestaan is 1 tot en met 40"},
        {"pawn nowhere", [](T t) { return With(t, "seat2", "position", "0"); },
         "position in [seat2] is 0; toegestaan is 1 tot en met 40"},
        {"jail counter of five", [](T t) { return With(t, "seat3", "jail", "5"); },
         "jail in [seat3] is 5; toegestaan is 0 tot en met 4"},
        {"unknown kind", [](T t) { return With(t, "seat2", "kind", "robot"); },
         "kind in [seat2] is 'robot'; toegestaan is person of computer"},
        {"other caption", [](T t) { return With(t, "game", "nextcaption", "&Verder"); },
         "nextcaption in [game] is '&Verder'; toegestaan is &Next of &Start"},
        {"more than a hotel", [](T t) { return With(t, "square12", "houses", "6"); },
         "houses in [square12] is 6; toegestaan is 0 tot en met 5"},
        {"owner beyond mortgaged seat 4", [](T t) { return With(t, "square2", "owner", "9"); },
         "owner in [square2] is 9; toegestaan is 0 tot en met 8"},
        {"five rents", [](T t) { return With(t, "square3", "rent", "1 2 3 4 5"); },
         "rent in [square3] moet zes getallen zijn"},
        {"seven rents", [](T t) { return With(t, "square3", "rent", "1 2 3 4 5 6 7"); },
         "rent in [square3] moet zes getallen zijn"},
        {"rent not a number", [](T t) { return With(t, "square3", "rent", "1 2 3 4 5 6,"); },
         "rent in [square3] moet zes getallen zijn"},
        {"owner not a seat", [](T t) { return With(t, "square2", "owner", "4"); },
         "vakje 2 is van speler 4, maar er zijn maar 3 spelers"},
        {"mortgaged by no seat", [](T t) { return With(t, "square2", "owner", "8"); },
         "vakje 2 is van speler 4, maar er zijn maar 3 spelers"},
        {"owner of a square not for sale", [](T t) { return With(t, "square1", "owner", "1"); },
         "vakje 1 is niet te koop en heeft toch een eigenaar"},
        {"houses without owner", [](T t) { return With(t, "square3", "houses", "1"); },
         "op vakje 3 staan huizen, maar het heeft geen eigenaar"},
        {"houses on a station", [](T t) { return With(t, "square6", "houses", "1"); },
         "op vakje 6 staan huizen, maar het is een station of nutsbedrijf"},
        {"seat above the count playing", [](T t) { return With(t, "seat4", "ingame", "1"); },
         "speler 4 speelt mee, maar er zijn maar 3 spelers"},
        {"nobody playing", [](T t) { return With(With(t, "seat1", "ingame", "0"), "seat3", "ingame", "0"); },
         "niemand speelt nog mee"},
        {"jailed away from the jail", [](T t) { return With(t, "seat3", "position", "12"); },
         "speler 3 zit vast, maar staat niet op vakje 11"},
        {"nobody's turn, no Start", [](T t) { return With(t, "game", "current", "0"); },
         "niemand is aan de beurt, maar de knop Start staat niet klaar"},
        {"Start in the middle of a game", [](T t) { return With(t, "game", "nextcaption", "&Start"); },
         "de knop heet Start, maar speler 3 is aan de beurt"},
        {"both buttons off", [](T t) { return With(t, "game", "dicebutton", "0"); },
         "beide knoppen staan uit, terwijl er nog 2 spelers meedoen"},
    };
    const std::string good = SavedGameText(SampleGame());
    // If the unchanged text did not open, the cases below would fail for a reason that has nothing
    // to do with their damage, so the test stops here.
    ASSERT_NO_THROW(ParseSavedGame(good, path));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The change is made inside the try, but a std::logic_error from Without is not caught
            // below. It fails the test instead of passing for a refusal.
            ParseSavedGame(c.change(good), path);
            ADD_FAILURE() << "opened";
        } catch (const SaveError& e) {
            // The whole message is compared, so a text refused by a different check than the one
            // intended fails too.
            EXPECT_EQ(std::string(e.what()), path + " is geen bewaard spel: " + c.message);
        }
    }
}

// Odd, but the rules lead there: these open.
TEST_F(SavedGameTest, StatesTheRulesReachOpen)
{
    const std::string good = SavedGameText(SampleGame());
    // Several are close neighbours of refused texts. Square 6 with owner 6 is seat 2's under
    // mortgage. Position 0 is fine for seat 4, beyond the three players, but not for seat 2,
    // though that one is out. The dice button may be off as long as Next is on, which is why those
    // two change together.
    const std::string cases[] = {
        With(good, "square4", "houses", "4"),            // mortgaged with houses
        With(good, "square6", "owner", "6"),             // the bankrupt seat's street, mortgaged
        With(good, "game", "doubles", "7"),              // doubles go on after a jail term in one turn
        With(With(good, "seat4", "position", "0"), "seat4", "jail", "0"), // a seat never used
        With(good, "game", "dicestopped", "1"),
        With(With(good, "game", "nextbutton", "1"), "game", "dicebutton", "0"),
        "\xEF\xBB\xBF" + good,                           // saved again by an editor
        [&] {
            // Builds the text with Windows line ends, a \r before each \n. The lambda is called on
            // the spot, so the array holds its result.
            std::string crlf;
            for (const char c : good)
                crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
            return crlf;
        }(),
    };
    for (const auto& text : cases)
        EXPECT_NO_THROW(ParseSavedGame(text, path));
}

} // namespace
} // namespace vakora::testing
