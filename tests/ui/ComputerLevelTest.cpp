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
    void Reseed() override {}
    int Roll() override { return (rolls_++ % 2) + 1; }

private:
    int rolls_ = 0;
};

class ComputerLevelTest : public ::testing::Test {
protected:
    ScriptedModals modals;
    TempFolder folder;

    std::unique_ptr<ui::BoardWindow> Board(const std::string& settings)
    {
        folder.Write("preferences.ini", settings);
        auto form = std::make_unique<ui::BoardWindow>(ExecutableFolder(), SettingsIn(folder.Folder()),
                                                      std::make_unique<OneAndTwo>());
        form->SplashTimer()->stop();
        form->show();
        return form;
    }

    static QString MarkTip(const ui::BoardWindow& form, int player)
    {
        const auto* mark = form.MoneyFieldOf(player)->findChild<QAction*>(QStringLiteral("ComputerMark"));
        return mark && mark->isVisible() ? mark->toolTip() : QString();
    }

    static bool Strong(ui::BoardWindow& form, int player)
    {
        return dynamic_cast<LookaheadSeat*>(&form.ComputerPolicy(player)) != nullptr;
    }
};

TEST_F(ComputerLevelTest, EachComputerPlaysAtItsLevelAndPreferencesChangeIt)
{
    auto form = Board("[Computer]\nplayer1=1\nplayer2=1\nlevel2=sterk\nplayer3=1\nlevel3=Makkelijk\nlevel4=sterk\n"
                      "pace=5000\n");
    const QString tips[] = {"Deze speler is de computer (Normaal).", "Deze speler is de computer (Sterk).",
                            "Deze speler is de computer (Makkelijk).", ""};
    for (int p = 1; p <= MaxPlayers; ++p)
        EXPECT_EQ(MarkTip(*form, p), tips[p - 1]) << "seat " << p;
    EXPECT_FALSE(Strong(*form, 1));
    EXPECT_TRUE(Strong(*form, 2));
    EXPECT_FALSE(Strong(*form, 3));
    EXPECT_EQ(form->Level(4), ComputerLevel::Strong) << "kept for when a computer takes the seat";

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
    saved.state.SeatKinds[1] = SeatKind::Computer;
    saved.state.SeatKinds[2] = SeatKind::Computer;
    saved.levels[1] = ComputerLevel::Normal;
    saved.levels[2] = ComputerLevel::Strong;
    form->ShowSavedGame(ParseSavedGame(SavedGameText(saved), "spel"));
    EXPECT_FALSE(Strong(*form, 1));
    EXPECT_TRUE(Strong(*form, 2));
    EXPECT_EQ(MarkTip(*form, 2), QStringLiteral("Deze speler is de computer (Sterk)."));
    EXPECT_EQ(ReadComputerLevel(SettingsIn(folder.Folder()), 2), ComputerLevel::Easy);
}

// The strong player thinks on another thread: the window goes on meanwhile,
// but no other action or game may start until its answer is played.
TEST_F(ComputerLevelTest, TheWindowGoesOnWhileTheComputerThinks)
{
    auto form = Board("[Players]\nPlayers=2\n[Computer]\nplayer2=1\nlevel2=sterk\npace=0\n");
    auto& s = form->game().state;
    // Dear enough that the computer would buy it too: its answer is clear.
    s.StreetInfo[4].Price = 4000;
    auto* strong = dynamic_cast<LookaheadSeat*>(&form->ComputerPolicy(2));
    ASSERT_NE(strong, nullptr);

    int thoughts = 0;
    std::atomic<bool> released{false};
    bool held = false;
    bool untouched = false;
    auto* restart = form->findChild<QAction*>(QStringLiteral("Restart1"));
    strong->SetThinker([&](const std::function<void()>& work) {
        ++thoughts;
        QTimer::singleShot(20, form.get(), [&] {
            // Only a running event loop gets here while the work waits.
            held = !restart->isEnabled() && !form->findChild<QAction*>(QStringLiteral("Preferences1"))->isEnabled();
            const std::string before = SavedGameText(form->CurrentGame());
            form->ComputerStep();
            form->Restart();
            form->PressNext();
            untouched = SavedGameText(form->CurrentGame()) == before;
            released = true;
        });
        form->Think([&] {
            for (int i = 0; i < 500 && !released; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            work();
        });
    });

    modals.Answer(static_cast<int>(ModalResult::No)); // player 1 leaves square 4
    form->PressDice();
    form->PressDice();
    form->PressNext();
    ASSERT_EQ(s.CurrentPlayer, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.CurrentPlayer == 1; }, 10000)) << "the computer played its turn";
    EXPECT_EQ(thoughts, 1);
    EXPECT_TRUE(released) << "the window's timer ran during the thinking";
    EXPECT_TRUE(held) << "Restart and Preferences wait for the answer";
    EXPECT_TRUE(untouched) << "nor did the computer's timer or a Restart act meanwhile";
    EXPECT_EQ(s.Ownership[4].Owner, 2) << "the answer was played";
    EXPECT_TRUE(restart->isEnabled());
}

} // namespace
} // namespace vakora::testing
