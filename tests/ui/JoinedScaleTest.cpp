// A board that takes a seat in a game hosted elsewhere grows with its
// window as a board of its own does: a whole game played at twice the size
// shows what the host's board shows, twice as large.
#include "../setup/TempFolder.h"
#include "JoinSession.h"
#include "HostSession.h"
#include "TestServer.h"
#include "UiFixture.h"

#include <QApplication>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>

namespace vakora::testing {
namespace {

using namespace std::chrono_literals;

// The pawns and buildings on the board, with their rectangles from the
// board's corner.
std::multimap<std::string, QRect> Pieces(const ui::BoardWindow& board)
{
    // A multimap keeps pieces that share a parent name and an own name, and sorts by that key, so
    // the pieces of two boards can be walked side by side.
    std::multimap<std::string, QRect> pieces;
    for (const QLabel* label : board.Board()->findChildren<QLabel*>()) {
        const QString name = label->objectName();
        const bool piece = name.startsWith(QLatin1String("Image")) || name == QLatin1String("House") ||
                           name == QLatin1String("Hotel");
        // Visibility is asked relative to the board, so a piece counts even while the window
        // itself is hidden. Labels sit inside other widgets, so mapTo turns each one's corner into
        // board coordinates.
        if (piece && label->isVisibleTo(board.Board()))
            pieces.emplace(label->parent()->objectName().toStdString() + '/' + name.toStdString(),
                           QRect(label->mapTo(board.Board(), QPoint()), label->size()));
    }
    return pieces;
}

class JoinedScaleTest : public ::testing::Test {
protected:
    TempFolder hostFolder;
    TempFolder joinFolder;
    std::unique_ptr<ui::BoardWindow> host;
    std::unique_ptr<ui::BoardWindow> joiner;
    QSize joinersQuestion; // the size of the joiner's question as it showed

    JoinedScaleTest()
    {
        // The joiner buys and builds whenever it may.
        ui::SetModalRunner([this](QDialog& dialog) {
            // The joiner is null until its board has been built and stored, and testing that first
            // also keeps the host from being read while it is null itself. The host's own dialogs
            // simply end with 1.
            if (!joiner || &dialog == host->Windows().questionDialog.get() ||
                &dialog == host->Windows().streetDialog.get())
                return 1;
            const auto& windows = joiner->Windows();
            const bool question = &dialog == windows.questionDialog.get();
            if (!question && &dialog != windows.streetDialog.get())
                return 1;
            // Each showing overwrites the size, so the last question of the game is the one
            // measured at the end.
            if (question)
                joinersQuestion = dialog.size();
            auto& asked = static_cast<ui::MessageDialog&>(dialog);
            // A disabled first button could not be pressed by a player, so the answer is then to
            // decline: No for the question, Cancel for the street dialog.
            if (asked.ButtonAt(1)->isEnabled())
                return static_cast<int>(ModalResult::Yes);
            return static_cast<int>(question ? ModalResult::No : ModalResult::Cancel);
        });
    }
    ~JoinedScaleTest() override
    {
        // Both windows go before the runner is replaced, because the runner reads these two
        // pointers whenever a dialog opens.
        joiner.reset();
        host.reset();
        ui::SetModalRunner({});
    }

    std::unique_ptr<ui::BoardWindow> Board(const TempFolder& folder, const std::string& settings)
    {
        folder.Write("preferences.ini", settings);
        auto board = std::make_unique<ui::BoardWindow>(ExecutableFolder(), SettingsIn(folder.Folder()),
                                                       std::make_unique<SeededDice>(5u));
        board->SplashTimer()->stop();
        board->show();
        return board;
    }
};

TEST_F(JoinedScaleTest, AJoinedBoardAtTwiceTheSizeShowsTheHostsGameTwiceAsLarge)
{
    host = Board(hostFolder, "[Players]\nPlayers=2\n[Computer]\nplayer1=1\npace=0\n");
    net::HostOptions hosting;
    hosting.link = net::testserver::Account("host");
    hosting.players = 2;
    hosting.remote[1] = true;
    hosting.answerDeadline = 5s;
    hosting.turnDeadline = 5s;
    ASSERT_TRUE(host->HostOnline(hosting));

    joiner = Board(joinFolder, "[Computer]\npace=0\n");
    joiner->resize(joiner->size() + QSize(780, 700));
    // The resize has to be worked through before the scale is read. Joining comes after that, so
    // the whole game is played at twice the size.
    QApplication::processEvents();
    ASSERT_EQ(joiner->BoardScale(), 2);
    net::JoinOptions join;
    join.link = net::testserver::Account("seat2");
    join.invitation = host->CurrentTable().Hosting()->Invite();
    join.name = "Bram";
    ASSERT_TRUE(joiner->JoinOnline(join));

    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The condition is run again and again while events are handled. It presses at most
            // one button a time, dice before next, since a click may change which button is
            // enabled.
            for (ui::PictureButton* button : {joiner->DiceButton(), joiner->NextButton()}) {
                if (button->isEnabled()) {
                    button->click();
                    break;
                }
            }
            return PlayersLeft(host->game().state) <= 1 && joiner->CurrentTable().Joined()->Over();
        },
        240000));
    QTest::qWait(200); // the last steps

    EXPECT_EQ(joiner->BoardScale(), 2) << "the game did not change the board's size";
    // That is 684 by 346. If no question ever showed, the size is still the invalid one of a new
    // QSize and the check fails.
    EXPECT_EQ(joinersQuestion, QSize(342, 173) * 2) << "the joiner's own questions at its board's size";
    const auto laid = Pieces(*host);
    const auto shown = Pieces(*joiner);
    // The loop below tests only the host's end, so equal sizes are needed before both iterators
    // may step together.
    ASSERT_EQ(shown.size(), laid.size());
    ASSERT_GT(laid.size(), 2u) << "a pawn and some buildings";
    for (auto l = laid.begin(), s = shown.begin(); l != laid.end(); ++l, ++s) {
        SCOPED_TRACE(l->first);
        EXPECT_EQ(s->first, l->first);
        // The two offsets are added: a piece at (101, 37) should show at (202, 74), so (203, 75)
        // passes with 2 and (204, 75) fails with 3.
        EXPECT_LE((s->second.topLeft() - l->second.topLeft() * 2).manhattanLength(), 2);
        // QRect's bottomRight lies one pixel inside the true edge. A piece at x 10, 20 wide, gives
        // 29; adding 1 makes 30, which doubles to 60, the edge of a piece at 20 that is 40 wide.
        EXPECT_LE((s->second.bottomRight() + QPoint(1, 1) - (l->second.bottomRight() + QPoint(1, 1)) * 2)
                      .manhattanLength(),
                  2);
    }
}

} // namespace
} // namespace vakora::testing
