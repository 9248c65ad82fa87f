#pragma once

#include "SettingsLocation.h"
#include "UiFixture.h"
#include "PreferencesDialog.h"

#include <QMessageBox>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace vakora::testing {

// Every seat a person's.
inline const std::string PersonsOnly = "[Computer]\nplayer1=0\nplayer2=0\nplayer3=0\nplayer4=0\n";

constexpr int StillOpen = -1;
constexpr int NamesStored = ui::PreferencesDialog::NamesStoredResult;
constexpr int CountChanged = ui::PreferencesDialog::CountChangedResult;
constexpr int Aborted = ui::PreferencesDialog::AbortResult;
constexpr int CloseBox = ui::PreferencesDialog::CloseBoxResult;

// Each test gets its own settings folder and answers the dialog's boxes.
class PreferencesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString() + "/";
    std::string path = folder + PreferencesFileName;
    ScriptedModals modals;

    void Store(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string Stored() const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool FileExists() const { return std::filesystem::exists(path); }

    // Opens the dialog without a modal loop, acts and gives the result it
    // ended with, or StillOpen.
    static int ResultOf(ui::PreferencesDialog& dialog, const std::function<void()>& act)
    {
        dialog.setResult(StillOpen);
        if (!dialog.isVisible())
            dialog.open();
        act();
        return dialog.isVisible() ? StillOpen : dialog.result();
    }

    // Answers the confirmation box, checking it is the one the player should see.
    void AnswerConfirm(int answer)
    {
        modals.Answer([answer](QDialog& d) {
            auto* box = qobject_cast<QMessageBox*>(&d);
            EXPECT_NE(box, nullptr);
            if (box) {
                EXPECT_EQ(box->icon(), QMessageBox::Question);
                EXPECT_EQ(box->text(), QStringLiteral("Wil je het speel herstarten?"));
                EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::Cancel);
            }
            return answer;
        });
    }
};

} // namespace vakora::testing
