/*
 * Checks how computer seats get their playing level, from the settings or from a saved game, and
 * how the strong level thinks without freezing the window. A strong seat is recognised by its
 * policy being a LookaheadSeat. The thinking tests replace that seat's thinker with one that first
 * queues a timer on the window and then holds the real work back on the worker, so that the
 * timer's callback runs in the middle of a decision. Fixed dice and scripted dialog answers make
 * the turns leading up to it the same every time.
 */
#include "../setup/TempFolder.h"
#include "LookaheadSeat.h"
#include "Preferences.h"
#include "PreferencesDialog.h"
#include "SavedGame.h"
#include "UiFixture.h"
#include "Widgets.h"

#include <QAction>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace vakora::testing {
namespace {

// Every throw is a 1 and a 2: each seat's first throw ends on square 4, a
// street for sale.
class OneAndTwo : public DiceSource {
public:
    // Does nothing on purpose: a reseed must not disturb the fixed sequence.
    void Reseed() override {}
    // The counter runs on across throws, giving 1, 2, 1, 2 and so on. A throw has to take exactly
    // two rolls to keep the pairs aligned.
    int Roll() override { return (rolls_++ % 2) + 1; }

private:
    int rolls_ = 0;
};

class ComputerLevelTest : public ::testing::Test {
protected:
    ScriptedModals modals;
    TempFolder folder;

    // Writes the settings before the window is built from them. The caller owns the window; as a
    // local of the test it is destroyed before the fixture's modals and folder.
    std::unique_ptr<ui::BoardWindow> Board(const std::string& settings)
    {
        folder.Write("preferences.ini", settings);
        auto form = std::make_unique<ui::BoardWindow>(ExecutableFolder(), SettingsIn(folder.Folder()),
                                                      std::make_unique<OneAndTwo>());
        // Stopped before events can run, otherwise the splash would take the board's place in the
        // middle of a test.
        form->SplashTimer()->stop();
        form->show();
        return form;
    }

    // Gives an empty string both for a seat without a mark and for one whose mark is hidden, so a
    // person's seat compares equal to an empty tip.
    static QString MarkTip(const ui::BoardWindow& form, int player)
    {
        const auto* mark = form.MoneyFieldOf(player)->findChild<QAction*>(QStringLiteral("ComputerMark"));
        return mark && mark->isVisible() ? mark->toolTip() : QString();
    }

