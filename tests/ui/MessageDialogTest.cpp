/*
 * Checks how the message dialogs answer, where their controls sit and how they make room for long
 * texts. Some tests make the dialogs directly. Those on BoardTest go through the board, which
 * makes a dialog when it is first needed and picks it by the kind of message. A long line widens
 * the window about its laid-out place and short lines bring it back, and the tests rely on that
 * when they fill one dialog several times. The last test adds a note to each dialog and requires
 * that nothing else moves.
 */
#include "UiFixture.h"

#include <QScreen>
#include <QTest>

namespace vakora::testing {
namespace {

// Opens a dialog without a modal loop, does something to it and returns
// the result it ended with, or -1 when it is still open.
int ResultOf(QDialog& dialog, const std::function<void()>& act)
{
    dialog.setResult(-1);
    // open() returns at once, unlike exec(), so the action runs on the open window with no modal
    // loop to leave.
    dialog.open();
    act();
    // An open dialog is reported as -1 whatever result it holds at that moment.
    return dialog.isVisible() ? -1 : dialog.result();
}

TEST(MessageDialogTest, ButtonsKeysAndCloseBoxGiveTheirResults)
{
    ui::QuestionDialog questionDialog;
    ui::StreetDialog streetDialog;
    ui::NoticeDialog noticeDialog;
    struct Case {
        ui::MessageDialog* dialog;
        const char* what;
        std::function<void(ui::MessageDialog&)> act;
        int result;
    };
    // Each helper returns an action that gets its dialog only when it runs, so one click(2) serves
    // any dialog that has a second button.
    auto click = [](int n) { return [n](ui::MessageDialog& d) { d.ButtonAt(n)->click(); }; };
    // The key goes to the dialog itself and not to the focused widget, so the case does not depend
    // on the window having become active.
    auto key = [](Qt::Key k) { return [k](ui::MessageDialog& d) { QTest::keyClick(&d, k); }; };
    auto close = [](ui::MessageDialog& d) { d.close(); };
    // The close box gives 2 everywhere, which sets it apart from Escape: in the question Escape
    // means No, 7, and in the notice it does nothing and leaves the window open.
    const Case cases[] = {
        {&questionDialog, "Jaa", click(1), 6},         {&questionDialog, "Nee", click(2), 7},
        {&questionDialog, "Esc", key(Qt::Key_Escape), 7}, {&questionDialog, "Enter", key(Qt::Key_Return), 6},
        {&questionDialog, "close box", close, 2},      {&streetDialog, "kopen", click(1), 6},
        {&streetDialog, "Hypotheek", click(2), 4}, {&streetDialog, "Niks", click(3), 2},
        {&streetDialog, "Esc", key(Qt::Key_Escape), 2}, {&streetDialog, "close box", close, 2},
        {&noticeDialog, "OK", click(1), 1},           {&noticeDialog, "Enter", key(Qt::Key_Return), 1},
        {&noticeDialog, "Esc", key(Qt::Key_Escape), -1}, {&noticeDialog, "close box", close, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog->objectName().toStdString()) + " " + c.what);
        EXPECT_EQ(ResultOf(*c.dialog, [&] { c.act(*c.dialog); }), c.result);
        // A case that leaves its dialog open must not hand it on that way, since the next case may
        // use the same one.
        c.dialog->hide();
    }
}

TEST(MessageDialogTest, ControlsSitInTheirPlaces)
{
    ui::QuestionDialog questionDialog;
    ui::StreetDialog streetDialog;
    ui::NoticeDialog noticeDialog;
    // The casts give the list a single element type, which the loop needs to deduce it from three
    // different classes.
    for (ui::MessageDialog* d : {static_cast<ui::MessageDialog*>(&questionDialog), static_cast<ui::MessageDialog*>(&streetDialog),
                                  static_cast<ui::MessageDialog*>(&noticeDialog)}) {
        // Nothing has been filled in yet, so this is the size as laid out, the one that longer
        // lines are later measured against.
        EXPECT_EQ(d->size(), QSize(342, 173));
        EXPECT_EQ(d->palette().color(QPalette::Window), QColor(255, 0, 0));
    }
    EXPECT_EQ(questionDialog.Line(2)->pos(), QPoint(64, 48));
    EXPECT_EQ(streetDialog.Line(1)->pos(), QPoint(136, 16));
    EXPECT_EQ(noticeDialog.Line(3)->pos(), QPoint(40, 96));
    EXPECT_EQ(questionDialog.ButtonAt(2)->geometry(), QRect(168, 136, 75, 25));
    EXPECT_EQ(streetDialog.ButtonAt(3)->geometry(), QRect(240, 136, 90, 25));
    EXPECT_EQ(streetDialog.ButtonAt(1)->text(), QStringLiteral("Huis &kopen"));
    EXPECT_EQ(noticeDialog.ButtonAt(1)->geometry(), QRect(138, 136, 75, 25));
}

TEST_F(BoardTest, DialogsKeepTextsAndDisabledButtonsUntilEnabled)
{
    // A reference, so the checks further down see the dialogs that the board makes in the
    // meantime.
    const auto& made = form.Windows();
    EXPECT_TRUE(!made.questionDialog && !made.streetDialog && !made.noticeDialog) << "none is made with the board";

    // Filled and set before it was ever shown: the dialog is made then, and
    // the one shown is the one filled.
    form.game().state.MessageKind = Message::RepayMortgage;
    // The kind of message set above decides where the text goes: repaying a mortgage fills the
    // question and gives it its title, and the street dialog is still not made.
    form.InsertMessage("een", "", "drie");
    form.EnableDialogButton(DialogId::Question, 1, false);
    ASSERT_NE(made.questionDialog, nullptr);
    EXPECT_EQ(made.streetDialog, nullptr);
    ui::QuestionDialog& questionDialog = form.questionDialog();
    // Registered before ShowModal, which calls it in place of a player. The 7 it returns comes
    // back as ModalResult::No.
    modals.Answer([&](QDialog& shown) {
        EXPECT_EQ(&shown, &questionDialog);
        EXPECT_EQ(questionDialog.Line(3)->text(), QStringLiteral("drie"));
        EXPECT_FALSE(questionDialog.ButtonAt(1)->isEnabled());
        return 7;
    });
    EXPECT_EQ(form.ShowModal(DialogId::Question), ModalResult::No);

    // The dialog has been answered by now, so these checks show that texts and the disabled button
    // outlast a showing.
    EXPECT_EQ(questionDialog.windowTitle(), QStringLiteral("Hypotheek terug betalen?"));
    EXPECT_EQ(questionDialog.Line(1)->text(), QStringLiteral("een"));
    EXPECT_TRUE(questionDialog.Line(2)->text().isEmpty());
    EXPECT_FALSE(questionDialog.ButtonAt(1)->isEnabled());
    // With the first button disabled the focus falls on the second, so Return gives 7 and not 6.
    EXPECT_EQ(ResultOf(questionDialog, [&] { QTest::keyClick(&questionDialog, Qt::Key_Return); }), 7)
        << "Enter presses the button that has the focus, never a disabled default";
    questionDialog.hide();

    form.EnableDialogButton(DialogId::Question, 1, true);
    EXPECT_TRUE(questionDialog.ButtonAt(1)->isEnabled());
    EXPECT_EQ(&form.questionDialog(), &questionDialog) << "made once";
}

} // namespace
} // namespace vakora::testing

