/*
 * Writes a finished SimulationResult to a stream in two forms: tables for a reader and one line of
 * JSON for a program. Both writers only read the result, and both take the median from Percentile,
 * so turnsToWinner must already be in ascending order. Seat arrays are indexed by seat number,
 * with wins[0] set apart for the games stopped at the turn cap. Both forms add the end money only
 * for a single game, and the remote seats only when there were some.
 */
#include "Simulation.h"
#include "TextEncoding.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace vakora {

namespace {

// Nearest rank: the smallest value that at least percent of the values do not exceed.
int Percentile(const std::vector<int>& ascending, int percent)
{
    // The list must not be empty, because the last line always reads an element; both callers test
    // for that first.
    const std::size_t n = ascending.size();
    // Adding 99 before dividing rounds the rank up: 7 values at 50 percent give (350 + 99) / 100 =
    // 4, the fourth value. With an even count the lower middle value is taken, not an average: 4
    // values give rank 2. The max keeps rank 0 from wrapping around at the - 1.
    const std::size_t rank = (n * static_cast<std::size_t>(percent) + 99) / 100;
    return ascending[std::max<std::size_t>(rank, 1) - 1];
}

// Formats in a stream of its own, so that fixed and setprecision do not stick to the report's
// stream. As the result is one string, a caller's setw pads number and sign together. 1 of 3 gives
// "33.3%", and a whole of 0 gives "0.0%" instead of a division by zero.
std::string Percent(std::int64_t part, std::int64_t whole)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1)
         << (whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0) << '%';
    return text.str();
}

// The average with one decimal, built the same way as Percent; 0 games give "0.0".
std::string PerGame(std::int64_t total, int games)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1)
         << (games > 0 ? static_cast<double>(total) / static_cast<double>(games) : 0.0);
    return text.str();
}

} // namespace

void WriteReport(std::ostream& out, const SimulationResult& result, const BoardData& data)
{
    const auto name = [&](int square) {
        std::string text = data.streetNames[square];
        // Padded by characters, not bytes: a name may hold letters like "é".
        const std::size_t characters = Utf8CharacterCount(text);
        // Longer names are left whole and push their row to the right; without the test the
        // unsigned subtraction would wrap to a huge count.
        if (characters < 16)
            text.append(16 - characters, ' ');
        return text;
    };

    out << "Simulated games: " << result.games << "\n"
        << "Players: " << result.players << "\n"
        << "Seed: " << result.seed << "\n"
        << "Turn cap: " << result.turnCap << " turns (a turn starts with Start or Next)\n\n";

    out << "Games won\n";
    // setw holds for one output only, so it is repeated before each padded value.
    for (int p = 1; p <= result.players; ++p)
        out << "  Speler " << p << "  " << std::setw(8) << result.wins[static_cast<std::size_t>(p)] << "  "
            << std::setw(6) << Percent(result.wins[static_cast<std::size_t>(p)], result.games) << "\n";
    out << "  no winner after " << result.turnCap << " turns: " << result.wins[0] << "  ("
        << Percent(result.wins[0], result.games) << ")\n\n";

    if (!result.policies.empty()) {
        out << "Games won by policy (seats rotated between games)\n";
        // The map yields the policies in order of name, so the rows do not depend on who won most.
        // The padding to 10 is tested first because size() is unsigned.
        for (const auto& [policy, wins] : result.winsByPolicy)
            out << "  " << policy << std::string(policy.size() < 10 ? 10 - policy.size() : 0, ' ') << std::setw(8)
                << wins << "  " << std::setw(6) << Percent(wins, result.games) << "\n";
        out << "\n";
    }

    const auto& turns = result.turnsToWinner;
    out << "Turns to a winner (" << turns.size() << " games)\n";
    if (turns.empty()) {
        out << "  none\n\n";
    } else {
        // The shortest and longest games are simply the two ends of the ascending list.
        out << "  median           " << Percentile(turns, 50) << "\n"
            << "  90th percentile  " << Percentile(turns, 90) << "\n"
            << "  shortest         " << turns.front() << "\n"
            << "  longest          " << turns.back() << "\n\n";
    }

    if (result.games == 1) {
        out << "Money at the end\n";
        for (int p = 1; p <= result.players; ++p)
            out << "  Speler " << p << "  " << std::setw(8) << result.finalMoney[static_cast<std::size_t>(p)] << "\n";
        out << "\n";
    }
    if (!result.remoteSeats.empty()) {
        const auto list = [](const std::vector<int>& seats) {
            std::string text;
            for (const int seat : seats)
                text += (text.empty() ? "" : ", ") + std::to_string(seat);
            // Seats may have been played elsewhere without one being taken over; that line then
            // reads "none".
            return text.empty() ? std::string("none") : text;
        };
        out << "Seats played from other computers: " << list(result.remoteSeats) << "\n"
            << "Taken over by the computer: " << list(result.takenOver) << "\n\n";
    }

    // Summed before the table is written, since each row's share is a part of this total. The
    // shares are thus of throws, not of games or turns.
    std::int64_t landings = 0;
    for (int square = 1; square <= SquareCount; ++square)
        landings += result.landings[static_cast<std::size_t>(square)];
    out << "Landings: throws that ended on the square (" << landings << " in all)\n"
        << "  square  name                 count   share\n";
    for (int square = 1; square <= SquareCount; ++square) {
        const auto count = result.landings[static_cast<std::size_t>(square)];
        out << "  " << std::setw(6) << square << "  " << name(square) << std::setw(11) << count << "  "
            << std::setw(6) << Percent(count, landings) << "\n";
    }

    out << "\nRent per game: paid on the square to its owner, or to the bank\n"
        << "  square  name             rent per game\n";
    for (int square = 1; square <= SquareCount; ++square) {
        // Squares without a price are left out of the rent table.
        if (data.streetInfo[square].Price <= 0)
            continue;
        out << "  " << std::setw(6) << square << "  " << name(square) << std::setw(14)
            << PerGame(result.rent[static_cast<std::size_t>(square)], result.games) << "\n";
    }
}

