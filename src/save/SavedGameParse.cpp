/*
 * Turns the text of a saved game back into a game, or throws SaveError at the first thing that is
 * wrong with it. ParseSavedGame checks the text, the version and the closing section, then has the
 * Read functions fill one new SavedGame through a Reader, which fetches values by section and key
 * and words the complaints. The player count is read first, because limits for the current player,
 * the seats and the pawns depend on it. Checks on single values happen while reading; those that
 * compare values with each other wait for CheckReachable. The turn's phase is worked out last,
 * from the buttons, the dice and whether there is a winner.
 */
#include "SavedGame.h"

#include "History.h"
#include "IniDocument.h"
#include "IntegerForm.h"
#include "Places.h"

#include <limits>
#include <map>
#include <optional>

namespace vakora {

namespace {

// These two stand for no limit in Number. Allowed also takes Highest as the sign to say "of meer"
// instead of naming an upper bound.
constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MaxPawnOffset = 90;

// Reads the keys of one document and says precisely what is wrong.
class Reader {
public:
    // Keeps references only: the document and the path must outlive the Reader, so neither may be
    // a temporary.
    Reader(const IniDocument& doc, const std::string& path) : doc_(doc), path_(path) {}

    // Never returns, and the callers count on it: they use a pointer or an optional right after
    // the check that calls this, without an else.
    [[noreturn]] void Fail(const std::string& why) const
    {
        throw SaveError(path_ + " is geen bewaard spel: " + why);
    }

    // The text of a key that must be there; a missing one ends the reading. The reference points
    // into the document, so it lasts as long as that does.
    const std::string& Text(const std::string& section, const char* key) const
    {
        const auto* entry = doc_.Find(section, key);
        if (!entry)
            Fail("in [" + section + "] ontbreekt " + key);
        return entry->value;
    }

    // Empty when missing.
    std::string Optional(const std::string& section, const char* key) const
    {
        const auto* entry = doc_.Find(section, key);
        return entry ? entry->value : std::string();
    }

    // A whole number from lo to hi, both included. Text that is no number and a number outside the
    // limits get different messages; for jailthrows, a 5 is answered with "-4 tot en met 3".
    std::int32_t Number(const std::string& section, const char* key, std::int32_t lo = Lowest,
                        std::int32_t hi = Highest) const
    {
        const auto value = ParseInteger(Text(section, key));
        if (!value)
            Fail(std::string(key) + " in [" + section + "] is geen getal");
        if (*value < lo || *value > hi)
            Fail(std::string(key) + " in [" + section + "] is " + std::to_string(*value) + "; toegestaan is " +
                 Allowed(lo, hi));
        return *value;
    }

    bool Flag(const std::string& section, const char* key) const { return Number(section, key, 0, 1) == 1; }

    // Nothing when missing, not a number or out of range.
    std::optional<std::int32_t> OptionalNumber(const std::string& section, const char* key, std::int32_t lo,
                                               std::int32_t hi) const
    {
        // Unlike Number this never fails the file: a bad value counts as a missing one, so that
        // the caller can fall back on something else.
        const auto* entry = doc_.Find(section, key);
        const auto value = entry ? ParseInteger(entry->value) : std::nullopt;
        if (!value || *value < lo || *value > hi)
            return std::nullopt;
        return value;
    }

    // One of two words; the first gives false.
    bool Choice(const std::string& section, const char* key, const char* no, const char* yes) const
    {
        const std::string& value = Text(section, key);
        if (value != no && value != yes)
            Fail(std::string(key) + " in [" + section + "] is '" + Shortened(value) + "'; toegestaan is " + no +
                 " of " + yes);
        return value == yes;
    }

