// A seat in a game hosted elsewhere: the host's steps play out on the
// board, and this seat's answers and presses go back.
#include "JoinedTable.h"

#include "BoardWindow.h"
#include "LocalTable.h"
#include "Modal.h"
#include "QuestionDialog.h"
#include "StreetDialog.h"
#include "News.h"
#include "PictureButton.h"
#include "SavedGame.h"
#include "SessionPump.h"
#include "WaitingLabel.h"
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

} // namespace

JoinedTable::JoinedTable(BoardWindow& board, const net::JoinOptions& options)
    : Table(board), options_(options), mirrored_(board)
{
    answerTimer_.setSingleShot(true);
    QObject::connect(&answerTimer_, &QTimer::timeout, &context_, [this] { CloseExpired(); });
    // What happens to the others is news here; only this seat's own notices show as dialogs.
    net::MirroredBoard::News news;
    news.others = [this](int seat) { return session_ && seat >= 1 && seat <= MaxPlayers && !Mine(seat); };
    news.notice = [this](const Notice& shown) {
        const int owner = shown.owner >= 1 && shown.owner <= MaxPlayers ? shown.owner : 0;
        const int player = shown.player >= 1 && shown.player <= MaxPlayers ? shown.player : 0;
        // Some notices name their street only by its square.
        Notice notice = shown;
        if (notice.street.empty() && notice.square >= 1 && notice.square <= SquareCount)
            notice.street = board_.game().state.StreetNames[notice.square];
        TellNews(NoticeNewsText(notice, player ? names()[player] : std::string(), owner ? names()[owner] : std::string()));
    };
    news.question = [this](const QuestionFacts& question, std::optional<ModalResult> answer) {
        const std::string& name = names()[question.player];
        TellNews(answer ? DecidedNewsText(question, *answer, name) : AskedNewsText(question, name));
    };
    mirrored_.SetNews(std::move(news));
}

JoinedTable::~JoinedTable() = default;

std::unique_ptr<JoinedTable> JoinedTable::Open(const Table& current, BoardWindow& board,
                                               const net::JoinOptions& options, std::string& reason)
{
    if (current.Online()) {
        reason = "Er loopt al een spel met andere computers.";
        return nullptr;
    }
    return std::make_unique<JoinedTable>(board, options);
}

std::string JoinedTable::Connect()
{
    const net::JoinOptions& options = options_;
    pump_ = std::make_unique<SessionPump>([this] { PumpSession(); });
    net::JoinOptions joining = options;
    joining.link.eventQueued = pump_->Waker();
    session_ = std::make_unique<net::JoinSession>(joining);
    SetSeatKinds({});
    EnableGameActions(false);
    session_->welcomed = [this](const net::Welcome& welcome) { ShowHostGame(welcome); };
    session_->step = [this](const net::FactCall& call) { mirrored_.Apply(call); };
    session_->asked = [this](const net::Ask& ask) { AnswerHost(ask); };
    session_->turn = [this](const net::Turn& turn) { TakeTurn(turn); };
    session_->seats = [this](const net::Seats& seats) { ShowSeats(seats); };
    session_->over = [this](const net::Over& over) {
        DropTurn();
        const int seat = over.winner >= 1 && over.winner <= MaxPlayers ? over.winner : 1;
        SetBanner(Q(over.text), SeatBannerColours(board_.game().state, seat));
    };
    session_->ended = [this] { QTimer::singleShot(0, &context_, [this] { JoinEnded(); }); };

    const auto until = Clock::now() + options.link.connectTimeout + WelcomeMargin;
    while (session_->Seat() == 0 && session_->Ended() == net::JoinEnd::None && !cancelled_ &&
           Clock::now() < until && pump_->Wait(WelcomePoll))
        session_->Pump();
    const bool cancelled = cancelled_;
    if (session_->Seat() != 0 && !cancelled)
        return {};
    std::string text = session_->EndText().empty() ? "De gastheer gaf geen antwoord." : session_->EndText();
    Retire();
    return cancelled ? "Verbinden is afgebroken." : text;
}

