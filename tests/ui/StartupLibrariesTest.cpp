// The program as a player starts it: once its board shows, it has loaded
// nothing of play across computers. Those libraries come with the modules,
// on first use.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs the program with the start-up probe until the board and the splash
// are on the screen, and returns the files it has mapped then.
std::string MappedOnceShown(const std::filesystem::path& home)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            setenv(variable, (home / variable).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("VAKORA_STARTUP_PROBE", "1", 1);
        execl(VAKORA_PROGRAM, VAKORA_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string said;
    pollfd ready{out[0], POLLIN, 0};
    while (said.find("shown\n") == std::string::npos && poll(&ready, 1, 20000) > 0) {
        char buffer[64];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    // Held before it quits, so that its maps can still be read.
    kill(pid, SIGSTOP);
    std::string maps;
    if (said.find("shown\n") != std::string::npos) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
        maps.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(out[0]);
    return maps;
}

TEST(StartupLibrariesTest, AGameAtOneWindowLoadsNothingOfTheNetwork)
{
    const auto home = std::filesystem::temp_directory_path() / ("vakora-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    const std::string maps = MappedOnceShown(home);
    std::filesystem::remove_all(home);
    ASSERT_NE(maps.find("libQt6Widgets"), std::string::npos) << "the board never showed";
    for (const char* library : {"libgloox", "libgnutls", "libqt6keychain", "libresolv", "vakora-xmpp", "vakora-keyring"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is loaded at start";
}

} // namespace
