/*
 * Drives the board window from both sides: clicks, timer ticks and menu choices go to game_, and
 * game_ has this window as its view to move pawns, paint squares and run dialogs. Controls are
 * found by object name, so names and numbers must agree. At start the constructor builds the board
 * and sets up the first game, Timer2 swaps the board for the splash, and showEvent picks up from
 * there when the board returns. After a person's click, ScheduleComputer gives a computer seat its
 * chance. The other windows are made when first asked for.
 */
#include "Unit1.h"

#include "DataFiles.h"
#include "Fonts.h"
#include "IoError.h"
#include "MessageDialog.h"
#include "Modal.h"
#include "NewGame.h"
#include "Preferences.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Widgets.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>

namespace vakora::ui {

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Reads a picture file beside the executable, or says why it could not.
QImage LoadPicture(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // errno is read straight after the failed open, before another call can overwrite it.
        error = IoError::FromErrno(errno).what();
        return {};
    }
    // The picture is decoded from its bytes in memory, so its kind follows from the contents and
    // not from the file name. A null image tells the caller that error holds the reason.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    if (image.isNull())
        error = "Bitmap image is not valid";
    return image;
}

// The arguments count at the first call; once the window exists they are ignored and the same
// object comes back. The unique_ptr stays the owner, so callers must not delete what they get.
template <typename Window, typename... Args>
Window& MadeOnFirstUse(std::unique_ptr<Window>& window, Args&&... args)
{
    if (!window)
        window = std::make_unique<Window>(std::forward<Args>(args)...);
    return *window;
}
} // namespace

// Without a dice source from the caller, ClockDice is used. game_ is handed *dice_ during this
// set-up, so the class must declare dice_ before game_: members are initialised in order of
// declaration, not in the order of this list.
TForm1::TForm1(const std::string& folder, const SettingsLocation& settings, std::unique_ptr<DiceSource> dice)
    : folder_(folder), settings_(settings), dice_(dice ? std::move(dice) : std::make_unique<ClockDice>()),
      game_(*this, *dice_, seats_)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(GameTitle));
    setFont(GameFont(QStringLiteral("MS Sans Serif"), 11));
    move(144, 37);
    CreateControls();
    CreateMenu();
    MakeComputerSeats();
    // Fitted around the board, and no bigger: there is nothing to show beyond it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(100);
    connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
    board_->installEventFilter(this);
    timer2_.setObjectName(QStringLiteral("Timer2"));
    timer2_.setInterval(10);
    connect(&timer2_, &QTimer::timeout, this, &TForm1::Timer2Timer);
    computerTimer_.setObjectName(QStringLiteral("ComputerTimer"));
    // Fires once per start, so each computer step has to be scheduled anew.
    computerTimer_.setSingleShot(true);
    connect(&computerTimer_, &QTimer::timeout, this, &TForm1::ComputerStep);

    // Comes last, because game_ has this window as its view and a first game can be shown only on
    // controls that exist.
    FormCreate();
}

