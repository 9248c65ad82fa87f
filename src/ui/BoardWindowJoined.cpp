// Play across computers, at the other end: the board of a player whose
// seat is in a game hosted elsewhere. It only shows the host's game and
// hands on this seat's answers and presses; its own rules never run.
#include "BoardWindow.h"

#include "Modal.h"
#include "NewGame.h"
#include "Preferences.h"
#include "SavedGame.h"
#include "SessionPump.h"
#include "WholeGame.h"
#include "Widgets.h"

#include <QMessageBox>

namespace vakora::ui {

namespace {
using Clock = std::chrono::steady_clock;
// Beyond the link's own time to connect, for the welcome to come.
constexpr std::chrono::milliseconds WelcomeMargin = std::chrono::seconds(10);
constexpr std::chrono::milliseconds WelcomePoll{100};

QString Q(const std::string& text) { return QString::fromStdString(text); }

QuestionTopic TopicOf(net::Question question)
{
    switch (question) {
    case net::Question::Buy:
        return QuestionTopic::BuyStreet;
    case net::Question::Street:
        return QuestionTopic::OwnStreet;
    case net::Question::Repay:
        return QuestionTopic::RepayMortgage;
    case net::Question::Jail:
        break;
    }
    return QuestionTopic::LeaveJail;
}
} // namespace

bool BoardWindow::JoinOnline(const net::JoinOptions& options)
{
    if (host_ || (join_ && join_->Ended() == net::JoinEnd::None)) {
        ShowError("Er loopt al een spel met andere computers.");
        return false;
    }
    if (join_)
        LeaveJoinedGame();
    StopComputer();
    diceTimer_.stop();

    pump_ = std::make_unique<SessionPump>([this] { PumpSession(); });
    net::JoinOptions joining = options;
    joining.link.eventQueued = pump_->Waker();
    join_ = std::make_unique<net::JoinSession>(joining);
    hostTurn_.reset();
    hostKinds_ = {};
    SetSeatKinds({});
    EnableGameActions(false);
    join_->welcomed = [this](const net::Welcome& welcome) { ShowHostGame(welcome); };
    join_->step = [this](const net::FactCall& call) { mirrored_.Apply(call); };
    join_->asked = [this](const net::Ask& ask) { AnswerHost(ask); };
    join_->turn = [this](const net::Turn& turn) { TakeTurn(turn); };
    join_->seats = [this](const net::Seats& seats) { ShowSeats(seats); };
    join_->over = [this](const net::Over& over) {
        DropJoinedTurn();
        const int seat = over.winner >= 1 && over.winner <= MaxPlayers ? over.winner : 1;
        SetBanner(Q(over.text), SeatBannerColours(game_.state, seat));
    };
    join_->ended = [this] { QTimer::singleShot(0, this, &BoardWindow::JoinEnded); };

    const auto until = Clock::now() + options.link.connectTimeout + WelcomeMargin;
    while (join_->Seat() == 0 && join_->Ended() == net::JoinEnd::None && Clock::now() < until &&
           pump_->Wait(WelcomePoll))
        join_->Pump();
    if (join_->Seat() == 0) {
        const std::string text = join_->EndText().empty() ? "De gastheer gaf geen antwoord." : join_->EndText();
        join_.reset();
        pump_.release()->Retire();
        EnableGameActions(true);
        ReadSeatKinds();
        ShowError(text);
        return false;
    }
    return true;
}

void BoardWindow::ShowHostGame(const net::Welcome& welcome)
{
    SavedGame saved;
    try {
        saved = ParseSavedGame(welcome.game, "het spel van de gastheer");
    } catch (const std::runtime_error& e) {
        ShowError(std::string(e.what()) + ".");
        return;
    }
    // The whole game comes anew: every picture goes, those the steps made too.
    for (const auto& [handle, picture] : pictures_)
        delete picture;
    pictures_.clear();
    mirrored_.ForgetPictures();
    // Owners come with the game's state this time.
    shownOwners_.Fill(0);
    hostTurn_.reset();
    OpenGame(game_, saved.state);
    SetHistory(saved.history);
}

void BoardWindow::AnswerHost(const net::Ask& ask)
{
    // The street's name as the host's game came in its welcome.
    const bool street = ask.square >= 1 && ask.square <= SquareCount;
    const QuestionFacts question{TopicOf(ask.question), ask.seat,
                                 ask.square,            ask.amount,
                                 ask.may,               street ? std::string_view(game_.state.StreetNames[ask.square]) : std::string_view()};
    const ModalResult result = Ask(question);
    if (join_)
        join_->Answer(ask.id, result);
}

void BoardWindow::TakeTurn(const net::Turn& turn)
{
    if (turn.button == net::PressedButton::Tick)
        return;
    // Only the latest press asked for: a turn sent again when the player came
    // back may since have been played by the computer.
    DropJoinedTurn();
    hostTurn_ = turn.button;
    PictureButton* button = turn.button == net::PressedButton::Dice ? diceButton_ : nextButton_;
    button->setEnabled(true);
    button->setFocus(Qt::OtherFocusReason);
}

void BoardWindow::PressForHost(net::PressedButton button)
{
    if (!join_ || hostTurn_ != button)
        return;
    DropJoinedTurn();
    join_->Press();
}

void BoardWindow::DropJoinedTurn()
{
    hostTurn_.reset();
    diceButton_->setEnabled(false);
    nextButton_->setEnabled(false);
}

void BoardWindow::ShowSeats(const net::Seats& seats)
{
    for (int p = 1; p <= MaxPlayers; ++p) {
        hostKinds_[p] = seats.kinds[static_cast<std::size_t>(p - 1)];
        ShowName(p);
    }
    if (join_ && join_->Seat() >= 1 && join_->Seat() <= MaxPlayers &&
        hostKinds_[join_->Seat()] == net::SeatKind::TakenOver)
        DropJoinedTurn();
}

void BoardWindow::JoinEnded()
{
    if (!join_ || join_->Ended() == net::JoinEnd::None)
        return;
    DropJoinedTurn();
    // The board stays as the host left it; a new game or an opened one
    // takes its place.
    EnableGameActions(true);
    saveAsAction_->setEnabled(false);
    if (join_->Over())
        return;
    const QString text = join_->EndText().empty() ? QStringLiteral("De gastheer heeft het spel verlaten.")
                                                  : Q(join_->EndText());
    QMessageBox notice(QMessageBox::Information, QString::fromLatin1(GameTitle), text, QMessageBox::Ok, this);
    notice.setObjectName(QStringLiteral("GameEndedNotice"));
    RunModal(notice);
}

void BoardWindow::LeaveJoinedGame()
{
    join_.reset();
    if (pump_)
        pump_.release()->Retire();
    for (const auto& [handle, picture] : pictures_)
        delete picture;
    pictures_.clear();
    mirrored_.ForgetPictures();
    hostTurn_.reset();
    hostKinds_ = {};
    EnableGameActions(true);
    ReadSeatKinds();
    const int players = ReadPlayerCount(settings_);
    StartNewGame(game_, players, SettingsNames(players));
    NewGameStarted();
}

} // namespace vakora::ui
