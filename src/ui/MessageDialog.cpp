#include "MessageDialog.h"

#include "Fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QStyle>

namespace vakora::ui {

namespace {
constexpr Colour DialogColour = 0x0000FF;
constexpr Colour LineColour = 0x00FFFF;
} // namespace

QPixmap StandardGlyph(QStyle::StandardPixmap which)
{
    // Qt's own pictures, read directly: the style would first read the icon
    // theme's index, some 5 ms at start-up, and then hand out these same ones.
    const char* name = nullptr;
    switch (which) {
    case QStyle::SP_DialogYesButton: name = "yes"; break;
    case QStyle::SP_DialogNoButton: name = "no"; break;
    case QStyle::SP_DialogOkButton: name = "ok"; break;
    case QStyle::SP_DialogCancelButton: name = "cancel"; break;
    default: break;
    }
    if (name) {
        QPixmap glyph(QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-%1-16.png")
                          .arg(QLatin1String(name)));
        if (!glyph.isNull())
            return glyph;
    }
    return QApplication::style()->standardIcon(which).pixmap(16, 16);
}

TMessageDialog::TMessageDialog(const Layout& layout, const std::vector<Button>& buttons, QWidget* parent)
    : TGameDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QString::fromLatin1(layout.name));
    setFixedSize(342, 173);
    move(layout.screenPosition);
    setFont(GameFont(QStringLiteral("MS Sans Serif"), 11));
    Paint(this, DialogColour);

    const QFont lineFont = GameFont(QString::fromLatin1(layout.labelFont), 19, true);
    for (int i = 0; i < 3; ++i) {
        auto* label = MakeLabel(this, QStringLiteral("Label%1").arg(i + 1), layout.labelPositions[i],
                                QStringLiteral("Label%1").arg(i + 1), lineFont);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ToQColor(LineColour));
        label->setPalette(palette);
        labels_[i] = label;
    }
    int n = 1;
    for (const auto& b : buttons) {
        auto* button = new TBitBtn(this, QStringLiteral("BitBtn%1").arg(n++), b.bounds, QString::fromUtf8(b.caption),
                                   b.glyph, b.modalResult);
        button->setDefault(b.isDefault);
        if (b.isCancel)
            cancel_ = button;
        connect(button, &QPushButton::clicked, this, [this, button] { done(button->ModalResult()); });
        buttons_.push_back(button);
    }
}

void TMessageDialog::Fill(const QString& line1, const QString& line2, const QString& line3, const QString& caption)
{
    SetLine(1, line1);
    SetLine(2, line2);
    SetLine(3, line3);
    setWindowTitle(caption);
}

void TMessageDialog::SetLine(int line, const QString& text)
{
    // Lines grow to the right and are cut at the window's edge, never wrapped.
    QLabel* label = Line(line);
    label->setText(text);
    label->adjustSize();
}

void TMessageDialog::reject()
{
    if (cancel_ && cancel_->isEnabled())
        cancel_->click();
}

} // namespace vakora::ui
