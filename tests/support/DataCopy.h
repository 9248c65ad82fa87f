#pragma once

#include "DataFiles.h"
#include "SettingsLocation.h"
#include "TestHome.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace vakora::testing {

// A folder of this test's own with a copy of the shipped data files, so that
// a game's settings, saved beside its data, are this test's alone. With
// withProgram the program and its modules stand there too (hard links where
// the file system allows), for tests that run the real program: it keeps
// its settings beside itself.
class DataCopy {
public:
    explicit DataCopy(bool withProgram = false)
    {
        std::string pattern = TestHomeRoot() + "/data-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a data folder");
        path_ = pattern;
        for (const auto& entry : std::filesystem::directory_iterator(ExecutableFolder())) {
            const auto name = entry.path().filename().string();
            if (!entry.is_regular_file() || name == PreferencesFileName)
                continue;
            const bool data = name.ends_with(".ini") || name.ends_with(".txt") || name.ends_with(".bmp") ||
                              name.ends_with(".html");
            const bool program = name == "vakora-straatrijk" || name.ends_with(".so");
            if (data)
                std::filesystem::copy_file(entry.path(), path_ / name);
            else if (program && withProgram)
                Link(entry.path(), path_ / name);
        }
    }
    DataCopy(const DataCopy&) = delete;
    DataCopy& operator=(const DataCopy&) = delete;
    ~DataCopy()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

    // With a trailing '/', as the loaders take it.
    std::string Folder() const { return path_.string() + "/"; }
    std::string Path(const std::string& name) const { return (path_ / name).string(); }

private:
    static void Link(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        std::error_code ec;
        std::filesystem::create_hard_link(from, to, ec);
        if (ec)
            std::filesystem::copy_file(from, to);
    }

    std::filesystem::path path_;
};

} // namespace vakora::testing