void WriteJsonReport(std::ostream& out, const SimulationResult& result)
{
    // Policy names are plain lowercase words: nothing in them needs escaping.
    const auto quoted = [](const std::string& text) { return '"' + text + '"'; };
    out << "{\"games\": " << result.games << ", \"players\": " << result.players << ", \"seed\": " << result.seed
        << ", \"turn_cap\": " << result.turnCap << ", \"policies\": [";
    // The list is written per seat, so without policies each seat gets "basis", the player used in
    // that case.
    for (int p = 1; p <= result.players; ++p) {
        out << (p > 1 ? ", " : "")
            << quoted(result.policies.empty() ? "basis" : result.policies[static_cast<std::size_t>(p - 1)]);
    }
    out << "], \"wins_by_seat\": [";
    for (int p = 1; p <= result.players; ++p)
        out << (p > 1 ? ", " : "") << result.wins[static_cast<std::size_t>(p)];
    out << "], \"wins_by_policy\": {";
    bool first = true;
    for (const auto& [policy, wins] : result.winsByPolicy) {
        out << (first ? "" : ", ") << quoted(policy) << ": " << wins;
        first = false;
    }
    out << "}, \"no_winner\": " << result.wins[0] << ", \"median_turns\": ";
    // Tested first because Percentile cannot take an empty list; null also keeps "no winner" apart
    // from a real number of turns.
    if (result.turnsToWinner.empty())
        out << "null";
    else
        out << Percentile(result.turnsToWinner, 50);
    // Writes values[from] up to but not including values[to]. It begins with a comma, so it can
    // only follow an earlier key.
    const auto list = [&out](const char* key, const auto& values, std::size_t from, std::size_t to) {
        out << ", \"" << key << "\": [";
        for (std::size_t i = from; i < to; ++i)
            out << (i > from ? ", " : "") << values[i];
        out << "]";
    };
    // Starts at 1 to skip the unused entry 0: with 4 players the indexes 1 to 4 are written.
    if (result.games == 1)
        list("final_money", result.finalMoney, 1, static_cast<std::size_t>(result.players) + 1);
    if (!result.remoteSeats.empty()) {
        list("remote_seats", result.remoteSeats, 0, result.remoteSeats.size());
        list("taken_over", result.takenOver, 0, result.takenOver.size());
    }
    out << "}\n";
}

} // namespace vakora
