#include "../setup/TempFolder.h"
#include "Keys.h"
#include "Preferences.h"
#include "UiFixture.h"
#include "Unit3.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Widgets.h"

#include <QSlider>
#include <QTest>

#include <fstream>
#include <iterator>

namespace vakora::testing {
namespace {

constexpr int StillOpen = -1;

// Opens a dialog without a modal loop, presses the keys and returns the
// result it ended with, or StillOpen.
int ResultOfKeys(QDialog& dialog, const std::vector<Qt::Key>& keys)
{
    dialog.setResult(StillOpen);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (!Active(dialog))
        return -2;
    for (const Qt::Key key : keys) {
        if (!dialog.isVisible())
            break;
        Press(key);
    }
    const int result = dialog.isVisible() ? StillOpen : dialog.result();
    Hide(dialog);
    return result;
}

struct KeyCase {
    QDialog* dialog;
    std::vector<Qt::Key> keys;
    int result;
};

std::string Keys(const std::vector<Qt::Key>& keys)
{
    std::string text;
    for (const Qt::Key key : keys)
        text += QKeySequence(key).toString().toStdString() + " ";
    return text;
}

TEST(KeyboardTest, EnterAndSpacePressTheFocusedButtonOfEachDialog)
{
    ui::Tyesno1 yesno1;
    ui::Thypohuis hypohuis;
    ui::Tinfo1 info1;
    ui::TForm7 form7;
    ui::TForm6 form6(ExecutableFolder(), SettingsIn(ExecutableFolder()));
    using K = std::vector<Qt::Key>;
    constexpr Qt::Key Tab = Qt::Key_Tab, BackTab = Qt::Key_Backtab, Enter = Qt::Key_Return, Space = Qt::Key_Space,
                      Keypad = Qt::Key_Enter, Esc = Qt::Key_Escape;
    const KeyCase cases[] = {
        // The default button has the focus when the dialog opens.
        {&yesno1, K{Enter}, 6},
        {&yesno1, K{Space}, 6},
        {&yesno1, K{Keypad}, 6},
        {&yesno1, K{Tab, Enter}, 7},
        {&yesno1, K{Tab, Space}, 7},
        {&yesno1, K{Tab, Keypad}, 7},
        {&yesno1, K{Tab, Tab, Enter}, 6},
        {&yesno1, K{BackTab, Enter}, 7},
        {&yesno1, K{Esc}, 7},
        {&yesno1, K{Tab, Tab, Esc}, 7},
        {&hypohuis, K{Enter}, 6},
        {&hypohuis, K{Space}, 6},
        {&hypohuis, K{Tab, Enter}, 4},
        {&hypohuis, K{Tab, Space}, 4},
        {&hypohuis, K{Tab, Tab, Enter}, 2},
        {&hypohuis, K{Tab, Tab, Space}, 2},
        {&hypohuis, K{Esc}, 2},
        {&info1, K{Enter}, 1},
        {&info1, K{Space}, 1},
        {&info1, K{Tab, Enter}, 1},
        {&info1, K{Esc}, StillOpen},
        {&form7, K{Enter}, 1},
        {&form7, K{Space}, 1},
        {&form7, K{Tab, Enter}, 1}, // the note has the focus: the default button keeps its role
        {&form7, K{Esc}, 2},
        {&form6, K{Esc}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->objectName().toStdString() + ": " + Keys(c.keys));
        EXPECT_EQ(ResultOfKeys(*c.dialog, c.keys), c.result);
    }
}

TEST(KeyboardTest, EachShowingStartsOnTheDefaultOrTheFirstButtonThatCanBePressed)
{
    ui::Tyesno1 yesno1;
    ui::Thypohuis hypohuis;
    EXPECT_EQ(ResultOfKeys(yesno1, {Qt::Key_Tab, Qt::Key_Return}), 7);
    EXPECT_EQ(ResultOfKeys(yesno1, {Qt::Key_Return}), 6) << "not the button used last time";

    yesno1.BitBtn(1)->setEnabled(false);
    EXPECT_EQ(ResultOfKeys(yesno1, {Qt::Key_Return}), 7) << "never a disabled default";
    EXPECT_EQ(ResultOfKeys(yesno1, {Qt::Key_Tab, Qt::Key_Space}), 7) << "Tab passes the disabled button by";

    hypohuis.BitBtn(1)->setEnabled(false);
    EXPECT_EQ(ResultOfKeys(hypohuis, {Qt::Key_Return}), 4);
    EXPECT_EQ(ResultOfKeys(hypohuis, {Qt::Key_Tab, Qt::Key_Space}), 2);
}

TEST(KeyboardTest, AltAndTheUnderlinedLetterPressThatButton)
{
    ui::Tyesno1 yesno1;
    ui::Thypohuis hypohuis;
    const struct {
        ui::TMessageDialog* dialog;
        Qt::Key letter;
        int result;
    } cases[] = {{&yesno1, Qt::Key_N, 7}, {&yesno1, Qt::Key_J, 6}, {&hypohuis, Qt::Key_H, 4}, {&hypohuis, Qt::Key_K, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->objectName().toStdString() + " Alt+" + QKeySequence(c.letter).toString().toStdString());
        c.dialog->setResult(StillOpen);
        ASSERT_TRUE(Active(*c.dialog));
        Press(c.letter, Qt::AltModifier);
        // The button shows itself pressed for a moment first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !c.dialog->isVisible(); }, 1000));
        EXPECT_EQ(c.dialog->result(), c.result);
        Hide(*c.dialog);
    }
}

TEST(KeyboardTest, AHeldEnterAnswersNoDialogThatItsFirstPressOpened)
{
    ui::Tinfo1 info1;
    ASSERT_TRUE(Active(info1));
    info1.setResult(StillOpen);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(info1.BitBtn(1), &repeat);
    EXPECT_TRUE(info1.isVisible());
    Press(Qt::Key_Return);
    EXPECT_FALSE(info1.isVisible()) << "a fresh press answers";
}

TEST(KeyboardTest, TheFocusedButtonShowsAFrame)
{
    ui::Tyesno1 yesno1;
    ASSERT_TRUE(Active(yesno1));
    // The frame lies on the button's face, a few pixels in from its edge.
    auto framed = [](ui::TBitBtn* button) {
        const QImage image = button->grab().toImage();
        const QColor ring = button->palette().color(QPalette::Active, QPalette::Highlight);
        int count = 0;
        for (int x = 8; x < image.width() - 8; ++x)
            count += QColor(image.pixel(x, 3)) == ring && QColor(image.pixel(x, image.height() - 4)) == ring;
        return count > (image.width() - 16) / 2;
    };
    ASSERT_TRUE(yesno1.BitBtn(1)->hasFocus());
    EXPECT_TRUE(framed(yesno1.BitBtn(1)));
    EXPECT_FALSE(framed(yesno1.BitBtn(2)));
    Press(Qt::Key_Tab);
    EXPECT_FALSE(framed(yesno1.BitBtn(1)));
    EXPECT_TRUE(framed(yesno1.BitBtn(2)));
}

// --- The preferences dialog, with a settings folder of its own

std::string Stored(const TempFolder& folder)
{
    std::ifstream in(folder.Path(PreferencesFileName), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(KeyboardTest, PreferencesAnswerTheFocusedButton)
{
    const std::string names = "[Playernames]\nname1=Speler 1\nname2=Speler 2\nname3=Speler 3\nname4=Speler 4\n";
    auto kinds = [&](const char* ticked) {
        std::string text = names + "[Computer]\n";
        for (int n = 1; n <= 4; ++n)
            text += "player" + std::to_string(n) + "=" + (std::string_view(ticked).find(char('0' + n)) != std::string_view::npos ? "1\n" : "0\n");
        return text;
    };
    using K = std::vector<Qt::Key>;
    struct Case {
        K keys;
        int result;
        std::string stored;
    };
    const Case cases[] = {
        {K{Qt::Key_Return}, 1, kinds("")},
        {K{Qt::Key_Space}, 1, kinds("")},
        {K{Qt::Key_Tab, Qt::Key_Return}, 3, ""}, // Abort: nothing written
        {K{Qt::Key_Tab, Qt::Key_Space}, 3, ""},
        {K{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, 1, kinds("")}, // in a name box: the default button
        {K{Qt::Key_Escape}, StillOpen, ""},
        // Each seat's Computer box follows its name box; Space ticks it, Enter still means OK.
        {K{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return}, 1, kinds("1")},
        {K{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Space,
           Qt::Key_Return},
         1, kinds("")},
        {K{Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return}, 1, kinds("4")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Keys(c.keys));
        TempFolder folder;
        ui::TForm3 form3(SettingsIn(folder.Folder()));
        EXPECT_EQ(ResultOfKeys(form3, c.keys), c.result);
        EXPECT_EQ(Stored(folder), c.stored);
    }
}

// --- The real modal loop, with keys sent to the window it opens


TEST(KeyboardTest, TheRealModalLoopEndsWithTheFocusedButton)
{
    ui::Tyesno1 yesno1;
    yesno1.setWindowTitle(QStringLiteral("Wil je deze straat kopen?"));
    {
        KeysToModals keys{{Qt::Key_Tab, Qt::Key_Return}};
        EXPECT_EQ(ui::RunModal(yesno1), 7);
        EXPECT_EQ(keys.seen, Seen{"Wil je deze straat kopen?"});
    }
    {
        KeysToModals keys{{Qt::Key_Space}};
        EXPECT_EQ(ui::RunModal(yesno1), 6);
    }
    {
        KeysToModals keys{{Qt::Key_Space}};
        ui::ShowErrorBox(nullptr, QStringLiteral("File not found."));
        EXPECT_EQ(keys.seen, Seen{"Vakora Straatrijk"}) << "Space ends the error box";
    }
}

TEST(KeyboardTest, TheRestartQuestionAnswersTheFocusedButton)
{
    struct Case {
        std::vector<Qt::Key> keys;
        int result;
        bool stored;
    };
    const Case cases[] = {
        {{Qt::Key_Return}, 4, true},
        {{Qt::Key_Tab, Qt::Key_Return}, StillOpen, false}, // Cancel
        {{Qt::Key_Tab, Qt::Key_Space}, StillOpen, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Keys(c.keys));
        TempFolder folder;
        ui::TForm3 form3(SettingsIn(folder.Folder()));
        ASSERT_TRUE(Active(form3));
        form3.setResult(StillOpen);
        form3.TrackBar1()->setValue(2);
        KeysToModals keys{c.keys};
        Press(Qt::Key_Return);
        EXPECT_EQ(keys.seen, Seen{"Confirm"});
        EXPECT_EQ(form3.isVisible() ? StillOpen : form3.result(), c.result);
        EXPECT_EQ(Stored(folder).starts_with("[Players]\nPlayers=2\n"), c.stored);
        Hide(form3);
    }
}

} // namespace
} // namespace vakora::testing
