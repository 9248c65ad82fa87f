/*
 * Turns text into a 32-bit integer by taking off the sign, then a hexadecimal prefix if there is
 * one, and giving the remaining digits to one of two parsers. Both give an unsigned magnitude or
 * pattern, and ParseInteger applies the sign last. A failure at any step gives nullopt, never a
 * partial value.
 */
#include "IntegerForm.h"

namespace vakora {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Strips a hexadecimal prefix; false when there is none.
bool DropHexPrefix(std::string_view& text)
{
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        return true;
    }
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        text.remove_prefix(1);
        return true;
    }
    return false;
}

std::optional<std::uint32_t> ParseHex(std::string_view digits)
{
    // Reached for a prefix with nothing after it, such as "$" or "0x".
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0)
            return std::nullopt;
        // Leading zeros do not count towards the eight digits: "$0000000012" is 18.
        if (value == 0 && d == 0)
            continue;
        if (++significant > 8)
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    return value;
}

// The magnitude, at most 2^31 so that both ends of the range fit.
std::optional<std::uint32_t> ParseDecimal(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    constexpr std::uint32_t limit = 2147483648u;
    std::uint32_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto d = static_cast<std::uint32_t>(c - '0');
        // Tested before multiplying, so value cannot overflow. At 214748364 a next digit 8 passes,
        // as (limit - 8) / 10 is 214748364, but 9 gives 214748363 and is refused.
        if (value > (limit - d) / 10)
            return std::nullopt;
        value = value * 10 + d;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // The sign comes before the prefix: "-$1" is -1, while "$-1" fails on the '-'.
    if (DropHexPrefix(text)) {
        const auto pattern = ParseHex(text);
        if (!pattern)
            return std::nullopt;
        // Unsigned arithmetic wraps, so "-$80000000" stays defined.
        const std::uint32_t bits = negative ? 0u - *pattern : *pattern;
        return static_cast<std::int32_t>(bits);
    }

    const auto magnitude = ParseDecimal(text);
    // ParseDecimal lets 2147483648 through, which fits only with a minus.
    if (!magnitude || (!negative && *magnitude > 2147483647u))
        return std::nullopt;
    const std::uint32_t bits = negative ? 0u - *magnitude : *magnitude;
    return static_cast<std::int32_t>(bits);
}

} // namespace vakora
