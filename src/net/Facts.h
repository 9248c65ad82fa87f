#pragma once

#include "Protocol.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The facts of the host's board as a step carries them: each kind and its
// fields are declared once, in FactRules, which both the writer (ViewMirror)
// and the reader (MirroredBoard) follow.
namespace vakora::net {

// How a field is spelled and what it may hold.
enum class FieldType {
    Seat,         // 1..4
    SeatOrNobody, // 0..4
    Square,       // 1..40
    SquareOrNone, // 0..40
    Account,      // 0 the bank, 1..4 a seat, 5 the pot
    Owner,        // 0 nobody, 1..4 a seat, 5..8 a seat with the street mortgaged
    Queue,        // 0..3 pawns before it on the square
    House,        // 1..4
    Die,          // 0..6, 0 before the first throw
    Flag,         // 0 or 1
    Money,        // 32-bit
    Amount,       // 64-bit
    Handle,       // 1..2147483647
    Text,         // any text: "\\", "\n" and "\s" (space) escaped
    // Words, each from its list (FieldWords):
    Stand,
    Phase,
    Banner,
    Building,
    Notice,
    Question,
    Answer,
    Payment,
    Event,
};

struct FieldRule {
    std::string_view name;
    FieldType type = FieldType::Flag;
};

enum class FactKind {
    StreetName,
    Owner,
    Pawn,
    PawnShown,
    Money,
    Seated,
    Name,
    Phase,
    Rolling,
    Dice,
    Banner,
    Notice,
    Asked,
    Decided,
    Picture,
    PictureGone,
    Error,
    Payment,
    Event,
};

constexpr std::size_t MaxFactFields = 7;

struct FactRule {
    FactKind kind;
    std::string_view word;
    std::array<FieldRule, MaxFactFields> fields; // unused places stay empty

    constexpr std::size_t FieldCount() const
    {
        std::size_t n = 0;
        while (n < fields.size() && !fields[n].name.empty())
            ++n;
        return n;
    }
};

// In the order of FactKind.
inline constexpr std::array<FactRule, 19> FactRules = {{
    {FactKind::StreetName, "street", {{{"square", FieldType::Square}, {"name", FieldType::Text}}}},
    {FactKind::Owner, "owner", {{{"square", FieldType::Square}, {"owner", FieldType::Owner}}}},
    {FactKind::Pawn,
     "pawn",
     {{{"seat", FieldType::Seat},
       {"square", FieldType::Square},
       {"stand", FieldType::Stand},
       {"queue", FieldType::Queue}}}},
    {FactKind::PawnShown, "pawnshown", {{{"seat", FieldType::Seat}, {"shown", FieldType::Flag}}}},
    {FactKind::Money,
     "money",
     {{{"seat", FieldType::Seat}, {"money", FieldType::Money}, {"ingame", FieldType::Flag}}}},
    {FactKind::Seated, "seated", {{{"seat", FieldType::Seat}, {"seated", FieldType::Flag}}}},
    {FactKind::Name, "name", {{{"seat", FieldType::Seat}, {"name", FieldType::Text}}}},
    {FactKind::Phase, "phase", {{{"phase", FieldType::Phase}}}},
    {FactKind::Rolling, "rolling", {{{"rolling", FieldType::Flag}}}},
    {FactKind::Dice, "dice", {{{"die1", FieldType::Die}, {"die2", FieldType::Die}}}},
    {FactKind::Banner, "banner", {{{"banner", FieldType::Banner}, {"seat", FieldType::Seat}}}},
    {FactKind::Notice,
     "notice",
     {{{"notice", FieldType::Notice},
       {"seat", FieldType::SeatOrNobody},
       {"square", FieldType::SquareOrNone},
       {"owner", FieldType::SeatOrNobody},
       {"amount", FieldType::Amount},
       {"street", FieldType::Text}}}},
    {FactKind::Asked,
     "asked",
     {{{"question", FieldType::Question},
       {"seat", FieldType::Seat},
       {"square", FieldType::SquareOrNone},
       {"amount", FieldType::Amount},
       {"may", FieldType::Flag},
       {"street", FieldType::Text}}}},
    {FactKind::Decided,
     "decided",
     {{{"question", FieldType::Question},
       {"seat", FieldType::Seat},
       {"square", FieldType::SquareOrNone},
       {"amount", FieldType::Amount},
       {"may", FieldType::Flag},
       {"street", FieldType::Text},
       {"answer", FieldType::Answer}}}},
    {FactKind::Picture,
     "picture",
     {{{"square", FieldType::Square},
       {"building", FieldType::Building},
       {"house", FieldType::House},
       {"handle", FieldType::Handle}}}},
    {FactKind::PictureGone, "picturegone", {{{"handle", FieldType::Handle}}}},
    {FactKind::Error, "error", {{{"text", FieldType::Text}}}},
    {FactKind::Payment,
     "payment",
     {{{"reason", FieldType::Payment},
       {"from", FieldType::Account},
       {"to", FieldType::Account},
       {"amount", FieldType::Amount},
       {"square", FieldType::SquareOrNone}}}},
    {FactKind::Event,
     "event",
     {{{"event", FieldType::Event},
       {"seat", FieldType::SeatOrNobody},
       {"die1", FieldType::Die},
       {"die2", FieldType::Die},
       {"other", FieldType::SeatOrNobody},
       {"amount", FieldType::Amount},
       {"square", FieldType::SquareOrNone}}}},
}};

// The words of a word field, in the order of the enum it spells; empty for
// the other types.
std::span<const std::string_view> FieldWords(FieldType type);
// The smallest and largest number of a number field.
struct FieldRange {
    std::int64_t low;
    std::int64_t high;
};
FieldRange RangeOf(FieldType type);

const FactRule& RuleOf(FactKind kind);

// One field's value: the number (a word's place in its list), or the text.
struct FactValue {
    std::int64_t number = 0;
    std::string text;

    FactValue(std::int64_t n) : number(n) {}
    FactValue(std::string_view t) : text(t) {}
    FactValue(const char*) = delete;
};

struct Fact {
    FactKind kind = FactKind::Error;
    std::vector<FactValue> values; // one for each field of the kind's rule
};

// The fact as a step's call: the kind's word and the fields in order.
FactCall WriteFact(const Fact& fact);
// None when the word is no kind's, a field is missing or left over, or a
// value is not one its field may hold.
std::optional<Fact> ReadFact(const FactCall& call);

} // namespace vakora::net
