// The headless ends of a game across computers, for tests, bots and
// tournaments: the words of their command lines and the joiner's play.
#include "OnlineCommands.h"

#include "CommandLine.h"
#include "JoinSession.h"
#include "OnlineCommandParts.h"
#include "Policies.h"
#include "Preferences.h"
#include "SavedGame.h"

#include <algorithm>
#include <fstream>
#include <ostream>

namespace vakora::net {

namespace {

// Counts for the whole file, not just its first line.
constexpr std::size_t MaxPasswordBytes = 1024;

} // namespace

std::optional<CommandWords> ReadCommandWords(const std::vector<std::string>& args,
                                             const std::vector<std::string>& valued, std::string& error)
{
    CommandWords words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool known = std::find(valued.begin(), valued.end(), word) != valued.end();
        if (known) {
            if (i + 1 == args.size()) {
                error = word + " wants a value";
                return std::nullopt;
            }
            // The next word is taken as the value even if it starts with '-'. emplace keeps the
            // first value and reports false for a repeated option.
            if (!words.values.emplace(word, args[++i]).second) {
                error = word + " is given twice";
                return std::nullopt;
            }
        } else if (word.size() > 1 && word[0] == '-') {
            // A lone "-" does not come here: it counts as a plain word.
            error = "unknown option '" + word + "'";
            return std::nullopt;
        } else {
            words.plain.push_back(word);
        }
    }
    return words;
}

std::optional<LinkOptions> ReadLinkOptions(const CommandWords& words, const std::string& addressOption,
                                           std::string& error)
{
    LinkOptions link;
    const auto address = words.values.find(addressOption);
    if (address == words.values.end() || !IsChatAddress(address->second)) {
        error = addressOption + " wants an address such as name@example.org";
        return std::nullopt;
    }
    link.address = address->second;
    const auto file = words.values.find("--password-file");
    if (file == words.values.end()) {
        error = "--password-file is missing";
        return std::nullopt;
    }
    // The password stays out of the command line, where any user sees it.
    std::ifstream in(file->second, std::ios::binary);
    // One byte more than allowed, so a file of exactly 1024 bytes passes while a longer one fills
    // the buffer and is refused below.
    std::string bytes(MaxPasswordBytes + 1, '\0');
    if (in)
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets both the fail and the end-of-file state, which is the
    // normal case. Failure without end-of-file means it could not be opened or read.
    if (!in && !in.eof()) {
        error = file->second + ": cannot be read";
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > MaxPasswordBytes) {
        error = file->second + ": too long for a password file";
        return std::nullopt;
    }
    // Cuts at either line-end character, so "abc\r\nxyz" gives "abc"; without a line end the whole
    // file is the password.
    link.password = bytes.substr(0, bytes.find_first_of("\r\n"));
    if (link.password.empty()) {
        error = file->second + ": the first line holds no password";
        return std::nullopt;
    }
    if (const auto server = words.values.find("--server"); server != words.values.end())
        link.server = server->second;
    return link;
}

int ConnectionExit(LinkError error, const std::string& text, std::ostream& err)
{
    err << "vakora-straatrijk: " << text << "\n";
    // A room error counts as a game cut short; every other link error means there was no
    // connection.
    return error == LinkError::Room ? GameCutShort : NoConnection;
}

namespace {

// The answer the host's dialog would have shown for the policy's choice.
ModalResult PolicyAnswer(Seat& policy, const Ask& ask)
{
    SavedGame game;
    try {
        // The board comes with the question itself, so the joiner keeps none of its own and needs
        // no step or welcomed callback.
        game = ParseSavedGame(ask.game, "the host's game");
    } catch (const SaveError&) {
        return ModalResult::Cancel; // not acted on: as if no answer came
    }
    const GameState& state = game.state;
    const auto money = static_cast<std::int32_t>(ask.money);
    const auto yesNo = [](bool yes) { return yes ? ModalResult::Yes : ModalResult::No; };
    switch (ask.question) {
    case Question::Buy:
        return yesNo(policy.BuyStreet(state, {ask.seat, ask.square, static_cast<std::int32_t>(ask.amount), money}));
    case Question::Street: {
        const OwnStreetChoice choice =
            policy.OwnStreet(state, {ask.seat, ask.square, ask.houses, static_cast<std::int32_t>(ask.amount),
                                     static_cast<std::int32_t>(ask.mortgage), money, ask.may});
        // Three choices share the dialog's buttons: Yes builds, Retry mortgages, and Cancel stands
        // for anything else.
        return choice == OwnStreetChoice::Build      ? ModalResult::Yes
               : choice == OwnStreetChoice::Mortgage ? ModalResult::Retry
                                                     : ModalResult::Cancel;
    }
    case Question::Repay:
        return yesNo(
            policy.RepayMortgage(state, {ask.seat, ask.square, static_cast<std::int32_t>(ask.amount), money, ask.may}));
    case Question::Jail:
        return yesNo(policy.LeaveJail(state, {ask.seat, static_cast<std::int32_t>(ask.amount), money}));
    }
    // Reached only by a question value outside the four above.
    return ModalResult::Cancel;
}

} // namespace

