/*
 * Takes the board window through saving, opening and resuming a game, with scripted answers for
 * the message boxes and a list of paths in place of the file dialog. BoardPicture turns what the
 * window shows into text, so two moments can be compared as whole strings. SavedGameWindowTest
 * stops the splash timer and works on the board directly. ResumeTest lets the splash screen come
 * and hand over, because that is when the board asks about the autosave, whose path must be set by
 * then.
 */
#include "../save/SampleGame.h"
#include "../setup/TempFolder.h"
#include "Autosave.h"
#include "UiFixture.h"
#include "SplashScreen.h"
#include "Widgets.h"

#include <QAction>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace vakora::testing {
namespace {

// Everything the board shows, as one text to compare.
std::string BoardPicture(const ui::BoardWindow& form)
{
    std::ostringstream out;
    QWidget* board = form.Board();
    for (int square = 1; square <= 40; ++square) {
        const ui::BevelPanel* panel = form.Square(square);
        out << square << ' ' << panel->GetColour() << ' ' << panel->Caption().toStdString();
        std::vector<std::string> pictures;
        for (const QLabel* label : panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->objectName() == QLatin1String("House") || label->objectName() == QLatin1String("Hotel")) {
                const QRect r = label->geometry();
                std::ostringstream p;
                p << label->objectName().toStdString() << '@' << r.x() << ',' << r.y();
                pictures.push_back(p.str());
            }
        }
        // The order of the child labels depends on when they were made. Sorting keeps a reopened
        // board with the same houses from looking different.
        std::sort(pictures.begin(), pictures.end());
        for (const auto& p : pictures)
            out << ' ' << p;
        out << '\n';
    }
    for (int p = 1; p <= 4; ++p) {
        const QLabel* pawn = form.Pawn(p);
        const auto* field = form.MoneyFieldOf(p);
        const auto* mark = field->findChild<QAction*>(QStringLiteral("ComputerMark"));
        out << "pawn " << p << ' ';
        // A hidden pawn adds no position, so a stale place of a player who is not in the game does
        // not count as a difference.
        if (pawn->isVisibleTo(board))
            out << pawn->parentWidget()->objectName().toStdString() << ' ' << pawn->x() << ',' << pawn->y();
        out << " money " << field->text().toStdString() << ' '
            << field->isVisibleTo(board) << ' ' << field->EditLabel()->text().toStdString() << " mark "
            << (mark && mark->isVisible()) << '\n';
    }
    // Square 41 is not one of the 40 listed above; it is the panel that holds the twelve bands.
    const QWidget* banner = form.Square(41);
    for (int n = 51; n <= 62; ++n) {
        const auto* band = banner->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
        out << "band " << n << ' ' << band->text().toStdString() << ' '
            << band->palette().color(band->backgroundRole()).name().toStdString() << '\n';
    }
    for (const char* dice : {"Label31", "Label32"})
        out << dice << ' ' << board->findChild<QLabel*>(QString::fromLatin1(dice))->text().toStdString() << '\n';
    // The cast is needed only because DiceTimer() cannot be called on a const window; nothing is
    // changed through it.
    out << "dice " << form.DiceButton()->isEnabled() << " next " << form.NextButton()->isEnabled() << ' '
        << form.NextButton()->text().toStdString() << " rolling " << const_cast<ui::BoardWindow&>(form).DiceTimer()->isActive()
        << '\n';
    return out.str();
}

class SavedGameWindowTest : public ::testing::Test {
protected:
    ScriptedModals modals;
    TempFolder folder;
    std::vector<QString> chosen; // answers of the file dialog, in order

    SavedGameWindowTest()
    {
        // Hands out one path for each file dialog, from the front. An empty list gives an empty
        // path, which is what a cancelled dialog gives.
        ui::SetFileChooser([this](ui::FileChoice, QWidget*, const QString&) {
            if (chosen.empty())
                return QString();
            const QString path = chosen.front();
            chosen.erase(chosen.begin());
            return path;
        });
    }
    // The chooser is shared by the whole program and holds this fixture's address, so it has to be
    // gone before the fixture is.
    ~SavedGameWindowTest() override { ui::SetFileChooser({}); }

    std::unique_ptr<ui::BoardWindow> Board(const std::string& settings)
    {
        folder.Write("preferences.ini", settings);
        // The fixed seed gives the same throws on every run.
        auto form = std::make_unique<ui::BoardWindow>(ExecutableFolder(), SettingsIn(folder.Folder()),
                                                 std::make_unique<SeededDice>(5u));
        form->SplashTimer()->stop(); // no hand-over to the splash
        form->show();
        return form;
    }
    QString Path(const char* name) const { return QString::fromStdString(folder.Path(name)); }
};

