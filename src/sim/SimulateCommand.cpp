/*
 * Turns the words after --simulate into options, runs the games and writes the report.
 * RunSimulateCommand parses and checks the words, then hands over to RunSimulation, which checks
 * the options again, loads the board data, calls Simulate and picks the report format. Messages
 * and the progress bar go to err, so out holds nothing but the report. Errors in the words are
 * found before the data folder is touched.
 */
#include "SimulateCommand.h"

#include "CommandLine.h"
#include "DataFiles.h"
#include "IoError.h"
#include "Policies.h"

#include <optional>
#include <ostream>

namespace vakora {

namespace {

constexpr const char* Program = "vakora-straatrijk: ";
constexpr const char* Usage =
    "--simulate N [--players K] [--seed S] [--jobs J] [--policies P1,P2[,P3,P4]] [--format text|json] [FOLDER]";
constexpr int MaxGames = 1'000'000;
// More threads than this only wait on each other.
constexpr int MaxJobs = 256;

// Draws "[####      ]  40%" on err, only when the percentage moves on.
class ProgressBar {
public:
    ProgressBar(std::ostream& err, int total, bool enabled) : err_(err), total_(total), enabled_(enabled) {}

    // Simulate calls this from the thread that waits for the workers, never from a worker, so the
    // bar needs no lock.
    void Show(int done)
    {
        if (!enabled_ || total_ <= 0)
            return;
        // The product is made in 64 bits, since RunSimulation puts no upper limit on the number of
        // games. With 333 of 1000 done this gives 33, and 33 * 40 / 100 fills 13 of the 40 places.
        const int percent = static_cast<int>(100LL * done / total_);
        if (percent == shown_)
            return;
        shown_ = percent;
        const int filled = percent * Width / 100;
        std::string line = "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
                           std::string(static_cast<std::size_t>(Width - filled), ' ') + "] " +
                           std::to_string(percent) + "% of " + std::to_string(total_) + " games";
        // The leading carriage return takes no column, so it is not counted in what Clear has to
        // wipe.
        length_ = line.size() - 1;
        err_ << line << std::flush;
    }