// Checks all arguments before a session is made, then plays on this one thread: the callbacks
// answer from inside WaitAndPump and set done, and the way the session ended picks the exit
// status.
int RunJoinCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string error;
    const auto fail = [&](const std::string& message) {
        err << "vakora-straatrijk: " << message << HelpHint << "\n";
        return static_cast<int>(BadArguments);
    };
    // --join is not in this list, so a second --join among the words is refused as unknown and
    // cannot clash with the address stored under that name below.
    auto words = ReadCommandWords(args, {"--password-file", "--policy", "--server"}, error);
    if (!words)
        return fail(error);
    if (args.empty())
        return fail("--join wants an address");
    // The address is the first word after --join.
    words->values.emplace("--join", words->plain.front());
    words->plain.erase(words->plain.begin());
    const auto link = ReadLinkOptions(*words, "--join", error);
    if (!link)
        return fail(error);
    if (words->plain.size() != 1)
        return fail("--join wants one invitation");
    const auto invitation = ParseInvitation(words->plain.front());
    if (!invitation)
        return fail("'" + words->plain.front() + "' is not an invitation to a game");
    std::string policyName = "computer";
    if (const auto p = words->values.find("--policy"); p != words->values.end())
        policyName = p->second;
    if (!IsPolicyName(policyName))
        return fail("--policy knows " + NamesText(PolicyNames()) + ", not '" + policyName + "'");
    const auto policy = MakePolicySeat(policyName, 0);

    // The player's name is the part of the address before the '@'. The other options keep their
    // defaults: any free seat, no secret, and 30 seconds to wait for a welcome.
    JoinOptions options{*link, *invitation, link->address.substr(0, link->address.find('@'))};
    // The link may queue events from here on, but the session handles none until the loop below
    // pumps it, so the callbacks are set in time.
    JoinSession session(options);
    bool done = false;
    // The session opens the question before it calls asked, so an answer given from inside the
    // callback still finds its id open. The same holds for the turn and Press.
    session.asked = [&](const Ask& ask) { session.Answer(ask.id, PolicyAnswer(*policy, ask)); };
    session.turn = [&](const Turn&) { session.Press(); };
    session.over = [&](const Over& over) {
        out << over.text << "\n" << std::flush;
        done = true;
    };
    session.ended = [&] { done = true; };
    // The timeout matters even when nothing arrives: each round also checks the wait for a
    // welcome, so a silent host is noticed about a second late at most.
    while (!done)
        session.WaitAndPump(std::chrono::milliseconds(1000));
    // Tested before Ended: the host may leave in the same pump that brought the final result, and
    // a finished game still exits with 0.
    if (session.Over()) {
        session.Leave();
        return 0;
    }
    switch (session.Ended()) {
    case JoinEnd::Refused:
    case JoinEnd::Version:
        err << "vakora-straatrijk: " << session.EndText() << "\n";
        return NoSeat;
    // Only here does the link's own error decide the status, through ConnectionExit.
    case JoinEnd::LinkDown:
        return ConnectionExit(session.Error(), session.EndText(), err);
    case JoinEnd::HostGone:
    case JoinEnd::Elsewhere:
    case JoinEnd::None:
        break;
    }
    err << "vakora-straatrijk: " << session.EndText() << "\n";
    return GameCutShort;
}

} // namespace vakora::net
