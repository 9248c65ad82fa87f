#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vakora {

// The settings text as read, without touching a file. Lines end in "\n" or
// "\r\n"; "[name]" opens a section, "key=value" gives a value, a line whose
// first non-blank character is ';' is a comment. Names match without regard
// to ASCII case; blanks (space, tab) around names and values are dropped.
// Only the first section of a name counts, and in it the first key of a name.
// A UTF-8 byte-order mark before the first line is skipped.
class IniDocument {
public:
    static constexpr std::size_t MaxValueLength = 2047;

    struct Entry {
        std::string key;
        std::string value;      // as read (see DecodeValue): UTF-8
        std::size_t line = 0;   // 1-based
        bool cut = false;       // the value in the file was longer than MaxValueLength bytes
        bool windows1252 = false; // not UTF-8 in the file, read as Windows-1252
        // Byte offsets of the value as it stands in the text, before any cut.
        std::size_t valueBegin = 0;
        std::size_t valueEnd = 0;
        std::size_t lineEnd = 0; // just past the line's line break, if any
    };

    struct Section {
        std::string name;
        std::size_t line = 0;
        std::size_t headerEnd = 0; // just past the header's line break, if any
        std::vector<Entry> entries;
    };

    static IniDocument Parse(std::string_view text);

    // Later sections of the same name are listed too; lookups skip them.
    const std::vector<Section>& Sections() const { return sections_; }
    // Keys above the first section header: no lookup finds them.
    const std::vector<Entry>& LooseEntries() const { return loose_; }
    // Lines that are neither blank, a comment, a header nor "key=value".
    const std::vector<std::size_t>& StrayLines() const { return stray_; }
    bool HasByteOrderMark() const { return byteOrderMark_; }

    const Section* FindSection(std::string_view section) const;
    const Entry* Find(std::string_view section, std::string_view key) const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    // The value in the integer form, else the fallback.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const;

private:
    std::vector<Section> sections_;
    std::vector<Entry> loose_;
    std::vector<std::size_t> stray_;
    bool byteOrderMark_ = false;
};

// A value as the game reads it from its bytes in the file. The files were
// first written in Windows-1252 and are now often saved as UTF-8, so a value
// that is valid UTF-8 is taken as it is and any other as Windows-1252. Of a
// longer value the first MaxValueLength bytes count, never half a character.
struct DecodedValue {
    std::string text; // UTF-8
    bool cut = false;
    bool windows1252 = false;
};
DecodedValue DecodeValue(std::string_view bytes);

bool SameName(std::string_view a, std::string_view b);
// The name in ASCII lower case: two names match when their folds are equal.
std::string FoldedName(std::string_view name);

// What a section or key name becomes when written: no control characters,
// no '=', '[' or ']', no blanks around it, no leading ';'. May be empty.
std::string CleanName(std::string_view name);
// What a value becomes when written: no control characters (0..31, 127),
// so it can never start another line.
std::string CleanValue(std::string_view value);

// The text with section/key set to value: replaced in place when the key is
// there, else added after the section's last key, else added with a new
// section at the end. All other lines stay byte for byte. Names and value are
// cleaned first; throws std::invalid_argument when a name cleans to nothing.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

} // namespace vakora