    // Numbers parted by spaces, exactly as many as the row holds. The messages spell out that
    // count, so they must change along with the size of RentRow.
    RentRow Rents(const std::string& section) const
    {
        const std::string& text = Text(section, "rent");
        RentRow row{};
        std::size_t at = 0;
        std::size_t count = 0;
        while (at < text.size()) {
            // Without a further space find gives npos, and min turns that into the end of the
            // text, so the last number is read too.
            const std::size_t end = std::min(text.find(' ', at), text.size());
            // Two spaces in a row give an empty piece, which is skipped. In "2 10  30" the pieces
            // start at 0, 2, 5 and 6, and the one at 5 is empty.
            if (end > at) {
                const auto value = ParseInteger(std::string_view(text).substr(at, end - at));
                // The count is tested before the number is stored, so one number too many fails
                // here instead of being written past the end of the row.
                if (!value || count == row.size())
                    Fail("rent in [" + section + "] moet zes getallen zijn");
                row[count++] = *value;
            }
            // After the last number this is one past the size, which ends the loop.
            at = end + 1;
        }
        if (count != row.size())
            Fail("rent in [" + section + "] moet zes getallen zijn");
        return row;
    }

private:
    static std::string Allowed(std::int32_t lo, std::int32_t hi)
    {
        // Goes before the other cases, as an open upper limit has no number worth showing. Limits
        // of 0 and 1 give "0 of 1", and 0 and 3 give "0 tot en met 3".
        if (hi == Highest)
            return std::to_string(lo) + " of meer";
        if (hi == lo + 1)
            return std::to_string(lo) + " of " + std::to_string(hi);
        return std::to_string(lo) + " tot en met " + std::to_string(hi);
    }

    // Enough of a value to recognise it, never half a character.
    static std::string Shortened(const std::string& value)
    {
        constexpr std::size_t most = 20;
        if (value.size() <= most)
            return value;
        std::size_t cut = most;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. While the first byte to be
        // dropped is one of these, the cut moves back: with a two-byte character at 19 and 20 it
        // goes from 20 to 19, and the whole character is left out.
        while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80)
            --cut;
        return value.substr(0, cut) + "...";
    }

    const IniDocument& doc_;
    const std::string& path_;
};

// Refuses control characters other than tab and line ends. Bytes from 0x80 up pass, so accented
// letters in names are let through; whether they form valid UTF-8 is not looked at.
bool IsText(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F)
            return false;
    }
    return true;
}

// Fills the part of the state that belongs to no seat or square. The buttons are handed back
// instead of stored, since the phase they stand for also depends on who is still in the game.
SavedButtons ReadGame(const Reader& in, SavedGame& game)
{
    GameState& s = game.state;
    const std::string g = "game";
    s.PlayerCount = in.Number(g, "players", 2, MaxPlayers);
    // 0 means that nobody has had a turn yet; CheckReachable accepts it only with the Start button
    // ready.
    s.CurrentPlayer = in.Number(g, "current", 0, s.PlayerCount);
    s.DoublesCount = in.Number(g, "doubles", 0);
    // Three stops in jail, from at most two below 0 left by an earlier turn.
    s.JailThrowsLeft = in.Number(g, "jailthrows", -4, 3);
    s.Pot = in.Number(g, "pot", 0);
    s.Die1 = in.Number(g, "die1", 0, 5);
    s.Die2 = in.Number(g, "die2", 0, 5);
    s.DiceStopped = in.Flag(g, "dicestopped");
    SavedButtons buttons;
    buttons.dice = in.Flag(g, "dicebutton");
    buttons.next = in.Flag(g, "nextbutton");
    buttons.caption = in.Choice(g, "nextcaption", SavedNextCaption(NextButtonState::Next),
                                SavedNextCaption(NextButtonState::Start))
                          ? NextButtonState::Start
                          : NextButtonState::Next;
    return buttons;
}

// The place a file names, "0" to "3" or a word; nothing for anything else.
std::optional<PawnStand> ReadStand(const std::string& text, std::int32_t& queue)
{
    // Queue is not in this list because a file writes it as a number, which is read below. For a
    // word, queue keeps the value the caller gave it.
    for (const PawnStand stand : {PawnStand::Jail, PawnStand::StartRow, PawnStand::NewBoard}) {
        if (text == SavedPawnStand(stand))
            return stand;
    }
    const auto number = ParseInteger(text);
    if (!number || *number < 0 || *number > MaxQueuePlace)
        return std::nullopt;
    queue = *number;
    return PawnStand::Queue;
}

// Files before the pawns' places keep only their pixels, inside the panel
// of the player's square; pixels that are no place of the game's stand the
// pawn where its square puts it.
void ReadPawns(const Reader& in, GameState& s, const Indexed<Spot, 1, MaxPlayers>& pixels)
{
    for (int p = 1; p <= MaxPlayers; ++p) {
        const std::string seat = "seat" + std::to_string(p);
        const auto square = in.OptionalNumber(seat, "pawnsquare", 1, SquareCount);
        std::int32_t queue = 0;
        const auto stand = ReadStand(in.Optional(seat, "pawnplace"), queue);
        // Square and place count only together: if either is missing or bad, both are dropped and
        // the pixels decide.
        if (square && stand) {
            s.Pawns[p] = {*square, *stand, queue};
            continue;
        }
        const int position = s.PlayerState[p].Position;
        // Seats above the count may have position 0, which is no square; their pawn is then looked
        // for on the start square.
        const int at = position >= 1 ? position : StartSquare;
        const PawnPlace usual = p <= s.PlayerCount ? UsualPawnPlace(s, p) : PawnPlace{at, PawnStand::StartRow, 0};
        s.Pawns[p] = PlaceAtSpot(p, at, pixels[p]).value_or(usual);
    }
}

