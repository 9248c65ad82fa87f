/*
 * Holds CheckChatBody to a table of message bodies, each paired with the fault it must report, or
 * None for a body that may be sent. The faults are of three kinds: too many bytes, bytes that are
 * not UTF-8, and valid UTF-8 holding characters that the check refuses as XML text.
 */
#include "ChatBody.h"

#include <gtest/gtest.h>

#include <string>

namespace vakora::net {
namespace {

struct BodyCase {
    const char* name;
    // A std::string and not a char pointer, so that a body can hold a nul; that case passes its
    // length, 3, or the text would end after the "a".
    std::string body;
    BodyFault fault;
};

TEST(ChatBodyTest, RefusesWhatTheServerWouldChokeOnOrChange)
{
    const BodyCase cases[] = {
        {"empty", "", BodyFault::None},
        {"protocol text", "vakora-straatrijk 1 hello\nname Ans\tvan Dijk", BodyFault::None},
        {"accents and euro", "Caf\xC3\xA9 \xE2\x82\xAC" "5", BodyFault::None},
        {"just at the limit", std::string(MaxChatBodyBytes, 'x'), BodyFault::None},
        {"one byte over", std::string(MaxChatBodyBytes + 1, 'x'), BodyFault::TooLarge},
        {"Windows-1252 byte", "Caf\xE9", BodyFault::NotUtf8},
        {"overlong slash", "\xC0\xAF", BodyFault::NotUtf8},
        {"sequence cut off", "ab\xE2\x82", BodyFault::NotUtf8},
        {"surrogate", "\xED\xA0\x80", BodyFault::NotUtf8},
        {"control character", "a\x01z", BodyFault::NotXmlText},
        {"nul", std::string("a\0z", 3), BodyFault::NotXmlText},
        {"carriage return", "regel\r\n", BodyFault::NotXmlText},
        {"U+FFFE", "\xEF\xBF\xBE", BodyFault::NotXmlText},
        {"U+FFFF", "\xEF\xBF\xBF", BodyFault::NotXmlText},
        {"U+FFFD is fine", "\xEF\xBF\xBD", BodyFault::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckChatBody(c.body), c.fault) << c.name;
}

} // namespace
} // namespace vakora::net
