/*
 * Shows a frameless window with a title picture and six letters laid over it, and gives way to the
 * board on a key press or a left click. Keys and clicks on the bare window come through the event
 * handlers, clicks on the picture or a letter through the event filter, and both paths end in
 * ShowBoard. The constructor also installs the accessibility factory, which describes the window
 * as a single object without children.
 */
#include "SplashScreen.h"

#include "Fonts.h"
#include "Widgets.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <iterator>

namespace vakora::ui {

namespace {
constexpr Colour SplashColour = 0xC08000;
constexpr Colour LetterColour = 0xC0C0C0;
constexpr int LetterHeight = 90;

struct Letter {
    const char* caption;
    QPoint at;
};
constexpr Letter Letters[] = {
    {"V", {64, 144}}, {"A", {112, 168}}, {"K", {136, 152}}, {"O", {208, 136}}, {"R", {256, 152}}, {"A", {304, 120}},
};
// The constructor reads Letters[i] for each i below LetterCount, so a shorter table would be read
// past its end.
static_assert(std::size(Letters) == SplashScreen::LetterCount);

// A screen reader hears the picture as one thing: the game's name, and
// what goes on. Its letters and title are parts of the drawing.
class AccessibleSplash : public QAccessibleWidget {
public:
    explicit AccessibleSplash(QWidget* splash) : QAccessibleWidget(splash, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return QStringLiteral("Vakora Straatrijk");
        case QAccessible::Description: return QStringLiteral("Druk op Enter om verder te gaan.");
        default: return QAccessibleWidget::text(t);
        }
    }
    // These four answers must agree: with a count of 0, no lookup by index or position may give a
    // child.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// Qt offers a factory objects of other classes too; nullptr leaves those to the next one. The name
// compared is the full one with its namespace, so it must change along with the class.
QAccessibleInterface* MakeAccessibleSplash(const QString& className, QObject* object)
{
    auto* splash = qobject_cast<SplashScreen*>(object);
    return splash && className == QLatin1String("vakora::ui::SplashScreen") ? new AccessibleSplash(splash) : nullptr;
}
} // namespace

QImage ReadSplashTitle() { return QImage(QStringLiteral(":/art/title.png")); }

SplashScreen::SplashScreen(QWidget* board, QWidget* parent, QImage title)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), board_(board)
{
    // A static local is initialised once, so a second splash doesn't install the factory again.
    static const bool described = [] {
        QAccessible::installFactory(MakeAccessibleSplash);
        return true;
    }();
    (void)described;
    setObjectName(QString::fromLatin1(Name));
    setFixedSize(688, 453);
    move(122, 140);
    Paint(this, SplashColour);

    // Made in this order so that the letters lie over the title.
    picture_ = MakePicture(this, QStringLiteral("Image1"), QPoint(112, 160),
                          TransparentPicture(title.isNull() ? ReadSplashTitle() : title));
    picture_->installEventFilter(this);

    const QFont font = GameFont(QStringLiteral("Arial Black"), 64, true);
    // Names count from 1 and the array from 0: i = 2 makes Label3, the K, which Letter(3) returns.
    for (int i = 0; i < LetterCount; ++i) {
        QLabel* label = MakeLabel(this, QStringLiteral("Label%1").arg(i + 1), Letters[i].at,
                                  QString::fromLatin1(Letters[i].caption), font);
        label->resize(label->width(), LetterHeight);
        SetReadableTextColour(label, SplashColour, LetterColour);
        label->installEventFilter(this);
        letters_[i] = label;
    }
}

void SplashScreen::ShowBoard()
{
    // The splash is only hidden, so it can be shown again, and showEvent then calls
    // RepaintIfDropped. Without a board, hiding is all that happens.
    hide();
    DropPixels(this);
    if (board_) {
        board_->show();
        // The keys go to the board at once, without a click on it first.
        board_->activateWindow();
    }
}

void SplashScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RepaintIfDropped(this);
    // A window without a frame is not always given the keyboard.
    activateWindow();
}

void SplashScreen::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        ShowBoard();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SplashScreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ShowBoard();
    else
        QWidget::mousePressEvent(event);
}

bool SplashScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first because the cast is valid only for a mouse event.
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    // The title and every letter bring the board back as the window does.
    if (watched == picture_ || std::find(letters_.begin(), letters_.end(), watched) != letters_.end()) {
        ShowBoard();
        // True ends the press here; passed on, it could reach the parent's mousePressEvent and
        // call ShowBoard twice.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vakora::ui
