/*
 * Puts a seat's questions to a player elsewhere and lets the fallback decide when no answer comes.
 * Each question method fills an ask and calls Decide, which first settles through PlayedRemotely
 * who plays. For the player, Expect stores the ask and player_ runs the question on AskingView,
 * whose Ask stamps the ask, sends it and records whether an answer came. Without one, Decide drops
 * player_'s result, marks the seat taken over and turns to fallback_. Later questions go straight
 * there until the seat is given back and its player is found present.
 */
#include "RemoteSeat.h"

namespace vakora::net {

// The host's board as a person's seat uses it, but for the question: that
// becomes the ask to the far player, and the answer is shown on the board
// as decided. Everything else reaches the board.
class RemoteSeat::AskingView final : public View {
public:
    AskingView(View& board, RemotePlayers& players, int seat, IdSource ids, StepSource step)
        : board_(board), players_(players), seat_(seat), ids_(std::move(ids)), step_(std::move(step))
    {
    }

    // The ask to send when the dialog is shown; id and step are filled then.
    void Expect(const net::Ask& ask)
    {
        ask_ = ask;
        // A true left from the question before would make Decide accept a result nobody gave.
        answered_ = false;
    }
    bool Answered() const { return answered_; }

    ModalResult Ask(const QuestionFacts& question) override
    {
        ask_.id = FreshId();
        // Read here and not in Expect, so that steps made between the two are counted in the
        // number the answer must quote.
        ask_.step = step_();
        ask_.seat = seat_;
        const auto answer = players_.Ask(ask_);
        // Tells a Cancel the player chose from the Cancel returned below for want of an answer.
        answered_ = answer.has_value();
        if (!answer)
            return ModalResult::Cancel; // not acted on: the fallback decides
        // Only the board gets the adjusted answer; the caller gets the player's own. A Yes to
        // OwnStreet with may false shows as Cancel but is returned as Yes.
        board_.ShowDecided(question, Shown(question.topic, *answer));
        return *answer;
    }

    void ShowStreetName(int square, std::string_view name) override { board_.ShowStreetName(square, name); }
    void ShowOwner(int square, std::int32_t owner) override { board_.ShowOwner(square, owner); }
    void PutPawn(int player, const PawnPlace& place) override { board_.PutPawn(player, place); }
    void ShowPawn(int player, bool visible) override { board_.ShowPawn(player, visible); }
    void ShowMoney(int player, std::int32_t money, bool inGame) override { board_.ShowMoney(player, money, inGame); }
    void ShowSeated(int player, bool seated) override { board_.ShowSeated(player, seated); }
    std::string PlayerName(int player) const override { return board_.PlayerName(player); }
    void SetPlayerName(int player, std::string_view name) override { board_.SetPlayerName(player, name); }
    void ShowPhase(TurnPhase phase) override { board_.ShowPhase(phase); }
    void SetDiceTimer(bool running) override { board_.SetDiceTimer(running); }
    void ShowDice(int die1, int die2) override { board_.ShowDice(die1, die2); }
    void ShowBanner(BannerKind kind, int seat) override { board_.ShowBanner(kind, seat); }
    void Tell(const Notice& notice) override { board_.Tell(notice); }
    void ShowDecided(const QuestionFacts& question, ModalResult answer) override
    {
        board_.ShowDecided(question, answer);
    }
    PictureHandle AddPicture(int square, Building building, int house, std::string& error) override
    {
        return board_.AddPicture(square, building, house, error);
    }
    void FreePicture(PictureHandle picture) override { board_.FreePicture(picture); }
    void ShowError(std::string_view text) override { board_.ShowError(text); }
    void MoneyMoved(const Payment& payment) override { board_.MoneyMoved(payment); }
    void Happened(const GameEvent& event) override { board_.Happened(event); }

private:
    // An answer must quote its ask's id, so no two asks in a row share one;
    // 0 is no ask at all.
    std::uint64_t FreshId()
    {
        std::uint64_t id = 0;
        // Ends only if ids_ can give something other than 0 and the last id, so a source with a
        // fixed value won't do.
        do
            id = ids_();
        while (id == 0 || id == lastId_);
        lastId_ = id;
        return id;
    }

