#include "SimView.h"

#include "Game.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vakora {

namespace {
// The first number in a dialog line: the amount the line announces.
std::int64_t AmountIn(const std::string& line)
{
    const auto first = line.find_first_of("0123456789");
    if (first == std::string::npos)
        return 0;
    std::int64_t amount = 0;
    for (auto i = first; i < line.size() && line[i] >= '0' && line[i] <= '9' && amount < 1'000'000'000'000; ++i)
        amount = amount * 10 + (line[i] - '0');
    return first > 0 && line[first - 1] == '-' ? -amount : amount;
}
} // namespace

void SimView::BeginStep()
{
    bankFlow_ = 0;
    landedSquare_ = 0;
    seatAtLimit_ = 0;
    limitReached_ = 0;
}

void SimView::SetMoneyText(int player, const std::string&)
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

void SimView::PutPawn(int, int square, int, int)
{
    // A go-to-jail square moves the pawn twice; the first move is the landing.
    if (landedSquare_ == 0)
        landedSquare_ = square;
}

std::string SimView::PlayerName(int player) const
{
    return "Speler " + std::to_string(player);
}

void SimView::EnableButton(TurnButton button, bool enabled)
{
    (button == TurnButton::Dice ? diceEnabled_ : nextEnabled_) = enabled;
}

void SimView::FillDialog(DialogId dialog, const std::string& line1, const std::string& line2,
                         const std::string& line3, const std::string& caption)
{
    auto& d = DialogOf(dialog);
    d.lines = {line1, line2, line3};
    d.caption = caption;
}

void SimView::SetDialogLine(DialogId dialog, int line, const std::string& text)
{
    if (line < 1 || line > 3) {
        errors_.push_back("dialog line " + std::to_string(line) + " does not exist");
        return;
    }
    DialogOf(dialog).lines[static_cast<std::size_t>(line - 1)] = text;
}

void SimView::EnableDialogButton(DialogId dialog, int button, bool enabled)
{
    if (button < 1 || button > 3) {
        errors_.push_back("dialog button " + std::to_string(button) + " does not exist");
        return;
    }
    DialogOf(dialog).enabled[static_cast<std::size_t>(button)] = enabled;
}

int SimView::ShownKind(DialogId dialog)
{
    if (!state_)
        return -1;
    const auto* info = FindMessageKind(state_->MessageKind);
    if (info && info->dialog == dialog && DialogOf(dialog).caption == info->caption)
        return info->kind;
    return -1;
}

ModalResult SimView::ShowModal(DialogId dialog)
{
    const Dialog& d = DialogOf(dialog);
    const int kind = ShownKind(dialog);
    if (kind < 0)
        return dialog == DialogId::info1 ? ModalResult::Ok
               : dialog == DialogId::hypohuis ? ModalResult::Cancel
                                              : ModalResult::No;

    const int p = state_->CurrentPlayer;
    const int square = state_->PlayerState[p].Position;
    switch (kind) {
    case 0: // buy this street? The price stands on line 2.
        if (!d.enabled[1])
            return ModalResult::No;
        bankFlow_ -= AmountIn(d.lines[1]);
        return ModalResult::Yes;
    case 1: // own street: "Huis kopen" is only enabled when a house can be paid
        if (!d.enabled[1])
            return ModalResult::Cancel;
        bankFlow_ -= state_->StreetInfo[square].HousePrice;
        return ModalResult::Yes;
    case 2:  // pay back a mortgage?
    case 12: // pay 1000 to leave jail?
        return ModalResult::No;
    case 3: { // rent; with a mortgage it goes to the bank
        const std::int64_t rent = AmountIn(d.lines[2]);
        rent_[static_cast<std::size_t>(square)] += rent;
        if (d.lines[1].find("hypotheek") != std::string::npos)
            bankFlow_ -= rent;
        return ModalResult::Ok;
    }
    case 6: { // out: the owner gets what is left, a debt is written off
        const std::int64_t money = state_->PlayerState[p].Money;
        rent_[static_cast<std::size_t>(square)] += std::max<std::int64_t>(money, 0);
        if (money < 0)
            bankFlow_ -= money;
        return ModalResult::Ok;
    }
    case 7: // passed the start square
    case 8: // landed on it
        bankFlow_ += AmountIn(d.lines[2]);
        return ModalResult::Ok;
    default:
        return dialog == DialogId::info1 ? ModalResult::Ok : ModalResult::No;
    }
}

PictureHandle SimView::AddPicture(int square, Building building, int, int, std::string&)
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
