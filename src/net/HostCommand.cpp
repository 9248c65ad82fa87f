// --host: a game without a window whose remote seats are played by
// joiners, and whose report is the simulator's for the same seed.
#include "OnlineCommands.h"

#include "CommandLine.h"
#include "Dice.h"
#include "HostSession.h"
#include "NewGame.h"
#include "OnlineCommandParts.h"
#include "Policies.h"
#include "Preferences.h"
#include "SavedGame.h"
#include "SimulateCommand.h"
#include "Simulation.h"
#include "ViewMirror.h"
#include "WireText.h"

#include <memory>
#include <ostream>

namespace vakora::net {

namespace {

// Marks a seat in --policies as one for a joiner. ReadPlan swaps it for StandIn before the names
// go to the simulation.
constexpr const char* RemotePolicy = "remote";
// The computer that takes a remote seat nobody plays.
constexpr const char* StandIn = "computer";
// How long a player who went may take to come back, as after a reload of
// the page, before the computer plays their turn.
constexpr std::chrono::milliseconds ComeBackGrace = std::chrono::seconds(10);

// What ReadPlan makes of the command line. Seat n is found in remote at n - 1, the deadlines are
// in seconds and keep these values when their options are not given, and webPage and webSocket are
// either both set or both empty.
struct HostPlan {
    LinkOptions link;
    SimulationOptions simulation;
    std::array<bool, MaxPlayers> remote{};
    std::chrono::seconds answer{60}, turn{90}, lobby{120};
    bool json = false;
    std::string folder;
    // Browser guests: the page's address and the server's WebSocket.
    std::string webPage, webSocket, guestDomain;
};

// Checks the words in a fixed order and stops at the first problem, leaving the reason in error
// and returning no plan. RunHostCommand prints that reason with the help hint.
std::optional<HostPlan> ReadPlan(const std::vector<std::string>& args, std::string& error)
{
    auto words = ReadCommandWords(args,
                                  {"--password-file", "--policies", "--seed", "--format", "--server",
                                   "--answer-deadline", "--turn-deadline", "--lobby-deadline",
                                   "--web-page", "--websocket", "--guest-domain"},
                                  error);
    if (!words)
        return std::nullopt;
    if (words->plain.empty()) {
        error = "--host wants an address";
        return std::nullopt;
    }
    // The address is the first plain word. It is filed under "--host", the name ReadLinkOptions is
    // given, and then erased, so that whatever is left in plain can only be the data folder.
    words->values.emplace("--host", words->plain.front());
    words->plain.erase(words->plain.begin());
    HostPlan plan;
    const auto link = ReadLinkOptions(*words, "--host", error);
    if (!link)
        return std::nullopt;
    plan.link = *link;

    const auto policies = words->values.find("--policies");
    if (policies == words->values.end()) {
        error = "--policies is missing";
        return std::nullopt;
    }
    std::vector<std::string> names = SplitCommas(policies->second);
    if (names.size() < 2 || names.size() > MaxPlayers) {
        error = "--policies wants 2 to 4 names, not " + std::to_string(names.size());
        return std::nullopt;
    }
    for (const auto& name : names) {
        if (name != RemotePolicy && !IsPolicyName(name)) {
            std::vector<std::string> known = PolicyNames();
            known.push_back(RemotePolicy);
            error = "--policies knows " + NamesText(known) + ", not '" + name + "'";
            return std::nullopt;
        }
    }
    plan.simulation.players = static_cast<int>(names.size());
    // The seats get their policies as the simulator's first game deals them.
    for (int seat = 1; seat <= plan.simulation.players; ++seat)
        plan.remote[static_cast<std::size_t>(seat - 1)] = SeatPolicy(names, 1, seat) == RemotePolicy;
    // The marker may go only now, because the loop above needs it to find the remote seats. With
    // "remote,basis" the simulation is given "computer,basis", so each remote seat has a policy to
    // fall back on.
    for (auto& name : names) {
        if (name == RemotePolicy)
            name = StandIn;
    }
    plan.simulation.policies = names;
    // The hooks in RunHostCommand use the session and its local variables without a lock, so the
    // plan asks for a single thread.
    plan.simulation.threads = 1;

    if (const auto seed = words->values.find("--seed"); seed != words->values.end()) {
        const auto number = ParseNumber<std::uint32_t>(seed->second, 0, 0xFFFFFFFFu);
        if (!number) {
            error = "--seed wants a number from 0 to 4294967295, not '" + seed->second + "'";
            return std::nullopt;
        }
        plan.simulation.seed = *number;
    }
    if (const auto format = words->values.find("--format"); format != words->values.end()) {
        if (format->second != "text" && format->second != "json") {
            error = "--format wants text or json, not '" + format->second + "'";
            return std::nullopt;
        }
        plan.json = format->second == "json";
    }
    // Each option is paired with the field it fills, so an option that is absent leaves the
    // default alone. Zero is refused: a deadline is at least one second.
    const std::pair<const char*, std::chrono::seconds*> deadlines[] = {
        {"--answer-deadline", &plan.answer}, {"--turn-deadline", &plan.turn}, {"--lobby-deadline", &plan.lobby}};
    for (const auto& [option, value] : deadlines) {
        if (const auto word = words->values.find(option); word != words->values.end()) {
            const auto seconds = ParseNumber(word->second, 1, 3600);
            if (!seconds) {
                error = std::string(option) + " wants 1 to 3600 seconds, not '" + word->second + "'";
                return std::nullopt;
            }
            *value = std::chrono::seconds(*seconds);
        }
    }
    const std::pair<const char*, std::string*> web[] = {
        {"--web-page", &plan.webPage}, {"--websocket", &plan.webSocket}, {"--guest-domain", &plan.guestDomain}};
    for (const auto& [option, value] : web) {
        if (const auto word = words->values.find(option); word != words->values.end())
            *value = word->second;
    }
    // True when exactly one of the two is given. The session later admits guests on the strength
    // of webPage alone, so the pair has to be complete by then.
    if (plan.webPage.empty() != plan.webSocket.empty()) {
        error = "--web-page and --websocket go together";
        return std::nullopt;
    }
    if (!plan.webSocket.empty() && !IsAllowedWebSocket(plan.webSocket)) {
        error = "--websocket wants wss://, or ws:// on loopback, not '" + plan.webSocket + "'";
        return std::nullopt;
    }
    // The address is already gone from the list: one word left is the folder, none leaves the
    // folder empty, and two or more are refused.
    if (words->plain.size() > 1) {
        error = "one data folder only";
        return std::nullopt;
    }
    plan.folder = words->plain.empty() ? std::string() : words->plain.front();
    return plan;
}

} // namespace

// Goes through the hosted game in order: plan, data, opening the room, invitation, lobby, the game
// itself with its hooks, farewell and report. Bad arguments or data give BadArguments, a room that
// does not open gives the code from ConnectionExit, and a lost connection or broken invariant
// gives GameCutShort. The lambdas capture local variables by reference, so what they use has to be
// declared before them and live as long as the session and the game.
int RunHostCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string error;
    const auto plan = ReadPlan(args, error);
    if (!plan) {
        err << "vakora-straatrijk: " << error << HelpHint << "\n";
        return BadArguments;
    }
    const std::optional<BoardData> data = LoadDataFolder(plan->folder, err);
    if (!data)
        return BadArguments;