void JoinedTable::Cancel()
{
    cancelled_ = true;
    if (pump_)
        pump_->Interrupt();
}

std::unique_ptr<Table> JoinedTable::Leave()
{
    // The board stays as it was; a new game or an opened one takes its place.
    answerTimer_.stop();
    DropTurn();
    Retire();
    EnableGameActions(true);
    saveAsAction()->setEnabled(false);
    return nullptr;
}

bool JoinedTable::JoinAgain(const net::JoinOptions& options)
{
    if (!session_ || !session_->Joins(options.invitation) || !session_->Back())
        return false;
    backAsked_ = true;
    board_.Waiting()->Tell(QStringLiteral("Je speelt weer mee vanaf je volgende zet."));
    return true;
}

void JoinedTable::Retire()
{
    answerTimer_.stop();
    session_.reset();
    if (pump_)
        pump_.release()->Retire();
}

void JoinedTable::PumpSession()
{
    // The host's steps play out here as a decision: a game that takes
    // the board's place drops them, and the rest waits for their end.
    decisions().Run([this] { session_->Pump(); });
}

void JoinedTable::Close()
{
    if (pump_)
        pump_->Stop();
}

std::unique_ptr<Table> JoinedTable::ForOwnGame()
{
    Retire();
    return std::make_unique<LocalTable>(board_);
}

bool JoinedTable::Pressable(TurnButton button, bool enabled) const
{
    // A button is pressable only when the host asks this seat for that press.
    return enabled && hostTurn_ == (button == TurnButton::Dice ? net::PressedButton::Dice : net::PressedButton::Next);
}

net::SeatKind JoinedTable::ShownKind(int player) const
{
    // The host's people sit elsewhere from here, and this seat's player here.
    const net::SeatKind kind = hostKinds_[player];
    if (session_ && player == session_->Seat())
        return kind == net::SeatKind::TakenOver ? kind : net::SeatKind::Here;
    return kind == net::SeatKind::Here ? net::SeatKind::Remote : kind;
}

void JoinedTable::AssignSeat(int player) { seats().Assign(player, person()); }

void JoinedTable::ShowHostGame(const net::Welcome& welcome)
{
    // A headless host's lobby has no game yet; it follows when the game starts.
    if (welcome.game.empty())
        return;
    SavedGame saved;
    try {
        saved = ParseSavedGame(welcome.game, "het spel van de gastheer");
    } catch (const std::runtime_error& e) {
        board_.ShowError(std::string(e.what()) + ".");
        return;
    }
    // The whole game comes anew: every picture goes, those the steps made too.
    ForgetPictures();
    mirrored_.ForgetPictures();
    // Owners come with the game's state this time.
    ForgetOwners();
    hostTurn_.reset();
    OpenGame(board_.game(), saved.state);
    SetHistory(saved.history);
}

void JoinedTable::AnswerHost(const net::Ask& ask)
{
    // The street's name as the host's game came in its welcome.
    const bool street = ask.square >= 1 && ask.square <= SquareCount;
    const QuestionFacts question{net::TopicOf(ask.question), ask.seat,
                                 ask.square,            ask.amount,
                                 ask.may,               street ? std::string_view(board_.game().state.StreetNames[ask.square]) : std::string_view()};
    // The host waits so long; then the question closes here too.
    expired_ = false;
    if (ask.deadline > 0)
        answerTimer_.start(static_cast<int>(ask.deadline));
    const ModalResult result = board_.Ask(question);
    answerTimer_.stop();
    if (session_ && !std::exchange(expired_, false))
        session_->Answer(ask.id, result);
}

void JoinedTable::CloseExpired()
{
    CloseQuestion();
    TellNews(std::string(ExpiredText));
}

void JoinedTable::CloseQuestion()
{
    expired_ = true;
    const GameWindows& windows = board_.Windows();
    for (QDialog* dialog : {static_cast<QDialog*>(windows.questionDialog.get()), static_cast<QDialog*>(windows.streetDialog.get())}) {
        if (dialog && dialog->isVisible())
            dialog->done(GameDialog::CloseBoxResult);
    }
}

