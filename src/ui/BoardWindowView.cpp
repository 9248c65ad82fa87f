// The board as the rules see it: the widgets each fact changes, with the
// texts from Texts.h.
#include "BoardWindow.h"

#include "DataFiles.h"
#include "IoError.h"
#include "MessageDialog.h"
#include "Modal.h"
#include "NoticeDialog.h"
#include "Texts.h"
#include "Widgets.h"

#include <QImage>
#include <QLabel>

#include <cerrno>
#include <fstream>
#include <iterator>

namespace vakora::ui {

namespace {
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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
} // namespace

void BoardWindow::ShowStreetName(int square, std::string_view name)
{
    Square(square)->SetCaption(Q(name));
    DescribeSquare(square);
}

void BoardWindow::ShowOwner(int square, std::int32_t owner)
{
    // An unowned corner keeps the colour of its own.
    if (const auto colour = SquareColour(square, owner))
        Square(square)->SetColour(*colour);
    shownOwners_[square] = OwnerSeat(owner);
    DescribeSquare(square);
}

void BoardWindow::PutPawn(int player, const PawnPlace& place)
{
    QLabel* pawn = Pawn(player);
    const bool visible = !pawn->isHidden();
    const Spot spot = PawnSpotOf(player, place);
    pawn->setParent(Square(place.square));
    MoveControl(pawn, {spot.left, spot.top});
    pawn->setVisible(visible);
    pawn->raise();
}

void BoardWindow::ShowPawn(int player, bool visible) { Pawn(player)->setVisible(visible); }

void BoardWindow::ShowMoney(int player, std::int32_t money, bool inGame)
{
    MoneyField* field = MoneyFieldOf(player);
    field->setText(Q(MoneyFieldText(money, inGame)));
    field->setToolTip(Q(MoneyFieldNote(money, inGame)));
    DescribeMoneyField(player);
}

void BoardWindow::ShowSeated(int player, bool seated) { MoneyFieldOf(player)->setVisible(seated); }

std::string BoardWindow::PlayerName(int player) const
{
    // In a game hosted elsewhere the host says who the computer plays.
    const bool computer = ShownKind(player) == net::SeatKind::Computer;
    return computer ? names_[player] + " (computer)" : names_[player];
}

void BoardWindow::SetPlayerName(int player, std::string_view name)
{
    names_[player] = name;
    ShowName(player);
    DescribeSquaresOf(player);
}

void BoardWindow::ShowPhase(TurnPhase phase)
{
    const TurnButtons buttons = TurnButtonsFor(phase);
    SetNextState(buttons.nextState);
    // A hosted game's Start waits for its players.
    const bool next = buttons.next && !(table_->HoldsStart() && phase == TurnPhase::NewGameToStart);
    // The button that comes on first, so that the keyboard goes to it from
    // the one going off.
    const std::pair<TurnButton, bool> order[] = {{TurnButton::Dice, buttons.dice}, {TurnButton::Next, next}};
    for (const bool on : {true, false}) {
        for (const auto& [button, enabled] : order) {
            if (enabled == on)
                EnableButton(button, enabled);
        }
    }
}

void BoardWindow::EnableButton(TurnButton button, bool enabled)
{
    PictureButton* target = button == TurnButton::Dice ? diceButton_ : nextButton_;
    enabled = table_->Pressable(button, enabled);
    target->setEnabled(enabled);
    // A focused button that is disabled while the other still is leaves the
    // keyboard nowhere; the button enabled next takes it.
    if (enabled && !focusWidget())
        target->setFocus(Qt::OtherFocusReason);
}

void BoardWindow::SetNextState(NextButtonState state)
{
    nextState_ = state;
    nextButton_->setText(Q(NextCaption(state)));
    nextButton_->setToolTip(Q(NextToolTip(state)));
    DescribeNextButton();
}

void BoardWindow::SetDiceTimer(bool running)
{
    DescribeDiceButton(running);
    table_->RollDice(running);
}

void BoardWindow::ShowDice(int die1, int die2)
{
    const int faces[] = {die1, die2};
    for (std::size_t i = 0; i < dieLabels_.size(); ++i) {
        dieLabels_[i]->setText(QString::number(faces[i]));
        dieLabels_[i]->adjustSize();
        DescribeDie(static_cast<int>(i) + 1, faces[i]);
    }
}

void BoardWindow::ShowBanner(BannerKind kind, int seat)
{
    if (!table_->ShowsBanner())
        return;
    const std::string text =
        kind == BannerKind::Winner ? WinnerBannerText(PlayerName(seat)) : TurnBannerText(seat, names_[seat]);
    SetBanner(Q(text), BannerColoursOf(seat));
}

void BoardWindow::FillDialog(const DialogText& text)
{
    Dialog(text.dialog).Fill(Q(text.lines[0]), Q(text.lines[1]), Q(text.lines[2]), Q(text.caption));
}

void BoardWindow::Tell(const Notice& notice)
{
    FillDialog(NoticeText(notice, notice.kind == NoticeKind::Winner ? PlayerName(notice.player) : std::string()));
    ShowModal(DialogId::Notice);
}

void BoardWindow::ShowTold(const Notice& notice)
{
    FillDialog(NoticeText(notice, notice.kind == NoticeKind::Winner ? PlayerName(notice.player) : std::string()));
    ShowAnswer(DialogId::Notice, ModalResult::Ok);
}

DialogId BoardWindow::FillQuestion(const QuestionFacts& question)
{
    const DialogText text = QuestionText(question);
    FillDialog(text);
    // Only for this showing: the next question starts afresh.
    EnableDialogButton(text.dialog, YesButton, YesEnabled(question));
    return text.dialog;
}

ModalResult BoardWindow::Ask(const QuestionFacts& question)
{
    const DialogId dialog = FillQuestion(question);
    const ModalResult answer = ShowModal(dialog);
    EnableDialogButton(dialog, YesButton, true);
    return answer;
}

void BoardWindow::ShowDecided(const QuestionFacts& question, ModalResult answer)
{
    const DialogId dialog = FillQuestion(question);
    ShowAnswer(dialog, answer);
    EnableDialogButton(dialog, YesButton, true);
}

void BoardWindow::EnableDialogButton(DialogId dialog, int button, bool enabled)
{
    Dialog(dialog).ButtonAt(button)->setEnabled(enabled);
}

ModalResult BoardWindow::ShowModal(DialogId dialog)
{
    // Players elsewhere learn of the end as the notice tells it here.
    if (dialog == DialogId::Notice)
        table_->NoticeShown();
    // A notice in a computer's turn, or in that of a player elsewhere who
    // sees it there, goes by itself; but the end of the game waits for a person.
    MessageDialog& window = Dialog(dialog);
    const auto end = [&window] { window.done(GameDialog::CloseBoxResult); };
    if (dialog == DialogId::Notice && table_->OthersAct() && !GameOver())
        return static_cast<ModalResult>(
            decisions_.During([&] { return ShowFor(window, table_->Computers().Pace(), static_cast<int>(ModalResult::Ok)); }, end));
    return static_cast<ModalResult>(decisions_.During([&] { return RunModal(window); }, end));
}

void BoardWindow::ShowAnswer(DialogId dialog, ModalResult answer)
{
    MessageDialog& window = Dialog(dialog);
    window.FocusAtNextShowing(window.ButtonFor(static_cast<int>(answer)));
    decisions_.During([&] { ShowFor(window, table_->Computers().Pace(), static_cast<int>(answer)); },
                      [&window] { window.done(GameDialog::CloseBoxResult); });
}

PictureHandle BoardWindow::AddPicture(int square, Building building, int house, std::string& error)
{
    const auto [left, top] = BuildingPlace(square, house);
    // Read at each purchase, so a picture replaced beside the game shows at once.
    const std::string file = building == Building::House ? HousePictureFileName : HotelPictureFileName;
    const QImage image = LoadPicture(folder_ + file, error);
    if (image.isNull())
        return 0;
    auto* picture = new QLabel(Square(square));
    picture->setObjectName(building == Building::House ? QStringLiteral("House") : QStringLiteral("Hotel"));
    picture->setPixmap(QPixmap::fromImage(image));
    PlaceControl(picture, {left, top, image.width(), image.height()});
    picture->show();
    pictures_[++lastPicture_] = picture;
    DescribeSquare(square);
    return lastPicture_;
}

void BoardWindow::FreePicture(PictureHandle picture)
{
    const auto it = pictures_.find(picture);
    if (it == pictures_.end())
        return;
    const int square = SquareOf(it->second->parentWidget());
    delete it->second;
    pictures_.erase(it);
    if (square != 0)
        DescribeSquare(square);
}

void BoardWindow::ShowError(std::string_view text)
{
    decisions_.During([&] { ShowErrorBox(this, Q(text)); }, {});
}

} // namespace vakora::ui
