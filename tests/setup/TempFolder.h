/*
 * Gives a test a directory of its own under the system's temporary folder, with helpers to write,
 * read and list files in it by name. The constructor creates the directory and the destructor
 * removes it; copying is forbidden, so each directory has one owner. Write and Read find their
 * file through Path and work in binary mode, so a test can compare exact bytes.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <stdlib.h>

namespace vakora::testing {

// A fresh folder for one test's files, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp replaces the X's in this buffer with the name it created, so the string must be
        // writable and holds the real path only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "vakora-setup-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        // The overloads that take an error code are used because an exception leaving a destructor
        // would end the program.
        std::error_code ec;
        // A test may have made the folder read-only, and its entries cannot be removed then. The
        // right is added, leaving the other bits alone.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }

    // The folder with a trailing '/', as the loaders take it.
    std::string Folder() const { return path_.string() + "/"; }
    std::string Path(std::string_view name) const { return (path_ / name).string(); }

    // The name may include a subfolder, as in "program/preferences.ini", but that subfolder must
    // exist already. An existing file is replaced.
    void Write(std::string_view name, std::string_view bytes) const
    {
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + Path(name));
    }

    // A file that does not exist reads as an empty string, just like an empty file.
    std::string Read(std::string_view name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Names of everything in the folder, sorted, to spot leftovers.
    std::string Listing() const
    {
        std::string out;
        // The directory iterator gives its entries in no fixed order; the set sorts them.
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.insert(e.path().filename().string());
        for (const auto& n : names)
            out += n + "\n";
        return out;
    }

private:
    std::filesystem::path path_;
};

} // namespace vakora::testing
