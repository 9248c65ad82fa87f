#include "BoardWindow.h"

#include "DataFiles.h"
#include "Fonts.h"
#include "IoError.h"
#include "MessageDialog.h"
#include "Modal.h"
#include "NewGame.h"
#include "Preferences.h"
#include "QuestionDialog.h"
#include "PreferencesDialog.h"
#include "StreetDialog.h"
#include "NoticeDialog.h"
#include "RulesWindow.h"
#include "AboutDialog.h"
#include "SplashScreen.h"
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
        error = IoError::FromErrno(errno).what();
        return {};
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    if (image.isNull())
        error = "Bitmap image is not valid";
    return image;
}

template <typename Window, typename... Args>
Window& MadeOnFirstUse(std::unique_ptr<Window>& window, Args&&... args)
{
    if (!window)
        window = std::make_unique<Window>(std::forward<Args>(args)...);
    return *window;
}
} // namespace

BoardWindow::BoardWindow(const std::string& folder, const SettingsLocation& settings, std::unique_ptr<DiceSource> dice)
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

    diceTimer_.setObjectName(QStringLiteral("Timer1"));
    diceTimer_.setInterval(100);
    connect(&diceTimer_, &QTimer::timeout, this, &BoardWindow::DiceTick);
    board_->installEventFilter(this);
    splashTimer_.setObjectName(QStringLiteral("Timer2"));
    splashTimer_.setInterval(10);
    connect(&splashTimer_, &QTimer::timeout, this, &BoardWindow::ShowSplash);
    computerTimer_.setObjectName(QStringLiteral("ComputerTimer"));
    computerTimer_.setSingleShot(true);
    connect(&computerTimer_, &QTimer::timeout, this, &BoardWindow::ComputerStep);

    SetUpGame();
}

BoardWindow::~BoardWindow() = default;

