#include "UiFixture.h"

#include <QApplication>
#include <QImage>
#include <QScreen>

namespace vakora::testing {
namespace {

// On a screen of pixel ratio 2 the board keeps its laid-out places, and its
// pictures are drawn with a pixel of their own for each screen pixel.
TEST_F(BoardTest, AtPixelRatioTwoEverythingIsDrawnAtFullResolution)
{
    ASSERT_EQ(form.screen()->devicePixelRatio(), 2);
    form.SplashTimer()->stop();
    form.show();
    QApplication::processEvents();
    const QSize extra = form.size() - form.centralWidget()->size();
    for (const int times : {1, 2}) {
        SCOPED_TRACE(times);
        form.resize(extra + QSize(780, 700) * times);
        QApplication::processEvents();
        EXPECT_EQ(form.BoardScale(), times);
        EXPECT_EQ(form.Square(41)->geometry(), QRect(80 * times, 80 * times, 540 * times, 540 * times))
            << "laid out in logical pixels";
        const QPixmap pawn = form.Pawn(1)->pixmap();
        EXPECT_EQ(pawn.devicePixelRatio(), 2);
        EXPECT_EQ(pawn.size(), QSize(18, 35) * times * 2);
        const QPixmap dice = form.DiceButton()->Glyph();
        EXPECT_EQ(dice.devicePixelRatio(), 2);
        EXPECT_EQ(dice.size(), QSize(39, 32) * times * 2);
        EXPECT_EQ(form.Square(5)->font().pixelSize(), 9 * times) << "a sharp font of the scaled size";
        const QPixmap drawn = form.Board()->grab();
        EXPECT_EQ(drawn.size(), QSize(780, 700) * times * 2);

        ui::QuestionDialog& question = form.questionDialog();
        question.show();
        const QPixmap yes = question.ButtonAt(1)->Glyph();
        EXPECT_EQ(yes.devicePixelRatio(), 2);
        // Drawn from the toolkit's larger drawing of it, not its 16 px one.
        const QImage larger(QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-yes-%1.png")
                                .arg(times == 1 ? 32 : 128));
        EXPECT_EQ(yes.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  larger.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                      .scaled(yes.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        EXPECT_EQ(question.size(), QSize(342, 173) * times);
        question.hide();
    }
}

} // namespace
} // namespace vakora::testing
