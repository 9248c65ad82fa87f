#pragma once

#include "GameState.h"
#include "View.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vakora {

// A board nobody looks at, for simulated games. It keeps what the simulator
// reads back (the pictures) and counts
// from the rules' own payments what the bank paid out or took in, and the
// rent paid on each square. Nobody sits at it: the seats answer the
// questions, and a question dialog shown here is an error.
class SimView final : public View {
public:
    struct Picture {
        int square = 0;
        Building building = Building::House;
        bool alive = false;
    };

    // The game whose money the view watches; it must outlive the view's use.
    void Attach(const GameState& state) { state_ = &state; }

    // Starts the notes of one step (a click or a timer tick).
    void BeginStep();
    // What the bank paid out (positive) or took in (negative) during this step.
    std::int64_t BankFlow() const { return bankFlow_; }
    // The square the first pawn move of this step went to; 0 when none.
    int LandedSquare() const { return landedSquare_; }
    // A seat whose money this step showed at a 32-bit limit, where the rules
    // stop a sum and the rest of a payment is lost; 0 when none.
    int SeatAtMoneyLimit() const { return seatAtLimit_; }
    // The limit it stopped at.
    std::int32_t MoneyLimitReached() const { return limitReached_; }

    // Rent paid on each square since the view was made, [0] unused. A
    // bankrupt payer's last money counts as the rent it could pay.
    const std::array<std::int64_t, SquareCount + 1>& RentBySquare() const { return rent_; }

    // Picture handle h is Pictures()[h - 1].
    const std::vector<Picture>& Pictures() const { return pictures_; }
    int LivePictures() const { return livePictures_; }
    // Error boxes the rules showed, and misuse of the view itself.
    const std::vector<std::string>& Errors() const { return errors_; }

    // --- View
    void ShowStreetName(int, std::string_view) override {}
    void ShowOwner(int, std::int32_t) override {}
    void PutPawn(int player, const PawnPlace& place) override;
    void ShowPawn(int, bool) override {}
    void ShowMoney(int player, std::int32_t money, bool inGame) override;
    void ShowSeated(int, bool) override {}
    std::string PlayerName(int player) const override;
    void SetPlayerName(int, std::string_view) override {}
    void ShowPhase(TurnPhase) override {}
    void SetDiceTimer(bool) override {}
    void ShowDice(int, int) override {}
    void ShowBanner(BannerKind, int) override {}
    void Tell(const Notice&) override {}
    ModalResult Ask(const QuestionFacts& question) override;
    void ShowDecided(const QuestionFacts&, ModalResult) override {}
    PictureHandle AddPicture(int square, Building building, int house, std::string& error) override;
    void FreePicture(PictureHandle picture) override;
    void ShowError(std::string_view text) override { errors_.emplace_back(text); }
    void MoneyMoved(const Payment& payment) override;
    void Happened(const GameEvent&) override {}

private:
    const GameState* state_ = nullptr;
    std::vector<Picture> pictures_;
    int livePictures_ = 0;
    std::vector<std::string> errors_;
    std::int64_t bankFlow_ = 0;
    int landedSquare_ = 0;
    int seatAtLimit_ = 0;
    std::int32_t limitReached_ = 0;
    std::array<std::int64_t, SquareCount + 1> rent_{};
};

} // namespace vakora
