/*
 * Builds the about window: a read-only note from the program's resources, with an OK button and a
 * small title picture below it. Everything is placed by hand, and OK closes the window with the
 * button's own result.
 */
#include "Unit7.h"

#include "Fonts.h"
#include "MessageDialog.h"
#include "Widgets.h"

#include <QCloseEvent>
#include <QFile>
#include <QTextEdit>

namespace vakora::ui {

namespace {

QString AboutText()
{
    // A resource that cannot be opened gives an empty text, and the window still appears with a
    // blank note.
    QFile file(QStringLiteral(":/text/about.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

TForm7::TForm7(QWidget* parent) : TGameDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Form7"));
    resize(292, 423);
    move(192, 107);
    setFont(GameFont(QStringLiteral("MS Sans Serif"), 11));
    Paint(this, ButtonFace);

    // No layout: the note keeps its place and size when the window is resized.
    richEdit1_ = new QTextEdit(this);
    richEdit1_->setObjectName(QStringLiteral("RichEdit1"));
    // The note ends at 393, which leaves room for the button from 396 to 421 in a window 423 high.
    richEdit1_->setGeometry(0, 0, 294, 393);
    richEdit1_->setFrameStyle(QFrame::NoFrame);
    // The note is white, not the window's grey it would inherit.
    QPalette palette = richEdit1_->palette();
    palette.setColor(QPalette::Base, ToQColor(TextAreaColour));
    richEdit1_->setPalette(palette);
    richEdit1_->setAcceptRichText(false);
    // Set as plain text, so that angle brackets in it appear as they are.
    richEdit1_->setPlainText(AboutText());
    richEdit1_->setReadOnly(true);

    bitBtn1_ = new TBitBtn(this, QStringLiteral("BitBtn1"), QRect(113, 396, 75, 25), QStringLiteral("OK"),
                           StandardGlyph(QStyle::SP_DialogOkButton), 1);
    SetDefaultButton(bitBtn1_);
    connect(bitBtn1_, &QPushButton::clicked, this, [this] { done(bitBtn1_->ModalResult()); });

    image1_ = MakePicture(this, QStringLiteral("Image1"), QPoint(215, 398),
                          TransparentPicture(QImage(QStringLiteral(":/art/title-small.png"))));
}

} // namespace vakora::ui
