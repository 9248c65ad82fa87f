// The turn's phase and the pawns' places in a saved game, and files of
// earlier versions, which keep only the buttons and the pawns' pixels.
#include "SampleGame.h"
#include "SavedGame.h"

#include "FakeView.h"
#include "IniDocument.h"
#include "NewGame.h"
#include "PersonSeat.h"
#include "ScriptedDice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace vakora::testing {
namespace {

const std::string Path = "spel.straatrijk";

// The text as versions before the pawns' places wrote it.
std::string AsEarlierVersions(const std::string& text)
{
    return std::regex_replace(text, std::regex("pawn(square|place)=[^\n]*\n"), "");
}

SavedGame RoundTrip(const SavedGame& game) { return ParseSavedGame(SavedGameText(game), Path); }

// What a board shows of the turn and of the pawns of three players.
std::string TurnAndPawns(const FakeView& view)
{
    std::ostringstream out;
    out << "dice " << view.diceEnabled << " next " << view.nextEnabled << ' ' << static_cast<int>(view.nextState)
        << " rolling " << view.diceTimer << '\n';
    for (int p = 1; p <= 3; ++p) {
        const auto& pawn = view.pawns[static_cast<std::size_t>(p)];
        out << "pawn " << p << ": " << pawn.square << ' ' << pawn.left << ',' << pawn.top << ' ' << pawn.visible
            << '\n';
    }
    return out.str();
}

// A game saved after each step and opened on another board shows its turn
// and its pawns there as on the board it was played on.
TEST(SavedPhaseTest, AGameOpenedAgainShowsItsTurnAndPawnsAsTheyWere)
{
    FakeView view;
    ScriptedDice dice;
    PersonSeat person{view};
    Seats seats{person};
    Game game{view, dice, seats};
    StartNewGame(game, BoardData{}, 3, view.ShownNames());
    const auto expectSameAfterOpening = [&](const char* after) {
        SCOPED_TRACE(after);
        const SavedGame read = RoundTrip(SavedGame{game.state});
        FakeView other;
        PersonSeat otherPerson{other};
        Seats otherSeats{otherPerson};
        Game opened{other, dice, otherSeats};
        OpenGame(opened, read.state);
        EXPECT_EQ(opened.state.Phase, game.state.Phase);
        EXPECT_EQ(TurnAndPawns(other), TurnAndPawns(view));
    };
    const auto press = [&](int die1, int die2) {
        dice.Push(die1, die2);
        game.PressDice();
    };

    expectSameAfterOpening("a new game");
    game.PressNext();
    expectSameAfterOpening("Start");
    press(1, 2);
    expectSameAfterOpening("the dice rolling");
    game.PressDice();
    expectSameAfterOpening("a throw");
    game.PressNext();
    press(2, 1);
    game.PressDice();
    expectSameAfterOpening("a second pawn on the square");
    game.PressNext();
    press(5, 5);
    game.PressDice();
    expectSameAfterOpening("a double");
    press(5, 5);
    game.PressDice();
    press(5, 5);
    game.PressDice();
    expectSameAfterOpening("the third double");
    press(1, 2);
    expectSameAfterOpening("rolling in jail");
}

TEST(SavedPhaseTest, EveryPhaseComesBackFromItsButtons)
{
    struct Case {
        const char* what;
        TurnPhase phase;
        bool diceStopped;
        int current;
        bool won;
    };
    const Case cases[] = {
        {"dice to start", TurnPhase::DiceMayStart, true, 3, false},
        {"dice rolling", TurnPhase::Rolling, false, 3, false},
        {"Next", TurnPhase::NextMayBePressed, true, 3, false},
        {"Next, the dice left rolling", TurnPhase::NextMayBePressed, false, 3, false},
        {"Start", TurnPhase::NewGameToStart, true, 0, false},
        {"won", TurnPhase::GameWon, true, 3, true},
        // No game gets there, but such a file opens, and saved again is the same.
        {"Start, one player in the game", TurnPhase::NewGameToStart, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGame game = SampleGame();
        GameState& s = game.state;
        s.Phase = c.phase;
        s.DiceStopped = c.diceStopped;
        s.CurrentPlayer = c.current;
        if (c.current == 0)
            s.JailCount = {};
        if (c.won)
            s.InGame[1] = false;
        const std::string text = SavedGameText(game);
        for (const std::string& kept : {text, AsEarlierVersions(text)}) {
            const SavedGame read = ParseSavedGame(kept, Path);
            EXPECT_EQ(read.state.Phase, c.phase);
            EXPECT_EQ(read.state.DiceStopped, c.diceStopped);
        }
        EXPECT_EQ(SavedGameText(RoundTrip(game)), text);
        const IniDocument doc = IniDocument::Parse(text);
        EXPECT_EQ(doc.ReadInteger("game", "dicebutton", -1), DicePressable(c.phase) ? 1 : 0);
        EXPECT_EQ(doc.ReadInteger("game", "nextbutton", -1), NextPressable(c.phase) ? 1 : 0);
    }
}

// Both buttons on, as no version left them: the dice are the ones to press.
TEST(SavedPhaseTest, AFileWithBothButtonsOnOpensOnTheDice)
{
    const std::string text = WithIniValue(SavedGameText(SampleGame()), "game", "nextbutton", "1");
    EXPECT_EQ(ParseSavedGame(text, Path).state.Phase, TurnPhase::Rolling);
}

TEST(SavedPhaseTest, EachPawnKeepsItsSquareAndPlace)
{
    const SavedGame game = SampleGame();
    const std::string text = SavedGameText(game);
    const IniDocument doc = IniDocument::Parse(text);
    const char* places[] = {"1", "0", "jail", "startrow"};
    for (int p = 1; p <= MaxPlayers; ++p) {
        SCOPED_TRACE(p);
        const std::string seat = "seat" + std::to_string(p);
        EXPECT_EQ(doc.ReadInteger(seat, "pawnsquare", 0), game.state.Pawns[p].square);
        EXPECT_EQ(doc.ReadString(seat, "pawnplace", ""), places[p - 1]);
        // The pixels still, for the versions that read only those.
        const Spot spot = PawnPixels(game.state.Pawns[p], p);
        EXPECT_EQ(doc.ReadInteger(seat, "pawnleft", -1), spot.left);
        EXPECT_EQ(doc.ReadInteger(seat, "pawntop", -1), spot.top);
        EXPECT_EQ(RoundTrip(game).state.Pawns[p], game.state.Pawns[p]);
    }

    SavedGame newBoard = game;
    newBoard.state.Pawns[4] = {StartSquare, PawnStand::NewBoard, 0};
    EXPECT_EQ(RoundTrip(newBoard).state.Pawns[4], newBoard.state.Pawns[4]);
}

// Without the places, each pawn stands where its pixels put it on the
// player's square; pixels that are no place of the game's, or a seat left
// out, stand it where its square and the jail put it.
TEST(SavedPhaseTest, FilesOfEarlierVersionsReadThePlacesFromThePixels)
{
    const SavedGame game = SampleGame();
    const std::string earlier = AsEarlierVersions(SavedGameText(game));
    ASSERT_EQ(earlier.find("pawnplace"), std::string::npos);
    const SavedGame read = ParseSavedGame(earlier, Path);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(read.state.Pawns[p], game.state.Pawns[p]) << "seat " << p;
    EXPECT_EQ(read.state.Pawns[4], (PawnPlace{JailSquare, PawnStand::StartRow, 0})) << "on its player's square";

    const std::string odd = WithIniValue(WithIniValue(earlier, "seat1", "pawnleft", "5"), "seat3", "pawntop", "7");
    const SavedGame lined = ParseSavedGame(odd, Path);
    EXPECT_EQ(lined.state.Pawns[1], (PawnPlace{17, PawnStand::Queue, 0}));
    EXPECT_EQ(lined.state.Pawns[3], (PawnPlace{JailSquare, PawnStand::Jail, 0})) << "jailed";

    // A new board's first game, as every version saved it before a throw.
    SavedGame fresh = game;
    fresh.state.PlayerState[1].Position = StartSquare;
    fresh.state.Pawns[1] = {StartSquare, PawnStand::NewBoard, 0};
    const SavedGame freshRead = ParseSavedGame(AsEarlierVersions(SavedGameText(fresh)), Path);
    // Seat 1's new-board spot is its start-row spot too.
    EXPECT_EQ(PawnPixels(freshRead.state.Pawns[1], 1).left, 0);
    EXPECT_EQ(PawnPixels(freshRead.state.Pawns[1], 1).top, 45);
}

// The places are optional: what cannot be read is read from the pixels.
TEST(SavedPhaseTest, PlacesThatCannotBeReadComeFromThePixels)
{
    const SavedGame game = SampleGame();
    const std::string text = SavedGameText(game);
    const std::pair<const char*, const char*> junk[] = {
        {"pawnplace", "4"}, {"pawnplace", "-1"}, {"pawnplace", "cel"}, {"pawnplace", ""},
        {"pawnsquare", "0"}, {"pawnsquare", "41"}, {"pawnsquare", "elf"},
    };
    for (const auto& [key, value] : junk) {
        SCOPED_TRACE(std::string(key) + "=" + value);
        const SavedGame read = ParseSavedGame(WithIniValue(text, "seat2", key, value), Path);
        EXPECT_EQ(read.state.Pawns[2], game.state.Pawns[2]);
    }
}

// Files as the version before the pawns' places saved them, in games the
// computer played: a new game, a jailed player, pawns sharing a square, a
// pawn still on the jail spot after paying its way out, three on a square,
// a bankrupt player. Each opens as it was: written again, without the new
// keys, it is the same file.
TEST(SavedPhaseTest, FilesOfTheVersionBeforeOpenAsTheyWereSaved)
{
    for (const char* name : {"new-game", "jailed", "shared-square", "paid-out-of-jail", "three-on-a-square",
                             "bankrupt"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(VAKORA_EARLIER_FILES) + "/" + name + ".straatrijk", std::ios::binary);
        ASSERT_TRUE(in);
        std::ostringstream text;
        text << in.rdbuf();
        const SavedGame read = ParseSavedGame(text.str(), name);
        EXPECT_EQ(AsEarlierVersions(SavedGameText(read)), text.str());
    }
}

} // namespace
} // namespace vakora::testing