    // A yes the question did not allow is no button the board can show as
    // pressed; the rules take it for doing nothing, and so does the board.
    ModalResult Shown(QuestionTopic topic, ModalResult answer) const
    {
        if (answer != ModalResult::Yes || ask_.may)
            return answer;
        return topic == QuestionTopic::OwnStreet ? ModalResult::Cancel : ModalResult::No;
    }

    View& board_;
    RemotePlayers& players_;
    int seat_;
    IdSource ids_;
    StepSource step_;
    std::uint64_t lastId_ = 0;
    net::Ask ask_;
    bool answered_ = false;
};

// asking_ must be declared before player_, which is built on it. fallback_ gets the real view
// instead, so its decisions are shown on the board and never sent to the player as an ask.
RemoteSeat::RemoteSeat(View& view, RemotePlayers& players, int seat, Seat& fallback, IdSource ids, StepSource step)
    : players_(players),
      seat_(seat),
      asking_(std::make_unique<AskingView>(view, players, seat, std::move(ids), std::move(step))),
      player_(*asking_),
      fallback_(view, fallback)
{
}

// Defined here because the unique_ptr can delete an AskingView only where that class is complete.
RemoteSeat::~RemoteSeat() = default;

void RemoteSeat::SetTakenOver(bool takenOver)
{
    // Without a change there is no call, so handedOver hears of real switches only.
    if (takenOver_ == takenOver)
        return;
    // Set before the callback, which may read TakenOver().
    takenOver_ = takenOver;
    if (handedOver)
        handedOver(takenOver);
}

bool RemoteSeat::PlayedRemotely()
{
    if (giveBack_) {
        // Used up even when the player is absent; the seat then stays with the fallback until
        // another GiveBack. One that arrives while a question is waiting is kept for the next
        // question or turn.
        giveBack_ = false;
        if (players_.Present(seat_))
            SetTakenOver(false);
    }
    return !takenOver_;
}

// Both callables must return the same type, as the auto result is deduced from both returns. They
// run before Decide returns, so they may capture the caller's locals by reference.
template <typename ByPlayer, typename ByFallback>
auto RemoteSeat::Decide(const net::Ask& ask, ByPlayer&& byPlayer, ByFallback&& byFallback)
{
    if (PlayedRemotely()) {
        asking_->Expect(ask);
        const auto answer = byPlayer();
        // The flag decides, not the value: a refusal from the player is as valid as a yes.
        if (asking_->Answered())
            return answer;
        // Comes before the fallback's decision, so handedOver has run by the time that decision is
        // shown.
        SetTakenOver(true);
    }
    return byFallback();
}

bool RemoteSeat::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    net::Ask ask;
    ask.question = Question::Buy;
    ask.may = true;
    ask.square = offer.square;
    ask.amount = offer.price;
    ask.money = offer.money;
    return Decide(
        ask, [&] { return player_.BuyStreet(state, offer); },
        [&] { return fallback_.BuyStreet(state, offer); });
}

OwnStreetChoice RemoteSeat::OwnStreet(const GameState& state, const OwnStreetQuestion& question)
{
    net::Ask ask;
    ask.question = Question::Street;
    ask.may = question.mayBuild;
    ask.square = question.square;
    ask.houses = question.houses;
    ask.amount = question.housePrice;
    ask.mortgage = question.mortgage;
    ask.money = question.money;
    return Decide(
        ask, [&] { return player_.OwnStreet(state, question); },
        [&] { return fallback_.OwnStreet(state, question); });
}

bool RemoteSeat::RepayMortgage(const GameState& state, const RepayQuestion& question)
{
    net::Ask ask;
    ask.question = Question::Repay;
    // A Yes while this is false appears on the board as No.
    ask.may = question.mayRepay;
    ask.square = question.square;
    ask.amount = question.amount;
    ask.money = question.money;
    return Decide(
        ask, [&] { return player_.RepayMortgage(state, question); },
        [&] { return fallback_.RepayMortgage(state, question); });
}

bool RemoteSeat::LeaveJail(const GameState& state, const JailQuestion& question)
{
    net::Ask ask;
    // square stays 0, which marks the jail.
    ask.question = Question::Jail;
    ask.may = true;
    ask.amount = question.fee;
    ask.money = question.money;
    return Decide(
        ask, [&] { return player_.LeaveJail(state, question); },
        [&] { return fallback_.LeaveJail(state, question); });
}

} // namespace vakora::net