bool BoardWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The splash is due at the first tick of SplashTimer. Its title, the largest
    // picture the game reads, is read on a second thread while the board is
    // painted, and the splash is made right after: it is ready at the tick.
    if (watched == board_ && event->type() == QEvent::Paint && splashTimer_.isActive() && !windows_.splashScreen &&
        !splashTitle_.valid()) {
        splashTitle_ = std::async(std::launch::async, ReadSplashTitle);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (splashTimer_.isActive())
                    splashScreen();
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void BoardWindow::SetUpGame()
{
    ReadSeatKinds();
    try {
        SetUpFirstGame(game_, folder_, settings_);
    } catch (const IoError& e) {
        ShowError(std::string(e.what()) + ".");
        setupError_ = folder_ + RentTableFileName + ": " + e.what();
        return;
    }
    splashTimer_.start();
}

BevelPanel* BoardWindow::Square(int square) const
{
    return board_->findChild<BevelPanel*>(QStringLiteral("Panel%1").arg(square));
}

QLabel* BoardWindow::Pawn(int player) const
{
    return board_->findChild<QLabel*>(QStringLiteral("Image%1").arg(player));
}

MoneyField* BoardWindow::MoneyFieldOf(int player) const
{
    return board_->findChild<MoneyField*>(QStringLiteral("LabeledEdit%1").arg(player), Qt::FindDirectChildrenOnly);
}

QuestionDialog& BoardWindow::questionDialog() { return MadeOnFirstUse(windows_.questionDialog); }
PreferencesDialog& BoardWindow::preferencesDialog() { return MadeOnFirstUse(windows_.preferencesDialog, settings_); }
StreetDialog& BoardWindow::streetDialog() { return MadeOnFirstUse(windows_.streetDialog); }
NoticeDialog& BoardWindow::noticeDialog() { return MadeOnFirstUse(windows_.noticeDialog); }
RulesWindow& BoardWindow::rulesWindow() { return MadeOnFirstUse(windows_.rulesWindow, folder_, settings_); }
AboutDialog& BoardWindow::aboutDialog() { return MadeOnFirstUse(windows_.aboutDialog); }
SplashScreen& BoardWindow::splashScreen()
{
    if (!windows_.splashScreen)
        windows_.splashScreen = std::make_unique<SplashScreen>(this, nullptr, splashTitle_.valid() ? splashTitle_.get() : QImage());
    return *windows_.splashScreen;
}

MessageDialog& BoardWindow::Dialog(DialogId dialog)
{
    switch (dialog) {
    case DialogId::Question:
        return questionDialog();
    case DialogId::Street:
        return streetDialog();
    case DialogId::Notice:
        return noticeDialog();
    }
    return noticeDialog();
}

void BoardWindow::InsertMessage(const std::string& line1, const std::string& line2, const std::string& line3)
{
    game_.InsertMessage(line1, line2, line3);
}

// --- View

void BoardWindow::SetSquareColour(int square, Colour colour) { Square(square)->SetColour(colour); }

void BoardWindow::SetSquareCaption(int square, const std::string& caption) { Square(square)->SetCaption(Q(caption)); }

void BoardWindow::PutPawn(int player, int square, int left, int top)
{
    QLabel* pawn = Pawn(player);
    const bool visible = !pawn->isHidden();
    pawn->setParent(Square(square));
    pawn->move(left, top);
    pawn->setVisible(visible);
    pawn->raise();
}

void BoardWindow::SetPawnLeft(int player, int left)
{
    QLabel* pawn = Pawn(player);
    pawn->move(left, pawn->y());
}

void BoardWindow::ShowPawn(int player, bool visible) { Pawn(player)->setVisible(visible); }

void BoardWindow::SetMoneyText(int player, const std::string& text) { MoneyFieldOf(player)->setText(Q(text)); }

void BoardWindow::ShowMoneyField(int player, bool visible) { MoneyFieldOf(player)->setVisible(visible); }

std::string BoardWindow::PlayerName(int player) const
{
    return computer_[player] ? names_[player] + " (computer)" : names_[player];
}

void BoardWindow::SetPlayerName(int player, const std::string& name)
{
    names_[player] = name;
    ShowName(player);
}

void BoardWindow::EnableButton(TurnButton button, bool enabled)
{
    PictureButton* target = button == TurnButton::Dice ? diceButton_ : nextButton_;
    target->setEnabled(enabled);
    // A focused button that is disabled while the other still is leaves the
    // keyboard nowhere; the button enabled next takes it.
    if (enabled && !focusWidget())
        target->setFocus(Qt::OtherFocusReason);
}

void BoardWindow::SetNextCaption(const std::string& caption) { nextButton_->setText(Q(caption)); }

void BoardWindow::SetDiceTimer(bool running)
{
    saveAsAction_->setEnabled(!running);
    if (running)
        diceTimer_.start();
    else
        diceTimer_.stop();
}

void BoardWindow::ShowDice(int die1, int die2)
{
    for (const auto& [name, value] : {std::pair{"Label31", die1}, std::pair{"Label32", die2}}) {
        auto* label = board_->findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        label->setText(QString::number(value));
        label->adjustSize();
    }
}

void BoardWindow::ShowBanner(const std::string& text, const BannerColours& colours)
{
    auto band = [this](int n) { return Square(41)->findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); };
    band(51)->setText(Q(text));
    for (const int n : {51, 52, 53, 54})
        Paint(band(n), colours.dark);
    for (const int n : {55, 57, 60, 62})
        Paint(band(n), colours.medium);
    for (const int n : {58, 61, 59, 56})
        Paint(band(n), colours.light);
}

void BoardWindow::FillDialog(DialogId dialog, const std::string& line1, const std::string& line2,
                        const std::string& line3, const std::string& caption)
{
    Dialog(dialog).Fill(Q(line1), Q(line2), Q(line3), Q(caption));
}

void BoardWindow::SetDialogLine(DialogId dialog, int line, const std::string& text)
{
    Dialog(dialog).SetLine(line, Q(text));
}

void BoardWindow::EnableDialogButton(DialogId dialog, int button, bool enabled)
{
    Dialog(dialog).NumberedButton(button)->setEnabled(enabled);
}

ModalResult BoardWindow::ShowModal(DialogId dialog)
{
    // A notice in a computer's turn goes by itself, but the end of the game
    // waits for a person.
    if (dialog == DialogId::Notice && ComputerActs() && !GameOver())
        return static_cast<ModalResult>(RunModalFor(noticeDialog(), pace_, static_cast<int>(ModalResult::Ok)));
    return static_cast<ModalResult>(RunModal(Dialog(dialog)));
}

