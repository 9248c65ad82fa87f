/*
 * Parses settings text into sections and entries, looks values up in them, and changes one value
 * without rewriting the rest. Parse keeps the byte offsets of each value and line end in the
 * original text along with the decoded value. WithIniValue depends on those offsets: it parses the
 * text it was given, then replaces or inserts bytes in a copy of that same text. Names and values
 * are cleaned before writing so that one call cannot add extra lines or break the key syntax.
 */
#include "IniDocument.h"

#include "IntegerForm.h"
#include "TextEncoding.h"

#include <algorithm>
#include <stdexcept>

namespace vakora {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsControl(char c)
{
    // Without the cast, bytes from 128 up would be negative where char is signed and count as
    // control characters, and CleanValue would strip accented letters.
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
}

char LowerAscii(char c)
{
    // Touches only A to Z, so the bytes of multi-byte UTF-8 characters pass unchanged and the
    // result does not depend on the locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// [begin, end) with blanks dropped on both sides, as offsets into the text.
void TrimSpan(std::string_view text, std::size_t& begin, std::size_t& end)
{
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
}

std::string_view Trim(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    TrimSpan(s, b, e);
    return s.substr(b, e - b);
}

// The line break used for new lines: the file's own, "\n" for a new file.
std::string_view LineBreakOf(std::string_view text)
{
    const auto nl = text.find('\n');
    // The first line break decides for the whole text, also when the breaks are mixed.
    return nl != std::string_view::npos && nl > 0 && text[nl - 1] == '\r' ? "\r\n" : "\n";
}

} // namespace

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

std::string FoldedName(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded)
        c = LowerAscii(c);
    return folded;
}

DecodedValue DecodeValue(std::string_view bytes)
{
    DecodedValue decoded;
    // Measured on the bytes in the file. Text converted from Windows-1252 can come out longer than
    // the limit, since one byte may become several.
    decoded.cut = bytes.size() > IniDocument::MaxValueLength;
    // Judged on the whole value, before the cut, so a character split at the limit cannot make
    // good UTF-8 look like Windows-1252.
    if (IsValidUtf8(bytes)) {
        decoded.text = std::string(bytes.substr(0, Utf8PrefixLength(bytes, IniDocument::MaxValueLength)));
    } else {
        decoded.windows1252 = true;
        decoded.text = Windows1252ToUtf8(bytes.substr(0, IniDocument::MaxValueLength));
    }
    return decoded;
}

IniDocument IniDocument::Parse(std::string_view text)
{
    IniDocument doc;
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    // Offsets stay those of the whole text, so a write keeps the mark.
    if (text.starts_with(Utf8ByteOrderMark)) {
        doc.byteOrderMark_ = true;
        pos = Utf8ByteOrderMark.size();
    }
    while (pos < text.size()) {
        ++lineNo;
        const std::size_t nl = text.find('\n', pos);
        // next is the start of the following line, or the end of the text when the last line has
        // no break; it is also stored as the place where a new line can go in.
        const std::size_t next = nl == std::string_view::npos ? text.size() : nl + 1;
        std::size_t begin = pos;
        std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        if (end > begin && text[end - 1] == '\r')
            --end;
        pos = next;

        TrimSpan(text, begin, end);
        const std::string_view line = text.substr(begin, end - begin);
        if (line.empty() || line.front() == ';')
            continue;

        if (line.front() == '[') {
            const auto close = line.find(']');
            // An unclosed header opens nothing, so the keys under it go to the section before it.
            if (close == std::string_view::npos) {
                doc.stray_.push_back(lineNo);
                continue;
            }
            // Whatever follows the first ']' on the line is ignored: "[house] x" opens "house".
            doc.sections_.push_back(
                {std::string(Trim(line.substr(1, close - 1))), lineNo, next, {}});
            continue;
        }

        const auto eq = line.find('=');
        // Without a '=' the key becomes empty. The first '=' splits the line, so a value may
        // itself contain one.
        const std::string_view key = Trim(line.substr(0, eq == std::string_view::npos ? 0 : eq));
        if (eq == std::string_view::npos || key.empty()) {
            doc.stray_.push_back(lineNo);
            continue;
        }
        // begin is already past the leading blanks and eq counts from there. For "  a = 5" at the
        // start of the text, begin is 2 and eq is 2, so the value starts at 5 and trimming moves
        // it to 6.
        std::size_t valueBegin = begin + eq + 1;
        std::size_t valueEnd = end;
        TrimSpan(text, valueBegin, valueEnd);
        DecodedValue decoded = DecodeValue(text.substr(valueBegin, valueEnd - valueBegin));

        Entry entry;
        entry.key = std::string(key);
        entry.value = std::move(decoded.text);
        entry.line = lineNo;
        entry.cut = decoded.cut;
        entry.windows1252 = decoded.windows1252;
        entry.valueBegin = valueBegin;
        entry.valueEnd = valueEnd;
        entry.lineEnd = next;
        (doc.sections_.empty() ? doc.loose_ : doc.sections_.back().entries).push_back(std::move(entry));
    }
    return doc;
}

