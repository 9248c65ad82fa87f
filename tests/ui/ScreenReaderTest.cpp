/*
 * Checks the words a screen reader gets from the board and its dialogs: the name and description
 * of a control, and the line the board tells unasked. The tests play on a real board window with
 * scripted dice and scripted modal answers, then ask Qt's accessibility interface and compare the
 * exact Dutch text. An answer has to be queued before the call that opens its dialog, and what is
 * true only while a dialog is open has to be read inside that answer. The last test needs no board
 * and fills the dialogs itself.
 */
#include "UiFixture.h"
#include "Widgets.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>

namespace vakora::testing {
namespace {

// What a screen reader is told of a control, as it asks over AT-SPI.
std::string Said(QObject* control, QAccessible::Text what = QAccessible::Name)
{
    // Qt gives null for an object without an interface and for a null object, so a control that
    // findChild did not find makes a readable mismatch here and not a crash.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(what).toStdString() : "(no interface)";
}

std::string Described(QObject* control) { return Said(control, QAccessible::Description); }

class ScreenReaderTest : public BoardTest {
protected:
    // Die 1 is the label named Label31 and die 2 is Label32.
    QLabel* Die(int n) { return form.Board()->findChild<QLabel*>(QStringLiteral("Label3%1").arg(n)); }
    // What the board last told a screen reader unasked, once the step is over.
    std::string Told()
    {
        // Runs the events already posted, so that a text set only when control returns to the
        // event loop is in the announcer before it is read.
        QCoreApplication::processEvents();
        return Said(form.Board()->findChild<QWidget*>(QStringLiteral("Announcer")));
    }
    std::string Caption(int square) { return form.Square(square)->Caption().toStdString(); }
};

TEST_F(ScreenReaderTest, AThrowIsToldWithItsSquareThenWhatFollowedAndWhoseTurnItIs)
{
    EXPECT_EQ(Told(), "Speler 1 aan de beurt.");
    dice->Push(5, 5);
    form.PressDice();
    // The 5 and 5 of the first press do not count: the tick puts 1 and 2 in their place and the
    // second press stops on those. The player goes from square 1 to 1 + 3 = 4, a street for sale.
    dice->Push(1, 2);
    form.DiceTick();
    std::string beforeTheQuestion;
    // The throw has to be read while the question is open, because the news that follows the
    // answer takes its place in the announcer.
    modals.Answer([&](QDialog&) {
        beforeTheQuestion = Told();
        return static_cast<int>(ModalResult::Yes);
    });
    form.PressDice();
    EXPECT_EQ(beforeTheQuestion, "Speler 1 gooit 1 en 2 en komt op " + Caption(4) + ".");
    // 30000 at the start less 1400 for the street leaves 28600.
    EXPECT_EQ(Told(), "Speler 1 heeft nu 28600 euro.") << "the purchase the player answered is not told again";
    EXPECT_EQ(Described(form.Square(4)), "Van Speler 1. Hier staat Speler 1.");
    EXPECT_EQ(Said(form.Pawn(1)), "Pion van Speler 1");

    form.PressNext();
    EXPECT_EQ(Told(), "Speler 2 aan de beurt.");
    // Only player 1 has moved, so the other three are still on square 1 with their 30000.
    form.TellWhereEveryoneStands();
    EXPECT_EQ(Told(), "Speler 1: " + Caption(4) + ", 28600 euro, bezit " + Caption(4) + ". Speler 2: " + Caption(1) +
                          ", 30000 euro. Speler 3: " + Caption(1) + ", 30000 euro. Speler 4: " + Caption(1) +
                          ", 30000 euro.");
    EXPECT_EQ(Described(form.Square(1)), "Hier staan Speler 2, Speler 3 en Speler 4.");
}

TEST_F(ScreenReaderTest, TheBoardShownAnewSaysWhoseTurnItIsNotTheLastNews)
{
    form.show();
    QCoreApplication::processEvents();
    // Puts the standings in the announcer, so that the turn line expected after the window is
    // shown anew cannot be left over from the start.
    form.TellWhereEveryoneStands();
    EXPECT_TRUE(Told().starts_with("Speler 1: ")) << Told();
    // As after the opening picture, or when full screen makes the window anew.
    form.hide();
    form.show();
    EXPECT_EQ(Told(), "Speler 1 aan de beurt.");
    form.TellWhereEveryoneStands();
    // The same standings are asked for before and after the hide, so the second request repeats
    // words already told. It must still be what is heard after the show, ahead of the turn line.
    form.hide();
    form.TellWhereEveryoneStands();
    form.show();
    EXPECT_TRUE(Told().starts_with("Speler 1: ")) << "said out of view, said as it comes into view: " << Told();
}

TEST_F(ScreenReaderTest, AQuestionOrNoticeAboutAStreetNamesItAndItsPricesUnderItsLines)
{
    const int square = 4;
    const StreetInfoRecord& info = form.game().state.StreetInfo[square];
    struct Case {
        std::function<void()> show;
        ui::MessageDialog* dialog;
        std::string note;
    };
    // The expected amounts come from the loaded street data. The mortgage is half the price in
    // whole euros, so a price of 1400 gives 700.
    const Case cases[] = {
        {[&] { form.Ask({QuestionTopic::OwnStreet, 1, square, info.HousePrice, true, "Straat"}); },
         &static_cast<ui::MessageDialog&>(form.streetDialog()),
         Caption(square) + ": huis " + std::to_string(info.HousePrice) + " euro, hypotheek " +
             std::to_string(info.Price / 2) + " euro."},
        {[&] { form.Tell({.kind = NoticeKind::TooLittleMoney, .player = 1, .square = square}); },
         &static_cast<ui::MessageDialog&>(form.noticeDialog()),
         Caption(square) + " kost " + std::to_string(info.Price) + " euro."},
        {[&] { form.Tell({.kind = NoticeKind::Rent, .player = 1, .square = square, .owner = 2, .amount = 50}); },
         &static_cast<ui::MessageDialog&>(form.noticeDialog()), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        std::string note;
        bool noteShown = false;
        std::string heard;
        modals.Answer([&](QDialog&) {
            note = c.dialog->NoteText().toStdString();
            // isVisibleTo asks whether the note would show if its dialog did. The scripted runner
            // does not put the dialog on the screen, so isVisible would not tell the two cases
            // apart.
            noteShown = c.dialog->Note()->isVisibleTo(c.dialog);
            heard = Described(c.dialog->ButtonAt(1));
            return static_cast<int>(ModalResult::Cancel);
        });
        c.show();
        EXPECT_EQ(note, c.note);
        // A notice without prices, here the rent, must hide its note and not just leave it empty.
        EXPECT_EQ(noteShown, !c.note.empty());
        EXPECT_TRUE(heard.ends_with(c.note)) << heard;
        EXPECT_EQ(c.dialog->Note()->y(), 120) << "under the designed lines";
    }
    // The designed lines stay as they were.
    EXPECT_EQ(form.streetDialog().Line(1)->text(), QStringLiteral("Deze straat is al van jou!"));
    EXPECT_EQ(form.streetDialog().Line(2)->text(), QStringLiteral("Wat ga je doen?"));
}

TEST_F(ScreenReaderTest, DiceAndTurnButtonsSayWhatTheyShowAndDo)
{
    EXPECT_EQ(Said(Die(1)), "Dobbelsteen 1: nog niet gegooid");
    EXPECT_EQ(Said(form.DiceButton()), "Dobbelstenen");
    EXPECT_EQ(Described(form.DiceButton()), "Gooi de dobbelstenen (toets R).");
    EXPECT_EQ(Said(form.NextButton()), "Next") << "named as its caption reads";

    dice->Push(5, 5);
    form.PressDice();
    EXPECT_EQ(Described(form.DiceButton()), "Stop de dobbelstenen (toets R).");
    dice->Push(1, 2);
    form.DiceTick();
    std::string yes;
    std::string asked;
    // Button 1 is read while the question is open, when its description holds the message of this
    // very question.
    modals.Answer([&](QDialog& dialog) {
        auto* button = static_cast<ui::MessageDialog&>(dialog).ButtonAt(1);
        yes = Said(button);
        asked = Described(button);
        return static_cast<int>(ModalResult::Yes);
    });
    form.PressDice();
    EXPECT_EQ(Said(Die(1)), "Dobbelsteen 1: 1");
    EXPECT_EQ(Said(Die(2)), "Dobbelsteen 2: 2");
    EXPECT_EQ(Described(form.DiceButton()), "Gooi de dobbelstenen (toets R).");
    EXPECT_EQ(yes, "Jaa.");
    // Looks for the street's name only, so the rest of the question may be worded freely.
    EXPECT_NE(asked.find(form.Square(4)->Caption().toStdString()), std::string::npos)
        << "the question names the street: " << asked;

    EXPECT_EQ(Said(form.MoneyFieldOf(1)), "Speler 1: 28600 euro");
    EXPECT_EQ(Described(form.Square(4)), "Van Speler 1. Hier staat Speler 1.");

    // Restart has to take back every text the purchase changed: the square is for sale again, the
    // money is 30000 and the button reads Start.
    form.Restart();
    EXPECT_EQ(Said(form.NextButton()), "Start");
    EXPECT_EQ(Described(form.NextButton()), "Begin het spel (toets N).");
    EXPECT_EQ(Described(form.Square(4)), "Te koop");
    EXPECT_EQ(Said(form.MoneyFieldOf(1)), "Speler 1: 30000 euro");
}

TEST_F(ScreenReaderTest, SquaresSayNameOwnerBuildingsAndMortgage)
{
    EXPECT_EQ(Said(form.Square(4)), form.Square(4)->Caption().toStdString());
    EXPECT_EQ(Described(form.Square(4)), "Te koop");
    EXPECT_EQ(Described(form.Square(5)), "") << "income tax is not for sale";
    EXPECT_EQ(Said(form.Square(1)), form.Square(1)->Caption().toStdString());

    std::string error;
    form.ShowOwner(4, 2);
    EXPECT_EQ(Described(form.Square(4)), "Van Speler 2");
    // The handles are kept because FreePicture takes a house away by its handle. The description
    // counts the pictures on the square, so freeing one turns "2 huizen" into "1 huis".
    const PictureHandle first = form.AddPicture(4, Building::House, 1, error);
    const PictureHandle second = form.AddPicture(4, Building::House, 2, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(Described(form.Square(4)), "Van Speler 2, 2 huizen");
    form.FreePicture(first);
    EXPECT_EQ(Described(form.Square(4)), "Van Speler 2, 1 huis");
    form.ShowOwner(4, MortgagedBy(2));
    EXPECT_EQ(Described(form.Square(4)), "Van Speler 2, 1 huis, met hypotheek") << "grey keeps the owner";
    form.SetPlayerName(2, "Bram");
    EXPECT_EQ(Described(form.Square(4)), "Van Bram, 1 huis, met hypotheek");
    form.ShowOwner(4, 2);
    // The last house goes before the hotel comes, so the description has only the hotel to tell.
    form.FreePicture(second);
    form.AddPicture(4, Building::Hotel, 1, error);
    EXPECT_EQ(Described(form.Square(4)), "Van Bram, hotel");

    // A game shown whole: grey straight after another owner's colour.
    form.ShowOwner(6, 1);
    // The square last showed player 1, so the owner cannot be taken from the colour before the
    // grey. The state names player 3 before ShowOwner is called, and that is the name to be told.
    form.game().state.Ownership[6] = {MortgagedBy(3), 0};
    form.ShowOwner(6, MortgagedBy(3));
    EXPECT_EQ(Described(form.Square(6)), "Van Speler 3, met hypotheek");
}

TEST_F(ScreenReaderTest, AMoneyFieldSaysWhoseItIsAndWhenTheyAreOut)
{
    form.SetPlayerName(3, "Carla");
    form.ShowMoney(3, -250, true);
    EXPECT_EQ(Said(form.MoneyFieldOf(3)), "Carla: -250 euro");
    // With false as the last argument the name says the player is out, and the amount is found in
    // the description.
    form.ShowMoney(3, -250, false);
    EXPECT_EQ(Said(form.MoneyFieldOf(3)), "Carla: uit het spel");
    // A person's seat says nothing more of itself; the note on the field
    // is what is left.
    EXPECT_EQ(Described(form.MoneyFieldOf(3)), "Nog -250 euro");
}

TEST(ScreenReaderDialogTest, DialogButtonsHavePlainNamesAndReadTheMessage)
{
    ui::QuestionDialog question;
    ui::StreetDialog street;
    ui::NoticeDialog notice;
    const std::pair<ui::MessageDialog*, std::vector<std::string>> cases[] = {
        {&question, {"Jaa.", "Nee."}},
        {&street, {"Huis kopen", "Hypotheek", "Niks."}},
        {&notice, {"OK"}},
    };
    for (const auto& [dialog, names] : cases) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        // The second line is empty and must leave no gap: "Eerste regel" and "derde." are joined
        // by one space.
        dialog->Fill(QStringLiteral("Eerste regel"), QString(), QStringLiteral("derde."), QStringLiteral("Titel"));
        for (std::size_t n = 1; n <= names.size(); ++n) {
            EXPECT_EQ(Said(dialog->ButtonAt(static_cast<int>(n))), names[n - 1]);
            EXPECT_EQ(Described(dialog->ButtonAt(static_cast<int>(n))), "Eerste regel derde.");
        }
    }
    // A line changed on its own must reach the button's description at once, without another Fill.
    notice.SetLine(2, QStringLiteral("nieuw"));
    EXPECT_EQ(Described(notice.ButtonAt(1)), "Eerste regel nieuw derde.");
}

} // namespace
} // namespace vakora::testing