void BoardWindow::ShowAnswer(DialogId dialog, ModalResult answer)
{
    MessageDialog& window = Dialog(dialog);
    window.FocusAtNextShowing(window.ButtonFor(static_cast<int>(answer)));
    RunModalFor(window, pace_, static_cast<int>(answer));
}

PictureHandle BoardWindow::AddPicture(int square, Building building, int left, int top, std::string& error)
{
    // Read at each purchase, so a picture replaced beside the game shows at once.
    const std::string file = building == Building::House ? HousePictureFileName : HotelPictureFileName;
    const QImage image = LoadPicture(folder_ + file, error);
    if (image.isNull())
        return 0;
    auto* picture = new QLabel(Square(square));
    picture->setObjectName(building == Building::House ? QStringLiteral("House") : QStringLiteral("Hotel"));
    picture->setPixmap(QPixmap::fromImage(image));
    picture->setGeometry(left, top, image.width(), image.height());
    picture->show();
    pictures_[++lastPicture_] = picture;
    return lastPicture_;
}

void BoardWindow::FreePicture(PictureHandle picture)
{
    const auto it = pictures_.find(picture);
    if (it == pictures_.end())
        return;
    delete it->second;
    pictures_.erase(it);
}

void BoardWindow::ShowError(const std::string& text) { ShowErrorBox(this, Q(text)); }

// --- Handlers

// The buttons are a person's: during a computer's turn they do nothing.
void BoardWindow::PressDice()
{
    if (ComputerActs())
        return;
    Guard([this] { game_.PressDice(); });
    ScheduleComputer();
}

void BoardWindow::PressNext()
{
    if (ComputerActs())
        return;
    Guard([this] { game_.PressNext(); });
    Autosave();
    ScheduleComputer();
}

void BoardWindow::DiceTick()
{
    Guard([this] { game_.DiceTick(); });
}

void BoardWindow::ShowSplash()
{
    // Made before the board hides, so that the screen is never left empty.
    SplashScreen& splash = splashScreen();
    hide();
    splash.show();
    splashTimer_.stop();
}

void BoardWindow::Restart()
{
    StopComputer();
    Guard([this] { RestartGame(game_, settings_, false); });
    NewGameStarted();
    ScheduleComputer();
}

void BoardWindow::OpenPreferences()
{
    Guard([this] {
        const int result = RunMenuWindow(preferencesDialog());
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

void BoardWindow::ExitGame()
{
    StopComputer();
    QApplication::quit();
}

QList<QWidget*> BoardWindow::BoardControls() const
{
    // A money field's caption label moves with its field.
    QList<QWidget*> controls;
    for (QWidget* child : board_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->objectName().endsWith(QLatin1String("Label")))
            controls.append(child);
    }
    return controls;
}

void BoardWindow::ToggleFullScreen()
{
    const QSize screen = screenSize.isValid() ? screenSize : this->screen()->size();
    // The action has already toggled its check mark.
    const bool toFull = fullScreenAction_->isChecked();
    if (toFull) {
        setWindowFlag(Qt::FramelessWindowHint, true);
        const int frame = (frameGeometry().width() - width()) / 2;
        fullscreenOffset_ = {screen.width() / 2 - 310, screen.height() / 2 - 360};
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        board_->setMinimumSize(0, 0);
        board_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(-frame, -frame, screen.width() + 2 * frame, screen.height() + 2 * frame);
        for (QWidget* control : BoardControls())
            control->move(control->pos() + fullscreenOffset_);
    } else {
        setWindowFlag(Qt::FramelessWindowHint, false);
        for (QWidget* control : BoardControls())
            control->move(control->pos() - fullscreenOffset_);
        fullscreenOffset_ = {};
        board_->setFixedSize(780, 700);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        adjustSize();
    }
    show();
}

void BoardWindow::ShowRules() { RunMenuWindow(rulesWindow()); }

void BoardWindow::ShowAbout() { RunMenuWindow(aboutDialog()); }

int BoardWindow::RunMenuWindow(QDialog& window)
{
    MenuWindow open(*this);
    return RunModal(window);
}

void BoardWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The board shown after the opening picture.
    if (StartFilesPending() && windows_.splashScreen && !splashTimer_.isActive())
        QTimer::singleShot(0, this, &BoardWindow::StartFromFiles);
    ScheduleComputer();
}

} // namespace vakora::ui