    // The game while it is played, and once it has ended, for players who
    // ask for it while they are seen off.
    const Game* game = nullptr;
    std::optional<GameState> ended;
    // Null until the session exists: gameText is handed to the session's constructor, yet needs
    // the session for the joiners' names.
    const HostSession* hosting = nullptr;
    // Before the game starts, a joiner is shown the board it starts from, as
    // a window that hosts shows it: a welcome always brings a saved game.
    std::optional<GameState> lobby;
    // Builds the waiting board on first use and keeps it, so later calls give the same board. The
    // view, dice and seat serve only to construct a Game; its state is copied out before they go
    // out of scope.
    const auto lobbyState = [&]() -> const GameState& {
        if (!lobby) {
            SimView board;
            SeededDice dice(0);
            const auto nobody = MakePolicySeat("basis", 0);
            vakora::Seats seats(*nobody);
            Game waiting(board, dice, seats);
            board.Attach(waiting.state);
            StartNewGame(waiting, *data, plan->simulation.players, PlayerNames{});
            lobby = waiting.state;
        }
        return *lobby;
    };
    // Gives the running game if there is one, else the ended game, else the lobby board. Names are
    // filled in on the copy, so the state being played is not changed by sending it. A remote seat
    // gets its joiner's name when that is known, and a seat still without a name gets the default
    // one, up to MaxPlayers.
    const auto gameText = [&] {
        SavedGame saved{game ? game->state : ended ? *ended : lobbyState()};
        // Nobody named the simulator's players; a joiner gave a name.
        for (int seat = 1; seat <= MaxPlayers; ++seat) {
            if (hosting && seat <= plan->simulation.players && plan->remote[static_cast<std::size_t>(seat - 1)]
                && !hosting->PlayerName(seat).empty())
                saved.state.Names[seat] = hosting->PlayerName(seat);
            if (saved.state.Names[seat].empty())
                saved.state.Names[seat] = DefaultPlayerName(seat);
        }
        return SavedGameText(saved);
    };
    HostOptions options;
    options.link = plan->link;
    options.players = plan->simulation.players;
    options.remote = plan->remote;
    options.answerDeadline = plan->answer;
    options.turnDeadline = plan->turn;
    options.guests = !plan->webPage.empty();
    options.webSocket = plan->webSocket;
    options.guestDomain = plan->guestDomain;
    HostSession session(options, gameText);
    hosting = &session;

