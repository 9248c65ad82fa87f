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
// and leaves the file as it was. A write makes the file's missing folders,
// for the owner only.
class IniFile {
public:
    // While the file does not exist, reads give what fallback holds and the
    // first write starts from it; fallback itself is never written.
    explicit IniFile(const std::string& path, const std::string& fallback = {});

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
    // The text the next write starts from; 0 or the errno value.
    int ReadCurrent(std::string& text) const;

    std::string path_;
    std::string fallback_;
};

} // namespace vakora
