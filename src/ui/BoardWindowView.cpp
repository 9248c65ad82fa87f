// The board as the rules see it: what each View call does to the widgets.
#include "BoardWindow.h"

#include "DataFiles.h"
#include "IoError.h"
#include "MessageDialog.h"
#include "Modal.h"
#include "NoticeDialog.h"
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

void BoardWindow::SetSquareColour(int square, Colour colour)
{
    Square(square)->SetColour(colour);
    SquareRecoloured(square);
}

void BoardWindow::SetSquareCaption(int square, std::string_view caption)
{
    Square(square)->SetCaption(Q(caption));
    DescribeSquare(square);
}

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

void BoardWindow::SetMoneyText(int player, std::string_view text)
{
    MoneyFieldOf(player)->setText(Q(text));
    DescribeMoneyField(player);
}

void BoardWindow::ShowMoneyField(int player, bool visible) { MoneyFieldOf(player)->setVisible(visible); }

void BoardWindow::ShowMoneyNote(int player, std::string_view note) { MoneyFieldOf(player)->setToolTip(Q(note)); }

std::string BoardWindow::PlayerName(int player) const
{
    return computer_[player] ? names_[player] + " (computer)" : names_[player];
}

void BoardWindow::SetPlayerName(int player, std::string_view name)
{
    names_[player] = name;
    ShowName(player);
    DescribeSquaresOf(player);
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
    const bool newGame = state == NextButtonState::NewGame;
    // Two lines: one would not fit the button.
    nextButton_->setText(newGame ? QStringLiteral("&Nieuw\nspel")
                         : state == NextButtonState::Start ? QStringLiteral("&Start") : QStringLiteral("&Next"));
    nextButton_->setToolTip(newGame ? QStringLiteral("Begin een nieuw spel met dezelfde spelers (toets N).")
                                    : QStringLiteral("Geef de beurt aan de volgende speler (toets N)."));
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

void BoardWindow::ShowBanner(std::string_view text, const BannerColours& colours)
{
    if (!table_->ShowsBanner())
        return;
    SetBanner(Q(text), colours);
}

void BoardWindow::FillDialog(DialogId dialog, std::string_view line1, std::string_view line2,
                        std::string_view line3, std::string_view caption)
{
    Dialog(dialog).Fill(Q(line1), Q(line2), Q(line3), Q(caption));
}

void BoardWindow::SetDialogLine(DialogId dialog, int line, std::string_view text)
{
    Dialog(dialog).SetLine(line, Q(text));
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
            decisions_.During([&] { return ShowFor(window, pace_, static_cast<int>(ModalResult::Ok)); }, end));
    return static_cast<ModalResult>(decisions_.During([&] { return RunModal(window); }, end));
}

void BoardWindow::ShowAnswer(DialogId dialog, ModalResult answer)
{
    MessageDialog& window = Dialog(dialog);
    window.FocusAtNextShowing(window.ButtonFor(static_cast<int>(answer)));
    decisions_.During([&] { ShowFor(window, pace_, static_cast<int>(answer)); },
                      [&window] { window.done(GameDialog::CloseBoxResult); });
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
