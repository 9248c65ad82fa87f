#pragma once
// Copies of the program, each a process of its own, for the tests of whole
// games across computers. A target that includes this defines VAKORA_PROGRAM.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace vakora::net {

// The test server's accounts have the password <name>pw.
inline std::string PasswordFile(const std::string& name)
{
    const std::string path = std::filesystem::temp_directory_path() / ("vakora-" + name + "-" +
                                                                       std::to_string(getpid()) + ".pw");
    std::ofstream(path) << name << "pw\n";
    return path;
}

// A copy of the program with its output on pipes.
class Copy {
public:
    explicit Copy(std::vector<std::string> args)
    {
        int out[2];
        int err[2];
        if (pipe(out) != 0 || pipe(err) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            dup2(err[1], 2);
            close(out[0]);
            close(err[0]);
            std::vector<char*> argv;
            static std::string program = VAKORA_PROGRAM;
            argv.push_back(program.data());
            for (auto& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~Copy()
    {
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            Wait();
        }
        close(out_);
        close(err_);
    }

    // The first line on standard output, waiting up to the patience.
    std::string FirstLine(std::chrono::seconds patience = std::chrono::seconds(20))
    {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (out.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until)
            Read(100);
        return out.substr(0, out.find('\n'));
    }

    // Waits for the exit and returns its status; -1 after the patience.
    int Wait(std::chrono::seconds patience = std::chrono::seconds(120))
    {
        const auto until = std::chrono::steady_clock::now() + patience;
        do {
            Read(patience.count() > 0 ? 50 : 0);
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_)
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } while (status_ < 0 && std::chrono::steady_clock::now() < until);
        while (Read(0)) {
        }
        return status_;
    }

    void Kill() { kill(pid_, SIGKILL); }

    std::string out;
    std::string err;

private:
    bool Read(int waitMs)
    {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        if (poll(fds, 2, waitMs) <= 0)
            return false;
        bool any = false;
        char buffer[4096];
        for (int i = 0; i < 2; ++i) {
            if (fds[i].revents & (POLLIN | POLLHUP)) {
                const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    (i == 0 ? out : err).append(buffer, static_cast<std::size_t>(n));
                    any = true;
                }
            }
        }
        return any;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    int status_ = -1;
};

// The report without the lines that only a hosted game has.
inline std::string SimulatorPart(const std::string& report)
{
    std::istringstream in(report);
    std::string kept;
    std::string line;
    bool skipBlank = false;
    while (std::getline(in, line)) {
        if (line.rfind("Seats played from other computers:", 0) == 0 || line.rfind("Taken over by", 0) == 0) {
            skipBlank = true;
            continue;
        }
        if (skipBlank && line.empty()) {
            skipBlank = false;
            continue;
        }
        kept += line + "\n";
    }
    return kept;
}

inline std::string Simulated(const std::string& policies)
{
    Copy simulator({"--simulate", "1", "--seed", "7", "--policies", policies});
    EXPECT_EQ(simulator.Wait(), 0) << simulator.err;
    return simulator.out;
}

inline std::string AfterFirstLine(const std::string& text) { return text.substr(text.find('\n') + 1); }

} // namespace vakora::net