// Defaulted here, where the window classes are complete: a unique_ptr needs the full type to
// delete its object.
TForm1::~TForm1() = default;

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The splash is due at the first tick of Timer2. Its title, the largest
    // picture the game reads, is read on a second thread while the board is
    // painted, and the splash is made right after: it is ready at the tick.
    if (watched == board_ && event->type() == QEvent::Paint && timer2_.isActive() && !windows_.Form8 &&
        !splashTitle_.valid()) {
        // The future stays valid until get() is called, so further paints do not start a second
        // read. After that, the existing Form8 keeps this branch closed.
        splashTitle_ = std::async(std::launch::async, ReadSplashTitle);
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The tick may have come before this queued call. Timer2Timer has then made the
                // splash and stopped the timer, and nothing is left to do.
                if (timer2_.isActive())
                    Form8();
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormCreate()
{
    ReadSeatKinds();
    try {
        SetUpFirstGame(game_, folder_, settings_);
    } catch (const IoError& e) {
        // A failed set-up is shown and also kept in setupError_. The early return leaves timer2_
        // off, so no tick swaps the board for the splash.
        ShowError(std::string(e.what()) + ".");
        setupError_ = folder_ + RentTableFileName + ": " + e.what();
        return;
    }
    timer2_.start();
}

// Square 7 is the child named Panel7, at whatever depth. A number without a panel gives null,
// which the view methods do not check, so they must be given squares that exist.
TPanel* TForm1::Panel(int square) const
{
    return board_->findChild<TPanel*>(QStringLiteral("Panel%1").arg(square));
}

// Searches below the direct children too, because PutPawn hangs a pawn under the panel of its
// square.
QLabel* TForm1::Image(int player) const
{
    return board_->findChild<QLabel*>(QStringLiteral("Image%1").arg(player));
}

TLabeledEdit* TForm1::LabeledEdit(int player) const
{
    return board_->findChild<TLabeledEdit*>(QStringLiteral("LabeledEdit%1").arg(player), Qt::FindDirectChildrenOnly);
}

Tyesno1& TForm1::yesno1() { return MadeOnFirstUse(windows_.yesno1); }
TForm3& TForm1::Form3() { return MadeOnFirstUse(windows_.Form3, settings_); }
Thypohuis& TForm1::hypohuis() { return MadeOnFirstUse(windows_.hypohuis); }
Tinfo1& TForm1::info1() { return MadeOnFirstUse(windows_.info1); }
TForm6& TForm1::Form6() { return MadeOnFirstUse(windows_.Form6, folder_, settings_); }
TForm7& TForm1::Form7() { return MadeOnFirstUse(windows_.Form7); }
TForm8& TForm1::Form8()
{
    // get() waits if the reading thread is still busy, and leaves the future invalid. With nothing
    // read ahead, the splash receives a null image and reads the title itself.
    if (!windows_.Form8)
        windows_.Form8 = std::make_unique<TForm8>(this, nullptr, splashTitle_.valid() ? splashTitle_.get() : QImage());
    return *windows_.Form8;
}

TMessageDialog& TForm1::Dialog(DialogId dialog)
{
    // There is no default case, so the compiler can warn about an id that is not handled; the
    // return below gives such a value the notice window.
    switch (dialog) {
    case DialogId::yesno1:
        return yesno1();
    case DialogId::hypohuis:
        return hypohuis();
    case DialogId::info1:
        return info1();
    }
    return info1();
}

void TForm1::InsertMessage(const std::string& line1, const std::string& line2, const std::string& line3)
{
    game_.InsertMessage(line1, line2, line3);
}

// --- View

void TForm1::SetSquareColour(int square, Colour colour) { Panel(square)->SetColour(colour); }

void TForm1::SetSquareCaption(int square, const std::string& caption) { Panel(square)->SetCaption(Q(caption)); }

void TForm1::PutPawn(int player, int square, int left, int top)
{
    QLabel* pawn = Image(player);
    // setParent hides a widget, so the pawn's own setting is noted first and put back after the
    // move. isHidden is asked because isVisible is also false for a shown pawn on a hidden board,
    // as behind the splash.
    const bool visible = !pawn->isHidden();
    pawn->setParent(Panel(square));
    pawn->move(left, top);
    pawn->setVisible(visible);
    // Puts the pawn above the square's other children, such as a house picture.
    pawn->raise();
}

void TForm1::SetPawnLeft(int player, int left)
{
    QLabel* pawn = Image(player);
    pawn->move(left, pawn->y());
}

void TForm1::ShowPawn(int player, bool visible) { Image(player)->setVisible(visible); }

void TForm1::SetMoneyText(int player, const std::string& text) { LabeledEdit(player)->setText(Q(text)); }

void TForm1::ShowMoneyField(int player, bool visible) { LabeledEdit(player)->setVisible(visible); }

std::string TForm1::PlayerName(int player) const
{
    // The mark is added for display only. names_ keeps the plain name, so "Bram" shows as "Bram
    // (computer)" but is saved as "Bram".
    return computer_[player] ? names_[player] + " (computer)" : names_[player];
}

void TForm1::SetPlayerName(int player, const std::string& name)
{
    names_[player] = name;
    ShowName(player);
}

void TForm1::EnableButton(TurnButton button, bool enabled)
{
    TBitBtn* target = button == TurnButton::Dice ? button1_ : button4_;
    target->setEnabled(enabled);
    // A focused button that is disabled while the other still is leaves the
    // keyboard nowhere; the button enabled next takes it.
    if (enabled && !focusWidget())
        target->setFocus(Qt::OtherFocusReason);
}

void TForm1::SetNextCaption(const std::string& caption) { button4_->setText(Q(caption)); }

void TForm1::SetDiceTimer(bool running)
{
    // A game is not saved in mid-throw, so the menu item follows the timer; SaveAs1Click checks
    // the timer as well.
    saveAs1_->setEnabled(!running);
    if (running)
        timer1_.start();
    else
        timer1_.stop();
}

void TForm1::ShowDice(int die1, int die2)
{
    for (const auto& [name, value] : {std::pair{"Label31", die1}, std::pair{"Label32", die2}}) {
        auto* label = board_->findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        label->setText(QString::number(value));
        label->adjustSize();
    }
}

void TForm1::ShowBanner(const std::string& text, const BannerColours& colours)
{
    // The bands are labels 51 to 62 on panel 41. Each of the twelve gets one of the three shades,
    // four labels to a shade, and 51 also carries the text.
    auto band = [this](int n) { return Panel(41)->findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); };
    band(51)->setText(Q(text));
    for (const int n : {51, 52, 53, 54})
        Paint(band(n), colours.dark);
    for (const int n : {55, 57, 60, 62})
        Paint(band(n), colours.medium);
    for (const int n : {58, 61, 59, 56})
        Paint(band(n), colours.light);
}