const IniDocument::Section* IniDocument::FindSection(std::string_view section) const
{
    // Returns the first match, which is what makes later sections of the same name invisible to
    // lookups. The pointer goes into this document and is good only as long as the document lives.
    for (const auto& s : sections_)
        if (SameName(s.name, section))
            return &s;
    return nullptr;
}

const IniDocument::Entry* IniDocument::Find(std::string_view section, std::string_view key) const
{
    const Section* s = FindSection(section);
    if (!s)
        return nullptr;
    for (const auto& e : s->entries)
        if (SameName(e.key, key))
            return &e;
    return nullptr;
}

std::string IniDocument::ReadString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const
{
    const Entry* e = Find(section, key);
    return e ? e->value : std::string(fallback);
}

std::int32_t IniDocument::ReadInteger(std::string_view section, std::string_view key,
                                      std::int32_t fallback) const
{
    const Entry* e = Find(section, key);
    if (!e)
        return fallback;
    // A key that is present but does not hold an integer gives the fallback as well, so callers
    // cannot tell it from a missing key.
    return ParseInteger(e->value).value_or(fallback);
}

std::string CleanName(std::string_view name)
{
    std::string out;
    // A '=' would end the key too early when read back, and a bracket could open or close a
    // header.
    for (char c : name)
        if (!IsControl(c) && c != '=' && c != '[' && c != ']')
            out += c;
    // A leading ';' would turn the key line into a comment.
    std::string_view trimmed = Trim(out);
    // Repeats because blanks and semicolons can alternate: "; ;x" becomes ";x" and then "x".
    while (!trimmed.empty() && trimmed.front() == ';')
        trimmed = Trim(trimmed.substr(1));
    return std::string(trimmed);
}

std::string CleanValue(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (char c : value)
        if (!IsControl(c))
            out += c;
    return out;
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value)
{
    // Cleaned before the lookup, so that the search uses the name as it would stand in the text
    // and a second write finds the key of the first.
    const std::string cleanSection = CleanName(section);
    const std::string cleanKey = CleanName(key);
    if (cleanSection.empty() || cleanKey.empty())
        throw std::invalid_argument("empty settings name");
    const std::string cleanValue = CleanValue(value);

    const IniDocument doc = IniDocument::Parse(text);
    std::string out(text);
    if (const IniDocument::Entry* e = doc.Find(cleanSection, cleanKey)) {
        // The offsets span the value as it stands in the text, so a value longer than the limit is
        // replaced whole, not just the part that was read.
        out.replace(e->valueBegin, e->valueEnd - e->valueBegin, cleanValue);
        return out;
    }

    const std::string_view lineBreak = LineBreakOf(text);
    const IniDocument::Section* s = doc.FindSection(cleanSection);
    std::string added;
    std::size_t at = out.size();
    // A section without keys takes the new line right under its header; otherwise it goes right
    // after the last key, ahead of comments or blank lines that follow.
    if (s)
        at = s->entries.empty() ? s->headerEnd : s->entries.back().lineEnd;
    // The line before ends the file without a break: finish it first.
    const std::size_t textBegin = doc.HasByteOrderMark() ? Utf8ByteOrderMark.size() : 0;
    // Adding y=2 to "[a]" and "x=1" without a final break would otherwise give "x=1y=2". An empty
    // text, or one with just the byte-order mark, has no line to finish.
    if (at == out.size() && out.size() > textBegin && out.back() != '\n')
        added += out.back() == '\r' ? "\n" : std::string(lineBreak);
    if (!s) {
        added += '[';
        added += cleanSection;
        added += ']';
        added += lineBreak;
    }
    added += cleanKey;
    added += '=';
    added += cleanValue;
    added += lineBreak;
    // The pieces are inserted in one go because at was computed for the unchanged text; an earlier
    // insertion would have shifted it.
    out.insert(at, added);
    return out;
}

} // namespace vakora
