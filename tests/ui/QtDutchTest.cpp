/*
 * Checks the Dutch texts that Qt itself supplies, on the restart question and on the file dialog.
 * SetUp puts the translator on the application before any dialog is built, and TearDown takes it
 * off again. The dialogs are read from inside their scripted answers, while they are still up, and
 * both are then cancelled.
 */
#include "PreferencesFixture.h"
#include "QtDutch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QSlider>
#include <QTranslator>

namespace vakora::testing {
namespace {

// Qt's Dutch for the test's span only: the other tests read Qt's English.
class QtDutchTest : public PreferencesTest {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test's body from running.
        if (!ui::LoadQtDutch(dutch_))
            GTEST_SKIP() << "Qt's Dutch translation is not installed";
        QApplication::installTranslator(&dutch_);
    }
    // This also runs after a skip; removing a translator that was not installed does nothing.
    void TearDown() override { QApplication::removeTranslator(&dutch_); }

private:
    QTranslator dutch_;
};

TEST_F(QtDutchTest, TheConfirmationsStandardButtonsAreDutch)
{
    ui::PreferencesDialog dialog(SettingsIn(folder));
    QStringList buttons;
    modals.Answer([&](QDialog& d) {
        auto* box = qobject_cast<QMessageBox*>(&d);
        EXPECT_NE(box, nullptr);
        if (box) {
            EXPECT_EQ(box->text(), QStringLiteral("Wil je het speel herstarten?")) << "the game's own text as it was";
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
        }
        return int(QMessageBox::Cancel);
    });
    ResultOf(dialog, [&] {
        dialog.CountSlider()->setValue(2);
        dialog.OkButton()->click();
    });
    // The order of the buttons depends on the platform's style, so they are sorted before
    // comparing.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("Annuleren")}));
}

TEST_F(QtDutchTest, TheFileDialogIsDutchAndSavesAsTheGameSays)
{
    struct Case {
        ui::FileChoice choice;
        const char* accept;
    };
    for (const Case c : {Case{ui::FileChoice::Open, "&Openen"}, Case{ui::FileChoice::Save, "&Bewaren"}}) {
        modals.Answer([&](QDialog& d) {
            auto* files = qobject_cast<QFileDialog*>(&d);
            EXPECT_NE(files, nullptr);
            if (files) {
                EXPECT_EQ(files->labelText(QFileDialog::Accept), QString::fromUtf8(c.accept));
                EXPECT_EQ(files->labelText(QFileDialog::Reject), QStringLiteral("Annuleren"));
                EXPECT_EQ(files->labelText(QFileDialog::LookIn), QStringLiteral("Zoeken in:"));
            }
            // A rejected dialog must give an empty path.
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(ui::ChooseFile(c.choice, nullptr, QString::fromStdString(folder)).isEmpty());
    }
}

} // namespace
} // namespace vakora::testing
