/*
 * Takes each fact kind in the rule table through writing and reading, once with its fields at
 * their low ends and once at their high ends. Edge supplies values that must survive the trip, and
 * Beyond supplies spellings that ReadFact must refuse. The test then varies a good call one fault
 * at a time, so a refusal points to that fault alone.
 */
#include "Facts.h"

#include <gtest/gtest.h>

#include <set>

namespace vakora::net {
namespace {

// A value at one end of what a field may hold.
FactValue Edge(FieldType type, bool high)
{
    if (type == FieldType::Text)
        return FactValue(std::string_view(high ? "twee woorden\\\nregels" : ""));
    const FieldRange range = RangeOf(type);
    return FactValue(high ? range.high : range.low);
}

// The same value one past the end, as the wire spells it; none for a text.
std::optional<std::string> Beyond(FieldType type, bool high)
{
    if (type == FieldType::Text)
        return std::nullopt;
    const auto words = FieldWords(type);
    // A field spelled in words has no number to step past, so one unknown word stands in, tried
    // only on the high pass.
    if (!words.empty())
        return high ? std::optional<std::string>("nothing") : std::nullopt;
    const FieldRange range = RangeOf(type);
    // Adding 1 to INT64_MAX would overflow, so that end has no case; one below -INT64_MAX still
    // fits and is spelled out.
    if (high ? range.high == INT64_MAX : range.low == -INT64_MAX)
        return high ? std::nullopt : std::optional<std::string>("-9223372036854775808");
    return std::to_string(high ? range.high + 1 : range.low - 1);
}

TEST(FactsTest, EveryFactReadsBackAtTheEndsOfItsFieldsAndNotBeyond)
{
    std::set<std::string_view> words;
    for (const FactRule& rule : FactRules) {
        SCOPED_TRACE(std::string(rule.word));
        EXPECT_TRUE(words.insert(rule.word).second) << "one word a kind";
        for (const bool high : {false, true}) {
            Fact fact{rule.kind, {}};
            for (std::size_t i = 0; i < rule.FieldCount(); ++i)
                fact.values.push_back(Edge(rule.fields[i].type, high));
            const FactCall call = WriteFact(fact);
            const auto again = ReadFact(call);
            ASSERT_TRUE(again);
            EXPECT_EQ(WriteFact(*again), call);
            // Through the step's text as well.
            EXPECT_EQ(DecodeCall(EncodeCall(call.name, call.args)), call);

            for (std::size_t i = 0; i < call.args.size(); ++i) {
                const auto beyond = Beyond(rule.fields[i].type, high);
                if (!beyond)
                    continue;
                FactCall bad = call;
                bad.args[i] = *beyond;
                EXPECT_FALSE(ReadFact(bad)) << rule.fields[i].name << " " << *beyond;
            }
            FactCall shorter = call;
            // pop_back needs a non-empty list, so this relies on every rule having at least one
            // field.
            shorter.args.pop_back();
            EXPECT_FALSE(ReadFact(shorter));
            FactCall longer = call;
            longer.args.emplace_back("0");
            EXPECT_FALSE(ReadFact(longer));
        }
    }
}

} // namespace
} // namespace vakora::net