void TForm1::FillDialog(DialogId dialog, const std::string& line1, const std::string& line2,
                        const std::string& line3, const std::string& caption)
{
    // Dialog makes the window if it is not there yet, so lines and button states can be set before
    // ShowModal runs that same window.
    Dialog(dialog).Fill(Q(line1), Q(line2), Q(line3), Q(caption));
}

void TForm1::SetDialogLine(DialogId dialog, int line, const std::string& text)
{
    Dialog(dialog).SetLine(line, Q(text));
}

void TForm1::EnableDialogButton(DialogId dialog, int button, bool enabled)
{
    Dialog(dialog).BitBtn(button)->setEnabled(enabled);
}

ModalResult TForm1::ShowModal(DialogId dialog)
{
    // A notice in a computer's turn goes by itself, but the end of the game
    // waits for a person.
    if (dialog == DialogId::info1 && ComputerActs() && !GameOver())
        return static_cast<ModalResult>(RunModalFor(info1(), pace_, static_cast<int>(ModalResult::Ok)));
    // The window's result number is cast straight to ModalResult, so the numbers its buttons
    // return must agree with that enum.
    return static_cast<ModalResult>(RunModal(Dialog(dialog)));
}

void TForm1::ShowAnswer(DialogId dialog, ModalResult answer)
{
    TMessageDialog& window = Dialog(dialog);
    // The focus shows a person which button the computer chose. It is requested before the run
    // because it applies to the next showing.
    window.FocusAtNextShowing(window.ButtonFor(static_cast<int>(answer)));
    RunModalFor(window, pace_, static_cast<int>(answer));
}

PictureHandle TForm1::AddPicture(int square, Building building, int left, int top, std::string& error)
{
    // Read at each purchase, so a picture replaced beside the game shows at once.
    const std::string file = building == Building::House ? HousePictureFileName : HotelPictureFileName;
    const QImage image = LoadPicture(folder_ + file, error);
    // 0 means that no picture was placed, so it must not be used as a handle for one.
    if (image.isNull())
        return 0;
    auto* picture = new QLabel(Panel(square));
    picture->setObjectName(building == Building::House ? QStringLiteral("House") : QStringLiteral("Hotel"));
    picture->setPixmap(QPixmap::fromImage(image));
    picture->setGeometry(left, top, image.width(), image.height());
    // A child added to a panel that is already on the screen stays hidden until it is shown.
    picture->show();
    // The number goes up before it is used and FreePicture does not lower it, so the handle of a
    // removed picture is not given out again.
    pictures_[++lastPicture_] = picture;
    return lastPicture_;
}

void TForm1::FreePicture(PictureHandle picture)
{
    // A handle that is unknown or already freed is ignored. Deleting the label also takes it off
    // its panel, and erasing the entry keeps a second call from deleting it twice.
    const auto it = pictures_.find(picture);
    if (it == pictures_.end())
        return;
    delete it->second;
    pictures_.erase(it);
}

void TForm1::ShowError(const std::string& text) { ShowErrorBox(this, Q(text)); }

// --- Handlers

// The buttons are a person's: during a computer's turn they do nothing.
void TForm1::Button1Click()
{
    if (ComputerActs())
        return;
    Guard([this] { game_.Button1Click(); });
    ScheduleComputer();
}