void JoinedTable::TellNews(const std::string& news) { board_.Waiting()->Tell(Q(news)); }

void JoinedTable::TakeTurn(const net::Turn& turn)
{
    if (turn.button == net::PressedButton::Tick || !session_ || session_->Ended() != net::JoinEnd::None)
        return;
    // Only the latest press asked for: a turn sent again when the player came
    // back may since have been played by the computer.
    DropTurn();
    hostTurn_ = turn.button;
    PictureButton* button = turn.button == net::PressedButton::Dice ? board_.DiceButton() : board_.NextButton();
    button->setEnabled(true);
    button->setFocus(Qt::OtherFocusReason);
}

void JoinedTable::PressForHost(net::PressedButton button)
{
    if (!session_ || hostTurn_ != button)
        return;
    DropTurn();
    session_->Press();
}

void JoinedTable::DropTurn()
{
    hostTurn_.reset();
    board_.DiceButton()->setEnabled(false);
    board_.NextButton()->setEnabled(false);
}

void JoinedTable::ShowSeats(const net::Seats& seats)
{
    std::string news;
    for (int p = 1; p <= MaxPlayers; ++p) {
        const net::SeatKind was = hostKinds_[p];
        hostKinds_[p] = seats.kinds[static_cast<std::size_t>(p - 1)];
        ShowName(p);
        // Every window says who plays a seat now.
        const bool takenOver = hostKinds_[p] == net::SeatKind::TakenOver;
        if (was != hostKinds_[p] && (takenOver || was == net::SeatKind::TakenOver) && was != net::SeatKind::None)
            news = !Mine(p) ? SeatNewsText(names()[p], takenOver)
                   : takenOver ? SeatNewsText("jou", true) : std::string("Je speelt weer zelf.");
    }
    if (!news.empty())
        TellNews(news);
    const int mine = session_->Seat(); // 0 until welcomed
    if (mine < 1 || mine > MaxPlayers)
        return;
    // The seat given back ends the wait for it; until then it is not offered again.
    if (hostKinds_[mine] != net::SeatKind::TakenOver) {
        backAsked_ = false;
    } else {
        DropTurn();
        // Once the host's steps are done with: the player may take the seat back.
        QTimer::singleShot(0, &context_, [this] { OfferSeatBack(); });
    }
}

void JoinedTable::OfferSeatBack()
{
    if (offering_ || backAsked_ || !session_ || session_->Ended() != net::JoinEnd::None || session_->Over() ||
        hostKinds_[session_->Seat()] != net::SeatKind::TakenOver)
        return;
    offering_ = true;
    QMessageBox offer(QMessageBox::Question, QString::fromLatin1(GameTitle),
                      QStringLiteral("De computer speelt nu voor jou. Wil je zelf verder spelen?"),
                      QMessageBox::Yes | QMessageBox::No, &board_);
    offer.setObjectName(QStringLiteral("SeatBackQuestion"));
    offer.setDefaultButton(QMessageBox::Yes);
    const bool back = RunModal(offer) == QMessageBox::Yes;
    offering_ = false;
    if (back && session_ && session_->Back()) {
        backAsked_ = true;
        TellNews("Je speelt weer mee vanaf je volgende zet.");
    }
}

void JoinedTable::JoinEnded()
{
    if (!session_ || session_->Ended() == net::JoinEnd::None)
        return;
    DropTurn();
    // Nobody waits for its answer any more.
    answerTimer_.stop();
    CloseQuestion();
    // The board stays as the host left it; a new game or an opened one
    // takes its place.
    EnableGameActions(true);
    saveAsAction()->setEnabled(false);
    // Also after the end of a game: another will not come.
    const QString text = session_->EndText().empty() ? QStringLiteral("De gastheer heeft het spel verlaten.")
                                                     : Q(session_->EndText());
    QMessageBox notice(QMessageBox::Information, QString::fromLatin1(GameTitle), text, QMessageBox::Ok, &board_);
    notice.setObjectName(QStringLiteral("GameEndedNotice"));
    RunModal(notice);
}

} // namespace vakora::ui
