#include "UiFixture.h"

#include <QTest>

namespace vakora::testing {
namespace {

// Opens a dialog without a modal loop, does something to it and returns
// the result it ended with, or -1 when it is still open.
int ResultOf(QDialog& dialog, const std::function<void()>& act)
{
    dialog.setResult(-1);
    dialog.open();
    act();
    return dialog.isVisible() ? -1 : dialog.result();
}

TEST(MessageDialogTest, ButtonsKeysAndCloseBoxGiveTheirResults)
{
    ui::Tyesno1 yesno1;
    ui::Thypohuis hypohuis;
    ui::Tinfo1 info1;
    struct Case {
        ui::TMessageDialog* dialog;
        const char* what;
        std::function<void(ui::TMessageDialog&)> act;
        int result;
    };
    auto click = [](int n) { return [n](ui::TMessageDialog& d) { d.BitBtn(n)->click(); }; };
    auto key = [](Qt::Key k) { return [k](ui::TMessageDialog& d) { QTest::keyClick(&d, k); }; };
    auto close = [](ui::TMessageDialog& d) { d.close(); };
    const Case cases[] = {
        {&yesno1, "Jaa", click(1), 6},         {&yesno1, "Nee", click(2), 7},
        {&yesno1, "Esc", key(Qt::Key_Escape), 7}, {&yesno1, "Enter", key(Qt::Key_Return), 6},
        {&yesno1, "close box", close, 2},      {&hypohuis, "kopen", click(1), 6},
        {&hypohuis, "Hypotheek", click(2), 4}, {&hypohuis, "Niks", click(3), 2},
        {&hypohuis, "Esc", key(Qt::Key_Escape), 2}, {&hypohuis, "close box", close, 2},
        {&info1, "OK", click(1), 1},           {&info1, "Enter", key(Qt::Key_Return), 1},
        {&info1, "Esc", key(Qt::Key_Escape), -1}, {&info1, "close box", close, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog->objectName().toStdString()) + " " + c.what);
        EXPECT_EQ(ResultOf(*c.dialog, [&] { c.act(*c.dialog); }), c.result);
        c.dialog->hide();
    }
}

TEST(MessageDialogTest, ControlsSitInTheirPlaces)
{
    ui::Tyesno1 yesno1;
    ui::Thypohuis hypohuis;
    ui::Tinfo1 info1;
    for (ui::TMessageDialog* d : {static_cast<ui::TMessageDialog*>(&yesno1), static_cast<ui::TMessageDialog*>(&hypohuis),
                                  static_cast<ui::TMessageDialog*>(&info1)}) {
        EXPECT_EQ(d->size(), QSize(342, 173));
        EXPECT_EQ(d->palette().color(QPalette::Window), QColor(255, 0, 0));
    }
    EXPECT_EQ(yesno1.Line(2)->pos(), QPoint(64, 48));
    EXPECT_EQ(hypohuis.Line(1)->pos(), QPoint(136, 16));
    EXPECT_EQ(info1.Line(3)->pos(), QPoint(40, 96));
    EXPECT_EQ(yesno1.BitBtn(2)->geometry(), QRect(168, 136, 75, 25));
    EXPECT_EQ(hypohuis.BitBtn(3)->geometry(), QRect(240, 136, 90, 25));
    EXPECT_EQ(hypohuis.BitBtn(1)->text(), QStringLiteral("Huis &kopen"));
    EXPECT_EQ(info1.BitBtn(1)->geometry(), QRect(138, 136, 75, 25));
}

TEST_F(BoardTest, DialogsKeepTextsAndDisabledButtonsUntilEnabled)
{
    form.game().state.MessageKind = 2;
    form.InsertMessage("een", "", "drie");
    form.EnableDialogButton(DialogId::yesno1, 1, false);
    modals.Answer(7);
    EXPECT_EQ(form.ShowModal(DialogId::yesno1), ModalResult::No);

    EXPECT_EQ(yesno1.windowTitle(), QStringLiteral("Hypotheek terug betalen?"));
    EXPECT_EQ(yesno1.Line(1)->text(), QStringLiteral("een"));
    EXPECT_TRUE(yesno1.Line(2)->text().isEmpty());
    EXPECT_FALSE(yesno1.BitBtn(1)->isEnabled());
    EXPECT_EQ(ResultOf(yesno1, [&] { QTest::keyClick(&yesno1, Qt::Key_Return); }), 7)
        << "Enter presses the button that has the focus, never a disabled default";
    yesno1.hide();

    form.EnableDialogButton(DialogId::yesno1, 1, true);
    EXPECT_TRUE(yesno1.BitBtn(1)->isEnabled());
}

} // namespace
} // namespace vakora::testing
