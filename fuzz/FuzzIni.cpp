// Parses any bytes as settings, and checks that writing one value into them
// reads back as written while every other value stays as it was.
#include "FuzzCheck.h"
#include "IniDocument.h"
#include "IntegerForm.h"
#include "TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace vakora;

namespace {

// The offsets in the entry index the text it was parsed from, so the caller must pass that same
// text, byte-order mark included.
void CheckValue(const IniDocument::Entry& e, std::string_view text)
{
    constexpr std::size_t max = IniDocument::MaxValueLength;
    const std::string_view raw = text.substr(e.valueBegin, e.valueEnd - e.valueBegin);
    FUZZ_CHECK(IsValidUtf8(e.value));
    // The encoding is judged on the whole raw value, before any cut: one invalid byte beyond the
    // limit still makes it Windows-1252.
    FUZZ_CHECK(e.windows1252 == !IsValidUtf8(raw));
    if (e.windows1252) {
        // Here a byte is a character, so the cut falls at exactly max bytes before conversion, and
        // the UTF-8 result may be longer than max.
        FUZZ_CHECK(e.value == Windows1252ToUtf8(raw.substr(0, max)));
    } else {
        // The cut gives back at most the three bytes of a character it would split.
        FUZZ_CHECK(raw.substr(0, e.value.size()) == e.value);
        // A four-byte character with room for only three of its bytes is dropped whole, which
        // leaves max - 3 bytes, the shortest a cut value may be.
        FUZZ_CHECK(e.value.size() <= max && (e.value.size() == raw.size() || e.value.size() + 3 >= max));
    }
}

void CheckDocument(const IniDocument& doc, std::string_view text)
{
    FUZZ_CHECK(doc.HasByteOrderMark() == text.starts_with(Utf8ByteOrderMark));
    for (const auto& section : doc.Sections()) {
        FUZZ_CHECK(section.headerEnd <= text.size());
        for (const auto& e : section.entries) {
            FUZZ_CHECK(!e.key.empty());
            // Has to hold before CheckValue runs, since its substr relies on these offsets being
            // in order and inside the text.
            FUZZ_CHECK(e.valueBegin <= e.valueEnd && e.valueEnd <= e.lineEnd && e.lineEnd <= text.size());
            // Measured in raw bytes: a value of exactly MaxValueLength is not cut, one byte more
            // is.
            FUZZ_CHECK(e.cut == (e.valueEnd - e.valueBegin > IniDocument::MaxValueLength));
            CheckValue(e, text);
            // Every value goes through the integer form, as ReadInteger does.
            if (const auto v = ParseInteger(e.value))
                FUZZ_CHECK(ParseInteger(std::to_string(*v)) == v);
        }
    }
    // The results are ignored; these lookups only have to return normally, whatever the document
    // holds.
    doc.ReadString("names", "name1", "foutmelding");
    doc.ReadInteger("values", "street1", 0);
    doc.ReadInteger("Players", "Players", 4);
}

// A byte-order mark before the text changes nothing but the offsets.
void CheckByteOrderMark(const IniDocument& doc, std::string_view text)
{
    // A second mark would be part of the content, so text that already has one is left out.
    if (text.starts_with(Utf8ByteOrderMark))
        return;
    const IniDocument marked = IniDocument::Parse(std::string(Utf8ByteOrderMark) + std::string(text));
    // The mark is three bytes long, so a valueBegin of 10 becomes 13, while line numbers stay the
    // same.
    const std::size_t shift = Utf8ByteOrderMark.size();
    FUZZ_CHECK(marked.HasByteOrderMark());
    FUZZ_CHECK(marked.StrayLines() == doc.StrayLines());
    FUZZ_CHECK(marked.LooseEntries().size() == doc.LooseEntries().size());
    // The counts are compared first because the loop uses doc's indexes on marked as well; a
    // mismatch aborts before an index can run past the end.
    FUZZ_CHECK(marked.Sections().size() == doc.Sections().size());
    for (std::size_t i = 0; i < doc.Sections().size(); ++i) {
        const auto& a = doc.Sections()[i];
        const auto& b = marked.Sections()[i];
        FUZZ_CHECK(a.name == b.name && a.line == b.line && a.headerEnd + shift == b.headerEnd);
        FUZZ_CHECK(a.entries.size() == b.entries.size());
        for (std::size_t k = 0; k < a.entries.size(); ++k) {
            const auto& x = a.entries[k];
            const auto& y = b.entries[k];
            FUZZ_CHECK(x.key == y.key && x.value == y.value && x.line == y.line && x.cut == y.cut &&
                       x.windows1252 == y.windows1252 && x.valueBegin + shift == y.valueBegin &&
                       x.valueEnd + shift == y.valueEnd && x.lineEnd + shift == y.lineEnd);
        }
    }
}

// Strips spaces only, so tabs stay. In "  a b " the first other character is at 2 and the last at
// 4, which gives the three characters "a b"; a string of spaces alone gives an empty one.
std::string Trimmed(std::string s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void CheckWrite(std::string_view text, std::string_view section, std::string_view key, std::string_view value)
{
    std::string written;
    try {
        written = WithIniValue(text, section, key, value);
    } catch (const std::invalid_argument&) {
        // A write may be refused only when a name has nothing left after cleaning. An exception of
        // another type is not caught and ends the run as a finding.
        FUZZ_CHECK(CleanName(section).empty() || CleanName(key).empty());
        return;
    }
    const std::string s = CleanName(section);
    const std::string k = CleanName(key);
    const IniDocument before = IniDocument::Parse(text);
    const IniDocument after = IniDocument::Parse(written);

    FUZZ_CHECK(written.starts_with(Utf8ByteOrderMark) == text.starts_with(Utf8ByteOrderMark));
    // The value should come back as a reader sees it: cleaned, without outer spaces, then decoded,
    // which also applies the length limit.
    const std::string expected = DecodeValue(Trimmed(CleanValue(value))).text;
    // The fallback is not empty, so a key that went missing cannot pass for one written with an
    // empty value.
    FUZZ_CHECK(after.ReadString(s, k, "\x01none") == expected);
    // A section may be added only when no existing one matches the name.
    FUZZ_CHECK(after.Sections().size() == before.Sections().size() + (before.FindSection(s) ? 0 : 1));
    // Compares lookups by name, not entries by position, so where names repeat, the same entry
    // must still win after the write.
    for (const auto& sec : before.Sections())
        for (const auto& e : sec.entries)
            if (!(SameName(sec.name, s) && SameName(e.key, k)))
                FUZZ_CHECK(after.ReadString(sec.name, e.key, "\x01none") ==
                           before.ReadString(sec.name, e.key, "\x01none"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const IniDocument doc = IniDocument::Parse(bytes);
    CheckDocument(doc, bytes);
    CheckByteOrderMark(doc, bytes);

    // The first bytes choose the names and the value of a write into the rest.
    if (size < 3)
        return 0;
    // Names get 0 to 7 bytes and values 0 to 63: a first byte of 10 gives a name of 2.
    const std::size_t nameLength = data[0] % 8;
    const std::size_t valueLength = data[1] % 64;
    std::string_view rest = bytes.substr(2);
    const std::string_view name = rest.substr(0, nameLength);
    // substr throws when it starts past the end. With three bytes of input, rest holds one, so a
    // nameLength of 7 is brought down to 1 and the value is empty.
    const std::string_view value = rest.substr(std::min(nameLength, rest.size()), valueLength);
    CheckWrite(rest, "names", "name1", value);
    // One name serves as section and key, and it may be empty, which exercises the refusal.
    CheckWrite(rest, name, name, value);
    // Overwrites a key that is already there. It writes into bytes, not rest, because the names
    // were found in the whole input.
    if (!doc.Sections().empty() && !doc.Sections().front().entries.empty())
        CheckWrite(bytes, doc.Sections().front().name, doc.Sections().front().entries.back().key, value);
    return 0;
}