// Computers play a game of three into its middle; what the board shows then
// comes back exactly after a save, a restart and an open.
TEST_F(SavedGameWindowTest, SaveRestartOpenShowsTheBoardAsItWas)
{
    auto form = Board("[Players]\nPlayers=3\n[Playernames]\nname1=Ank\n"
                      "[Computer]\nplayer1=1\nplayer2=1\nplayer3=1\npace=0\n");
    const auto& s = form->game().state;
    // Three houses give the picture something to lose, and the dice must lie still because a
    // rolling board refuses to save. The computers need the event loop to play, which is why this
    // waits instead of looping.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            int houses = 0;
            for (int n = 1; n <= SquareCount; ++n)
                houses += s.Ownership[n].Houses;
            return houses >= 3 && !form->DiceTimer()->isActive();
        },
        60000));
    const std::string before = BoardPicture(*form);

    // The first path answers the save, the second the open.
    chosen = {Path("spel.straatrijk"), Path("spel.straatrijk")};
    form->SaveGameAs();
    ASSERT_TRUE(std::filesystem::exists(folder.Path("spel.straatrijk")));
    form->Restart();
    // If the restart left the board looking the same, the comparison after opening would prove
    // nothing.
    ASSERT_NE(BoardPicture(*form), before);
    form->ChooseGameToOpen();
    EXPECT_EQ(BoardPicture(*form), before);
    EXPECT_EQ(std::count(modals.titles.begin(), modals.titles.end(), "Vakora Straatrijk"), 0) << "no error box";
}

TEST_F(SavedGameWindowTest, AFileThatIsNoGameLeavesTheBoardAlone)
{
    auto form = Board("[Players]\nPlayers=2\n");
    folder.Write("kapot.straatrijk", "[game]\nversion=1\nplayers=7\n");
    folder.Write("leeg.straatrijk", "");
    const std::string before = BoardPicture(*form);
    // In turn a file with an impossible number of players, an empty file and one that does not
    // exist.
    for (const char* name : {"kapot.straatrijk", "leeg.straatrijk", "weg.straatrijk"}) {
        SCOPED_TRACE(name);
        modals.texts.clear();
        chosen = {Path(name)};
        form->ChooseGameToOpen();
        ASSERT_EQ(modals.texts.size(), 1u) << "one error box";
        // rfind with position 0 matches only at the start, so the message has to begin with the
        // path.
        EXPECT_EQ(modals.texts[0].rfind(folder.Path(name), 0), 0u) << "names the file: " << modals.texts[0];
        EXPECT_EQ(BoardPicture(*form), before);
    }
    chosen = {}; // the file dialog cancelled
    form->ChooseGameToOpen();
    EXPECT_EQ(BoardPicture(*form), before);
}

TEST_F(SavedGameWindowTest, SavingWaitsForTheDiceAndAFailedWriteIsReported)
{
    auto form = Board("[Players]\nPlayers=2\n");
    // The first press sets the dice rolling and the second stops them. In between both the menu
    // action and a direct call must refuse to save.
    form->PressDice();
    ASSERT_TRUE(form->DiceTimer()->isActive());
    EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("SaveAs1"))->isEnabled());
    chosen = {Path("rol.straatrijk")};
    form->SaveGameAs();
    EXPECT_FALSE(std::filesystem::exists(folder.Path("rol.straatrijk")));
    form->PressDice();
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("SaveAs1"))->isEnabled());

    // A new list, so a path the refused save may have left unused cannot answer this one.
    chosen = {Path("geen-map/spel.straatrijk")};
    // A plain file takes the folder's name, which makes the write fail whatever the permissions
    // are.
    folder.Write("geen-map", "a file where a folder should be");
    form->SaveGameAs();
    ASSERT_EQ(modals.texts.size(), 1u);
    EXPECT_EQ(modals.texts[0], "Unable to write to " + folder.Path("geen-map/spel.straatrijk") + ".");
}

// The board the opening picture hands over to asks about the game the last
// session left behind.
class ResumeTest : public SavedGameWindowTest {
protected:
    std::string autosave = folder.Path("state/autosave.straatrijk");

    std::unique_ptr<ui::BoardWindow> StartedBoard()
    {
        folder.Write("preferences.ini", "[Players]\nPlayers=3\n");
        auto form = std::make_unique<ui::BoardWindow>(ExecutableFolder(), SettingsIn(folder.Folder()),
                                                 std::make_unique<SeededDice>(5u));
        form->SetAutosavePath(autosave);
        form->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->Windows().splashScreen != nullptr; }, 5000));
        // Goes to the board at once instead of waiting for the splash screen to finish.
        form->splashScreen().ShowBoard();
        // Lets the events of the hand-over run out, so that the question has been dealt with
        // before the caller looks.
        QTest::qWait(50);
        return form;
    }
};