namespace vakora::testing {
namespace {

// The width of a dialog whose lines all fit. Growth is counted from here.
constexpr int BaseWidth = 342;

// Every line shows whole, with room to spare at the right edge.
void ExpectReadable(const ui::MessageDialog& d)
{
    for (int n = 1; n <= 3; ++n) {
        const QLabel* line = d.Line(n);
        EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(line->text())) << "line " << n;
        // QRect's right() is the last column inside the line. In a window 342 wide it may be 326
        // at most, which leaves 15 columns free.
        EXPECT_LE(line->geometry().right(), d.width() - 16) << "line " << n << " inside the window";
    }
}

TEST(MessageDialogTest, ALongLineWidensTheWindowAroundItsPlace)
{
    ui::QuestionDialog questionDialog;
    ui::StreetDialog streetDialog;
    ui::NoticeDialog noticeDialog;
    const QString name40 = QStringLiteral("Anneke van der Berg-Smit-van Oostenbrugh");
    ASSERT_EQ(name40.size(), 40);
    struct Case {
        ui::MessageDialog* dialog;
        QString line1, line2, line3;
    };
    const Case cases[] = {
        {&noticeDialog, "Vrij parkeren!", "Do inhoud van de pot is voor jou!", "123456 Euro!"},
        {&noticeDialog, "Voltreffer! Je staat direct op het Af-Veld!", "Je inkomst bedragt daarom:", "8000 Euro!"},
        {&noticeDialog, name40 + " is de winner!!", "Hartelijk gefeliciteerd!", "-eind van het speel-"},
        {&noticeDialog, "Stat. Haven is van Speler 2!", "Helaas heeft hij een hypotheek op zijn straat!",
         "Daarom betaal je 12000 Euro huur aan de bank"},
        {&questionDialog, "De Stat. Haven kost", "4000 Euro!", "Wil je deze straat kopen?"},
        {&questionDialog, "Deze straat is al van jou!", "Maar je hebt er een hypotheek op.", "Wil je die terugbetalen?"},
        {&streetDialog, "Deze straat is al van jou!", "Wat ga je doen?", ""},
        {&streetDialog, "", name40, ""},
    };
    for (const auto& c : cases) {
        ui::MessageDialog& d = *c.dialog;
        SCOPED_TRACE(d.objectName().toStdString() + ": " + c.line1.toStdString() + " / " + c.line2.toStdString());
        // The places are read afresh for each case from a dialog that earlier cases have used.
        // They are the laid-out ones only because each case ends by filling in short lines again.
        const QPoint laidOutPlace = d.pos();
        std::vector<QPoint> laidOutButtons;
        // The dialogs have one, two or three buttons, so the names are tried in order until a
        // number has no button.
        for (int n = 1; d.findChild<ui::PictureButton*>(QStringLiteral("BitBtn%1").arg(n)); ++n)
            laidOutButtons.push_back(d.ButtonAt(n)->pos());
        const std::array<QPoint, 3> laidOutLines{d.Line(1)->pos(), d.Line(2)->pos(), d.Line(3)->pos()};

        d.Fill(c.line1, c.line2, c.line3, QStringLiteral("Titel"));
        ExpectReadable(d);
        // Halving drops an odd pixel, which the check on the width then catches: 353 gives 5, and
        // 342 + 10 is not 353.
        const int grow = (d.width() - BaseWidth) / 2;
        EXPECT_GE(grow, 0);
        EXPECT_EQ(d.width(), BaseWidth + 2 * grow) << "equally to both sides";
        EXPECT_EQ(d.height(), 173);
        // A window grown to 402 has a grow of 30. Its left edge moves 30 to the left and its
        // buttons move 30 to the right inside it, so on the screen the buttons do not move.
        EXPECT_EQ(d.pos(), laidOutPlace - QPoint(grow, 0)) << "centred where it was laid out";
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(d.Line(n)->pos(), laidOutLines[n - 1]) << "lines keep their left margins";
        for (std::size_t i = 0; i < laidOutButtons.size(); ++i)
            EXPECT_EQ(d.ButtonAt(int(i) + 1)->pos(), laidOutButtons[i] + QPoint(grow, 0))
                << "the buttons stay where they were on the screen";

        // Shrinking matters as much as growing: a dialog is used again for later messages and must
        // not keep the width of the longest one.
        d.Fill(QStringLiteral("een"), QStringLiteral("twee"), QString(), QStringLiteral("Titel"));
        EXPECT_EQ(d.size(), QSize(BaseWidth, 173)) << "short lines again: the base size";
        EXPECT_EQ(d.pos(), laidOutPlace);
        for (std::size_t i = 0; i < laidOutButtons.size(); ++i)
            EXPECT_EQ(d.ButtonAt(int(i) + 1)->pos(), laidOutButtons[i]);
    }
}

TEST(MessageDialogTest, AWindowWiderThanTheScreenStartsAtItsLeftEdge)
{
    ui::NoticeDialog noticeDialog;
    const QRect screen = noticeDialog.screen()->availableGeometry();
    noticeDialog.SetLine(1, QString(200, QLatin1Char('W')) + QStringLiteral(" is de winner!!"));
    ExpectReadable(noticeDialog);
    // If the window fitted on the screen, the check on its left edge would prove nothing, so the
    // test stops here.
    ASSERT_GT(noticeDialog.width(), screen.width());
    // Centring alone would put the left edge off the screen and hide the start of the line. Only x
    // is held back; the height at which the window sits does not change.
    EXPECT_EQ(noticeDialog.x(), screen.left()) << "the start of the line stays on the screen";
    EXPECT_EQ(noticeDialog.y(), 397);

    noticeDialog.SetLine(1, QStringLiteral("Dubbel!"));
    // Back at the laid-out place, so that place is remembered and not worked out from where the
    // wide window had been put.
    EXPECT_EQ(noticeDialog.pos(), QPoint(249, 397));
}

TEST_F(BoardTest, TheWinnersLineWithALongNameShowsWhole)
{
    // As the rules fill the dialog, through the board.
    form.SetPlayerName(2, "Anneke van der Berg-Smit");
    // This kind sends the text to the notice dialog, the one read below.
    form.game().state.MessageKind = Message::Winner;
    form.InsertMessage(form.PlayerName(2) + " is de winner!!", "Hartelijk gefeliciteerd!", "-eind van het speel-");
    ui::NoticeDialog& noticeDialog = form.noticeDialog();
    EXPECT_EQ(noticeDialog.Line(1)->text(), QStringLiteral("Anneke van der Berg-Smit is de winner!!"));
    ExpectReadable(noticeDialog);
    // Shows that the line really needed the extra room; with a name that fits, the check for
    // readable lines would say little.
    EXPECT_GT(noticeDialog.width(), BaseWidth);
}

} // namespace
} // namespace vakora::testing

