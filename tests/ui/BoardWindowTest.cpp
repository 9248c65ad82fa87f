/*
 * Drives a board window through its buttons, menu actions and game object, and checks the widgets
 * that result: layout, colours, pawns, buildings, full screen and name labels. The test framework
 * builds the fixture anew for every test, so form starts from the opening position and changes
 * made by one test do not reach the next. Dice values and dialog answers are scripted, and have to
 * be queued before the press that uses them up. Some tests write the game's state directly and
 * then call the picture methods themselves, because setting the state alone draws nothing.
 */
#include "../setup/TempFolder.h"
#include "FileLimits.h"
#include "IniDocument.h"
#include "MoneyField.h"
#include "UiFixture.h"
#include "PreferencesDialog.h"
#include "NewGame.h"
#include "Preferences.h"
#include "SplashScreen.h"
#include "Widgets.h"

#include <filesystem>
#include <stdexcept>

#include <QAction>
#include <QBackingStore>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QSlider>
#include <QTest>

namespace vakora::testing {
namespace {

TEST_F(BoardTest, ComposedNamesFindTheirControls)
{
    // Squares 1 to 40 form the ring and 41 is the large centre panel, which is why the loop runs
    // one past the ring.
    for (int n = 1; n <= 41; ++n) {
        ui::BevelPanel* panel = form.Square(n);
        ASSERT_NE(panel, nullptr) << n;
        EXPECT_EQ(panel->objectName(), QStringLiteral("Panel%1").arg(n));
        EXPECT_EQ(panel->parentWidget(), form.Board());
    }
    for (int p = 1; p <= MaxPlayers; ++p) {
        ASSERT_NE(form.Pawn(p), nullptr);
        EXPECT_EQ(form.Pawn(p)->size(), QSize(18, 35));
        ASSERT_NE(form.MoneyFieldOf(p), nullptr);
        EXPECT_EQ(form.MoneyFieldOf(p)->size(), QSize(80, 21));
    }
    // Pawns are children of the square they stand on, so their positions are relative to that
    // square and not to the board.
    EXPECT_EQ(form.Pawn(1)->parentWidget(), form.Square(1));
    EXPECT_EQ(form.DiceButton()->objectName(), QStringLiteral("Button1"));
}

// A task bar shows the packaged icon, at the sizes it asks for.
TEST_F(BoardTest, TheWindowsCarryTheGamesIcon)
{
    const QIcon icon = form.windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 48})
        EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size)) << size;
    EXPECT_EQ(icon.availableSizes().size(), 5);
    // Equal cache keys mean that both windows share the same icon data, which is stricter than two
    // icons that look alike.
    EXPECT_EQ(form.preferencesDialog().windowIcon().cacheKey(), icon.cacheKey());
}

TEST_F(BoardTest, SquaresTileTheRingAroundTheCentre)
{
    // Each square is tested against the region covered so far before it is added, so an overlap is
    // reported at the second square of the pair. The area sum and the final region then rule out
    // gaps: 540 x 540 for the centre, four corners of 80 x 80 and 36 squares of 60 x 80 make
    // 291600 + 25600 + 172800 = 490000, which is 700 x 700.
    QRegion covered;
    long area = 0;
    for (int n = 1; n <= 41; ++n) {
        const QRect r = form.Square(n)->geometry();
        EXPECT_FALSE(covered.intersects(r)) << "Panel" << n << " overlaps another";
        covered += r;
        area += long{r.width()} * r.height();
    }
    EXPECT_EQ(area, 700L * 700L);
    EXPECT_EQ(covered, QRegion(0, 0, 700, 700));
    EXPECT_EQ(form.Square(41)->geometry(), QRect(80, 80, 540, 540));
    // One square just past or before a corner is checked on each side, which pins the direction of
    // play: leftwards along the bottom, up the left side, rightwards along the top and down the
    // right side.
    EXPECT_EQ(form.Square(2)->geometry(), QRect(560, 620, 60, 80));
    EXPECT_EQ(form.Square(12)->geometry(), QRect(0, 560, 80, 60));
    EXPECT_EQ(form.Square(22)->geometry(), QRect(80, 0, 60, 80));
    EXPECT_EQ(form.Square(40)->geometry(), QRect(620, 560, 80, 60));
}

