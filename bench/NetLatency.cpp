// Times a question and its answer between a host and a joiner, and a step
// from the host's board to the joiner's, through a real server:
//   vakora-net-latency SERVER ROUNDS
// SERVER is host:port of a server with the test accounts (host, seat2).
#include "HostSession.h"
#include "JoinSession.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace vakora;
using namespace vakora::net;
using Clock = std::chrono::steady_clock;

namespace {

// Address and password both follow from the name, so "seat2" signs in as seat2@localhost. The
// server's test accounts must keep to the same pattern.
LinkOptions Account(const std::string& name, const std::string& server)
{
    LinkOptions options;
    options.address = name + "@localhost";
    options.password = name + "pw";
    options.server = server;
    return options;
}

// Takes its own copy, since sorting reorders it. An even count gives the upper of the two middle
// values, not their mean: 1, 2, 3, 4 gives 3.
double MedianMs(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vakora-net-latency HOST:PORT ROUNDS\n");
        return 2;
    }
    const std::string server = argv[1];
    // Text that is not a number reads as 0 and is raised to 1, so the vectors below are never
    // empty.
    const int rounds = std::max(1, std::atoi(argv[2]));
    // About as large as a saved game: asks carry one.
    const std::string game(5000, 'x');

    HostOptions options;
    options.link = Account("host", server);
    options.players = 2;
    // The second entry matches seat 2, the seat every question below is put to.
    options.remote = {false, true, false, false};
    HostSession host(options, [&] { return game; });
    while (!host.Open() && !host.Failed())
        host.WaitAndPump(std::chrono::milliseconds(100));
    if (host.Failed()) {
        std::fprintf(stderr, "vakora-net-latency: %s\n", host.ErrorText().c_str());
        return 1;
    }

    std::mutex mutex;
    // Sized before the thread starts and never resized. An entry left at the clock's zero point
    // means that step did not arrive.
    std::vector<Clock::time_point> arrived(static_cast<std::size_t>(rounds));
    std::atomic<bool> stop{false};
    std::atomic<bool> welcomed{false};
    std::thread player([&] {
        JoinSession joiner({Account("seat2", server), host.Invite(), "Meter"});
        joiner.welcomed = [&](const Welcome&) { welcomed = true; };
        joiner.asked = [&](const Ask& ask) { joiner.Answer(ask.id, ModalResult::Yes); };
        // The first argument carries the round number, which pairs this arrival with its sending
        // time.
        joiner.step = [&](const FactCall& call) {
            const std::size_t round = std::stoul(call.args.at(0));
            const std::lock_guard lock(mutex);
            if (round < arrived.size())
                arrived[round] = Clock::now();
        };
        while (!stop)
            joiner.WaitAndPump(std::chrono::milliseconds(20));
    });
    // Nothing is timed until the joiner is in, so joining does not count towards the first answer.
    while (!welcomed && !host.Failed())
        host.WaitAndPump(std::chrono::milliseconds(20));

    std::vector<double> answers;
    for (int round = 0; round < rounds; ++round) {
        Ask ask;
        ask.id = host.NewId();
        ask.step = host.StepNumber();
        ask.seat = 2;
        const auto start = Clock::now();
        // Only answered questions give a time; a missing one leaves the list short, which the exit
        // code reports.
        if (host.Ask(ask))
            answers.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    std::vector<Clock::time_point> sent(static_cast<std::size_t>(rounds));
    for (int round = 0; round < rounds; ++round) {
        // Taken before publishing, so the host's own work on the step is part of the measured
        // time.
        sent[static_cast<std::size_t>(round)] = Clock::now();
        host.Publish({"ShowDice", {std::to_string(round), "1"}});
        // One step at a time, as a board makes them.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        host.Pump();
    }
    // Gives the last steps time to arrive; one still under way after this counts as lost.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    stop = true;
    // Once the thread has ended, the arrival times can be read without the lock.
    player.join();

    std::vector<double> steps;
    int lost = 0;
    for (std::size_t round = 0; round < sent.size(); ++round) {
        if (arrived[round] == Clock::time_point{})
            ++lost;
        else
            steps.push_back(std::chrono::duration<double, std::milli>(arrived[round] - sent[round]).count());
    }
    std::printf("question and answer: median %.2f ms over %zu\n", MedianMs(answers), answers.size());
    std::printf("host's step to joiner's board: median %.2f ms over %zu, %d lost\n", MedianMs(steps), steps.size(),
                lost);
    return answers.size() == static_cast<std::size_t>(rounds) && lost == 0 ? 0 : 1;
}