    // The invitation is worth printing only once the room has been joined, which is when Open
    // turns true. A failure also ends the loop, and is told apart just below.
    while (!session.Open() && !session.Failed())
        session.WaitAndPump(std::chrono::milliseconds(1000));
    if (session.Failed())
        return ConnectionExit(session.Error(), session.ErrorText(), err);
    out << InvitationText(session.Invite()) << "\n";
    if (options.guests)
        out << WebInvitationText(session.Invite(), plan->webPage) << "\n";
    // The lobby wait comes next, so without the flush a reader on a pipe might not see the
    // invitation in time to join.
    out << std::flush;

    // The lobby ends when all remote seats are taken, on failure or at its deadline. A remote seat
    // whose player is not present when the game starts goes to the computer in hooks.started.
    const auto lobbyEnd = std::chrono::steady_clock::now() + plan->lobby;
    while (!session.AllSeated() && !session.Failed() && std::chrono::steady_clock::now() < lobbyEnd)
        session.WaitAndPump(std::chrono::duration_cast<std::chrono::milliseconds>(lobbyEnd - std::chrono::steady_clock::now()));
    session.CloseLobby();

    std::unique_ptr<ViewMirror> mirror;
    // Filled by hooks.seat, and empty for seats that are not remote, so a pointer is tested before
    // use unless the seat is known to be remote.
    std::array<std::unique_ptr<RemoteSeat>, MaxPlayers> remote{};
    std::vector<int> takenOver;
    const auto takeOver = [&](int seat) { remote[static_cast<std::size_t>(seat - 1)]->TakeOver(); };
    // Set when a player leaves and cleared once awaitComeBack has waited. One departure is thus
    // waited out once; otherwise each later action could be held up for a player who stays away.
    std::array<std::optional<std::chrono::steady_clock::time_point>, MaxPlayers> goneSince{};
    session.left = [&](int seat) { goneSince[static_cast<std::size_t>(seat - 1)] = std::chrono::steady_clock::now(); };
    // Waits out what is left of the seat's grace; true when its player is back.
    const auto awaitComeBack = [&](int seat) {
        auto& gone = goneSince[static_cast<std::size_t>(seat - 1)];
        if (!gone)
            return false;
        // The grace runs from the moment of leaving, not from this call. A player who left 4
        // seconds ago gets 6 more; with a turn deadline of 5 seconds the grace shrinks to 5, which
        // leaves 1.
        const auto until = *gone + std::min<std::chrono::milliseconds>(ComeBackGrace, plan->turn);
        while (!session.Present(seat) && !session.Failed() && std::chrono::steady_clock::now() < until)
            session.WaitAndPump(std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()));
        gone.reset();
        return session.Present(seat);
    };
    session.cameBack = [&](int seat) {
        if (auto& played = remote[static_cast<std::size_t>(seat - 1)])
            played->GiveBack();
    };

    GameHooks hooks;
    // Puts the mirror between the game and its view, so that each call it makes is published as a
    // numbered step. The mirror is kept outside the hook because the game goes on using the
    // returned reference.
    hooks.view = [&](View& shown) -> View& {
        mirror = std::make_unique<ViewMirror>(shown, [&](const FactCall& call) {
            session.Publish(call);
        });
        return *mirror;
    };
    // Seats that are not remote keep their policy. A remote one gets a RemoteSeat around that
    // policy, and takes the id and step number through calls, so they can be read when needed
    // rather than fixed now.
    hooks.seat = [&](int seat, Seat& policy, View& view) -> Seat& {
        if (!plan->remote[static_cast<std::size_t>(seat - 1)])
            return policy;
        auto& played = remote[static_cast<std::size_t>(seat - 1)];
        played = std::make_unique<RemoteSeat>(
            view, session, seat, policy, [&] { return session.NewId(); }, [&] { return session.StepNumber(); });
        // The room hears at once who plays the seat, also when a question
        // rather than a turn gives it back.
        played->handedOver = [&, seat](bool taken) {
            session.SetKind(seat, taken ? SeatKind::TakenOver : SeatKind::Remote);
            // A seat can be taken over, given back and taken over again, but it is listed once.
            if (taken && std::find(takenOver.begin(), takenOver.end(), seat) == takenOver.end())
                takenOver.push_back(seat);
        };
        return *played;
    };
    hooks.started = [&](Game& started, const SimView&) {
        // Set before anything is sent, as from here on gameText gives the running game instead of
        // the lobby board.
        game = &started;
        // Those welcomed in the lobby got no game yet.
        session.SendGameToAll();
        for (int seat = 1; seat <= plan->simulation.players; ++seat) {
            if (plan->remote[static_cast<std::size_t>(seat - 1)])
                started.SetSeatKind(seat, vakora::SeatKind::Remote);
        }
        for (int seat = 1; seat <= plan->simulation.players; ++seat) {
            if (plan->remote[static_cast<std::size_t>(seat - 1)] && !session.Present(seat))
                takeOver(seat);
        }
    };
    // Holds an action back until the remote player has pressed the button for it. A Tick, a seat
    // without a RemoteSeat and a seat the computer is playing go through without a press. False is
    // returned only when the session has failed.
    hooks.beforeAction = [&](int acting, TurnAction action) {
        session.Pump();
        if (session.Failed())
            return false;
        if (acting >= 1 && acting <= plan->simulation.players)
            awaitComeBack(acting);
        // The acting number may lie outside the seats, in which case there is no remote player to
        // wait for.
        auto* played = acting >= 1 && acting <= MaxPlayers ? remote[static_cast<std::size_t>(acting - 1)].get() : nullptr;
        if (!played || action == TurnAction::Tick)
            return true;
        if (!played->PlayedRemotely())
            return true;
        const PressedButton button = action == TurnAction::PressNext ? PressedButton::Next : PressedButton::Dice;
        // A player who went in the middle of their turn, as with a reload, may press it yet.
        bool pressed = session.AwaitPress(acting, button);
        // AwaitPress also ends when the player goes. If they return within the grace, they are
        // prompted again with a full turn deadline. A player who is present but let the deadline
        // pass gets no second prompt.
        if (!pressed && !session.Present(acting) && awaitComeBack(acting))
            pressed = session.AwaitPress(acting, button);
        // The action still goes ahead after this, so a missing press does not stall the game.
        if (!pressed)
            takeOver(acting);
        return !session.Failed();
    };

    hooks.finished = [&](const Game& played) {
        // The state is copied before the pointer is cleared, so that gameText can still give the
        // game during the farewell without touching the Game object.
        ended = played.state;
        game = nullptr;
    };

    SimulationResult result = PlayHostedGame(*data, plan->simulation, hooks);
    for (int seat = 1; seat <= plan->simulation.players; ++seat) {
        if (plan->remote[static_cast<std::size_t>(seat - 1)])
            result.remoteSeats.push_back(seat);
    }
    // Seats were added in the order they were taken over; 3 and then 1 is reported as 1, 3.
    std::sort(takenOver.begin(), takenOver.end());
    result.takenOver = takenOver;
    const int winner = ended ? Winner(*ended) : 0;
    session.End(winner, winner != 0 ? "Speler " + std::to_string(winner) + " heeft gewonnen."
                                     : "Het spel is zonder winnaar gestopt.");
    // Messages are still handled during these two seconds at most, so a player can be sent the
    // ended game before leaving.
    session.SeeOff(std::chrono::seconds(2));
    // A lost connection comes before the other outcomes: it is reported, and no report is written,
    // even if the game reached its end.
    if (session.Failed()) {
        err << "vakora-straatrijk: " << session.ErrorText() << "\n";
        return GameCutShort;
    }
    if (!result.failure.empty()) {
        err << "vakora-straatrijk: invariant broken in " << result.failure << "\n";
        return GameCutShort;
    }
    if (plan->json)
        WriteJsonReport(out, result);
    else
        WriteReport(out, result, *data);
    return 0;
}

} // namespace vakora::net