    // Looks at the type of the policy in use, not at the stored level, so it shows whether a
    // change really reached the seat. Easy and Normal both give false.
    static bool Strong(ui::BoardWindow& form, int player)
    {
        return dynamic_cast<LookaheadSeat*>(&form.CurrentTable().Computers().Player(player).Policy()) != nullptr;
    }
};

TEST_F(ComputerLevelTest, EachComputerPlaysAtItsLevelAndPreferencesChangeIt)
{
    // Covers the ways a level can be given: seat 1 has none and falls back to Normal, seat 3 is
    // spelled with a capital, and seat 4 has a level although no computer sits there.
    auto form = Board("[Computer]\nplayer1=1\nplayer2=1\nlevel2=sterk\nplayer3=1\nlevel3=Makkelijk\nlevel4=sterk\n"
                      "pace=5000\n");
    const QString tips[] = {"Deze speler is de computer (Normaal).", "Deze speler is de computer (Sterk).",
                            "Deze speler is de computer (Makkelijk).", ""};
    for (int p = 1; p <= MaxPlayers; ++p)
        EXPECT_EQ(MarkTip(*form, p), tips[p - 1]) << "seat " << p;
    EXPECT_FALSE(Strong(*form, 1));
    EXPECT_TRUE(Strong(*form, 2));
    EXPECT_FALSE(Strong(*form, 3));
    EXPECT_EQ(form->CurrentTable().Computers().Level(4), ComputerLevel::Strong) << "kept for when a computer takes the seat";

    // The dialog is not operated: the new levels go straight into the settings, and the scripted
    // result makes OpenPreferences take them over. The seats change in opposite directions, so a
    // change applied to only one of them would show.
    WriteComputerLevel(SettingsIn(folder.Folder()), 1, ComputerLevel::Strong);
    WriteComputerLevel(SettingsIn(folder.Folder()), 2, ComputerLevel::Normal);
    modals.Answer(ui::PreferencesDialog::NamesStoredResult);
    form->OpenPreferences();
    EXPECT_TRUE(Strong(*form, 1));
    EXPECT_FALSE(Strong(*form, 2));
    EXPECT_EQ(MarkTip(*form, 1), QStringLiteral("Deze speler is de computer (Sterk)."));
    EXPECT_EQ(MarkTip(*form, 2), QStringLiteral("Deze speler is de computer (Normaal)."));
}

TEST_F(ComputerLevelTest, ASavedGameBringsItsLevelsButLeavesTheSettings)
{
    auto form = Board("[Players]\nPlayers=2\n[Computer]\nplayer2=1\nlevel2=makkelijk\nlevel1=sterk\npace=5000\n");
    SavedGame saved = form->CurrentGame();
    EXPECT_EQ(saved.levels[2], ComputerLevel::Easy);
    // The saved game is made to differ from the settings on both seats, so levels left over from
    // the settings cannot pass for loaded ones.
    saved.state.SeatKinds[1] = SeatKind::Computer;
    saved.state.SeatKinds[2] = SeatKind::Computer;
    saved.levels[1] = ComputerLevel::Normal;
    saved.levels[2] = ComputerLevel::Strong;
    // Goes through text and back, so the levels must survive writing and parsing as well as
    // loading.
    form->ShowSavedGame(ParseSavedGame(SavedGameText(saved), "spel"));
    EXPECT_FALSE(Strong(*form, 1));
    EXPECT_TRUE(Strong(*form, 2));
    EXPECT_EQ(MarkTip(*form, 2), QStringLiteral("Deze speler is de computer (Sterk)."));
    EXPECT_EQ(ReadComputerLevel(SettingsIn(folder.Folder()), 2), ComputerLevel::Easy);
}

// The strong player thinks on another thread: the window and its menu go on
// meanwhile, but neither the computer's timer nor a press plays until its
// answer has.
TEST_F(ComputerLevelTest, TheWindowGoesOnWhileTheComputerThinks)
{
    auto form = Board("[Players]\nPlayers=2\n[Computer]\nplayer2=1\nlevel2=sterk\npace=0\n");
    auto& s = form->game().state;
    // Dear enough that the computer would buy it too: its answer is clear.
    s.StreetInfo[4].Price = 4000;
    auto* strong = dynamic_cast<LookaheadSeat*>(&form->CurrentTable().Computers().Player(2).Policy());
    ASSERT_NE(strong, nullptr);

    int thoughts = 0;
    // Atomic because the window's thread sets it while the worker polls it.
    std::atomic<bool> released{false};
    bool open = false;
    bool untouched = false;
    strong->SetThinker([&](const LookaheadSeat::Work& work) {
        ++thoughts;
        // Queued before Think is called, so that it is already pending while the worker holds the
        // work back.
        QTimer::singleShot(20, form.get(), [&] {
            // Only a running event loop gets here while the work waits.
            open = form->findChild<QAction*>(QStringLiteral("Restart1"))->isEnabled() &&
                   form->findChild<QAction*>(QStringLiteral("Preferences1"))->isEnabled();
            // The game's text is compared around a computer step and two presses; equal text means
            // that all three were turned away while the answer was outstanding.
            const std::string before = SavedGameText(form->CurrentGame());
            LocalTableOf(*form).ComputerStep();
            form->PressNext();
            form->PressDice();
            untouched = SavedGameText(form->CurrentGame()) == before;
            // Set last, so the worker cannot go on to the real work before the checks above are
            // done.
            released = true;
        });
        form->CurrentTable().Computers().Think([&](std::stop_token stop) {
            // Waits at most 500 x 10 ms = 5 s, so a window that stops handling events makes the
            // test fail instead of hang, and still within the 10 s allowed below.
            for (int i = 0; i < 500 && !released; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            work(stop);
        });
    });

    modals.Answer(static_cast<int>(ModalResult::No)); // player 1 leaves square 4
    form->PressDice();
    form->PressDice();
    form->PressNext();
    ASSERT_EQ(s.CurrentPlayer, 2);
    // The turn coming back to player 1 shows that the computer finished its whole turn, purchase
    // included.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.CurrentPlayer == 1; }, 10000)) << "the computer played its turn";
    // A second thought would mean that the timer or a press had started the same decision again.
    EXPECT_EQ(thoughts, 1);
    EXPECT_TRUE(released) << "the window's timer ran during the thinking";
    EXPECT_TRUE(open) << "Restart and Preferences stay the player's";
    EXPECT_TRUE(untouched) << "nor did the computer's timer or a press act meanwhile";
    EXPECT_EQ(s.Ownership[4].Owner, 2) << "the answer was played";
}

// A game that takes the board's place in the middle of the thinking stops
// it, and so does the close box: nothing of the dropped decision is played.
TEST_F(ComputerLevelTest, ANewOrOpenedGameOrTheCloseBoxStopsTheThinking)
{
    enum class End { Restart, Open, Close };
    const struct {
        const char* name;
        End end;
    } cases[] = {{"Restart", End::Restart}, {"Open", End::Open}, {"close box", End::Close}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = Board("[Players]\nPlayers=2\n[Computer]\nplayer2=1\nlevel2=sterk\npace=0\n");
        auto& s = form->game().state;
        s.StreetInfo[4].Price = 4000;
        SavedGame other = form->CurrentGame();
        // An amount that marks this game, so that the Open case can tell the loaded game from the
        // one it replaced.
        other.state.PlayerState[1].Money = 12345;
        const std::string path = folder.Path("ander.straatrijk");
        WriteSavedGame(path, other);
        ui::SetFileChooser([&](ui::FileChoice, QWidget*, const QString&) { return QString::fromStdString(path); });

        bool stopped = false;
        // Doubles as a flag: player 1's purchase question has been recorded by the time the
        // callback runs, so the count it stores is above zero.
        std::size_t shownBefore = 0;
        auto* strong = dynamic_cast<LookaheadSeat*>(&form->CurrentTable().Computers().Player(2).Policy());
        ASSERT_NE(strong, nullptr);
        strong->SetThinker([&](const LookaheadSeat::Work& work) {
            QTimer::singleShot(20, form.get(), [&] {
                shownBefore = modals.titles.size();
                if (c.end == End::Open)
                    form->ChooseGameToOpen();
                else if (c.end == End::Restart)
                    form->Restart();
                else
                    form->close();
            });
            form->CurrentTable().Computers().Think([&](std::stop_token stop) {
                // However long it would think: until it is told to stop.
                for (int i = 0; i < 1000 && !stop.stop_requested(); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                // Tells a requested stop from a loop that merely ran out after 1000 x 10 ms = 10
                // s.
                stopped = stop.stop_requested();
                work(stop);
            });
        });

        modals.Answer(static_cast<int>(ModalResult::No));
        form->PressDice();
        form->PressDice();
        form->PressNext();
        ASSERT_EQ(s.CurrentPlayer, 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownBefore != 0; }, 10000)) << "the computer began to think";
        // Gives events still queued the time to play a late answer, which the checks below would
        // then catch.
        QTest::qWait(50);
        // The chooser holds path by reference, so it is taken out before path goes out of scope at
        // the end of this round.
        ui::SetFileChooser({});
        EXPECT_TRUE(stopped);
        EXPECT_EQ(modals.titles.size(), shownBefore) << "no answer of the dropped decision was shown";
        EXPECT_EQ(s.Ownership[4].Owner, 0);
        if (c.end == End::Open) {
            EXPECT_EQ(s.PlayerState[1].Money, 12345);
        } else if (c.end == End::Restart) {
            EXPECT_EQ(s.CurrentPlayer, 0) << "the new game waits for Start";
            EXPECT_EQ(form->NextButton()->text(), QStringLiteral("&Start"));
        } else {
            EXPECT_FALSE(form->isVisible());
        }
        // Holds for all three endings: the opened game is at player 1, a person, the restarted one
        // has no current player yet, and the closed board plays nothing.
        EXPECT_FALSE(ComputerTimer(*form)->isActive());
    }
}

} // namespace
} // namespace vakora::testing
