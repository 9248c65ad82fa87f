#include "AboutDialog.h"
#include "PreferencesDialog.h"
#include "RulesWindow.h"
#include "UiFixture.h"

#include <QAction>
#include <QScreen>

#include <functional>

namespace vakora::testing {
namespace {

constexpr QSize Message(342, 173);

TEST(PlaceByBoardTest, KeepsTheLaidOutDistanceWithinTheBoardsScreen)
{
    const QRect wide(0, 0, 1280, 1024);
    const QRect underAPanel(0, 30, 1024, 738);
    const QRect secondScreen(1280, 0, 1920, 1080);
    struct Case {
        const char* what;
        QPoint designed;
        QSize size;
        QPoint board;
        QRect area;
        QPoint expected;
        qreal scale = 1; // the board's
    };
    const Case cases[] = {
        {"board where laid out", {417, 242}, Message, {144, 37}, wide, {417, 242}},
        {"board moved", {417, 242}, Message, {400, 300}, wide, {673, 505}},
        {"past the right and bottom edges", {417, 242}, Message, {1000, 900}, wide, {938, 851}},
        {"past the left edge", {135, 59}, Message, {0, 0}, wide, {0, 22}},
        {"under a panel at the top", {135, 59}, Message, {144, 0}, underAPanel, {135, 30}},
        {"on the second screen", {417, 242}, Message, {1424, 37}, secondScreen, {1697, 242}},
        {"past the second screen's left edge", {135, 59}, Message, {1280, 37}, secondScreen, {1280, 59}},
        {"larger than the screen: its top-left corner on it", {249, 397}, {1400, 1100}, {500, 500}, wide, {0, 0}},
        {"no screen: as laid out", {135, 59}, Message, {0, 0}, QRect(), {-9, 22}},
        {"board twice as large", {417, 242}, Message * 2, {10, 20}, secondScreen.translated(-1280, 0), {556, 430}, 2},
        {"board at 1.5, left of it", {135, 59}, Message * 1.5, {100, 40}, wide, {86, 73}, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::PlaceByBoard(c.designed, c.size, {c.board, c.area, QSize(), c.scale}), c.expected);
    }
}

// The board's dialogs stand where the board has them, wherever it is.
TEST_F(BoardTest, DialogsStandByTheBoardOnItsScreen)
{
    ASSERT_EQ(form.screen()->availableGeometry(), QRect(0, 0, 800, 800)) << "the offscreen platform's screen";
    // Shown, so that its frame is known: 2 px on each side on this platform,
    // and the dialogs' alike.
    form.show();
    struct Case {
        const char* name;
        std::function<QDialog&()> dialog;
        QPoint lowerRight; // with the board at 200, 400: most reach past the screen
        QPoint laidOut;    // with the board where it was laid out
        QPoint topLeft;    // with the board in the top-left corner
    };
    // The first showing is at the lower right: a frame that is not yet
    // known is taken to be as the board's.
    const Case cases[] = {
        {"yesno1", [&]() -> QDialog& { return form.questionDialog(); }, {454, 605}, {417, 242}, {273, 205}},
        {"hypohuis", [&]() -> QDialog& { return form.streetDialog(); }, {191, 422}, {135, 59}, {0, 22}},
        {"info1", [&]() -> QDialog& { return form.noticeDialog(); }, {305, 623}, {249, 397}, {105, 360}},
        {"Form3", [&]() -> QDialog& { return form.preferencesDialog(); }, {336, 373}, {280, 158}, {136, 121}},
        {"Form7", [&]() -> QDialog& { return form.aboutDialog(); }, {248, 373}, {192, 107}, {48, 70}},
        {"Form6", [&]() -> QDialog& { return form.rulesWindow(); }, {404, 323}, {371, 132}, {227, 95}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog& dialog = c.dialog();
        for (const auto& [board, expected] : {std::pair{QPoint(200, 400), c.lowerRight}, std::pair{QPoint(144, 37), c.laidOut},
                                             std::pair{QPoint(0, 0), c.topLeft}}) {
            form.move(board);
            dialog.show();
            EXPECT_EQ(dialog.pos(), expected) << "board at " << board.x() << ", " << board.y();
            dialog.hide();
        }
    }
}

TEST_F(BoardTest, AMessageFilledWhileTheBoardIsAwayStandsByIt)
{
    form.move(0, 0);
    ui::NoticeDialog& notice = form.noticeDialog();
    notice.Fill(QStringLiteral("Vrij Parkeren!"), QString(), QString(), QStringLiteral("Vrij Parkeren!"));
    EXPECT_EQ(notice.pos(), QPoint(105, 360)) << "before it is shown";
}

TEST_F(BoardTest, InFullScreenAQuestionStandsOverTheSameSquares)
{
    // As large as the offscreen screen, so that nothing is kept back at its edges.
    form.screenSize = QSize(800, 800);
    form.show();
    ui::QuestionDialog& question = form.questionDialog();
    auto fromCorner = [&] {
        question.show();
        const QPoint distance = question.pos() - form.Square(21)->mapToGlobal(QPoint(0, 0));
        question.hide();
        return distance;
    };
    form.findChild<QAction*>(QStringLiteral("FullscreenScaled1"))->trigger(); // the laid-out board
    auto* action = form.findChild<QAction*>(QStringLiteral("Fullscreen1"));
    action->trigger();
    const QPoint inFullScreen = fromCorner();
    action->trigger();
    form.move(144, 37);
    EXPECT_EQ(fromCorner(), inFullScreen);
}

} // namespace
} // namespace vakora::testing
