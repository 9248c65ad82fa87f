#include "HistoryWindow.h"
#include "SavedGame.h"
#include "UiFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

namespace vakora::testing {
namespace {

std::string S(const QString& text) { return text.toStdString(); }

std::string Joined(const std::deque<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// The menu opens the window beside the board, which follows the game while
// open, copies plain lines, and shows another game's history when one comes.
TEST_F(BoardTest, TheHistoryWindowFollowsTheGameAndCopiesPlainLines)
{
    modals.Answer(6); // player 1 buys the street of the first throw
    dice->Push(1, 2);
    form.PressDice();
    form.PressDice();
    ASSERT_GE(form.History().Lines().size(), 2u);

    auto* entry = form.findChild<QAction*>(QStringLiteral("History1"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(S(entry->text()), "Ver&loop van het spel");
    entry->trigger();
    ASSERT_NE(form.Windows().historyWindow, nullptr);
    ui::HistoryWindow& window = *form.Windows().historyWindow;
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(S(window.objectName()), "HistoryWindow");
    EXPECT_EQ(S(window.windowTitle()), "Verloop van het spel");
    const std::string start = S(window.Text()->toPlainText());
    EXPECT_NE(start.find("gooit 1 en 2.\n"), std::string::npos) << start;
    EXPECT_NE(start.find(" koopt " + S(form.Square(4)->Caption()) + " voor "), std::string::npos) << start;

    // Played on while it is open: the new lines come at the bottom.
    form.PressNext();
    dice->Push(2, 1);
    form.PressDice();
    form.PressDice();
    EXPECT_EQ(S(window.Text()->toPlainText()), Joined(form.History().Lines()));
    EXPECT_NE(form.History().Lines().back().find("huur"), std::string::npos);

    QApplication::clipboard()->clear();
    QTest::keyClick(window.Text(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.Text(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(S(copied->text()), Joined(form.History().Lines()));
    EXPECT_FALSE(copied->hasHtml());

    // A saved game brings its own history; a new game starts with none.
    SavedGame saved = form.CurrentGame();
    saved.history = {"Anna gooit 3 en 4.", "Anna koopt Dorpsstraat voor 6000 euro."};
    form.ShowSavedGame(saved);
    EXPECT_EQ(S(window.Text()->toPlainText()), "Anna gooit 3 en 4.\nAnna koopt Dorpsstraat voor 6000 euro.");
    form.Restart();
    EXPECT_TRUE(form.History().Lines().empty());
    EXPECT_EQ(S(window.Text()->toPlainText()), "");
    window.close();
}

// The game a player elsewhere gets is a saved game that reads back, also in
// the middle of a throw that reaches the start square, when the pawn counts
// on past the last square until the start pays.
TEST_F(BoardTest, TheGameForTheRoomReadsBackInTheMiddleOfAThrow)
{
    form.game().state.PlayerState[1].Position = SquareCount + 5;
    SavedGame read;
    ASSERT_NO_THROW(read = ParseSavedGame(form.GameTextForRoom(), "de kamer"));
    EXPECT_EQ(read.state.PlayerState[1].Position, 5);
}

} // namespace
} // namespace vakora::testing