// Reads all MaxPlayers seats, also those above the player count, so a file must hold the keys of
// the empty ones too. The pixels are set aside until the loop is done, so that ReadPawns works on
// a state with all seats filled in.
void ReadSeats(const Reader& in, SavedGame& game)
{
    GameState& s = game.state;
    Indexed<Spot, 1, MaxPlayers> pixels{};
    for (int p = 1; p <= MaxPlayers; ++p) {
        const std::string seat = "seat" + std::to_string(p);
        const bool seated = p <= s.PlayerCount;
        s.Names[p] = in.Text(seat, "name");
        const bool computer = in.Choice(seat, "kind", "person", "computer");
        s.SeatKinds[p] = computer ? SeatKind::Computer : SeatKind::Person;
        // Optional: older files have none, and junk plays at Normal too.
        game.levels[p] = computer ? ParseLevel(in.Optional(seat, "level")) : ComputerLevel::Normal;
        s.PlayerState[p].Money = in.Number(seat, "money");
        // Seats above the count keep where an earlier, larger game left them.
        s.PlayerState[p].Position = in.Number(seat, "position", seated ? 1 : 0, SquareCount);
        s.JailCount[p] = in.Number(seat, "jail", 0, JailedThisTurn);
        s.InGame[p] = in.Flag(seat, "ingame");
        // Within the largest panel, a corner square.
        pixels[p] = {in.Number(seat, "pawnleft", 0, MaxPawnOffset), in.Number(seat, "pawntop", 0, MaxPawnOffset)};
    }
    ReadPawns(in, s, pixels);
}

// The owner's number also tells whether the street is mortgaged, hence the upper limit of
// MortgagedBy(MaxPlayers). Whether that owner plays in this game is left to CheckReachable.
void ReadSquares(const Reader& in, GameState& s)
{
    for (int n = 1; n <= SquareCount; ++n) {
        const std::string square = "square" + std::to_string(n);
        s.StreetNames[n] = in.Text(square, "name");
        s.StreetInfo[n] = {in.Number(square, "price"), in.Number(square, "houseprice"),
                           in.Number(square, "mortgagevalue")};
        s.RentTable[n] = in.Rents(square);
        s.Ownership[n] = {in.Number(square, "owner", 0, MortgagedBy(MaxPlayers)),
                          in.Number(square, "houses", 0, HotelHouses)};
    }
}

