#pragma once

#include "GameState.h"
#include "View.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vakora {

// A board nobody looks at, for simulated games. It keeps what the rules and
// the simulator read back (turn buttons, dice timer, dialog texts and
// buttons, pictures) and answers every dialog by one fixed policy:
//   - buy a street whenever it is offered (the offer only comes when the
//     player can pay it);
//   - build a house whenever "Huis kopen" is enabled, never take a mortgage;
//   - never pay back a mortgage, never pay 1000 to leave jail;
//   - acknowledge every notice.
// A question it does not know is answered No ("Niks." in the house dialog).
//
// While answering it notes what the dialogs announce: money the bank pays
// out or takes in, rent paid on a square, and the square a pawn landed on.
class SimView final : public View {
public:
    struct Picture {
        int square = 0;
        Building building = Building::House;
        bool alive = false;
    };

    // The state the dialogs are about; the game's own, so it must outlive
    // the view's use.
    void Attach(const GameState& state) { state_ = &state; }

    // Starts the notes of one step (a click or a timer tick).
    void BeginStep();
    // What the bank paid out (positive) or took in (negative) during this
    // step, as the dialogs told it.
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

    bool DiceEnabled() const { return diceEnabled_; }
    bool NextEnabled() const { return nextEnabled_; }
    bool DiceTimerRunning() const { return diceTimer_; }

    // Picture handle h is Pictures()[h - 1].
    const std::vector<Picture>& Pictures() const { return pictures_; }
    int LivePictures() const { return livePictures_; }
    // Error boxes the rules showed, and misuse of the view itself.
    const std::vector<std::string>& Errors() const { return errors_; }

    // --- View
    void SetSquareColour(int, Colour) override {}
    void SetSquareCaption(int, const std::string&) override {}
    void PutPawn(int player, int square, int left, int top) override;
    void SetPawnLeft(int, int) override {}
    void ShowPawn(int, bool) override {}
    void SetMoneyText(int player, const std::string& text) override;
    void ShowMoneyField(int, bool) override {}
    std::string PlayerName(int player) const override;
    void SetPlayerName(int, const std::string&) override {}
    void EnableButton(TurnButton button, bool enabled) override;
    void SetNextCaption(const std::string&) override {}
    void SetDiceTimer(bool running) override { diceTimer_ = running; }
    void ShowDice(int, int) override {}
    void ShowBanner(const std::string&, const BannerColours&) override {}
    void FillDialog(DialogId dialog, const std::string& line1, const std::string& line2,
                    const std::string& line3, const std::string& caption) override;
    void SetDialogLine(DialogId dialog, int line, const std::string& text) override;
    void EnableDialogButton(DialogId dialog, int button, bool enabled) override;
    ModalResult ShowModal(DialogId dialog) override;
    PictureHandle AddPicture(int square, Building building, int left, int top, std::string& error) override;
    void FreePicture(PictureHandle picture) override;
    void ShowError(const std::string& text) override { errors_.push_back(text); }

private:
    struct Dialog {
        std::array<std::string, 3> lines;
        std::string caption;
        std::array<bool, 4> enabled{true, true, true, true}; // [n] for BitBtn n
    };

    Dialog& DialogOf(DialogId dialog) { return dialogs_[static_cast<std::size_t>(dialog)]; }
    // The message kind on show, or -1 for a dialog filled without one
    // (the doubles notices leave an old MessageKind behind).
    int ShownKind(DialogId dialog);

    const GameState* state_ = nullptr;
    bool diceEnabled_ = true; // a new board: player 1 to throw
    bool nextEnabled_ = false;
    bool diceTimer_ = false;
    std::array<Dialog, 3> dialogs_{};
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
