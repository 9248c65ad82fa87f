#pragma once

#include "Protocol.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The words and pieces of a message body, shared by its writer and reader.
namespace vakora::net::wire {

constexpr std::string_view PayloadLine = "payload";
constexpr std::size_t MaxKeys = 11;

struct KindRule {
    std::string_view name;
    std::array<std::string_view, MaxKeys> keys; // unused places stay empty
    bool payload = false;
};

// In the order of MessageType. Every key is required; the writer writes the
// keys in this order and the reader reads the fields in it, so that each
// key is spelled here alone.
inline constexpr std::array<KindRule, 11> KindRules = {{
    {"hello", {"format", "code", "name", "seat", "window", "secret"}},
    {"welcome", {"seat", "step", "window", "secret"}, true},
    {"refuse", {"reason", "text"}},
    {"step", {"n", "fact"}},
    {"ask", {"id", "step", "seat", "question", "may", "square", "houses", "amount", "mortgage", "money", "deadline"}, true},
    {"answer", {"id", "step", "result"}},
    {"press", {"step", "button"}},
    {"resync", {}},
    {"turn", {"step", "seat", "button", "deadline"}},
    {"seats", {"kinds"}},
    {"over", {"winner", "text"}},
}};
static_assert(KindRules.size() == std::variant_size_v<NetMessage>);

// Each in the order of its enum.
inline constexpr std::array<std::string_view, 7> RefuseWords = {"version", "code",   "full", "started",
                                                                "taken",   "guests", "moved"};
inline constexpr std::array<std::string_view, 4> QuestionWords = {"buy", "street", "repay", "jail"};
inline constexpr std::array<std::string_view, 3> ButtonWords = {"dice", "next", "tick"};
inline constexpr std::array<std::string_view, 5> SeatWords = {"none", "here", "computer", "remote", "taken"};

// Bytes below 0x20 and DEL; only the payload may hold them.
bool HasControlCharacter(std::string_view text);

// "\\" for a backslash and "\n" for a newline.
std::string EscapeText(std::string_view text);
// False on any other escape or a backslash at the end.
bool UnescapeText(std::string_view text, std::string& out);

// Decimal in the int64 range, without "+", leading zeros or "-0", so that
// each number has one spelling.
std::optional<std::int64_t> ParseDecimal(std::string_view text);

// Question ids: exactly 16 lower-case hexadecimal digits.
std::string IdText(std::uint64_t id);
std::optional<std::uint64_t> ParseId(std::string_view text);

// DecodeFault::None, ControlCharacter, BadEscape or BadValue.
DecodeFault ParseCall(std::string_view text, FactCall& call);

} // namespace vakora::net::wire
