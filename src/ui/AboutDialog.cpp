#include "AboutDialog.h"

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
    QFile file(QStringLiteral(":/text/about.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

AboutDialog::AboutDialog(QWidget* parent) : GameDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Form7"));
    resize(292, 423);
    move(192, 107);
    setFont(GameFont(QStringLiteral("MS Sans Serif"), 11));
    Paint(this, ButtonFace);

    // No layout: the note keeps its place and size when the window is resized.
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("RichEdit1"));
    text_->setGeometry(0, 0, 294, 393);
    text_->setFrameStyle(QFrame::NoFrame);
    // The note is white, not the window's grey it would inherit.
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Base, ToQColor(TextAreaColour));
    text_->setPalette(palette);
    text_->setAcceptRichText(false);
    text_->setPlainText(AboutText());
    text_->setReadOnly(true);

    okButton_ = new PictureButton(this, QStringLiteral("BitBtn1"), QRect(113, 396, 75, 25), QStringLiteral("OK"),
                           StandardGlyph(QStyle::SP_DialogOkButton), 1);
    SetDefaultButton(okButton_);
    connect(okButton_, &QPushButton::clicked, this, [this] { done(okButton_->ModalResult()); });

    picture_ = MakePicture(this, QStringLiteral("Image1"), QPoint(215, 398),
                          TransparentPicture(QImage(QStringLiteral(":/art/title-small.png"))));
}

} // namespace vakora::ui
