// Starts the game and the minimal window in turn, each with the start-up
// probe on, and compares their medians: wall time from spawn to the
// "mapped" line (the game's board window, the minimal window) and to the
// "shown" line (the game's splash, the minimal window, first painted and on
// the screen), CPU time of all the program's threads up to "shown", and
// peak resident memory. CPU time suffers far less than wall time when other
// work shares the machine.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int TimeoutMs = 30000;
constexpr int WarmUpRuns = 2; // fill the page cache and the font caches first

struct Sample {
    double mappedMs = 0;
    double ms = 0;
    double cpuMs = 0;
    double peakMb = 0;
};

double Ms(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

// Time on the CPU of every thread of a process, from the scheduler's
// nanosecond counts (the tick counts of /proc/<pid>/stat are too coarse).
double CpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return 0;
    double ns = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
        double runtime = 0;
        if (in >> runtime)
            ns += runtime;
    }
    closedir(dir);
    return ns / 1e6;
}

bool RunOnce(const char* program, Sample& out)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int err = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (err != 0) {
        close(fds[0]);
        std::fprintf(stderr, "cannot start %s\n", program);
        return false;
    }

    std::string seen;
    bool mapped = false;
    bool shown = false;
    auto mappedAt = start;
    pollfd pfd{fds[0], POLLIN, 0};
    while (!shown && poll(&pfd, 1, TimeoutMs) > 0) {
        char buffer[256];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (!mapped && seen.find("mapped\n") != std::string::npos) {
            mapped = true;
            mappedAt = std::chrono::steady_clock::now();
        }
        shown = seen.find("shown\n") != std::string::npos;
    }
    const auto end = std::chrono::steady_clock::now();

    int status = 0;
    rusage usage{};
    bool reaped = false;
    if (shown) {
        // Held still while its threads are counted, so that quitting is not.
        kill(pid, SIGSTOP);
        if (wait4(pid, &status, WUNTRACED, &usage) == pid) {
            if (WIFSTOPPED(status)) {
                out.cpuMs = CpuMs(pid);
                kill(pid, SIGCONT);
            } else {
                reaped = true; // ended before it could be held
                out.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
            }
        }
    } else {
        kill(pid, SIGKILL);
    }
    if (!reaped)
        wait4(pid, &status, 0, &usage);
    close(fds[0]);
    if (!shown || !mapped) {
        std::fprintf(stderr, "%s never said \"%s\" (is VAKORA_STARTUP_PROBE handled, is there a display?)\n", program,
                     mapped ? "shown" : "mapped");
        return false;
    }
    out.mappedMs = std::chrono::duration<double, std::milli>(mappedAt - start).count();
    out.ms = std::chrono::duration<double, std::milli>(end - start).count();
    out.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return true;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS GAME MINIMAL\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const char* programs[2] = {argv[2], argv[3]};
    setenv("VAKORA_STARTUP_PROBE", "1", 1);

    std::vector<Sample> samples[2];
    for (int i = 0; i < WarmUpRuns + runs; ++i) {
        // Alternate which goes first, so that neither always follows the other.
        for (int k = 0; k < 2; ++k) {
            const int which = (i + k) % 2;
            Sample s;
            if (!RunOnce(programs[which], s))
                return 1;
            if (i >= WarmUpRuns)
                samples[which].push_back(s);
        }
    }

    struct Row {
        const char* what;
        double Sample::*field;
    };
    const Row rows[] = {
        {"mapped, wall ms", &Sample::mappedMs},
        {"shown, wall ms", &Sample::ms},
        {"shown, cpu ms", &Sample::cpuMs},
        {"peak RSS MB", &Sample::peakMb},
    };
    std::printf("start-up, median of %d runs each (after %d warm-up runs)\n", runs, WarmUpRuns);
    std::printf("  game: mapped = board window mapped, shown = splash painted on the screen\n");
    std::printf("  minimal: its one window mapped, and painted on the screen\n");
    std::printf("  ratio: median of game / minimal over the runs made back to back\n");
    std::printf("%-18s %10s %10s %8s\n", "", "game", "minimal", "ratio");
    for (const auto& row : rows) {
        double median[2];
        for (int p = 0; p < 2; ++p) {
            std::vector<double> values;
            for (const auto& s : samples[p])
                values.push_back(s.*row.field);
            median[p] = Median(values);
        }
        // Each game run is paired with the minimal run next to it, so a
        // machine that gets busier or quieter during the runs moves both.
        std::vector<double> ratios;
        for (std::size_t i = 0; i < samples[0].size(); ++i)
            ratios.push_back(samples[0][i].*row.field / samples[1][i].*row.field);
        std::printf("%-18s %10.1f %10.1f %8.2f\n", row.what, median[0], median[1], Median(ratios));
    }
    return 0;
}