TEST_F(BoardTest, BoardOpensOnPlayerOnesTurn)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vakora Straatrijk"));
    EXPECT_EQ(form.Board()->size(), QSize(780, 700));
    EXPECT_TRUE(form.DiceButton()->isEnabled());
    EXPECT_FALSE(form.NextButton()->isEnabled());
    EXPECT_EQ(form.NextButton()->text(), QStringLiteral("&Next"));
    EXPECT_EQ(form.Square(1)->GetColour(), 0xFF0000u);
    EXPECT_EQ(form.Square(11)->GetColour(), 0x0000FFu);
    EXPECT_EQ(form.Square(21)->GetColour(), 0x408080u);
    EXPECT_EQ(form.Square(31)->GetColour(), 0x804000u);
    EXPECT_EQ(form.Square(2)->GetColour(), BoardColor);
    for (int p = 1; p <= MaxPlayers; ++p) {
        // Four pawns fit in the first square side by side: pawn 3 stands at x 30 and pawn 4 at 45,
        // where its 18 px end at 63 of the 80.
        EXPECT_EQ(form.Pawn(p)->pos(), QPoint(15 * (p - 1), 45));
        EXPECT_EQ(form.MoneyFieldOf(p)->text(), QStringLiteral("30000"));
    }
    EXPECT_EQ(form.game().state.CurrentPlayer, 1);
    // Checks only that the panel's default text was replaced, so the test does not depend on the
    // street names.
    EXPECT_FALSE(form.Square(2)->Caption().startsWith(QLatin1String("Panel")));
    EXPECT_TRUE(form.SplashTimer()->isActive());
    EXPECT_EQ(form.SplashTimer()->interval(), 10);
    EXPECT_EQ(form.DiceTimer()->interval(), 100);
}

// While the splash shows, the hidden board holds no pixels of its own, so
// the two are never held at once; it is painted whole when it comes back.
TEST_F(BoardTest, TheBoardGivesUpItsPixelsWhileTheSplashShows)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The pointer is tested first because the wait begins before the splash window has to exist;
    // the splash timer can fire only once events run.
    const auto splashShown = [&] { return form.Windows().splashScreen && form.Windows().splashScreen->isVisible(); };
    ASSERT_TRUE(QTest::qWaitFor(splashShown, 5000));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.backingStore()->size().isEmpty());

    form.splashScreen().ShowBoard();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Being exposed does not yet mean being painted, so the size of the backing store is awaited
    // instead of read once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.backingStore()->size() == form.size(); }, 5000))
        << "the board is painted again";
    EXPECT_TRUE(form.splashScreen().backingStore()->size().isEmpty()) << "nor does the splash keep its pixels";
    form.hide();
}

// The banner's bands and the money fields wear the seats' shades.
TEST_F(BoardTest, BannerAndMoneyFieldsWearTheSeatsShades)
{
    struct Case {
        QWidget* widget;
        Colour colour;
    };
    // The bands are looked up by object name within the centre panel, so renaming a label there
    // breaks this lookup.
    auto band = [&](int n) { return form.Square(41)->findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); };
    const Case cases[] = {
        {band(51), 0x008000}, {band(54), 0x008000}, {band(55), 0x57B326}, {band(62), 0x57B326},
        {band(56), 0x88DC5A}, {band(61), 0x88DC5A}, {form.MoneyFieldOf(1), 0x008000},
        {form.MoneyFieldOf(2), 0x804000}, {form.MoneyFieldOf(3), 0x01EBFE}, {form.MoneyFieldOf(4), 0x0000B9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        EXPECT_EQ(c.widget->palette().color(QPalette::Window), ui::ToQColor(c.colour));
    }
    EXPECT_EQ(band(51)->text(), QStringLiteral("Speler 1 aan de beurt."));
}

TEST_F(BoardTest, TheFirstBoardStacksThePawnsAsMade)
{
    // 15 px apart they overlap: pawn 1, made last, covers pawn 2's edge.
    const QObjectList stack = form.Square(1)->children();
    // Qt draws sibling widgets in the order of the parent's child list, so the higher index lies
    // on top.
    EXPECT_GT(stack.indexOf(form.Pawn(1)), stack.indexOf(form.Pawn(2)));
}

