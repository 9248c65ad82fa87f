/*
 * Checks how InsertMessage picks a dialog and caption from s.MessageKind and copies its three
 * arguments into that dialog's lines. The kind has to be set before the call, since the call
 * itself takes only the texts.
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
        s.MessageKind = c.kind;
        // The number in the tag gives each kind its own texts, so lines left by an earlier case in
        // the same dialog cannot pass.
        const std::string tag = std::to_string(static_cast<int>(c.kind));
        game.InsertMessage("a" + tag, "", "c" + tag);
        const auto& d = view.Dialog(c.dialog);
        EXPECT_EQ(d.caption, c.caption);
        EXPECT_EQ(d.lines, (std::array<std::string, 3>{"a" + tag, "", "c" + tag}));
    }
}

TEST_F(GameTest, UnknownMessageKindChangesNoDialog)
{
    for (const int kind : {14, -1, 2999}) {
        // A known kind fills the Notice dialog first, so an unknown kind that wrote there would
        // replace "keep".
        s.MessageKind = Message::Rent;
        game.InsertMessage("keep", "keep", "keep");
        s.MessageKind = static_cast<Message>(kind);
        game.InsertMessage("new", "new", "new");
        EXPECT_EQ(view.Dialog(DialogId::Notice).lines[0], "keep");
        EXPECT_EQ(view.Dialog(DialogId::Notice).caption, "Huur betalen!");
    }
}

} // namespace
} // namespace vakora::testing
