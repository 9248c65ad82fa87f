/*
 * Writes a saved game as INI text in one pass: the table's own state, then a section for each seat
 * and each square, the history when there is one, and a closing section. Lines are appended to a
 * single string, so the order of the calls is the order in the text, and a value belongs to the
 * section opened last. No file is touched and the game passed in stays unchanged.
 */
#include "SavedGame.h"

#include "IniDocument.h"

namespace vakora {

namespace {

class Writer {
public:
    void Section(const std::string& name)
    {
        // The blank line goes between sections, so the text itself starts with a header.
        if (!text_.empty())
            text_ += "\n";
        text_ += "[" + name + "]\n";
    }
    // Only the value is cleaned, which keeps a line break in a player's name from starting a new
    // line. Keys go in as given.
    void Value(const char* key, const std::string& value) { text_ += std::string(key) + "=" + CleanValue(value) + "\n"; }
    void Value(const char* key, std::int32_t value) { Value(key, std::to_string(value)); }
    void Flag(const char* key, bool value) { Value(key, value ? 1 : 0); }
    std::string Text() const { return text_; }

private:
    std::string text_;
};

} // namespace

std::string SavedGameText(const SavedGame& game)
{
    const GameState& s = game.state;
    Writer out;
    out.Section("game");
    out.Value("version", SavedGameVersion);
    out.Value("players", s.PlayerCount);
    out.Value("current", s.CurrentPlayer);
    out.Value("doubles", s.DoublesCount);
    out.Value("jailthrows", s.JailThrowsLeft);
    out.Value("pot", s.Pot);
    out.Value("die1", s.Die1);
    out.Value("die2", s.Die2);
    out.Flag("dicestopped", s.DiceStopped);
    // The phase itself is not written, only the two buttons and the caption derived from it.
    const SavedButtons buttons = ButtonsFor(s.Phase);
    out.Flag("dicebutton", buttons.dice);
    out.Flag("nextbutton", buttons.next);
    out.Value("nextcaption", SavedNextCaption(buttons.caption));

    // Seats count from 1 and run to MaxPlayers, not to PlayerCount, so unused seats get a section
    // too.
    for (int p = 1; p <= MaxPlayers; ++p) {
        out.Section("seat" + std::to_string(p));
        out.Value("name", s.Names[p]);
        const bool computer = s.SeatKinds[p] == SeatKind::Computer;
        out.Value("kind", computer ? "computer" : "person");
        if (computer)
            out.Value("level", LevelWord(game.levels[p]));
        out.Value("money", s.PlayerState[p].Money);
        out.Value("position", s.PlayerState[p].Position);
        out.Value("jail", s.JailCount[p]);
        out.Flag("ingame", s.InGame[p]);
        // The pixels for older versions, which read only them.
        const PawnPlace& pawn = s.Pawns[p];
        const Spot spot = PawnPixels(pawn, p);
        out.Value("pawnleft", spot.left);
        out.Value("pawntop", spot.top);
        out.Value("pawnsquare", pawn.square);
        // One key holds two forms: a number for a pawn in the queue, a word for any other stand.
        if (pawn.stand == PawnStand::Queue)
            out.Value("pawnplace", pawn.queue);
        else
            out.Value("pawnplace", SavedPawnStand(pawn.stand));
    }

    for (int n = 1; n <= SquareCount; ++n) {
        out.Section("square" + std::to_string(n));
        out.Value("name", s.StreetNames[n]);
        out.Value("price", s.StreetInfo[n].Price);
        out.Value("houseprice", s.StreetInfo[n].HousePrice);
        out.Value("mortgagevalue", s.StreetInfo[n].MortgageValue);
        std::string rents;
        for (const std::int32_t rent : s.RentTable[n])
            rents += (rents.empty() ? "" : " ") + std::to_string(rent);
        out.Value("rent", rents);
        out.Value("owner", s.Ownership[n].Owner);
        out.Value("houses", s.Ownership[n].Houses);
    }
    // Only a game with something to tell has the section.
    if (!game.history.empty()) {
        out.Section("history");
        // Raised before use, so the first line becomes event1.
        int n = 0;
        for (const std::string& line : game.history)
            out.Value(("event" + std::to_string(++n)).c_str(), line);
    }
    // A file cut short lacks this last line.
    out.Section("end");
    return out.Text();
}

} // namespace vakora