namespace vakora::testing {
namespace {

// The line that names a street sits under the designed lines, whatever the
// street: the window, its lines and its buttons stay where they were.
TEST_F(BoardTest, TheStreetsLineLeavesTheDesignedPlacesAlone)
{
    struct Case {
        ui::MessageDialog* dialog;
        std::array<QString, 3> lines;
        // Gives the line for one square, or an empty text when the dialog has nothing to say about
        // it and the square is skipped.
        std::function<std::string(int square)> note;
    };
    const GameState& state = form.game().state;
    auto name = [&](int square) { return form.Square(square)->Caption().toStdString(); };
    const Case cases[] = {
        {&form.streetDialog(),
         {QStringLiteral("Deze straat is al van jou!"), QStringLiteral("Wat ga je doen?"), QString()},
         [&](int s) {
             // Stations and works are never built on.
             if (state.StreetInfo[s].HousePrice <= 0)
                 return std::string();
             return QuestionNote({QuestionTopic::OwnStreet, 1, s, state.StreetInfo[s].HousePrice, true, ""}, name(s),
                                 state.StreetInfo[s]);
         }},
        {&form.questionDialog(),
         {QStringLiteral("Deze straat is al van jou!"), QStringLiteral("Maar je hebt er een hypotheek op."),
          QStringLiteral("Wil je die terugbetalen?")},
         [&](int s) {
             // The sum to repay is the mortgage and a tenth more: 2000 gives 2200. Multiplying
             // first keeps whole-number division from losing the tenth.
             return QuestionNote({QuestionTopic::RepayMortgage, 1, s, MortgageAmount(state.StreetInfo[s]) * 11 / 10,
                                  true, ""},
                                 name(s), state.StreetInfo[s]);
         }},
        {&form.noticeDialog(),
         {QStringLiteral("Je hebt niet genoeg geld"), QStringLiteral("om deze straat"), QStringLiteral("te kopen")},
         [&](int s) {
             return NoticeNote({.kind = NoticeKind::TooLittleMoney, .player = 1, .square = s}, name(s),
                               state.StreetInfo[s]);
         }},
    };
    // As laid out, and on a board drawn larger, whose dialogs grow with it.
    form.SplashTimer()->stop();
    form.show();
    const QSize laidOut(780, 700);
    for (const qreal scale : {1.0, 1.5}) {
        // The window's size less the central widget's is what surrounds the board, and that does
        // not grow with the scale. At 1.5 the board's own area becomes 1170 by 1050.
        form.resize(form.size() + laidOut * scale - form.centralWidget()->size());
        QApplication::processEvents();
        // The dialogs take their size from this scale, so with any other the places below would be
        // measured for the wrong case.
        ASSERT_DOUBLE_EQ(form.BoardScale(), scale);
        for (const Case& c : cases) {
            ui::MessageDialog& d = *c.dialog;
            SCOPED_TRACE(scale);
            d.Fill(c.lines[0], c.lines[1], c.lines[2], QStringLiteral("Kies!"));
            // The note of an earlier square or scale may still be there, so it is cleared before
            // the places to compare with are taken.
            d.SetNote(QString());
            // The window on the screen, its lines and its buttons.
            auto places = [&d] {
                // The window's own rectangle comes first and includes its position on the screen,
                // so a window that moves or grows is noticed too.
                std::vector<QRect> rects{d.geometry()};
                for (int line = 1; line <= 3; ++line)
                    rects.push_back(d.Line(line)->geometry());
                for (const ui::PictureButton* button : d.findChildren<ui::PictureButton*>())
                    rects.push_back(button->geometry());
                return rects;
            };
            const std::vector<QRect> designed = places();
            for (int square = 1; square <= SquareCount; ++square) {
                // Squares without a price cannot be bought, so no dialog names them as a street.
                if (state.StreetInfo[square].Price <= 0)
                    continue;
                const QString note = QString::fromStdString(c.note(square));
                if (note.isEmpty())
                    continue;
                SCOPED_TRACE(note.toStdString());
                d.SetNote(note);
                EXPECT_EQ(places(), designed);
                EXPECT_EQ(d.Note()->text(), note) << "shown whole";
                const QRect shown = d.Note()->geometry();
                EXPECT_TRUE(d.rect().contains(shown)) << "the whole line shows";
                // Starts at the second rectangle because the first is the window itself, which the
                // note always overlaps.
                for (const QRect& other : std::vector<QRect>(designed.begin() + 1, designed.end()))
                    EXPECT_FALSE(shown.intersects(other)) << "it covers nothing";
            }
        }
    }
}

} // namespace
} // namespace vakora::testing