// The history is no part of the game: a line that is not one is left out,
// and so is anything beyond the newest lines a history keeps.
std::vector<std::string> ReadHistory(const IniDocument& doc)
{
    const IniDocument::Section* section = doc.FindSection("history");
    if (!section)
        return {};
    constexpr std::string_view prefix = "event";
    // Sorted by number and not by the order or spelling of the keys: event10 comes after event9.
    // The values are pointers into the document, which has to stay alive until the lines are
    // copied below.
    std::map<std::int64_t, const std::string*> events;
    for (const IniDocument::Entry& entry : section->entries) {
        const std::string key = FoldedName(entry.key);
        if (!key.starts_with(prefix))
            continue;
        // A number as the writer puts it: no sign, no leading zero.
        const std::string_view digits = std::string_view(key).substr(prefix.size());
        // At most nine digits, so that stoll below cannot overflow or throw. Refusing a leading
        // zero keeps event01 from taking the number of event1.
        if (digits.empty() || digits.size() > 9 || digits[0] == '0' ||
            digits.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        // A line skipped here does not claim its number, so a later good entry with the same
        // number can still be used.
        if (entry.cut || entry.value.empty() || entry.value.size() > GameHistory::MaxLineBytes)
            continue;
        // As for every key, the first of a number counts.
        events.try_emplace(std::stoll(std::string(digits)), &entry.value);
    }
    GameHistory history;
    std::vector<std::string> lines;
    for (const auto& [number, value] : events)
        lines.push_back(*value);
    history.Assign(lines);
    return {history.Lines().begin(), history.Lines().end()};
}

// What the rules can never lead to, whatever the players do.
void CheckReachable(const Reader& in, const SavedGame& game, const SavedButtons& b)
{
    const GameState& s = game.state;
    const auto seat = [](int p) { return "speler " + std::to_string(p); };
    for (int p = 1; p <= MaxPlayers; ++p) {
        if (s.InGame[p] && p > s.PlayerCount)
            in.Fail(seat(p) + " speelt mee, maar er zijn maar " + std::to_string(s.PlayerCount) + " spelers");
        // Holds for the seats above the count as well.
        if (s.JailCount[p] > 0 && s.PlayerState[p].Position != JailSquare)
            in.Fail(seat(p) + " zit vast, maar staat niet op vakje " + std::to_string(JailSquare));
    }
    const int playing = PlayersLeft(s);
    if (playing == 0)
        in.Fail("niemand speelt nog mee");

    for (int n = 1; n <= SquareCount; ++n) {
        const auto& street = s.Ownership[n];
        const std::string square = "vakje " + std::to_string(n);
        // The seat behind the owner's number, mortgaged or not; 0 when the street is nobody's.
        const int owner = OwnerSeat(street.Owner);
        if (owner > s.PlayerCount)
            in.Fail(square + " is van " + seat(owner) + ", maar er zijn maar " + std::to_string(s.PlayerCount) +
                    " spelers");
        if (owner > 0 && s.StreetInfo[n].Price <= 0)
            in.Fail(square + " is niet te koop en heeft toch een eigenaar");
        if (street.Houses > 0 && owner == 0)
            in.Fail("op " + square + " staan huizen, maar het heeft geen eigenaar");
        if (street.Houses > 0 && (IsStation(n) || IsUtility(n)))
            in.Fail("op " + square + " staan huizen, maar het is een station of nutsbedrijf");
    }

    // Start and a current player rule each other out. After these two checks PhaseFor can give
    // NewGameToStart only when CurrentPlayer is 0.
    const bool start = b.caption == NextButtonState::Start;
    if (s.CurrentPlayer == 0 && !(start && b.next && !b.dice))
        in.Fail("niemand is aan de beurt, maar de knop Start staat niet klaar");
    if (s.CurrentPlayer != 0 && start)
        in.Fail("de knop heet Start, maar " + seat(s.CurrentPlayer) + " is aan de beurt");
    // With both buttons off nobody could go on. With one player left it is accepted, as that game
    // is won and opens on its end.
    if (!b.dice && !b.next && playing > 1)
        in.Fail("beide knoppen staan uit, terwijl er nog " + std::to_string(playing) + " spelers meedoen");
}

} // namespace

// The game is built in a local and returned only when everything has passed, so a SaveError leaves
// the caller's own game as it was.
SavedGame ParseSavedGame(std::string_view text, const std::string& pathForMessages)
{
    const std::string& path = pathForMessages;
    if (!IsText(text))
        throw SaveError(path + " is geen bewaard spel: de inhoud is geen tekst");
    const IniDocument doc = IniDocument::Parse(text);
    const Reader in(doc, path);

    // The version first: a later version may be laid out in any other way.
    if (!doc.Find("game", "version"))
        in.Fail("er staat geen versienummer in");
    const auto version = ParseInteger(doc.Find("game", "version")->value);
    if (!version)
        in.Fail("het versienummer is geen getal");
    if (*version != SavedGameVersion)
        in.Fail("het is versie " + std::to_string(*version) + " en dit spel kent alleen versie " +
                std::to_string(SavedGameVersion));
    // The end section must come last: a file that was cut short has lost it, even if what remains
    // reads well.
    if (doc.Sections().empty() || !SameName(doc.Sections().back().name, "end"))
        in.Fail("het bestand houdt te vroeg op");

    SavedGame game;
    const SavedButtons buttons = ReadGame(in, game);
    ReadSeats(in, game);
    ReadSquares(in, game.state);
    game.history = ReadHistory(doc);
    SetPlayerColours(game.state);
    CheckReachable(in, game, buttons);
    // Needs the seats for the winner and the dice flag for the phase. With the dice button on,
    // dicestopped 1 gives DiceMayStart and 0 gives Rolling.
    game.state.Phase = PhaseFor(buttons, game.state.DiceStopped, Winner(game.state) != 0);
    return game;
}

} // namespace vakora
