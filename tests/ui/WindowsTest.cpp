/*
 * Checks the about, rules and splash windows: where their parts sit, what result each way of
 * closing gives, and how the board opens them. Dialogs tested alone go through ResultOf, which
 * opens them without blocking. Those the board opens go through the scripted modal runner, which
 * notes the title and calls the queued answer. The splash and the board take turns: the board's
 * timer hides the board and shows the splash, and a left click on the splash does the reverse.
 */
#include "DataFiles.h"
#include "NewGame.h"
#include "UiFixture.h"
#include "RulesWindow.h"
#include "AboutDialog.h"
#include "SplashScreen.h"
#include "Widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <optional>

namespace vakora::testing {
namespace {

// Differs from the results 1 and 2 that the cases expect, so a dialog that did not close cannot
// pass for one that did.
constexpr int StillOpen = -1;
// The longest wait, not a fixed one: the wait ends as soon as its condition holds.
constexpr int WaitMs = 5000;

// Opens a dialog without a modal loop, does something to it and returns the
// result it ended with, or StillOpen.
int ResultOf(QDialog& dialog, const std::function<void()>& act)
{
    dialog.setResult(StillOpen);
    dialog.open();
    act();
    // Read before the hide below, after which a dialog that ended by itself could no longer be
    // told from one that was still open.
    const int result = dialog.isVisible() ? StillOpen : dialog.result();
    dialog.hide();
    return result;
}

// --- The about window

TEST(AboutWindowTest, ControlsSitInTheirPlaces)
{
    ui::AboutDialog aboutDialog;
    EXPECT_EQ(aboutDialog.objectName(), QStringLiteral("Form7"));
    EXPECT_EQ(aboutDialog.windowTitle(), QStringLiteral("Form7"));
    EXPECT_EQ(aboutDialog.size(), QSize(292, 423));
    EXPECT_EQ(aboutDialog.pos(), QPoint(192, 107));
    EXPECT_EQ(aboutDialog.Text()->geometry(), QRect(0, 0, 294, 393));
    EXPECT_EQ(aboutDialog.Text()->palette().color(QPalette::Base), QColor(Qt::white)) << "not the window's grey";
    EXPECT_EQ(aboutDialog.OkButton()->geometry(), QRect(113, 396, 75, 25));
    EXPECT_EQ(aboutDialog.OkButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(aboutDialog.Picture()->geometry(), QRect(215, 398, 74, 20));
    // A null pixmap would mean that the picture could not be loaded.
    EXPECT_FALSE(aboutDialog.Picture()->pixmap().isNull());

    EXPECT_TRUE(aboutDialog.Text()->toPlainText().startsWith(QStringLiteral("Dit spel is een heel eenvoudige")));
    EXPECT_TRUE(aboutDialog.Text()->toPlainText().contains(QStringLiteral("\nveel plezier ermee\n")));
    EXPECT_TRUE(aboutDialog.Text()->toPlainText().contains(QStringLiteral("De makers van Vakora Straatrijk")));

    // Shown first because Qt holds back the resize event of a hidden widget, and the note would
    // then keep its place whether it follows the window or not.
    aboutDialog.show();
    aboutDialog.resize(500, 640);
    EXPECT_EQ(aboutDialog.Text()->geometry(), QRect(0, 0, 294, 393)) << "the note does not follow the window";
}

TEST(AboutWindowTest, TheNoteCannotBeEdited)
{
    ui::AboutDialog aboutDialog;
    aboutDialog.show();
    QTextEdit* note = aboutDialog.Text();
    const QString before = note->toPlainText();
    // Gives the paste below something to insert. With an empty clipboard the note would stay the
    // same even if it took the paste.
    QApplication::clipboard()->setText(QStringLiteral("geplakt"));

    note->setFocus();
    // Clicks in the text first, as a player would, so that the keys go to a note that has been
    // given the focus by mouse as well.
    QTest::mouseClick(note->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClicks(note, QStringLiteral("abc"));
    QTest::keyClick(note, Qt::Key_Backspace);
    QTest::keyClick(note, Qt::Key_Delete);
    // Select all, cut, paste and delete would empty or replace the whole note if any of them got
    // through.
    QTest::keyClick(note, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(note, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(note, Qt::Key_Delete);

    EXPECT_EQ(note->toPlainText(), before);
}

TEST(WindowResultTest, ButtonsKeysAndCloseBoxGiveTheirResults)
{
    const DataCopy data;
    ui::RulesWindow rulesWindow(data.Folder(), SettingsIn(data.Folder()));
    ui::AboutDialog aboutDialog;
    struct Case {
        QDialog* dialog;
        const char* what;
        std::function<void()> act;
        int result;
    };
    // OK and Enter give 1, while Esc and the close box give 2 and not the 0 of QDialog's own
    // Rejected. The keys for the note and the rules are sent to the text widget inside, so they
    // also have to get from there to the dialog.
    const Case cases[] = {
        {&aboutDialog, "OK", [&] { aboutDialog.OkButton()->click(); }, 1},
        {&aboutDialog, "Enter in the note", [&] { QTest::keyClick(aboutDialog.Text(), Qt::Key_Return); }, 1},
        {&aboutDialog, "Esc", [&] { QTest::keyClick(&aboutDialog, Qt::Key_Escape); }, 2},
        {&aboutDialog, "close box", [&] { aboutDialog.close(); }, 2},
        {&rulesWindow, "Esc", [&] { QTest::keyClick(rulesWindow.Browser(), Qt::Key_Escape); }, 2},
        {&rulesWindow, "close box", [&] { rulesWindow.close(); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->objectName().toStdString() + " " + c.what);
        EXPECT_EQ(ResultOf(*c.dialog, c.act), c.result);
    }
}

// --- The windows as the board opens them

TEST_F(BoardTest, MenuCommandsOpenTheRulesAndTheAboutWindow)
{
    std::vector<QDialog*> shown;
    QString page;
    auto answer = [&](QDialog& dialog) {
        shown.push_back(&dialog);
        // The scripted runner does not show the window, so the answer shows and hides it itself
        // and reads the page in between.
        dialog.show();
        if (auto* rules = qobject_cast<ui::RulesWindow*>(&dialog))
            page = rules->Browser()->toPlainText();
        dialog.hide();
        return 2;
    };
    // One answer for each of the four openings below. The copies share shown and page by
    // reference, so all four windows end up in one list.
    for (int i = 0; i < 4; ++i)
        modals.Answer(answer);
    form.ShowRules();
    form.ShowAbout();
    EXPECT_TRUE(page.startsWith(QStringLiteral("Vakora Straatrijk – Spielregeln"))) << page.toStdString();
    form.ShowRules();
    form.ShowAbout();

    EXPECT_EQ(modals.titles, (std::vector<std::string>{"Vakora Straatrijk regels (in het Duits)", "Form7",
                                                       "Vakora Straatrijk regels (in het Duits)", "Form7"}));
    // Compares addresses: the second opening must give the same window object as the first.
    EXPECT_EQ(shown, (std::vector<QDialog*>{&form.rulesWindow(), &form.aboutDialog(), &form.rulesWindow(), &form.aboutDialog()}))
        << "each window is made once and shown again";
}

// --- The splash window

class SplashTest : public BoardTest {
protected:
    // Asking for the splash here makes it before the test body runs. The test that wants to see it
    // not yet made is therefore on BoardTest.
    ui::SplashScreen& splash = form.splashScreen();
};

TEST_F(BoardTest, TheSplashIsMadeForTheFirstTickAndShownOnce)
{
    // Looks at the stored pointer, because asking through splashScreen() would itself bring the
    // window into being.
    EXPECT_EQ(form.Windows().splashScreen, nullptr) << "not made with the board";
    form.ShowSplash();
    ASSERT_NE(form.Windows().splashScreen, nullptr);
    ui::SplashScreen* splash = form.Windows().splashScreen.get();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.SplashTimer()->isActive()) << "the tick comes once";

    QTest::mouseClick(splash, Qt::LeftButton, {}, {20, 20});
    EXPECT_FALSE(splash->isVisible());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Windows().splashScreen.get(), splash) << "hidden, not destroyed";
}

TEST_F(SplashTest, LettersStandOverTheTitle)
{
    EXPECT_EQ(splash.objectName(), QStringLiteral("Form8"));
    EXPECT_TRUE(splash.isWindow());
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.size(), QSize(688, 453));
    // Equal smallest and largest sizes mean that the window cannot be resized.
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize());
    EXPECT_EQ(splash.pos(), QPoint(122, 140));
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(0, 128, 192));
    EXPECT_EQ(splash.Picture()->geometry(), QRect(112, 160, 513, 138));

    const char* captions[] = {"V", "A", "K", "O", "R", "A"};
    const QPoint places[] = {{64, 144}, {112, 168}, {136, 152}, {208, 136}, {256, 152}, {304, 120}};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        QLabel* letter = splash.Letter(n);
        EXPECT_EQ(letter->objectName(), QStringLiteral("Label%1").arg(n));
        EXPECT_EQ(letter->text(), QString::fromLatin1(captions[n - 1]));
        EXPECT_EQ(letter->pos(), places[n - 1]);
        EXPECT_EQ(letter->height(), 90);
        EXPECT_GE(letter->width(), letter->fontMetrics().horizontalAdvance(letter->text()));
        EXPECT_EQ(letter->palette().color(QPalette::WindowText), QColor(Qt::black))
            << "silver is hard to read on the blue";
        // Without a background of its own a letter covers the title only with its strokes.
        EXPECT_FALSE(letter->autoFillBackground());
    }
    // The point is inside the picture, which runs from 112, 160 to 625, 298, and also inside the
    // K, which starts at 136, 152 and is 90 high. childAt gives the topmost of the two.
    EXPECT_EQ(splash.childAt(160, 200), splash.Letter(3)) << "K lies over the title";
}

TEST_F(SplashTest, AClickAnywhereBringsTheBoardBack)
{
    struct Case {
        const char* what;
        QWidget* target;
        // In the target's own coordinates: 400, 70 in the picture is 512, 230 in the window.
        QPoint at;
        Qt::MouseButton button;
        bool backToBoard;
    };
    const Case cases[] = {
        {"background", &splash, {20, 20}, Qt::LeftButton, true},
        {"picture", splash.Picture(), {400, 70}, Qt::LeftButton, true},
        {"letter V", splash.Letter(1), {20, 45}, Qt::LeftButton, true},
        {"letter O", splash.Letter(4), {25, 45}, Qt::LeftButton, true},
        {"right button", &splash, {20, 20}, Qt::RightButton, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from a board in view and a timer started by hand, since the tick comes
        // once and the round before may have left the board hidden.
        form.show();
        form.SplashTimer()->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return splash.isVisible(); }, WaitMs)) << "the board hands over";
        ASSERT_FALSE(form.isVisible());

        QTest::mouseClick(c.target, c.button, {}, c.at);
        // Leaves time for a change that comes late, which matters for the right button, where
        // nothing may happen.
        QTest::qWait(50);
        EXPECT_EQ(splash.isVisible(), !c.backToBoard);
        EXPECT_EQ(form.isVisible(), c.backToBoard);
        // After the right button the splash is still up, so it is put away here to leave the same
        // start for any next case.
        splash.hide();
    }
}

} // namespace
} // namespace vakora::testing
