#include "MoneyField.h"
#include "Scaling.h"
#include "UiFixture.h"
#include "WindowSettings.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>

namespace vakora::testing {
namespace {

// Every named control inside the board, by its names from the board down,
// with its rectangle counted from the board's corner.
std::map<QString, QRect> Places(const ui::BoardWindow& form)
{
    std::map<QString, QRect> places;
    for (QWidget* w : form.Board()->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString path = w->objectName();
        for (QWidget* p = w->parentWidget(); p != form.Board(); p = p->parentWidget())
            path = p->objectName() + QLatin1Char('/') + path;
        places[path] = QRect(w->mapTo(form.Board(), QPoint(0, 0)), w->size());
    }
    return places;
}

// Within a pixel of the laid-out rectangle times the scale, edge by edge.
bool Near(QRect shown, QRect laid, qreal scale)
{
    auto near = [scale](int got, int designed) { return std::abs(got - designed * scale) <= 1.0; };
    return near(shown.left(), laid.left()) && near(shown.top(), laid.top()) &&
           near(shown.left() + shown.width(), laid.left() + laid.width()) &&
           near(shown.top() + shown.height(), laid.top() + laid.height());
}

// The board stays: no opening picture takes its place.
void ResizeBoardArea(ui::BoardWindow& form, QSize area)
{
    form.SplashTimer()->stop();
    form.resize(form.size() + area - form.centralWidget()->size());
    QApplication::processEvents();
}

// The board at any size of the window is the laid-out board as one picture:
// every control at its place times the scale, centred, fonts and pictures
// drawn at that size, and the dialogs at their distance from it.
TEST_F(BoardTest, TheBoardGrowsAsOnePictureWithTheWindow)
{
    form.PutPawn(2, {17, PawnStand::Queue, 1});
    form.game().state.Ownership[7] = {1, 1};
    form.game().AddHousePicture(7, 1);
    form.SplashTimer()->stop();
    form.show();
    QApplication::processEvents();
    ASSERT_EQ(form.centralWidget()->size(), QSize(780, 700)) << "opens at the laid-out size";
    const std::map<QString, QRect> laid = Places(form);
    ASSERT_EQ(laid.at(QStringLiteral("Panel41")), QRect(80, 80, 540, 540));
    ASSERT_EQ(laid.at(QStringLiteral("Panel17/Image2")).size(), QSize(18, 35));

    std::vector<ui::MessageDialog*> dialogs{&form.questionDialog(), &form.streetDialog(), &form.noticeDialog()};
    std::vector<QPoint> distance; // each dialog's corner from the board's, as laid out
    for (ui::MessageDialog* dialog : dialogs) {
        dialog->show();
        distance.push_back(dialog->pos() - form.Board()->mapToGlobal(QPoint(0, 0)));
        dialog->hide();
    }

    const struct {
        const char* what;
        QSize area; // under the menu
    } cases[] = {
        {"twice", {1560, 1400}},
        {"wide", {1500, 811}},
        {"tall", {700, 1000}},
        {"smallest", {585, 525}},
        {"smaller than that", {400, 300}},
        {"laid out again", {780, 700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResizeBoardArea(form, c.area);
        const QSize area = c.area.expandedTo({585, 525}); // the window gets no smaller
        ASSERT_EQ(form.centralWidget()->size(), area);
        const qreal scale = std::min(area.width() / 780.0, area.height() / 700.0);
        EXPECT_DOUBLE_EQ(form.BoardScale(), scale);

        const QRect board = form.Board()->geometry();
        EXPECT_TRUE(Near(QRect({}, board.size()), {0, 0, 780, 700}, scale)) << board.width() << "x" << board.height();
        EXPECT_LE(std::abs(board.center().x() - QRect({}, area).center().x()), 1) << "centred";
        EXPECT_LE(std::abs(board.center().y() - QRect({}, area).center().y()), 1) << "centred";

        const std::map<QString, QRect> shown = Places(form);
        ASSERT_EQ(shown.size(), laid.size());
        for (const auto& [name, rect] : laid) {
            if (name.endsWith(QLatin1String("Label")) && name.startsWith(QLatin1String("LabeledEdit")))
                continue; // a caption stands above its field, below
            if (scale == 1)
                EXPECT_EQ(shown.at(name), rect) << name.toStdString();
            else
                EXPECT_TRUE(Near(shown.at(name), rect, scale)) << name.toStdString();
        }
        // The ring of squares still meets edge to edge.
        QRegion ring;
        long covered = 0;
        for (int n = 1; n <= 41; ++n) {
            const QRect r = form.Square(n)->geometry();
            covered += long{r.width()} * r.height();
            ring += r;
        }
        const int side = form.Square(1)->geometry().bottom() + 1;
        EXPECT_EQ(ring, QRegion(0, 0, side, side));
        EXPECT_EQ(covered, long{side} * side);

        // Text drawn at the size, not stretched; pictures filling their place.
        EXPECT_EQ(form.Square(5)->font().pixelSize(), std::lround(9 * scale));
        EXPECT_EQ(form.Square(41)->findChild<QLabel*>(QStringLiteral("Label51"))->font().pixelSize(),
                  std::lround(19 * scale));
        const QPixmap pawn = form.Pawn(2)->pixmap();
        EXPECT_LE(std::abs(pawn.deviceIndependentSize().width() - 18 * scale), 1.0);
        EXPECT_LE(std::abs(pawn.deviceIndependentSize().height() - 35 * scale), 1.0);
        // Each money caption whole, at its scaled font, just above its field.
        for (int p = 1; p <= 4; ++p) {
            const ui::MoneyField* field = form.MoneyFieldOf(p);
            const QLabel* caption = field->EditLabel();
            SCOPED_TRACE(p);
            EXPECT_EQ(caption->text(), QStringLiteral("Speler %1").arg(p));
            EXPECT_EQ(caption->font().pixelSize(), std::lround(11 * scale));
            EXPECT_EQ(caption->size(), caption->sizeHint());
            EXPECT_EQ(caption->x(), field->x());
            EXPECT_NEAR(field->y() - caption->geometry().bottom() - 1, 3 * scale, 1.0);
        }
        // A click lands on the control drawn there.
        const QPoint dice = ui::ScaledRect({710, 115, 60, 60}, scale).center();
        EXPECT_EQ(form.Board()->childAt(dice), form.DiceButton());

        for (std::size_t i = 0; i < dialogs.size(); ++i) {
            SCOPED_TRACE(dialogs[i]->objectName().toStdString());
            dialogs[i]->show();
            const QPoint at = dialogs[i]->pos() - form.Board()->mapToGlobal(QPoint(0, 0));
            EXPECT_LE((at - distance[i] * scale).manhattanLength(), 3) << at.x() << ", " << at.y();
            EXPECT_TRUE(Near({QPoint(), dialogs[i]->size()}, {0, 0, 342, 173}, scale));
            EXPECT_EQ(dialogs[i]->findChild<QLabel*>(QStringLiteral("Label1"))->font().pixelSize(),
                      std::lround(19 * scale));
            dialogs[i]->hide();
        }
    }
}

// Full screen draws the board as large as the screen allows, or as laid out
// when the settings say so; leaving it puts the window back as it was.
TEST_F(BoardTest, FullScreenFillsTheScreenAndLeavingItPutsTheWindowBack)
{
    ASSERT_EQ(form.screen()->size(), QSize(2560, 1600));
    form.SplashTimer()->stop();
    form.show();
    ResizeBoardArea(form, {1000, 800});
    form.move(60, 50);
    QApplication::processEvents();
    const QRect before = form.geometry();
    auto* full = form.findChild<QAction*>(QStringLiteral("Fullscreen1"));
    auto* scaled = form.findChild<QAction*>(QStringLiteral("FullscreenScaled1"));
    ASSERT_TRUE(scaled->isChecked()) << "scaled unless the settings say otherwise";

    full->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(form.geometry().contains(QRect(0, 0, 2560, 1600))) << "covers the screen";
    const QSize area = form.centralWidget()->size();
    const qreal scale = std::min(area.width() / 780.0, area.height() / 700.0);
    EXPECT_DOUBLE_EQ(form.BoardScale(), scale);
    EXPECT_GT(scale, 2.2);
    EXPECT_EQ(form.Board()->height(), std::lround(700 * scale)) << "as high as the screen allows";
    EXPECT_EQ(form.Square(21)->pos(), QPoint(0, 0));
    // Changed in full screen, the setting shows at once.
    scaled->trigger();
    EXPECT_EQ(form.BoardScale(), 1);
    EXPECT_EQ(form.Square(21)->pos(), QPoint(2560 / 2 - 310, 1600 / 2 - 360));
    scaled->trigger();
    EXPECT_DOUBLE_EQ(form.BoardScale(), scale);
    EXPECT_EQ(form.Square(21)->pos(), QPoint(0, 0));
    EXPECT_EQ(form.Square(1)->geometry().bottomRight(), ui::ScaledRect({0, 0, 700, 700}, scale).bottomRight());
    full->trigger();
    QApplication::processEvents();
    EXPECT_EQ(form.geometry(), before);
    EXPECT_DOUBLE_EQ(form.BoardScale(), std::min(1000 / 780.0, 800 / 700.0));

    // The setting is kept, and full screen then shows the laid-out board.
    scaled->trigger();
    EXPECT_FALSE(ReadFullScreenScaled(SettingsIn(data.Folder())));
    full->trigger();
    QApplication::processEvents();
    EXPECT_EQ(form.BoardScale(), 1);
    EXPECT_EQ(form.Square(21)->pos(), QPoint(2560 / 2 - 310, 1600 / 2 - 360));
    full->trigger();
    QApplication::processEvents();
    EXPECT_EQ(form.geometry(), before);
    EXPECT_EQ(form.Square(21)->mapTo(form.Board(), QPoint(0, 0)), QPoint(0, 0));

    // A maximised window is maximised again after full screen.
    scaled->trigger();
    form.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(form.isMaximized());
    const QRect maximised = form.geometry();
    full->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(form.isMaximized());
    full->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(form.isMaximized());
    EXPECT_EQ(form.geometry(), maximised);
    EXPECT_DOUBLE_EQ(form.BoardScale(), std::min(maximised.width() / 780.0, form.centralWidget()->height() / 700.0));
}

// The next session opens the window as this one left it; junk in the
// settings opens it at the laid-out size.
TEST_F(BoardTest, TheWindowsSizeIsKeptForTheNextSession)
{
    form.show();
    const QSize laidOut = form.size();
    ResizeBoardArea(form, {1000, 800});
    const QSize left = form.size();
    form.ExitGame();
    const std::string path = SettingsIn(data.Folder()).path;
    const struct {
        const char* what;
        const char* window; // the [Window] section; null: as the board left it
        QSize size;
        bool maximized;
    } cases[] = {
        {"as left", nullptr, left, false},
        {"maximised", "[Window]\nWidth=1000\nHeight=900\nMaximized=1\n", {1000, 900}, true},
        {"junk", "[Window]\nWidth=breed\nHeight=900\n", laidOut, false},
        {"too small", "[Window]\nWidth=100\nHeight=100\n", laidOut, false},
        {"past any screen", "[Window]\nWidth=16385\nHeight=900\n", laidOut, false},
        {"kept on a larger screen", "[Window]\nWidth=3000\nHeight=2000\n", {2560, 1600}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.window)
            std::ofstream(path, std::ios::binary | std::ios::trunc) << c.window;
        ui::BoardWindow next{data.Folder(), SettingsIn(data.Folder()), std::make_unique<ScriptedDice>()};
        EXPECT_EQ(next.size(), c.size);
        EXPECT_EQ(next.isMaximized(), c.maximized);
        EXPECT_TRUE(QRect(0, 0, 2560, 1600).contains(next.geometry())) << "on the screen";
    }
}


// A computer's mark in its money field grows with the field: its screen's
// dark outline is drawn as much larger, near the field's right end.
TEST_F(BoardTest, TheComputersMarkGrowsWithItsField)
{
    std::ofstream(SettingsIn(data.Folder()).path, std::ios::binary | std::ios::trunc) << "[Computer]\nplayer2=1\n";
    ui::BoardWindow board{data.Folder(), SettingsIn(data.Folder()), std::make_unique<ScriptedDice>()};
    board.show();
    const ui::MoneyField* field = board.MoneyFieldOf(2);
    auto* mark = field->findChild<QToolButton*>();
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->isVisible());
    // The outline, in the field's pixels.
    auto outline = [&] {
        const QImage drawn = mark->grab().toImage();
        QRect dark;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (const QColor c = drawn.pixelColor(x, y); std::max({c.red(), c.green(), c.blue()}) < 60)
                    dark |= QRect(x, y, 1, 1);
        return dark.translated(mark->pos());
    };
    const QRect laid = outline();
    ASSERT_GT(laid.width(), 10);
    const QImage drawnLaidOut = mark->grab().toImage();
    for (const int times : {2, 3, 1}) {
        SCOPED_TRACE(times);
        ResizeBoardArea(board, QSize(780, 700) * times);
        const QRect shown = outline();
        EXPECT_NEAR(shown.width(), laid.width() * times, 2);
        EXPECT_NEAR(shown.height(), laid.height() * times, 2);
        // Near the right end: the toolkit keeps a few pixels of its margin unscaled.
        EXPECT_GE(field->width() - shown.right(), 80 - laid.right());
        EXPECT_LE(field->width() - shown.right(), (80 - laid.right()) * times + 2);
        EXPECT_NEAR(shown.center().y(), field->height() / 2, 2);
    }
    EXPECT_EQ(mark->grab().toImage(), drawnLaidOut) << "as laid out again";
}

} // namespace
} // namespace vakora::testing