void TForm1::Button4Click()
{
    if (ComputerActs())
        return;
    Guard([this] { game_.Button4Click(); });
    // Saved after the game has handled the click, so the file holds the new position, and before
    // the computer is scheduled.
    Autosave();
    ScheduleComputer();
}

void TForm1::Timer1Timer()
{
    Guard([this] { game_.Timer1Timer(); });
}

void TForm1::Timer2Timer()
{
    // Made before the board hides, so that the screen is never left empty.
    TForm8& splash = Form8();
    hide();
    splash.show();
    // The timer repeats every 10 ms, so its first tick stops it. showEvent then takes the next
    // showing of the board as the return from the splash.
    timer2_.stop();
}

void TForm1::Restart1Click()
{
    // A computer step still waiting belongs to the old game, so it is stopped before the new one
    // is set up.
    StopComputer();
    Guard([this] { RestartGame(game_, settings_, false); });
    // Clears played_: a new game is not written at closing until a turn has been finished in it.
    NewGameStarted();
    ScheduleComputer();
}

void TForm1::Preferences1Click()
{
    Guard([this] {
        // Results other than 1 and 4 match no branch below, so leaving the dialog without storing
        // anything does not touch the running game.
        const int result = RunMenuWindow(Form3());
        if (result == 1) {
            RefreshPlayerNames(game_, settings_);
        } else if (result == 4) {
            StopComputer();
            game_.state.PlayerCount = ReadPlayerCount(settings_);
            RestartGame(game_, settings_, true);
            NewGameStarted();
        }
        // The seats as stored count from now on.
        if (result == 1 || result == 4)
            ReadSeatKinds();
    });
}

void TForm1::Exit1Click()
{
    StopComputer();
    QApplication::quit();
}

QList<QWidget*> TForm1::BoardControls() const
{
    // A money field's caption label moves with its field.
    QList<QWidget*> controls;
    // Direct children only: a pawn on a square moves along with its panel, and shifting it as well
    // would move it twice.
    for (QWidget* child : board_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->objectName().endsWith(QLatin1String("Label")))
            controls.append(child);
    }
    return controls;
}

void TForm1::Fullscreen1Click()
{
    const QSize screen = screenSize.isValid() ? screenSize : this->screen()->size();
    // The action has already toggled its check mark.
    const bool toFull = fullscreen1_->isChecked();
    if (toFull) {
        // Changing a window flag hides the window, which is why both branches end in show().
        setWindowFlag(Qt::FramelessWindowHint, true);
        const int frame = (frameGeometry().width() - width()) / 2;
        // Shifts the controls towards the middle: a screen of 1920 by 1080 gives 960 - 310 = 650
        // across and 540 - 360 = 180 down.
        fullscreenOffset_ = {screen.width() / 2 - 310, screen.height() / 2 - 360};
        // The fixed sizes of the layout, board and window must be lifted first, or setGeometry
        // could not enlarge the window.
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        board_->setMinimumSize(0, 0);
        board_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Larger than the screen by the frame's width on each side, so that any border falls
        // outside it.
        setGeometry(-frame, -frame, screen.width() + 2 * frame, screen.height() + 2 * frame);
        for (QWidget* control : BoardControls())
            control->move(control->pos() + fullscreenOffset_);
    } else {
        setWindowFlag(Qt::FramelessWindowHint, false);
        // Takes off the stored offset instead of working it out again, so the controls return to
        // their places even if the screen size has changed.
        for (QWidget* control : BoardControls())
            control->move(control->pos() - fullscreenOffset_);
        fullscreenOffset_ = {};
        board_->setFixedSize(780, 700);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        adjustSize();
    }
    show();
}

void TForm1::ViewonlinerulesDuits1Click() { RunMenuWindow(Form6()); }

void TForm1::about1Click() { RunMenuWindow(Form7()); }

int TForm1::RunMenuWindow(QDialog& window)
{
    // Lives until the window has closed; its destructor then schedules the computer again.
    MenuWindow open(*this);
    return RunModal(window);
}

// StartFromFiles may open boxes of its own, so it is put off until this event has been handled. At
// the first showing there is no splash yet, and the condition fails.
void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The board shown after the opening picture.
    if (StartFilesPending() && windows_.Form8 && !timer2_.isActive())
        QTimer::singleShot(0, this, &TForm1::StartFromFiles);
    ScheduleComputer();
}

} // namespace vakora::ui