    void Clear()
    {
        // Writes spaces over the bar and goes back to the line start, so that a following message
        // begins on a clean line. A bar that was never drawn writes nothing.
        if (length_ > 0)
            err_ << '\r' << std::string(length_, ' ') << '\r' << std::flush;
        length_ = 0;
    }

private:
    static constexpr int Width = 40;
    std::ostream& err_;
    int total_;
    bool enabled_;
    // No percentage yet, so that 0% is drawn as well.
    int shown_ = -1;
    std::size_t length_ = 0;
};

} // namespace

std::optional<BoardData> LoadDataFolder(const std::string& folder, std::ostream& err)
{
    try {
        std::string where = folder.empty() ? DataFolder(ExecutableFolder()) : folder;
        // LoadBoardData puts file names straight behind the folder, so the slash has to be there.
        if (where.back() != '/')
            where += '/';
        return LoadBoardData(where);
    } catch (const IoError& e) {
        err << Program << e.what() << "\n";
        return std::nullopt;
    }
}

int RunSimulation(const SimulationOptions& options, const std::string& folder, std::ostream& out,
                  std::ostream& err, bool progressBar, ReportFormat format)
{
    // Callers can come here without the command line parser. Refusing bad options now gives a
    // message and code 2, where Simulate would throw std::invalid_argument; zero games, which
    // Simulate would take, are refused too.
    if (options.games < 1 || options.players < 2 || options.players > MaxPlayers || options.turnCap < 1) {
        err << Program << "a simulation wants at least one game, 2 to 4 players and a turn cap\n";
        return 2;
    }
    // An empty list is allowed and means basis on every seat.
    if (!options.policies.empty() && static_cast<int>(options.policies.size()) != options.players) {
        err << Program << "a simulation wants one policy per player\n";
        return 2;
    }
    for (const auto& name : options.policies) {
        if (!IsPolicyName(name)) {
            err << Program << "no computer player named '" << name << "'\n";
            return 2;
        }
    }
    const std::optional<BoardData> data = LoadDataFolder(folder, err);
    if (!data)
        return 2;

    ProgressBar bar(err, options.games, progressBar);
    const SimulationResult result = Simulate(*data, options, [&](int done) { bar.Show(done); });
    bar.Clear();

    // A broken invariant gives 1 and no report, which keeps it apart from the 2 of bad input.
    if (!result.failure.empty()) {
        err << Program << "invariant broken in " << result.failure << "\n";
        return 1;
    }
    if (format == ReportFormat::Json)
        WriteJsonReport(out, result);
    else
        WriteReport(out, result, *data);
    return 0;
}

int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       bool progressBar)
{
    const auto fail = [&](const std::string& message) {
        err << Program << message << HelpHint << "\n";
        return 2;
    };
    if (args.empty())
        return fail(std::string("--simulate wants the number of games: ") + Usage);

    SimulationOptions options;
    const auto games = ParseNumber<int>(args[0], 1, MaxGames);
    if (!games)
        return fail("--simulate wants a number of games from 1 to " + std::to_string(MaxGames) + ", not '" +
                    args[0] + "'");
    options.games = *games;

    // One flag per option, to catch a repeated one. players and policies are also needed after the
    // loop, where a default of options.players must not pass for a given value.
    bool players = false;
    bool seed = false;
    bool policies = false;
    bool formatGiven = false;
    bool jobs = false;
    ReportFormat format = ReportFormat::Text;
    std::optional<std::string> folder;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--players" || word == "--seed" || word == "--policies" || word == "--format" ||
            word == "--jobs") {
            // Has to come before args[++i] below, which would otherwise read past the last word.
            if (i + 1 == args.size())
                return fail(word + " wants a value");
            // Binds to the flag of this very option, so that one test and one assignment serve all
            // five.
            bool& given = word == "--players"    ? players
                          : word == "--seed"     ? seed
                          : word == "--policies" ? policies
                          : word == "--jobs"     ? jobs
                                                 : formatGiven;
            if (given)
                return fail(word + " is given twice");
            given = true;
            // Moves past the value, so the loop does not take it for an option or folder. Whatever
            // follows an option is its value, even a word that begins with dashes.
            const std::string& value = args[++i];
            if (word == "--policies") {
                options.policies = SplitCommas(value);
                // Names are checked before their number, so a misspelt name is reported first even
                // when the count is wrong too.
                for (const auto& name : options.policies) {
                    if (!IsPolicyName(name))
                        return fail("--policies knows " + NamesText(PolicyNames()) + ", not '" + name + "'");
                }
                if (options.policies.size() < 2 || options.policies.size() > MaxPlayers)
                    return fail("--policies wants 2 to 4 names, not " + std::to_string(options.policies.size()));
            } else if (word == "--format") {
                if (value != "text" && value != "json")
                    return fail("--format wants text or json, not '" + value + "'");
                format = value == "json" ? ReportFormat::Json : ReportFormat::Text;
            } else if (word == "--jobs") {
                const auto count = ParseNumber<int>(value, 1, MaxJobs);
                if (!count)
                    return fail("--jobs wants a number from 1 to " + std::to_string(MaxJobs) + ", not '" + value + "'");
                options.threads = *count;
            } else if (word == "--players") {
                const auto count = ParseNumber<int>(value, 2, MaxPlayers);
                if (!count)
                    return fail("--players wants 2, 3 or 4, not '" + value + "'");
                options.players = *count;
            } else {
                const auto number = ParseNumber<std::uint32_t>(value, 0, 0xFFFFFFFFu);
                if (!number)
                    return fail("--seed wants a number from 0 to 4294967295, not '" + value + "'");
                options.seed = *number;
            }
        } else if (word.size() > 1 && word[0] == '-') {
            // A lone "-" does not come here: it is taken as a folder name.
            return fail("unknown option '" + word + "'");
        } else if (folder) {
            return fail("one data folder only, not both '" + *folder + "' and '" + word + "'");
        } else {
            folder = word;
        }
    }
    // Compared only after all words are read, because the two options may come in either order.
    // Two policies with --players 3 are refused; with --players 2 they agree and pass.
    const auto named = static_cast<int>(options.policies.size());
    if (policies && players && named != options.players)
        return fail("--policies names " + std::to_string(named) + " players, --players says " +
                    std::to_string(options.players));
    // Without this, two names and no --players would leave the default number of players, and
    // RunSimulation would refuse the mismatch.
    if (policies)
        options.players = named;
    return RunSimulation(options, folder.value_or(""), out, err, progressBar, format);
}

} // namespace vakora