TEST_F(BoardTest, FileMenuShowsItsCommands)
{
    QStringList shown;
    for (QAction* action : form.menuBar()->actions().first()->menu()->actions()) {
        // Hidden actions stay in the menu's list, so they are skipped here; the comparison below
        // also fixes the order and the shortcut letters.
        if (action->isVisible())
            shown << action->text();
    }
    EXPECT_EQ(shown, (QStringList{"&Open", "Save &As", "&Restart", "&Preferences", "On&line spelen…", "E&xit"}));
}

TEST_F(BoardTest, AThrowMovesThePawnIntoItsSquare)
{
    // The first press sets the dice rolling and the second stops them. The pair from the last tick
    // counts: 1 + 2 takes the pawn from square 1 to square 4, whereas 5 + 5 would have ended on
    // 11.
    dice->Push(5, 5);
    form.PressDice();
    EXPECT_TRUE(form.DiceTimer()->isActive());
    dice->Push(1, 2);
    form.DiceTick();
    // Queued before the second press, because stopping the dice raises the purchase question
    // inside that call.
    modals.Answer(static_cast<int>(ModalResult::No)); // no purchase
    form.PressDice();

    EXPECT_FALSE(form.DiceTimer()->isActive());
    EXPECT_EQ(form.Pawn(1)->parentWidget(), form.Square(4));
    // The x of 21 centres the pawn across a 60 px wide square: (60 - 18) / 2.
    EXPECT_EQ(form.Pawn(1)->pos(), QPoint(21, 40));
    EXPECT_TRUE(form.NextButton()->isEnabled());
    EXPECT_FALSE(form.DiceButton()->isEnabled());

    form.PressNext();
    auto* banner = form.Square(41)->findChild<QLabel*>(QStringLiteral("Label51"));
    EXPECT_EQ(banner->text(), QStringLiteral("Speler 2 aan de beurt."));
    EXPECT_EQ(banner->palette().color(QPalette::Window), ui::ToQColor(0x804000));
}

// A broken invariant is the program's fault: it goes on up to fail loudly,
// with no box to click away. The board takes the next press.
TEST_F(BoardTest, ABrokenInvariantIsNotShownAsABox)
{
    form.game().state.CurrentPlayer = 7; // no such seat
    EXPECT_THROW(form.PressDice(), std::out_of_range);
    EXPECT_TRUE(modals.titles.empty());
    // Only the seat number is put back, so the next press has to work without any other reset
    // after the exception.
    form.game().state.CurrentPlayer = 1;
    dice->Push(3, 4);
    form.PressDice();
    EXPECT_TRUE(form.DiceTimer()->isActive());
}

} // namespace
} // namespace vakora::testing

