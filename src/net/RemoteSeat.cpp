#include "RemoteSeat.h"

namespace vakora::net {

// The host's board as a person's seat uses it, but for the modal showing:
// that becomes the ask to the far player, and the answer is shown on the
// board as decided. Everything else reaches the board, so the joiners see
// the question's texts before it is asked.
class RemoteSeat::AskingView final : public View {
public:
    AskingView(View& board, RemotePlayers& players, int seat, IdSource ids, StepSource step)
        : board_(board), players_(players), seat_(seat), ids_(std::move(ids)), step_(std::move(step))
    {
    }

    void Expect(Question question, bool may)
    {
        question_ = question;
        may_ = may;
        answered_ = false;
    }
    bool Answered() const { return answered_; }

    ModalResult ShowModal(DialogId dialog) override
    {
        const auto answer = players_.Ask({FreshId(), step_(), seat_, question_, may_});
        answered_ = answer.has_value();
        if (!answer)
            return ModalResult::Cancel; // not acted on: the fallback decides
        board_.ShowAnswer(dialog, Shown(dialog, *answer));
        return *answer;
    }

    void SetSquareColour(int square, Colour colour) override { board_.SetSquareColour(square, colour); }
    void SetSquareCaption(int square, const std::string& caption) override
    {
        board_.SetSquareCaption(square, caption);
    }
    void PutPawn(int player, int square, int left, int top) override { board_.PutPawn(player, square, left, top); }
    void SetPawnLeft(int player, int left) override { board_.SetPawnLeft(player, left); }
    void ShowPawn(int player, bool visible) override { board_.ShowPawn(player, visible); }
    void SetMoneyText(int player, const std::string& text) override { board_.SetMoneyText(player, text); }
    void ShowMoneyField(int player, bool visible) override { board_.ShowMoneyField(player, visible); }
    std::string PlayerName(int player) const override { return board_.PlayerName(player); }
    void SetPlayerName(int player, const std::string& name) override { board_.SetPlayerName(player, name); }
    void EnableButton(TurnButton button, bool enabled) override { board_.EnableButton(button, enabled); }
    void SetNextState(NextButtonState state) override { board_.SetNextState(state); }
    void SetDiceTimer(bool running) override { board_.SetDiceTimer(running); }
    void ShowDice(int die1, int die2) override { board_.ShowDice(die1, die2); }
    void ShowBanner(const std::string& text, const BannerColours& colours) override
    {
        board_.ShowBanner(text, colours);
    }
    void FillDialog(DialogId dialog, const std::string& line1, const std::string& line2, const std::string& line3,
                    const std::string& caption) override
    {
        board_.FillDialog(dialog, line1, line2, line3, caption);
    }
    void SetDialogLine(DialogId dialog, int line, const std::string& text) override
    {
        board_.SetDialogLine(dialog, line, text);
    }
    void EnableDialogButton(DialogId dialog, int button, bool enabled) override
    {
        board_.EnableDialogButton(dialog, button, enabled);
    }
    void ShowAnswer(DialogId dialog, ModalResult answer) override { board_.ShowAnswer(dialog, answer); }
    PictureHandle AddPicture(int square, Building building, int left, int top, std::string& error) override
    {
        return board_.AddPicture(square, building, left, top, error);
    }
    void FreePicture(PictureHandle picture) override { board_.FreePicture(picture); }
    void ShowError(const std::string& text) override { board_.ShowError(text); }
    void MoneyMoved(const Payment& payment) override { board_.MoneyMoved(payment); }

private:
    // An answer must quote its ask's id, so no two asks in a row share one;
    // 0 is no ask at all.
    std::uint64_t FreshId()
    {
        std::uint64_t id = 0;
        do
            id = ids_();
        while (id == 0 || id == lastId_);
        lastId_ = id;
        return id;
    }

    // A yes the question did not allow is no button the board can show as
    // pressed; the rules take it for doing nothing, and so does the board.
    ModalResult Shown(DialogId dialog, ModalResult answer) const
    {
        if (answer != ModalResult::Yes || may_)
            return answer;
        return dialog == DialogId::Street ? ModalResult::Cancel : ModalResult::No;
    }

    View& board_;
    RemotePlayers& players_;
    int seat_;
    IdSource ids_;
    StepSource step_;
    std::uint64_t lastId_ = 0;
    Question question_ = Question::Buy;
    bool may_ = false;
    bool answered_ = false;
};

RemoteSeat::RemoteSeat(View& view, RemotePlayers& players, int seat, Seat& fallback, IdSource ids, StepSource step)
    : players_(players),
      seat_(seat),
      asking_(std::make_unique<AskingView>(view, players, seat, std::move(ids), std::move(step))),
      player_(*asking_),
      fallback_(view, fallback)
{
}

RemoteSeat::~RemoteSeat() = default;

template <typename ByPlayer, typename ByFallback>
auto RemoteSeat::Decide(Question question, bool may, ByPlayer&& byPlayer, ByFallback&& byFallback)
{
    if (giveBack_) {
        giveBack_ = false;
        if (players_.Present(seat_))
            takenOver_ = false;
    }
    if (!takenOver_) {
        asking_->Expect(question, may);
        const auto answer = byPlayer();
        if (asking_->Answered())
            return answer;
        takenOver_ = true;
    }
    return byFallback();
}

bool RemoteSeat::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    return Decide(
        Question::Buy, true, [&] { return player_.BuyStreet(state, offer); },
        [&] { return fallback_.BuyStreet(state, offer); });
}

OwnStreetChoice RemoteSeat::OwnStreet(const GameState& state, const OwnStreetQuestion& question)
{
    return Decide(
        Question::Street, question.mayBuild, [&] { return player_.OwnStreet(state, question); },
        [&] { return fallback_.OwnStreet(state, question); });
}

bool RemoteSeat::RepayMortgage(const GameState& state, const RepayQuestion& question)
{
    return Decide(
        Question::Repay, question.mayRepay, [&] { return player_.RepayMortgage(state, question); },
        [&] { return fallback_.RepayMortgage(state, question); });
}

bool RemoteSeat::LeaveJail(const GameState& state, const JailQuestion& question)
{
    return Decide(
        Question::Jail, true, [&] { return player_.LeaveJail(state, question); },
        [&] { return fallback_.LeaveJail(state, question); });
}

} // namespace vakora::net
