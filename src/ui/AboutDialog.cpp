/*
 * Builds a window that shows a read-only text from the program's resources, with an OK button and
 * a small picture below it, all at fixed coordinates.
 */
#include "AboutDialog.h"

#include "Widgets.h"

#include <QFile>
#include <QTextEdit>

namespace vakora::ui {

namespace {

// Returns an empty string when the resource cannot be opened, so the dialog then still appears,
// with a blank note.
QString AboutText()
{
    QFile file(QStringLiteral(":/text/about.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : GameDialog({.name = "Form7",
                  .title = "Form7",
                  .size = {292, 423},
                  .position = {192, 107},
                  .fixedSize = false,
                  .colour = ButtonFace,
                  .escCloses = true},
                 parent)
{
    // No layout: the note keeps its place and size when the window is resized.
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("RichEdit1"));
    text_->setGeometry(0, 0, 294, 393);
    text_->setFrameStyle(QFrame::NoFrame);
    PaintTextArea(text_);
    text_->setAcceptRichText(false);
    text_->setPlainText(AboutText());
    text_->setReadOnly(true);

    // The text area ends at y = 393, so the button at 396 clears it and ends at 421, just inside
    // the window's height of 423.
    okButton_ = AddButton(QStringLiteral("BitBtn1"), {113, 396, 75, 25}, QStringLiteral("OK"),
                          StandardGlyph(QStyle::SP_DialogOkButton), 1);
    SetDefaultButton(okButton_);

    // The title is only "Form7", so a screen reader needs this name to say what the window is.
    setAccessibleName(QStringLiteral("Over Vakora Straatrijk"));
    picture_ = MakePicture(this, QStringLiteral("Image1"), QPoint(215, 398),
                          TransparentPicture(QImage(QStringLiteral(":/art/title-small.png"))));
}

} // namespace vakora::ui
