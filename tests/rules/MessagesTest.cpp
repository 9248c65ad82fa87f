/*
 * Checks that MessageText picks the right dialog and caption for a kind of message and puts the
 * three given lines in it unchanged, and that it returns nothing for a number that is no kind.
 */
#include "GameFixture.h"

namespace vakora::testing {
namespace {

TEST_F(GameTest, MessageKindsFillTheirDialogWithTheirCaption)
{
    struct Case {
        Message kind;
        DialogId dialog;
        const char* caption;
    };
    const Case cases[] = {
        {Message::OwnStreet, DialogId::Street, "Wat ga je doen?"},
        {Message::RepayMortgage, DialogId::Question, "Hypotheek terug betalen?"},
        {Message::PassedStart, DialogId::Notice, "Imkomst!"},
        {Message::Jailed, DialogId::Question, "Je bent gearresteerd!"},
        {Message::Winner, DialogId::Notice, "Eind van het speel!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The number in the lines makes them differ per case. The middle one is empty and must
        // stay an empty line, not be closed up.
        const std::string tag = std::to_string(static_cast<int>(c.kind));
        const auto d = MessageText(c.kind, "a" + tag, "", "c" + tag);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->dialog, c.dialog);
        EXPECT_EQ(d->caption, c.caption);
        EXPECT_EQ(d->lines, (std::array<std::string, 3>{"a" + tag, "", "c" + tag}));
    }
}

TEST_F(GameTest, UnknownMessageKindFillsNoDialog)
{
    // A number just cast to the enum can be negative or far too large, and must give an empty
    // result.
    for (const int kind : {14, -1, 2999}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(MessageText(static_cast<Message>(kind), "new", "new", "new"));
    }
}

} // namespace
} // namespace vakora::testing
