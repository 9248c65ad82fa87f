#include "UiFixture.h"
#include "Widgets.h"

#include <QAction>
#include <QMenuBar>

namespace vakora::testing {
namespace {

TEST_F(BoardTest, ComposedNamesFindTheirControls)
{
    for (int n = 1; n <= 41; ++n) {
        ui::TPanel* panel = form.Panel(n);
        ASSERT_NE(panel, nullptr) << n;
        EXPECT_EQ(panel->objectName(), QStringLiteral("Panel%1").arg(n));
        EXPECT_EQ(panel->parentWidget(), form.Board());
    }
    for (int p = 1; p <= MaxPlayers; ++p) {
        ASSERT_NE(form.Image(p), nullptr);
        EXPECT_EQ(form.Image(p)->size(), QSize(18, 35));
        ASSERT_NE(form.LabeledEdit(p), nullptr);
        EXPECT_EQ(form.LabeledEdit(p)->size(), QSize(80, 21));
    }
    EXPECT_EQ(form.Image(1)->parentWidget(), form.Panel(1));
    EXPECT_EQ(form.Button1()->objectName(), QStringLiteral("Button1"));
}

TEST_F(BoardTest, SquaresTileTheRingAroundTheCentre)
{
    QRegion covered;
    long area = 0;
    for (int n = 1; n <= 41; ++n) {
        const QRect r = form.Panel(n)->geometry();
        EXPECT_FALSE(covered.intersects(r)) << "Panel" << n << " overlaps another";
        covered += r;
        area += long{r.width()} * r.height();
    }
    EXPECT_EQ(area, 700L * 700L);
    EXPECT_EQ(covered, QRegion(0, 0, 700, 700));
    EXPECT_EQ(form.Panel(41)->geometry(), QRect(80, 80, 540, 540));
    EXPECT_EQ(form.Panel(2)->geometry(), QRect(560, 620, 60, 80));
    EXPECT_EQ(form.Panel(12)->geometry(), QRect(0, 560, 80, 60));
    EXPECT_EQ(form.Panel(22)->geometry(), QRect(80, 0, 60, 80));
    EXPECT_EQ(form.Panel(40)->geometry(), QRect(620, 560, 80, 60));
}

TEST_F(BoardTest, BoardOpensOnPlayerOnesTurn)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vakora Straatrijk"));
    EXPECT_EQ(form.Board()->size(), QSize(780, 700));
    EXPECT_TRUE(form.Button1()->isEnabled());
    EXPECT_FALSE(form.Button4()->isEnabled());
    EXPECT_EQ(form.Button4()->text(), QStringLiteral("&Next"));
    EXPECT_EQ(form.Panel(1)->GetColour(), 0xFF0000u);
    EXPECT_EQ(form.Panel(11)->GetColour(), 0x0000FFu);
    EXPECT_EQ(form.Panel(21)->GetColour(), 0x408080u);
    EXPECT_EQ(form.Panel(31)->GetColour(), 0x804000u);
    EXPECT_EQ(form.Panel(2)->GetColour(), BoardColor);
    for (int p = 1; p <= MaxPlayers; ++p) {
        EXPECT_EQ(form.Image(p)->pos(), QPoint(15 * (p - 1), 45));
        EXPECT_EQ(form.LabeledEdit(p)->text(), QStringLiteral("30000"));
    }
    EXPECT_EQ(form.game().state.CurrentPlayer, 1);
    EXPECT_FALSE(form.Panel(2)->Caption().startsWith(QLatin1String("Panel")));
    EXPECT_TRUE(form.Timer2()->isActive());
    EXPECT_EQ(form.Timer2()->interval(), 10);
    EXPECT_EQ(form.Timer1()->interval(), 100);
}

TEST_F(BoardTest, FileMenuShowsOnlyItsThreeCommands)
{
    QStringList shown;
    for (QAction* action : form.menuBar()->actions().first()->menu()->actions()) {
        if (action->isVisible())
            shown << action->text();
    }
    EXPECT_EQ(shown, (QStringList{"&Restart", "&Preferences", "E&xit"}));
}

TEST_F(BoardTest, AThrowMovesThePawnIntoItsSquare)
{
    form.Button1Click();
    EXPECT_TRUE(form.Timer1()->isActive());
    dice->Push(1, 2);
    form.Timer1Timer();
    modals.Answer(static_cast<int>(ModalResult::No)); // no purchase
    form.Button1Click();

    EXPECT_FALSE(form.Timer1()->isActive());
    EXPECT_EQ(form.Image(1)->parentWidget(), form.Panel(4));
    EXPECT_EQ(form.Image(1)->pos(), QPoint(21, 40));
    EXPECT_TRUE(form.Button4()->isEnabled());
    EXPECT_FALSE(form.Button1()->isEnabled());

    form.Button4Click();
    auto* banner = form.Panel(41)->findChild<QLabel*>(QStringLiteral("Label51"));
    EXPECT_EQ(banner->text(), QStringLiteral("Speler 2 aan de beurt."));
    EXPECT_EQ(banner->palette().color(QPalette::Window), ui::ToQColor(0x804000));
}

TEST_F(BoardTest, HandlerErrorsAreShownNotThrown)
{
    form.game().state.CurrentPlayer = 7; // no such seat
    form.Button1Click();
    ASSERT_FALSE(modals.titles.empty());
    EXPECT_EQ(modals.titles.back(), "Vakora Straatrijk");
}

} // namespace
} // namespace vakora::testing
