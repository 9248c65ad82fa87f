/*
 * Checks that text stands out enough from what is behind it. The first tests try the contrast
 * arithmetic and the choice of a text colour on plain values; the later ones read the colours from
 * the board, its dialogs and the splash screen. ExpectReadable joins the two: it takes a widget's
 * text colour, finds the background through Behind or from the panel itself, and holds their ratio
 * against ui::ReadableContrast.
 */
#include "Contrast.h"
#include "MessageDialog.h"
#include "PreferencesDialog.h"
#include "SplashScreen.h"
#include "UiFixture.h"
#include "WaitingLabel.h"
#include "Widgets.h"

#include <QLabel>

namespace vakora::testing {
namespace {

using ui::ContrastRatio;
using ui::ReadableTextColour;

TEST(ContrastTest, RatiosAsTheGuidelinesGiveThem)
{
    struct Case {
        Colour a;
        Colour b;
        double ratio;
    };
    // Colours as 0x00BBGGRR.
    const Case cases[] = {
        {ui::Black, ui::White, 21.0},
        {ui::White, ui::Black, 21.0},
        {0x0000FF, 0x0000FF, 1.0},
        {0x767676, ui::White, 4.54}, // the lightest grey that passes on white
        {0x777777, ui::White, 4.48},
        {0x0000FF, ui::White, 4.00}, // red
        {0xFF0000, ui::White, 8.59}, // blue
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.a << " on " << c.b);
        // The ratios are listed to two decimals, so half a unit of the last one is allowed.
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005);
    }
}

TEST(ContrastTest, KeepsTheDesignedColourOnlyWhereItReads)
{
    struct Case {
        const char* where;
        Colour background;
        Colour designed;
        Colour chosen;
    };
    // The designed colour stays if it passes; otherwise black or white takes its place. On red,
    // white reaches only 4.00, as above, while black gets 21 / 4.00 = 5.25, hence the black in the
    // last case.
    const Case cases[] = {
        {"caption on an unowned square", BoardColor, ui::Black, ui::Black},
        {"caption on the start square", 0xFF0000, ui::Black, ui::White},
        {"money on the dark blue", 0x804000, ui::Black, ui::White},
        {"money on the deep yellow", 0x01EBFE, ui::Black, ui::Black},
        {"name caption on the deep yellow", 0x01EBFE, ui::White, ui::Black},
        {"navy banner text on dark green", 0x008000, 0x800000, ui::White},
        {"navy banner text on deep yellow", 0x01EBFE, 0x800000, 0x800000},
        {"yellow lines on a red dialog", 0x0000FF, 0x00FFFF, ui::Black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(ReadableTextColour(c.background, c.designed), c.chosen);
    }
}

TEST(ContrastTest, SomeTextColourReadsOnAnyBackground)
{
    // Half-way greys are the hardest: black and white only just pass there.
    for (Colour level = 0; level <= 0xFF; ++level) {
        // The ratios of black and of white to one background multiply to 21, so the better of them
        // is at least the root of 21, about 4.58. The background is also passed as the designed
        // colour, a ratio of 1, so a replacement has to be found.
        for (const Colour background : {level * 0x010101, level, level << 8, level << 16}) {
            SCOPED_TRACE(background);
            EXPECT_GE(ContrastRatio(ReadableTextColour(background, background), background), ui::ReadableContrast);
        }
    }
}

// The colours text is actually drawn in, against what is behind it.
Colour FromQ(const QColor& c)
{
    // Red goes in the lowest byte: red 254, green 235, blue 1 gives 0x01EBFE.
    return static_cast<Colour>(c.red()) | static_cast<Colour>(c.green()) << 8 | static_cast<Colour>(c.blue()) << 16;
}

Colour Behind(const QWidget* widget)
{
    // Starts at the widget itself, since it may fill its own background. A panel is asked before
    // the fill flag is looked at, as its colour comes from GetColour and not from the palette.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto* panel = qobject_cast<const ui::BevelPanel*>(w))
            return panel->GetColour();
        if (w->autoFillBackground())
            return FromQ(w->palette().color(w->backgroundRole()));
    }
    return FromQ(widget->palette().color(QPalette::Window));
}

void ExpectReadable(const QWidget* widget, QPalette::ColorRole text = QPalette::WindowText)
{
    SCOPED_TRACE(widget->objectName().toStdString());
    EXPECT_GE(ContrastRatio(FromQ(widget->palette().color(text)), Behind(widget)), ui::ReadableContrast);
}

void ExpectReadable(const ui::BevelPanel* panel)
{
    SCOPED_TRACE(panel->objectName().toStdString());
    EXPECT_GE(ContrastRatio(panel->TextColour(), panel->GetColour()), ui::ReadableContrast);
}

using BoardContrastTest = BoardTest;

TEST_F(BoardContrastTest, SquaresReadInEveryColourTheyTake)
{
    for (int square = 1; square <= SquareCount; ++square)
        ExpectReadable(form.Square(square));
    // Nobody, a mortgage, and each seat.
    for (const std::int32_t owner : {0, MortgagedBy(1), 1, 2, 3, 4}) {
        SCOPED_TRACE(owner);
        form.ShowOwner(2, owner);
        ExpectReadable(form.Square(2));
    }
    EXPECT_EQ(form.Square(1)->TextColour(), ui::White) << "not dark on the start square's blue";
}

TEST_F(BoardContrastTest, BannerMoneyNamesAndDiceRead)
{
    auto* banner = form.Square(41)->findChild<QLabel*>(QStringLiteral("Label51"));
    for (int seat = 1; seat <= MaxPlayers; ++seat) {
        SCOPED_TRACE(seat);
        form.ShowBanner(BannerKind::Turn, seat);
        ExpectReadable(banner);
        // An edit field's text is drawn in the Text role, where labels use WindowText.
        ExpectReadable(form.MoneyFieldOf(seat), QPalette::Text);
        ExpectReadable(form.MoneyFieldOf(seat)->EditLabel());
    }
    for (const char* name : {"Label31", "Label32", "StaticText1"})
        ExpectReadable(form.Board()->findChild<QLabel*>(QString::fromLatin1(name)));
    ExpectReadable(form.Waiting());
}

TEST_F(BoardContrastTest, TheGamesWindowsRead)
{
    // The list's type is spelled out because the dialogs are of different classes with
    // MessageDialog as their base.
    for (ui::MessageDialog* dialog : std::initializer_list<ui::MessageDialog*>{
             &form.questionDialog(), &form.streetDialog(), &form.noticeDialog()}) {
        for (int line = 1; line <= ui::MessageDialog::LineCount; ++line)
            ExpectReadable(dialog->Line(line));
    }
    // The label names go by twos: seat 3 has Label6.
    for (int seat = 1; seat <= MaxPlayers; ++seat)
        ExpectReadable(form.preferencesDialog().findChild<QLabel*>(QStringLiteral("Label%1").arg(2 * seat)));
    for (int n = 1; n <= ui::SplashScreen::LetterCount; ++n)
        ExpectReadable(form.splashScreen().Letter(n));
}

} // namespace
} // namespace vakora::testing
