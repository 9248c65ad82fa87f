/*
 * Checks the data files one by one, each with its own ProblemList, and joins the lists at the end.
 * The street prices and the rents are also kept after their own checks, because they are then
 * weighed against each other; such a finding goes to the list of the file it concerns, not to the
 * one being read at that moment. What the preferences say about the rules page decides whether the
 * page in the folder is checked at all. Findings are sorted within a file only, so the files keep
 * a fixed order.
 */
#include "DataCheck.h"

#include "DataFiles.h"
#include "FileIo.h"
#include "GameState.h"
#include "IniCheck.h"
#include "IoError.h"
#include "MoneyCheck.h"
#include "ComputerLevel.h"
#include "Preferences.h"
#include "RentFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vakora {

namespace {

constexpr const char* BesideFiles[] = {HousePictureFileName, HotelPictureFileName};
// The rents are one flat list with six values a square, so square n starts at index (n - 1) * 6:
// square 3 has 12 to 17.
constexpr std::size_t RentColumns = 6;

std::string ReadErrorText(int err)
{
    return "cannot be read: " + std::string(IoError::FromErrno(err).what());
}

// Saved as UTF-16 by an editor: a byte-order mark, or an ASCII character
// with a zero byte beside it at the start.
bool LooksLikeUtf16(std::string_view bytes)
{
    if (bytes.size() < 2)
        return false;
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    if ((first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF))
        return true;
    // Exactly one of the two bytes must be zero and the other below 0x80. 'A' followed by 0
    // passes; two zero bytes do not, nor does 0xE9 followed by 0.
    return (first == 0) != (second == 0) && (first | second) < 0x80;
}

// The file's bytes, or nothing with a note when it cannot be read. A file in
// UTF-16 is named as such: read byte by byte it is only junk.
std::optional<std::string> ReadFileAt(const std::string& path, bool required, ProblemList& problems)
{
    std::string bytes;
    const int err = ReadWholeFile(path, bytes);
    if (err == 0) {
        if (!LooksLikeUtf16(bytes))
            return bytes;
        problems.Add("saved as UTF-16; the game reads only UTF-8 or Windows-1252, so save it as UTF-8");
        return std::nullopt;
    }
    // A missing file that is not required also ends in nullopt, but without a note, so the caller
    // cannot tell it from an unreadable one by the result.
    if (err != ENOENT)
        problems.Add(ReadErrorText(err));
    else if (required)
        problems.Add("missing file");
    return std::nullopt;
}

std::optional<std::string> ReadDataFile(const std::string& folder, const char* name, bool required,
                                        ProblemList& problems)
{
    return ReadFileAt(folder + name, required, problems);
}

// Pictures and the rules page are read only when shown; here it is enough
// that they could be.
void CheckReadable(const std::string& folder, const char* name, ProblemList& problems)
{
    // Opening is enough to find a missing file or a lack of permission, without reading what may
    // be a large picture.
    const int fd = ::open((folder + name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problems.Add(errno == ENOENT ? "missing file" : ReadErrorText(errno));
        return;
    }
    struct stat info {};
    // A folder can be opened for reading too, so the open alone does not prove there is a file.
    // What is not a regular file gets the text for a folder, EISDIR.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    if (!regular)
        problems.Add(ReadErrorText(EISDIR));
}

void CheckStreetNames(const std::string& folder, ProblemList& problems)
{
    const auto bytes = ReadDataFile(folder, StreetNamesFileName, true, problems);
    if (!bytes)
        return;
    const IniDocument doc = IniDocument::Parse(*bytes);
    IniCheck ini(doc, problems);
    ini.CheckLayout();
    // Text stays silent about the keys of a missing section, so going on would add nothing to the
    // one note made here.
    if (!ini.RequireSection("names"))
        return;
    for (int n = 1; n <= SquareCount; ++n)
        ini.Text("names", "name" + std::to_string(n), true);
}

struct StreetInfoRead {
    StreetValues values;    // all 0 when the file cannot be read
    bool hasPrices = false; // a [values] section to weigh against the rents
};

StreetInfoRead CheckStreetInfo(const std::string& folder, ProblemList& problems)
{
    StreetInfoRead read;
    const auto bytes = ReadDataFile(folder, StreetInfoFileName, true, problems);
    if (!bytes)
        return read;
    const IniDocument doc = IniDocument::Parse(*bytes);
    IniCheck ini(doc, problems);
    ini.CheckLayout();
    // All three sections are asked for before any key is read, so each missing one gets its own
    // note. The reading goes on without them, and their values come out as 0.
    read.hasPrices = ini.RequireSection("values");
    ini.RequireSection("house");
    ini.RequireSection("hypo");

    const auto value = [&](const char* section, const std::string& key, bool required) {
        const auto integer = ini.ReadInteger(section, key, required, 0);
        return SquareValue{!integer.entry || integer.value, integer.entry ? integer.entry->line : 0,
                           integer.value.value_or(0)};
    };
    // The prices must be filled first: a house price and a mortgage value are required only for a
    // square with a price above 0. An unreadable price has value 0 here and so demands neither.
    auto& prices = read.values.price;
    for (int n = 1; n <= SquareCount; ++n)
        // Squares without a price need no key: the rents tell whether one is missing.
        prices[n] = value("values", "street" + std::to_string(n), false);
    // A section at a time, so that missing keys are listed by section.
    for (int n = 1; n <= SquareCount; ++n)
        read.values.housePrice[n] = value("house", "price" + std::to_string(n), prices[n].value > 0);
    for (int n = 1; n <= SquareCount; ++n)
        read.values.mortgageValue[n] = value("hypo", "value" + std::to_string(n), prices[n].value > 0);
    return read;
}

std::optional<RentReadResult> CheckRents(const std::string& folder, ProblemList& problems)
{
    const auto bytes = ReadDataFile(folder, RentTableFileName, true, problems);
    if (!bytes)
        return std::nullopt;
    // The notes below depend on what the reader met on the way. A byte-order mark, a cut value and
    // extra values can each be noted beside the others, but a rejected value and a short list
    // exclude each other.
    RentReadResult read = ReadRentValues(*bytes);
    const std::string total = std::to_string(RentValueCount);
    if (read.byteOrderMark)
        problems.Warn(1, "starts with a UTF-8 byte-order mark; the game skips it");
    if (read.firstCut)
        problems.Add(read.firstCut->line, "value starting " + Quoted(read.firstCut->text) + " is longer than " +
                                              std::to_string(RentValueMaxLength) +
                                              " characters; the rest is read as the next value");
    // A rejected value leaves the list short as well. Testing it first keeps that from being
    // reported a second time as missing values that read as 0, when the game in fact stops.
    if (read.bad) {
        problems.Add(read.bad->line, Quoted(read.bad->text) + " is not an integer; the game stops with \"" +
                                         IoErrorText(IoError::InvalidNumericInput) + "\"");
    } else if (read.values.size() < RentValueCount) {
        const std::string count = std::to_string(read.values.size()) + " of " + total + " rent values";
        if (read.endMarkLine != 0)
            problems.Add(read.endMarkLine, "end mark 0x1A after " + count + "; the rest read as 0");
        else
            problems.Add(count + "; the rest read as 0");
    }
    if (read.extraCount > 0)
        problems.Add(read.extraLine, std::to_string(read.extraCount) + (read.extraCount == 1 ? " value" : " values") +
                                         " after the " + total + "th, ignored");
    return read;
}

std::string SquareName(int square)
{
    const std::string number = "square " + std::to_string(square);
    if (IsStation(square))
        return "station " + number;
    if (IsUtility(square))
        return "utility " + number;
    return number;
}

// A square with rents wants a price and the other way round. A station's
// rent is its first value plus 500 a station owned, with no houses; a
// utility's rent comes from the dice, so it always wants a price.
void CheckPricesAgainstRents(const SquareValues& prices, const RentReadResult* rents, ProblemList& problems)
{
    for (int n = 1; n <= SquareCount; ++n) {
        // A price of 0 stays in: that is the case in which rents without a price show up.
        const SquareValue& price = prices[n];
        // A price below 0 is warned about on its own.
        if (!price.known || price.value < 0)
            continue;
        const std::string key = "[values] street" + std::to_string(n);
        const auto noPrice = [&](const std::string& what) {
            if (price.line == 0)
                problems.Add("missing key " + key + "; " + what);
            else
                problems.Add(price.line, key + " is " + std::to_string(price.value) + "; " + what);
        };
        // This comes before the rents are looked at, so a utility without a price is reported even
        // when the rent file could not be read.
        if (IsUtility(n)) {
            if (price.value <= 0)
                noPrice(SquareName(n) + " has no price");
            continue;
        }

        if (!rents)
            continue;
        const std::size_t first = static_cast<std::size_t>(n - 1) * RentColumns;
        const std::size_t read = rents->values.size();
        // Past a rejected value the game stops; past a short file's end the
        // count is noted already.
        if (rents->bad ? first + RentColumns > read : first >= read)
            continue;
        const auto rent = [&](std::size_t column) { return first + column < read ? rents->values[first + column] : 0; };
        bool hasRents = false;
        // For a station only the first column counts; values in its other five neither give it a
        // rent nor raise a note.
        for (std::size_t column = 0; column < (IsStation(n) ? 1 : RentColumns); ++column)
            hasRents = hasRents || rent(column) != 0;
        const std::string rentText = IsStation(n) ? "has rent " + std::to_string(rent(0)) + " in huur.txt"
                                                  : (hasRents ? "has rents in huur.txt" : "has no rents in huur.txt");

        // Price and rents both present, or both absent, is in order and gives no note. A price
        // above 0 can only come from a key in the file, so its line is a real one.
        if (price.value > 0 && !hasRents) {
            problems.Add(price.line, key + " is " + std::to_string(price.value) + " but " + SquareName(n) + " " +
                                         rentText);
        } else if (price.value <= 0 && hasRents) {
            noPrice(SquareName(n) + " " + rentText + " but no price");
        }
    }
}

bool IsAsciiSpace(char c)
{
    // The range from '\t' to '\r' takes in tab, newline, vertical tab, form feed and carriage
    // return. Plain comparisons do not depend on the locale and also hold for bytes above 0x7F,
    // which may be negative as char.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Who plays each seat and how fast, as the board reads [Computer].
void CheckComputerSection(IniCheck& ini, ProblemList& problems)
{
    for (int n = 1; n <= MaxPlayers; ++n) {
        const std::string seat = SeatKindKey(n);
        const auto kind = ini.ReadInteger(ComputerSection, seat, false, 0);
        // A value is only set when there is an entry, so entry needs no test of its own here. The
        // 0 given to ReadInteger is just the fallback named in its note for a word that is no
        // integer.
        if (kind.value && *kind.value != 0 && *kind.value != 1)
            problems.Add(kind.entry->line, "[Computer] " + seat + " is " + std::to_string(*kind.value) +
                                               "; only 1 gives the seat to the computer, read as 0");

        const std::string level = LevelKey(n);
        const IniDocument::Entry* word = ini.Text(ComputerSection, level, false);
        // Text has already noted a cut word; judging what is left of it would report the same line
        // twice.
        if (word && !word->cut && !FindLevel(word->value))
            problems.Add(word->line, "[Computer] " + level + " " + Quoted(word->value) +
                                         " is not makkelijk, normaal or sterk, read as normaal");
    }
    const auto pace = ini.ReadInteger(ComputerSection, PaceKey, false, DefaultComputerPace);
    if (pace.value && (*pace.value < 0 || *pace.value > MaxComputerPace))
        problems.Add(pace.entry->line, "[Computer] pace is " + std::to_string(*pace.value) + ", outside 0.." +
                                            std::to_string(MaxComputerPace) + "; read as " +
                                            std::to_string(DefaultComputerPace));
}

// Returns whether the rules page beside the game is the one shown.
bool CheckPreferences(const std::string& path, ProblemList& problems)
{
    const auto bytes = ReadFileAt(path, false, problems);
    // Without a readable file there is no address in it, so the page beside the game is the one to
    // check.
    if (!bytes)
        return true;
    const IniDocument doc = IniDocument::Parse(*bytes);
    IniCheck ini(doc, problems);
    ini.CheckLayout();

    // No count, no names: the game writes them only once they are changed.
    const auto count = ini.ReadInteger(PlayersSection, PlayersKey, false, DefaultPlayers);
    // HeldPlayerCount gives back a count it accepts unchanged, so a difference means that the game
    // plays with another number than the file says.
    if (count.value && HeldPlayerCount(*count.value) != *count.value)
        problems.Add(count.entry->line, "[Players] Players is " + std::to_string(*count.value) + ", outside " +
                                            std::to_string(MinPlayers) + ".." + std::to_string(MaxPlayers) +
                                            "; the game plays with " + std::to_string(HeldPlayerCount(*count.value)));
    for (int n = 1; n <= MaxPlayers; ++n)
        ini.Text(NamesSection, PlayerNameKey(n), false);
    CheckComputerSection(ini, problems);

    const IniDocument::Entry* address = ini.Text(RulesSection, RulesAddressKey, false);
    if (!address)
        return true;
    // A view into the entry's own text: trimming moves its ends and copies nothing. It must not
    // outlive doc.
    std::string_view trimmed = address->value;
    while (!trimmed.empty() && IsAsciiSpace(trimmed.front()))
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && IsAsciiSpace(trimmed.back()))
        trimmed.remove_suffix(1);
    // An address of nothing but spaces counts as none.
    if (trimmed.empty())
        return true;
    const std::string scheme = AddressScheme(trimmed);
    // An address without a scheme is not reported, and a cut one has its note from Text already.
    // Even with a scheme that is reported the result is false, as an address was given and the
    // page beside the game is not asked for.
    if (!address->cut && !scheme.empty() && scheme != "file" && scheme != "http" && scheme != "https")
        problems.Add(address->line, "[Rules] Address " + Quoted(trimmed) + " has scheme " + Quoted(scheme) +
                                        "; the game shows only file, http and https pages");
    return false;
}

} // namespace

std::vector<Problem> CheckDataFolder(const std::string& folder, const std::string& ownSettings)
{
    ProblemList names(StreetNamesFileName);
    CheckStreetNames(folder, names);

    ProblemList info(StreetInfoFileName);
    const StreetInfoRead streets = CheckStreetInfo(folder, info);
    ProblemList rentList(RentTableFileName);
    const auto rents = CheckRents(folder, rentList);
    // Null stands for a rent file that could not be read. Utilities can still be checked against
    // that, other squares cannot.
    const RentReadResult* rentsRead = rents ? &*rents : nullptr;
    // Without a [values] section each price would be 0, and every square with rents would add a
    // note to the one about the section.
    if (streets.hasPrices)
        CheckPricesAgainstRents(streets.values.price, rentsRead, info);
    CheckMoneyValues(streets.values, rentsRead, info, rentList);

    ProblemList preferences(PreferencesFileName);
    const bool rulesPage = CheckPreferences(folder + PreferencesFileName, preferences);

    // The lists are copied here, so anything added to names, info, rentList or preferences after
    // this line would not reach the result.
    std::vector<ProblemList> files{names, info, rentList, preferences};
    for (const char* name : BesideFiles) {
        // Growing the vector may move its elements, so back() is asked for again after each
        // emplace_back and no reference is kept.
        files.emplace_back(name);
        CheckReadable(folder, name, files.back());
    }
    if (rulesPage) {
        files.emplace_back(RulesPageFileName);
        CheckReadable(folder, RulesPageFileName, files.back());
    }
    // The paths are compared as text, which keeps the same settings file from being listed twice.
    // The answer about the rules page is dropped: only the preferences in the folder decide on
    // that.
    if (!ownSettings.empty() && ownSettings != folder + PreferencesFileName) {
        files.emplace_back(ownSettings);
        CheckPreferences(ownSettings, files.back());
    }

    std::vector<Problem> all;
    for (const auto& file : files) {
        const auto sorted = file.Sorted();
        all.insert(all.end(), sorted.begin(), sorted.end());
    }
    return all;
}

} // namespace vakora