namespace vakora::testing {
namespace {

// Collects houses and hotels at any depth below the board, since they are children of their
// squares, and tells them from other labels by object name. Both kinds land in one list, so its
// size shows whether houses were left standing beside a hotel.
QList<QLabel*> Buildings(ui::BoardWindow& form)
{
    QList<QLabel*> found;
    for (QLabel* label : form.Board()->findChildren<QLabel*>()) {
        if (label->objectName() == QLatin1String("House") || label->objectName() == QLatin1String("Hotel"))
            found << label;
    }
    return found;
}

TEST_F(BoardTest, HousesThenTheHotelStandOnTheSquareAndGoOnRestart)
{
    auto& s = form.game().state;
    s.Ownership[15] = {1, 4};
    for (int k = 1; k <= 4; ++k)
        form.game().AddHousePicture(15, k);
    auto houses = form.Square(15)->findChildren<QLabel*>(QStringLiteral("House"));
    ASSERT_EQ(houses.size(), 4);
    // The list follows the order of the children, so index 2 is the third house added.
    EXPECT_EQ(houses[2]->pos(), QPoint(60, 30));
    EXPECT_LE(houses[0]->width(), 15) << "houses fit their 15 px spacing";

    s.Ownership[15].Houses = 5;
    form.game().AddHotelPicture(15);
    // The four houses must be gone as soon as the call returns: no event loop runs here, so labels
    // merely waiting for deferred deletion would still be found and counted.
    ASSERT_EQ(Buildings(form).size(), 1);
    QLabel* hotel = Buildings(form).first();
    EXPECT_EQ(hotel->objectName(), QStringLiteral("Hotel"));
    EXPECT_EQ(hotel->parentWidget(), form.Square(15));
    EXPECT_EQ(hotel->geometry(), QRect(QPoint(60, 0), hotel->pixmap().size()));

    // A house of another owner on a second square makes Restart clear more than the hotel.
    s.Ownership[3] = {2, 1};
    form.game().AddHousePicture(3, 1);
    form.Restart();
    EXPECT_TRUE(Buildings(form).isEmpty());
    EXPECT_EQ(form.NextButton()->text(), QStringLiteral("&Start"));
}

TEST_F(BoardTest, FullScreenAndBackPutsEveryControlBack)
{
    // A fixed screen size makes the expected positions below independent of the monitor the test
    // runs on.
    form.screenSize = QSize(1280, 1024);
    form.findChild<QAction*>(QStringLiteral("FullscreenScaled1"))->trigger(); // the laid-out board
    const QRect window = form.geometry();
    QMap<QString, QPoint> before;
    // Only direct children are recorded, since pawns and buildings move along with their square.
    // Positions are kept by object name, so two direct children with the same name would share one
    // entry.
    for (QWidget* w : form.Board()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        before[w->objectName()] = w->pos();
    form.ShowSeated(4, false); // hidden fields move too

    auto* action = form.findChild<QAction*>(QStringLiteral("Fullscreen1"));
    action->trigger();
    EXPECT_TRUE(action->isChecked());
    // Both corner squares are shifted by (330, 152): square 1 goes from (620, 620) to (950, 772).
    EXPECT_EQ(form.Square(21)->pos(), QPoint(330, 152));
    EXPECT_EQ(form.Square(1)->pos(), QPoint(950, 772));
    EXPECT_EQ(form.MoneyFieldOf(4)->pos(), QPoint(1030, 592));
    form.ShowSeated(4, true);
    // The name label ends 3 px above its field, so a label 15 px high would start at 592 - 3 - 15
    // = 574.
    EXPECT_EQ(form.MoneyFieldOf(4)->EditLabel()->y(), 592 - 3 - form.MoneyFieldOf(4)->EditLabel()->height());
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_NE(form.menuBar(), nullptr);

    action->trigger();
    EXPECT_FALSE(action->isChecked());
    for (QWidget* w : form.Board()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_EQ(w->pos(), before[w->objectName()]) << w->objectName().toStdString();
    EXPECT_EQ(form.Board()->size(), QSize(780, 700));
    EXPECT_FALSE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.geometry(), window) << "back where it was";
}

} // namespace
} // namespace vakora::testing

namespace vakora::testing {
namespace {

TEST_F(BoardTest, ANameTooLongForItsFieldEndsInAnEllipsisWithTheWholeInTheTooltip)
{
    const QString longName = QStringLiteral("Wilhelmina van Oranje");
    ui::MoneyField* field = form.MoneyFieldOf(2);
    QLabel* label = field->EditLabel();
    // Guards the premise: with a font narrow enough for the whole name to fit, the checks below
    // would say nothing about shortening.
    ASSERT_GT(label->fontMetrics().horizontalAdvance(longName), field->width());

    form.SetPlayerName(2, longName.toStdString());
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    // Taking off the last character removes the ellipsis; what is left must be an unchanged
    // beginning of the name.
    EXPECT_TRUE(longName.startsWith(label->text().chopped(1)));
    EXPECT_LE(label->width(), field->width()) << "not past the end of the board";
    EXPECT_EQ(label->toolTip(), longName);
    // The field hands back the full name even while its label shows a shortened one, so callers
    // should read the name here and not from the label.
    EXPECT_EQ(field->LabelText(), longName);

    form.SetPlayerName(2, "Bram");
    EXPECT_EQ(label->text(), QStringLiteral("Bram"));
    EXPECT_TRUE(label->toolTip().isEmpty()) << "no tooltip for a name shown whole";
}

} // namespace
} // namespace vakora::testing
