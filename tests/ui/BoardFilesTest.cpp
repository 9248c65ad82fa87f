/*
 * Tests how the board window copes with its files: data files that are missing, settings that
 * change between two showings of the preferences dialog, and a save that breaks off half way. Each
 * test queues its answers in ScriptedModals before the call that opens a dialog, then compares the
 * titles or texts collected there, or the values read from the dialog, with the state of the game
 * and the window. Each has a temporary folder of its own for the settings.
 */
#include "../setup/TempFolder.h"
#include "FileLimits.h"
#include "IniDocument.h"
#include "UiFixture.h"
#include "PreferencesDialog.h"
#include "Preferences.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>

#include <algorithm>
#include <filesystem>

namespace vakora::testing {
namespace {

// The board on a copy of the shipped data, less the files a test names.
std::unique_ptr<ui::BoardWindow> BoardWithout(const TempFolder& folder, std::initializer_list<const char*> missing)
{
    for (const auto& entry : std::filesystem::directory_iterator(ExecutableFolder())) {
        const auto name = entry.path().filename().string();
        const bool data = name.ends_with(".ini") || name.ends_with(".txt") || name.ends_with(".bmp");
        // The preferences file ends in a data suffix too or may do so one day; leaving it out by
        // name keeps settings beside the program from reaching the test.
        if (data && name != PreferencesFileName && std::find(missing.begin(), missing.end(), name) == missing.end())
            std::filesystem::copy_file(entry.path(), folder.Path(name));
    }
    return std::make_unique<ui::BoardWindow>(folder.Folder(), SettingsIn(folder.Folder()));
}

TEST(BoardFilesTest, MissingRentTableIsReportedAndTheBoardIsUnfitForPlay)
{
    // Made before the board, since the message about the missing file is expected while the board
    // is being constructed.
    ScriptedModals modals;
    TempFolder folder;
    auto form = BoardWithout(folder, {"huur.txt"});
    EXPECT_EQ(modals.titles, std::vector<std::string>{"Vakora Straatrijk"});
    EXPECT_EQ(modals.texts, std::vector<std::string>{"File not found."});
    EXPECT_EQ(form->SetupError(), folder.Path("huur.txt") + ": File not found");
    EXPECT_FALSE(form->SplashTimer()->isActive());
}

TEST(BoardFilesTest, ThePreferencesDialogReadsTheFileAtEveryShowing)
{
    ScriptedModals modals;
    TempFolder folder;
    auto form = BoardWithout(folder, {});
    EXPECT_EQ(form->Windows().preferencesDialog, nullptr) << "not made with the board";

    struct Seen {
        QDialog* dialog;
        int count;
        std::string name;
    };
    std::vector<Seen> seen;
    // Runs in place of the user while the dialog is open. It shows the dialog before reading the
    // fields, because the showing is what should load them from the file.
    auto look = [&](QDialog& dialog) {
        dialog.show();
        const ui::PreferencesDialog& prefs = form->preferencesDialog();
        seen.push_back({&dialog, prefs.CountSlider()->value(), prefs.NameEdit(1)->text().toStdString()});
        dialog.hide();
        return ui::PreferencesDialog::AbortResult;
    };
    // The file changes between the two openings, so a dialog that had read it only once would
    // still give 3 and Anneke the second time.
    for (const auto& [count, name] : {std::pair{3, "Anneke"}, std::pair{2, "Bram"}}) {
        WritePlayerCount(SettingsIn(folder.Folder()), count);
        WritePlayerName(SettingsIn(folder.Folder()), 1, name);
        modals.Answer(look);
        form->OpenPreferences();
    }

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].dialog, seen[1].dialog) << "made once, shown again";
    EXPECT_EQ(seen[0].count, 3);
    EXPECT_EQ(seen[0].name, "Anneke");
    EXPECT_EQ(seen[1].count, 2);
    EXPECT_EQ(seen[1].name, "Bram");
}

TEST(BoardFilesTest, MissingHousePictureKeepsThePurchaseAndShowsNoPicture)
{
    ScriptedModals modals;
    TempFolder folder;
    auto form = BoardWithout(folder, {"haus.bmp"});

    auto& s = form->game().state;
    s.Ownership[8].Owner = 1;
    s.PlayerState[1].Position = 8;
    // Queued ahead of StreetStep, which asks about the house while it runs. The purchase must then
    // stand, with one house and its price paid once, although the picture fails.
    modals.Answer(static_cast<int>(ModalResult::Yes));
    form->game().StreetStep();
    EXPECT_EQ(modals.texts, std::vector<std::string>{"File not found."});
    EXPECT_EQ(s.Ownership[8].Houses, 1);
    EXPECT_EQ(s.PlayerState[1].Money, StartMoney - s.StreetInfo[8].HousePrice);
    EXPECT_TRUE(form->Square(8)->findChildren<QLabel*>(QStringLiteral("House")).isEmpty());
}

// The board and the file agree on the count after such a failure.
TEST(BoardFilesTest, TheBoardStartsTheStoredCountAfterAFailedName)
{
    ScriptedModals modals;
    TempFolder folder;
    folder.Write(PreferencesFileName, "[Players]\nPlayers=4\n");
    // No data file needs to be missing here, so the board reads the program's own folder and only
    // the settings are in the temporary one.
    ui::BoardWindow board(ExecutableFolder(), SettingsIn(folder.Folder()));
    modals.Answer([](QDialog& d) {
        auto& dialog = static_cast<ui::PreferencesDialog&>(d);
        // open() returns at once, unlike exec(), so the fields can be filled in and OK clicked
        // from here.
        dialog.open();
        dialog.CountSlider()->setValue(2);
        dialog.NameEdit(1)->setText(QStringLiteral("Anna"));
        dialog.NameEdit(2)->setText(QString(2000, QLatin1Char('x')));
        // The count and Anna fit within 1024 bytes, but the 2000 letters of the second name do
        // not, so saving fails at that name and keeps what went before. The limit holds for the
        // whole process and ends with this function, before the board carries on.
        FileSizeLimit limit(1024);
        dialog.OkButton()->click();
        return dialog.result();
    });
    // Answers the Confirm box, which comes after the dialog, as the order of the titles below
    // shows.
    modals.Answer(QMessageBox::Yes);
    board.OpenPreferences();

    EXPECT_EQ(modals.titles, (std::vector<std::string>{"Form3", "Confirm", ui::GameTitle}));
    EXPECT_EQ(IniDocument::Parse(folder.Read(PreferencesFileName)).ReadInteger("Players", "Players", 0), 2);
    const GameState& s = board.game().state;
    EXPECT_EQ(s.PlayerCount, 2);
    EXPECT_TRUE(s.InGame[2]);
    EXPECT_FALSE(s.InGame[3]);
    EXPECT_EQ(board.NextButton()->text(), QStringLiteral("&Start"));
    EXPECT_EQ(board.PlayerName(1), "Anna");
    EXPECT_EQ(board.PlayerName(2), "Speler 2") << "the name that failed is not shown";
}

} // namespace
} // namespace vakora::testing
