#include "BoardWindow.h"

#include "DataFiles.h"
#include "Fonts.h"
#include "IoError.h"
#include "LocalTable.h"
#include "MessageDialog.h"
#include "Modal.h"
#include "NewGame.h"
#include "Preferences.h"
#include "QuestionDialog.h"
#include "PreferencesDialog.h"
#include "StreetDialog.h"
#include "NoticeDialog.h"
#include "OnlineDialog.h"
#include "PasswordStore.h"
#include "RulesWindow.h"
#include "AboutDialog.h"
#include "HistoryWindow.h"
#include "SessionPump.h"
#include "SplashScreen.h"
#include "WaitingLabel.h"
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
#include <stdexcept>

namespace vakora::ui {

namespace {
// The dice show new faces at every tick while they roll.
constexpr int DiceTickMs = 100;
// The board is mapped and painted first; the splash takes its place at the
// first tick.
constexpr int SplashDelayMs = 10;

// A dialog of the board, standing by it wherever it is.
template <typename Window, typename... Args>
Window& DialogOnFirstUse(const BoardWindow& board, std::unique_ptr<Window>& window, Args&&... args)
{
    if (!window) {
        window = std::make_unique<Window>(std::forward<Args>(args)...);
        // The callback keeps a reference to the board, which holds because the board owns the
        // window. It asks for the place anew at each call, so a board that was moved is still
        // found.
        window->StandBy([&board] { return board.PlaceOnScreen(); });
    }
    return *window;
}
} // namespace

BoardWindow::BoardWindow(const std::string& folder, const SettingsLocation& settings, std::unique_ptr<DiceSource> dice)
    : folder_(folder), settings_(settings), dice_(dice ? std::move(dice) : std::make_unique<ClockDice>()),
      game_(mirror_, *dice_, seats_)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(GameTitle));
    setFont(WindowFont());
    move(144, 37);
    table_ = std::make_unique<LocalTable>(*this);
    CreateControls();
    CreateMenu();
    MakeOnlineControls();
    RestoreWindowSize();

    diceTimer_.setObjectName(QStringLiteral("Timer1"));
    diceTimer_.setInterval(DiceTickMs);
    connect(&diceTimer_, &QTimer::timeout, this, &BoardWindow::DiceTick);
    board_->installEventFilter(this);
    splashTimer_.setObjectName(QStringLiteral("Timer2"));
    splashTimer_.setInterval(SplashDelayMs);
    connect(&splashTimer_, &QTimer::timeout, this, &BoardWindow::ShowSplash);

    SetUpGame();
}

// Defined here, where the window and session types are complete: the header only declares several
// of them, and unique_ptr cannot delete an incomplete type.
BoardWindow::~BoardWindow() = default;

bool BoardWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The board follows the window's size, and the screen it is on.
    if ((watched == stage_ && event->type() == QEvent::Resize) ||
        (watched == board_ && event->type() == QEvent::ScreenChangeInternal))
        FitBoard();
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
    table_->ReadSeatKinds();
    BoardData data;
    try {
        data = ReadBoardData(folder_);
    } catch (const IoError& e) {
        ShowError(std::string(e.what()) + ".");
        setupError_ = folder_ + RentTableFileName + ": " + e.what();
        return;
    }
    const int players = ReadPlayerCount(settings_);
    StartFirstGame(game_, data, players, SettingsNames(players));
    splashTimer_.start();
}

// Square(7) looks for "Panel7" at any depth below the board; the result is nullptr when no such
// panel exists.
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

QuestionDialog& BoardWindow::questionDialog() { return DialogOnFirstUse(*this, windows_.questionDialog); }
PreferencesDialog& BoardWindow::preferencesDialog()
{
    return DialogOnFirstUse(*this, windows_.preferencesDialog, settings_);
}
StreetDialog& BoardWindow::streetDialog() { return DialogOnFirstUse(*this, windows_.streetDialog); }
NoticeDialog& BoardWindow::noticeDialog() { return DialogOnFirstUse(*this, windows_.noticeDialog); }
RulesWindow& BoardWindow::rulesWindow() { return DialogOnFirstUse(*this, windows_.rulesWindow, folder_, settings_); }
AboutDialog& BoardWindow::aboutDialog() { return DialogOnFirstUse(*this, windows_.aboutDialog); }
SplashScreen& BoardWindow::splashScreen()
{
    // get() waits for the reading thread to finish and empties the future. From then on the
    // existing splashScreen, not the future, keeps eventFilter from reading the title again. If no
    // reading was begun, an empty image is passed.
    if (!windows_.splashScreen)
        windows_.splashScreen = std::make_unique<SplashScreen>(this, nullptr, splashTitle_.valid() ? splashTitle_.get() : QImage());
    return *windows_.splashScreen;
}

OnlineDialog& BoardWindow::onlineDialog()
{
    if (!windows_.onlineDialog) {
        OnlineActions actions{.host = [this](const net::HostOptions& o) { return HostOnline(o); },
                              .join = [this](const net::JoinOptions& o) { return JoinOnline(o); },
                              .hosting = [this] { return table_->Hosting(); }};
        windows_.onlineDialog = std::make_unique<OnlineDialog>(settings_, std::move(actions),
                                                               QString::fromLatin1(PasswordStore::GameService));
        windows_.onlineDialog->StandBy([this] { return PlaceOnScreen(); });
    }
    return *windows_.onlineDialog;
}

// Hosting or joining puts another game on the board, which waits for the
// decision in progress to be over.
void BoardWindow::OpenOnline()
{
    decisions_.AfterDecision([this] { RunMenuWindow(onlineDialog()); });
}

BoardPlace BoardWindow::PlaceOnScreen() const
{
    const QScreen* shown = screen();
    const QRect area = shown ? shown->availableGeometry() : QRect();
    const QSize frame = frameGeometry().size() - size();
    const qreal scale = BoardScale();
    const QPoint board = board_->mapToGlobal(QPoint(0, 0));
    // Where the frame would be for the board, at its scale, in the normal
    // layout: the window's corner when the board is at its laid-out size.
    if (!fullScreenAction_->isChecked())
        return {board - (stage_->mapToGlobal(QPoint(0, 0)) - frameGeometry().topLeft()) * scale, area, frame, scale,
                devicePixelRatioF()};
    // The window covers the screen and its board stands shifted within it.
    return {board + fullscreenOffset_ - normalInset_ * scale, area, frame, scale, devicePixelRatioF()};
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
    // Reached only by a value outside the three enumerators; the switch has no default, so a
    // compiler can warn when a new one is left out.
    return noticeDialog();
}

void BoardWindow::Guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::runtime_error& e) {
        ShowError(std::string(e.what()) + ".");
    }
}

void BoardWindow::InsertMessage(const std::string& line1, const std::string& line2, const std::string& line3)
{
    if (const auto text = MessageText(game_.state.MessageKind, line1, line2, line3))
        FillDialog(*text);
}

} // namespace vakora::ui