TEST_F(ResumeTest, YesGoesOnWithTheGameNoKeepsItForLater)
{
    const SavedGame sample = SampleGame();
    WriteSavedGame(autosave, sample);
    // No comes first, as it must leave the file in place for the second round to offer again. No
    // gives a new game with StartMoney, Yes the money of player 1 in the sample. Each round's
    // window is gone before the next one is built.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer);
        modals.Answer(answer);
        auto form = StartedBoard();
        ASSERT_FALSE(modals.titles.empty());
        EXPECT_EQ(modals.titles.back(), "Vakora Straatrijk");
        const auto& s = form->game().state;
        EXPECT_EQ(s.PlayerState[1].Money, answer == QMessageBox::Yes ? sample.state.PlayerState[1].Money : StartMoney);
        EXPECT_TRUE(std::filesystem::exists(autosave));
        modals.titles.clear();
    }
}

TEST_F(ResumeTest, ABadFileNamedAtStartIsReportedAndTheAutosaveStillOffered)
{
    const SavedGame sample = SampleGame();
    WriteSavedGame(autosave, sample);
    folder.Write("kapot.straatrijk", "[game]\nversion=1\n");
    // Answers are used in the order they are queued: Ok for the error, then Yes for the question.
    modals.Answer(QMessageBox::Ok);
    modals.Answer(QMessageBox::Yes);
    auto form = std::make_unique<ui::BoardWindow>(ExecutableFolder(), SettingsIn(folder.Folder()),
                                                  std::make_unique<SeededDice>(5u));
    form->SetAutosavePath(autosave);
    // Named before the window is shown, which is why StartedBoard() cannot be used here.
    form->OpenAtStart(folder.Path("kapot.straatrijk"));
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Windows().splashScreen != nullptr; }, 5000));
    form->splashScreen().ShowBoard();
    QTest::qWait(50);
    ASSERT_EQ(modals.texts.size(), 2u) << "the error, then the question";
    EXPECT_NE(modals.texts[0].find(folder.Path("kapot.straatrijk")), std::string::npos) << modals.texts[0];
    EXPECT_EQ(modals.texts[1], "Wil je verder met het spel van de vorige keer?");
    EXPECT_EQ(form->game().state.PlayerState[1].Money, sample.state.PlayerState[1].Money);
}

TEST_F(ResumeTest, ADamagedAutosaveIsReportedOnceAndSetAside)
{
    std::filesystem::create_directories(folder.Path("state"));
    folder.Write("state/autosave.straatrijk", "[game]\nversion=1\n");
    auto form = StartedBoard();
    ASSERT_EQ(modals.texts.size(), 1u) << "an error box, no question";
    // The message gives the new name, so the player can find the file that was set aside. With the
    // old name free, the next start does not stumble over it again.
    EXPECT_NE(modals.texts[0].find(autosave + ".beschadigd"), std::string::npos) << modals.texts[0];
    EXPECT_FALSE(std::filesystem::exists(autosave));
    EXPECT_TRUE(std::filesystem::exists(autosave + ".beschadigd"));
    EXPECT_EQ(form->game().state.CurrentPlayer, 1) << "the first game, ready to throw";
}

TEST_F(ResumeTest, EveryNextKeepsTheGameAndAFinishedGameIsForgotten)
{
    auto form = StartedBoard();
    EXPECT_FALSE(std::filesystem::exists(autosave)) << "nothing played yet";
    form->PressDice();
    form->PressDice();
    // After a double the same player throws again and Next stays off, so the game is then kept by
    // closing instead. Either way the file must name the player whose turn it is now.
    if (form->NextButton()->isEnabled())
        form->PressNext();
    else
        form->AutosaveOnClose(); // a double: kept on closing
    ASSERT_TRUE(std::filesystem::exists(autosave));
    EXPECT_EQ(ReadSavedGame(autosave).state.CurrentPlayer, form->game().state.CurrentPlayer);

    auto& s = form->game().state;
    // With players 2 and 3 out only player 1 is left and the game is over, so closing removes the
    // file rather than renewing it.
    s.InGame[2] = false;
    s.InGame[3] = false;
    form->AutosaveOnClose();
    EXPECT_FALSE(std::filesystem::exists(autosave));
}

} // namespace
} // namespace vakora::testing
