/*
 * Turns facts of the board into calls of words and back, with the rule table FactRules steering
 * both directions. WriteFact finds the rule by kind and spells each value by its field's type;
 * ReadFact finds the rule by its word and checks each argument against the same word lists and
 * ranges before it accepts the fact. Lists and table are indexed by enum number, which the
 * compile-time checks near the top guard in part. Nothing here keeps state between calls.
 */
#include "Facts.h"

#include "Dice.h"
#include "GameState.h"
#include "WireText.h"

#include <limits>

namespace vakora::net {

namespace {
// A word's place in its list is the number it stands for, so "jail" is written for 1 and read back
// as 1. Reordering a list changes the meaning of what is sent, and the asserts below compare
// lengths only.
constexpr std::array<std::string_view, 4> StandWords{"queue", "jail", "startrow", "newboard"};
constexpr std::array<std::string_view, 6> PhaseWords{"dice", "rolling", "next", "start", "won", "none"};
constexpr std::array<std::string_view, 2> BannerWords{"turn", "winner"};
constexpr std::array<std::string_view, 2> BuildingWords{"house", "hotel"};
constexpr std::array<std::string_view, 14> NoticeWords{
    "passedstart", "landedonstart", "incometax", "extratax", "freeparking", "gotojail",    "rent",
    "renttobank",  "toolittlemoney", "cannotpayrent", "out", "winner",     "thirddouble", "double"};
constexpr std::array<std::string_view, 4> QuestionWords{"buy", "street", "repay", "jail"};
constexpr std::array<std::string_view, 8> AnswerWords{"none", "ok", "cancel", "abort", "retry", "ignore", "yes", "no"};
constexpr std::array<std::string_view, 14> PaymentWords{
    "passingstart", "landingonstart", "incometax", "extratax", "freeparking", "jailfee",      "street",
    "house",        "hotel",          "mortgage",  "repayment", "rent",       "lastmoney", "writtenoffdebt"};
constexpr std::array<std::string_view, 9> EventWords{"newgame",       "throw",      "jailthrow",
                                                     "thirddouble",   "gotojail",   "freedbydouble",
                                                     "timeserved",    "bankrupt",   "winner"};
// Each of these asserts ties a list's length to the last value of its enum. A value added after
// the one named here goes unnoticed until the assert names the new last value.
static_assert(StandWords.size() == static_cast<std::size_t>(PawnStand::NewBoard) + 1);
static_assert(PhaseWords.size() == static_cast<std::size_t>(TurnPhase::NothingPressable) + 1);
static_assert(BannerWords.size() == static_cast<std::size_t>(BannerKind::Winner) + 1);
static_assert(NoticeWords.size() == static_cast<std::size_t>(NoticeKind::Double) + 1);
static_assert(QuestionWords.size() == static_cast<std::size_t>(QuestionTopic::LeaveJail) + 1);
static_assert(AnswerWords.size() == static_cast<std::size_t>(ModalResult::No) + 1);
static_assert(PaymentWords.size() == static_cast<std::size_t>(PaymentFor::WrittenOffDebt) + 1);
static_assert(EventWords.size() == static_cast<std::size_t>(GameEventKind::Winner) + 1);

// Compares each rule's place with the number of its kind. RuleOf depends on this, as it indexes
// the table instead of searching it; a misplaced rule stops the build.
constexpr bool InKindOrder()
{
    for (std::size_t i = 0; i < FactRules.size(); ++i) {
        if (static_cast<std::size_t>(FactRules[i].kind) != i)
            return false;
    }
    return true;
}
static_assert(InKindOrder());
} // namespace

std::span<const std::string_view> FieldWords(FieldType type)
{
    switch (type) {
    case FieldType::Stand:
        return StandWords;
    case FieldType::Phase:
        return PhaseWords;
    case FieldType::Banner:
        return BannerWords;
    case FieldType::Building:
        return BuildingWords;
    case FieldType::Notice:
        return NoticeWords;
    case FieldType::Question:
        return QuestionWords;
    case FieldType::Answer:
        return AnswerWords;
    case FieldType::Payment:
        return PaymentWords;
    case FieldType::Event:
        return EventWords;
    // The empty list is a signal: WriteFact and ReadFact take it to mean that the type is not
    // spelled in words.
    default:
        return {};
    }
}

FieldRange RangeOf(FieldType type)
{
    // The low end of Amount is -Any, not the type's minimum, so each amount in range can be
    // negated without overflow.
    constexpr std::int64_t Any = std::numeric_limits<std::int64_t>::max();
    switch (type) {
    case FieldType::Seat:
        return {1, MaxPlayers};
    case FieldType::SeatOrNobody:
        return {0, MaxPlayers};
    case FieldType::Square:
        return {1, SquareCount};
    case FieldType::SquareOrNone:
        return {0, SquareCount};
    case FieldType::Account:
        return {BankAccount, PotAccount};
    case FieldType::Owner:
        return {0, MortgagedBy(MaxPlayers)};
    case FieldType::Queue:
        return {0, MaxQueuePlace};
    case FieldType::House:
        return {1, HotelHouses - 1};
    case FieldType::Die:
        return {0, DieFaces};
    case FieldType::Flag:
        return {0, 1};
    case FieldType::Money:
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    case FieldType::Amount:
        return {-Any, Any};
    case FieldType::Handle:
        return {1, std::numeric_limits<std::int32_t>::max()};
    default:
        break;
    }
    // Word types end up here, and their numbers are places in the list: Stand has four words, so 0
    // to 3. Text has no list and would get 0 to -1, which holds no number; ReadFact handles text
    // before it asks for a range.
    const auto words = FieldWords(type);
    return {0, static_cast<std::int64_t>(words.size()) - 1};
}

const FactRule& RuleOf(FactKind kind) { return FactRules.at(static_cast<std::size_t>(kind)); }

FactCall WriteFact(const Fact& fact)
{
    const FactRule& rule = RuleOf(fact.kind);
    FactCall call{std::string(rule.word), {}};
    // Stops at the shorter of the two, so a fact with too few values gives a call with too few
    // arguments, which ReadFact refuses.
    for (std::size_t i = 0; i < rule.FieldCount() && i < fact.values.size(); ++i) {
        const FieldType type = rule.fields[i].type;
        const FactValue& value = fact.values[i];
        const auto words = FieldWords(type);
        // For a word field the number must be a place in its list, since the index is not checked
        // here.
        if (type == FieldType::Text)
            call.args.push_back(value.text);
        else if (!words.empty())
            call.args.emplace_back(words[static_cast<std::size_t>(value.number)]);
        else
            call.args.push_back(std::to_string(value.number));
    }
    return call;
}

std::optional<Fact> ReadFact(const FactCall& call)
{
    const FactRule* rule = nullptr;
    for (const auto& r : FactRules) {
        if (r.word == call.name)
            rule = &r;
    }
    // The exact count lets the loop below use an argument's place as the place of its field rule.
    if (!rule || call.args.size() != rule->FieldCount())
        return std::nullopt;
    Fact fact{rule->kind, {}};
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        const FieldType type = rule->fields[i].type;
        const std::string& arg = call.args[i];
        if (type == FieldType::Text) {
            fact.values.emplace_back(std::string_view(arg));
            continue;
        }
        const auto words = FieldWords(type);
        if (!words.empty()) {
            std::size_t w = 0;
            while (w < words.size() && words[w] != arg)
                ++w;
            if (w == words.size())
                return std::nullopt;
            // The reverse of WriteFact: "rolling" in a Phase field becomes 1.
            fact.values.emplace_back(static_cast<std::int64_t>(w));
            continue;
        }
        // One bad value refuses the whole fact, so a caller never gets one that is half filled. A
        // Seat of "0" parses as a number but falls below the low end of 1.
        const auto number = wire::ParseDecimal(arg);
        const FieldRange range = RangeOf(type);
        if (!number || *number < range.low || *number > range.high)
            return std::nullopt;
        fact.values.emplace_back(*number);
    }
    return fact;
}

} // namespace vakora::net
