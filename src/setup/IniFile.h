#pragma once

#include "IniDocument.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vakora {

// A settings file on disk. Every call reads or writes the file there and
// then, so a read always sees the latest write, also from another IniFile.
// Reads never fail: a missing or unreadable file gives the defaults.
// A write that cannot be completed throws IoError "Unable to write to <path>"
// and leaves the file as it was.
class IniFile {
public:
    explicit IniFile(const std::string& path);

    // The absolute path, as named in error texts.
    const std::string& Path() const { return path_; }

    // The file's text as it is now (empty when missing or unreadable).
    IniDocument Read() const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const;

    // See WithIniValue for where the value goes and what is cleaned from it.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

private:
    std::string path_;
};

} // namespace vakora
