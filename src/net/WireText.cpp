/*
 * Converts calls, escaped text, decimal numbers and ids to message text and back. AppendEscaped
 * and Unescape do the work for both plain text and call arguments; the Escapes value decides
 * whether a space is escaped too. Since an encoded argument holds no raw space, ParseCall can
 * split at every space first and unescape each piece afterwards. The parsers are strict and refuse
 * input rather than repair it.
 */
#include "WireText.h"

#include <charconv>
#include <system_error>

namespace vakora::net {
namespace {

// A call's arguments are separated by spaces, so their own spaces are escaped.
enum class Escapes { Text, CallArgument };

void AppendEscaped(std::string& out, std::string_view text, Escapes escapes)
{
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == ' ' && escapes == Escapes::CallArgument)
            out += "\\s";
        else
            out += c;
    }
}

// On false, out holds whatever was decoded before the fault, so it is of use only after true.
bool Unescape(std::string_view text, Escapes escapes, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps from the backslash to the character it escapes; a backslash at the very end has
        // none.
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 's':
            if (escapes != Escapes::CallArgument)
                return false;
            out += ' ';
            break;
        default:
            return false;
        }
    }
    return true;
}

// Letters only, so a name can hold neither a space nor a backslash, which is why EncodeCall writes
// it unescaped.
bool IsCallName(std::string_view name)
{
    if (name.empty() || name.size() > MaxCallNameLength)
        return false;
    for (const char c : name) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

} // namespace

namespace wire {

bool HasControlCharacter(std::string_view text)
{
    for (const char c : text) {
        // Without the cast, bytes of 0x80 and up would be negative where char is signed, and UTF-8
        // text would count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    }
    return false;
}

std::string EscapeText(std::string_view text)
{
    std::string out;
    AppendEscaped(out, text, Escapes::Text);
    return out;
}

bool UnescapeText(std::string_view text, std::string& out)
{
    return Unescape(text, Escapes::Text, out);
}

std::optional<std::int64_t> ParseDecimal(std::string_view text)
{
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // A lone "0" passes because digits equals text; "-0" fails since they differ, and "007" fails
    // on its length.
    if (digits.empty() || (digits[0] == '0' && (digits.size() > 1 || digits != text)))
        return std::nullopt;
    // Also stops a second minus sign: for "--5" digits is "-5".
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports a value outside int64, such as 9223372036854775808. It reads text with
    // its sign, so the lowest int64 still fits.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string IdText(std::uint64_t id)
{
    constexpr std::string_view hex = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the right, four bits at a time, over a string of zeros: 0x2A gives fourteen zeros
    // and then "2a".
    for (int i = 15; i >= 0; --i, id >>= 4)
        text[static_cast<std::size_t>(i)] = hex[id & 0xF];
    return text;
}

std::optional<std::uint64_t> ParseId(std::string_view text)
{
    // Sixteen digits of four bits fill the 64 exactly, so the shifts below never push a set bit
    // out.
    if (text.size() != 16)
        return std::nullopt;
    std::uint64_t id = 0;
    for (const char c : text) {
        std::uint64_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint64_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint64_t>(c - 'a' + 10);
        else
            return std::nullopt;
        id = id << 4 | digit;
    }
    return id;
}

// The call is reset first and filled along the way; after a fault it may hold a name and some
// arguments.
DecodeFault ParseCall(std::string_view text, FactCall& call)
{
    call = FactCall{};
    // Checks the text while still escaped, so an argument may yet contain a newline, written as a
    // backslash and an n.
    if (HasControlCharacter(text))
        return DecodeFault::ControlCharacter;
    const std::size_t space = text.find(' ');
    call.name = std::string(text.substr(0, space));
    if (!IsCallName(call.name))
        return DecodeFault::BadValue;
    // Each space starts an argument, so an empty argument is a space with
    // nothing after it before the next.
    std::size_t start = space;
    // For "Pay 1 a\sb" the name is "Pay" and the arguments are "1" and "a b". Without a space,
    // start is npos and there are no arguments; a space at the end adds an empty one.
    while (start != std::string_view::npos) {
        const std::size_t next = text.find(' ', start + 1);
        const std::size_t length = next == std::string_view::npos ? std::string_view::npos : next - start - 1;
        if (call.args.size() == MaxCallArgs)
            return DecodeFault::BadValue;
        std::string arg;
        if (!Unescape(text.substr(start + 1, length), Escapes::CallArgument, arg))
            return DecodeFault::BadEscape;
        // Measured after unescaping, so an escaped space counts as one byte.
        if (arg.size() > MaxCallArgBytes)
            return DecodeFault::BadValue;
        call.args.push_back(std::move(arg));
        start = next;
    }
    return DecodeFault::None;
}

} // namespace wire

// Checks neither the name nor the limits on arguments; ParseCall applies those when the text is
// read.
std::string EncodeCall(std::string_view name, const std::vector<std::string>& args)
{
    std::string out(name);
    for (const std::string& arg : args) {
        out += ' ';
        AppendEscaped(out, arg, Escapes::CallArgument);
    }
    return out;
}

std::optional<FactCall> DecodeCall(std::string_view text)
{
    FactCall call;
    if (wire::ParseCall(text, call) != DecodeFault::None)
        return std::nullopt;
    return call;
}

} // namespace vakora::net
