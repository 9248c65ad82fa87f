#include "GameFixture.h"

namespace vakora::testing {
namespace {

TEST_F(GameTest, MessageKindsFillTheirDialogWithTheirCaption)
{
    struct Case {
        int kind;
        DialogId dialog;
        const char* caption;
    };
    const Case cases[] = {
        {1, DialogId::Street, "Wat ga je doen?"},
        {2, DialogId::Question, "Hypotheek terug betalen?"},
        {7, DialogId::Notice, "Imkomst!"},
        {12, DialogId::Question, "Je bent gearresteerd!"},
        {3000, DialogId::Notice, "Eind van het speel!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        s.MessageKind = c.kind;
        const std::string tag = std::to_string(c.kind);
        game.InsertMessage("a" + tag, "", "c" + tag);
        const auto& d = view.Dialog(c.dialog);
        EXPECT_EQ(d.caption, c.caption);
        EXPECT_EQ(d.lines, (std::array<std::string, 3>{"a" + tag, "", "c" + tag}));
    }
}

TEST_F(GameTest, UnknownMessageKindChangesNoDialog)
{
    for (const int kind : {14, -1, 2999}) {
        s.MessageKind = 3;
        game.InsertMessage("keep", "keep", "keep");
        s.MessageKind = kind;
        game.InsertMessage("new", "new", "new");
        EXPECT_EQ(view.Dialog(DialogId::Notice).lines[0], "keep");
        EXPECT_EQ(view.Dialog(DialogId::Notice).caption, "Huur betalen!");
    }
}

} // namespace
} // namespace vakora::testing
