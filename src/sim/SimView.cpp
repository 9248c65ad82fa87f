#include "SimView.h"

#include "Texts.h"

#include <limits>

namespace vakora {

void SimView::BeginStep()
{
    bankFlow_ = 0;
    landedSquare_ = 0;
    seatAtLimit_ = 0;
    limitReached_ = 0;
}

void SimView::ShowMoney(int player, std::int32_t, bool)
{
    // The rules show a player's money after every payment, so a sum they
    // stopped at a limit is seen here, even when the step spends it again.
    if (!state_ || player < 1 || player > MaxPlayers)
        return;
    const std::int32_t money = state_->PlayerState[player].Money;
    if (money == std::numeric_limits<std::int32_t>::max() || money == std::numeric_limits<std::int32_t>::min()) {
        seatAtLimit_ = player;
        limitReached_ = money;
    }
}

void SimView::PutPawn(int, const PawnPlace& place)
{
    const int square = place.square;
    // A go-to-jail square moves the pawn twice; the first move is the landing.
    if (landedSquare_ == 0)
        landedSquare_ = square;
}

std::string SimView::PlayerName(int player) const
{
    return "Speler " + std::to_string(player);
}

ModalResult SimView::Ask(const QuestionFacts& question)
{
    // Questions belong to the seats; nobody here could answer one.
    errors_.push_back("a question on the board: " + QuestionText(question).caption);
    return ModalResult::Cancel;
}

void SimView::MoneyMoved(const Payment& payment)
{
    if (payment.from == BankAccount)
        bankFlow_ += payment.amount;
    if (payment.to == BankAccount)
        bankFlow_ -= payment.amount;
    if (payment.reason == PaymentFor::Rent || payment.reason == PaymentFor::LastMoney)
        rent_.at(static_cast<std::size_t>(payment.square)) += payment.amount;
}

PictureHandle SimView::AddPicture(int square, Building building, int, std::string&)
{
    pictures_.push_back({square, building, true});
    ++livePictures_;
    return static_cast<PictureHandle>(pictures_.size());
}

void SimView::FreePicture(PictureHandle picture)
{
    if (picture < 1 || static_cast<std::size_t>(picture) > pictures_.size() ||
        !pictures_[static_cast<std::size_t>(picture - 1)].alive) {
        errors_.push_back("picture " + std::to_string(picture) + " freed twice or never made");
        return;
    }
    pictures_[static_cast<std::size_t>(picture - 1)].alive = false;
    --livePictures_;
}

} // namespace vakora
