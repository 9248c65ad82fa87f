// Starts the game and the minimal window in turn, each with the start-up
// probe on, and compares their medians: wall time from spawn to the "shown"
// line, CPU time of all the program's threads up to that line, and peak
// resident memory. CPU time suffers far less than wall time when other work
// shares the machine.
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
    bool shown = false;
    pollfd pfd{fds[0], POLLIN, 0};
    while (!shown && poll(&pfd, 1, TimeoutMs) > 0) {
        char buffer[256];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, static_cast<std::size_t>(n));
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
    if (!shown) {
        std::fprintf(stderr, "%s never said \"shown\" (is VAKORA_STARTUP_PROBE handled, is there a display?)\n",
                     program);
        return false;
    }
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

    double median[2][3];
    for (int p = 0; p < 2; ++p) {
        std::vector<double> ms, cpu, mb;
        for (const auto& s : samples[p]) {
            ms.push_back(s.ms);
            cpu.push_back(s.cpuMs);
            mb.push_back(s.peakMb);
        }
        median[p][0] = Median(ms);
        median[p][1] = Median(cpu);
        median[p][2] = Median(mb);
    }
    std::printf("start-up to first paint of the shown window, median of %d runs each (after %d warm-up runs)\n",
                runs, WarmUpRuns);
    std::printf("%-8s %10s %10s %12s\n", "", "wall ms", "cpu ms", "peak RSS MB");
    const char* names[2] = {"game", "minimal"};
    for (int p = 0; p < 2; ++p)
        std::printf("%-8s %10.1f %10.1f %12.1f\n", names[p], median[p][0], median[p][1], median[p][2]);
    std::printf("%-8s %10.2f %10.2f %12.2f\n", "ratio", median[0][0] / median[1][0], median[0][1] / median[1][1],
                median[0][2] / median[1][2]);
    return 0;
}
