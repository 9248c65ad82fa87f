// Linked into every test program: before anything else runs, the process
// gets a home and XDG folders of its own, so that a player's settings,
// autosave and saved games change no result and are never touched.
#include "TestHome.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace vakora::testing {
namespace {

class Home {
public:
    Home()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vakora-test-home-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("vakora tests: cannot make a home folder");
            std::abort();
        }
        root_ = pattern;
        Give("HOME", "home");
        Give("XDG_CONFIG_HOME", "home/.config");
        Give("XDG_STATE_HOME", "home/.local/state");
        Give("XDG_DATA_HOME", "home/.local/share");
        Give("XDG_CACHE_HOME", "home/.cache");
    }
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;
    ~Home()
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    const std::filesystem::path& Root() const { return root_; }

private:
    void Give(const char* variable, const char* below)
    {
        const auto folder = root_ / below;
        std::filesystem::create_directories(folder);
        ::setenv(variable, folder.c_str(), 1);
    }

    std::filesystem::path root_;
};

Home& TheHome()
{
    static Home home;
    return home;
}

// Made at load time, ahead of every other static, so that nothing reads
// the environment before it is set.
[[gnu::constructor(101)]] void MakeHome()
{
    TheHome();
}

} // namespace

std::string TestHomeRoot()
{
    return TheHome().Root().string();
}

} // namespace vakora::testing
