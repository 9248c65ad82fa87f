#pragma once

#include "Facts.h"
#include "Protocol.h"
#include "View.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vakora::net {

// The host's board as the joiners see it: every fact is passed on to the
// host's own view and also handed to a sink as a step's call, in order, for
// the room. Queries are answered by the host's view alone.
class ViewMirror final : public View {
public:
    using Sink = std::function<void(const FactCall&)>;
    ViewMirror(View& inner, Sink sink) : inner_(inner), sink_(std::move(sink)) {}

    void ShowStreetName(int square, std::string_view name) override;
    void ShowOwner(int square, std::int32_t owner) override;
    void PutPawn(int player, const PawnPlace& place) override;
    void ShowPawn(int player, bool visible) override;
    void ShowMoney(int player, std::int32_t money, bool inGame) override;
    void ShowSeated(int player, bool seated) override;
    std::string PlayerName(int player) const override { return inner_.PlayerName(player); }
    void SetPlayerName(int player, std::string_view name) override;
    void ShowPhase(TurnPhase phase) override;
    void SetDiceTimer(bool running) override;
    void ShowDice(int die1, int die2) override;
    void ShowBanner(BannerKind kind, int seat) override;
    void Tell(const Notice& notice) override;
    ModalResult Ask(const QuestionFacts& question) override;
    void ShowDecided(const QuestionFacts& question, ModalResult answer) override;
    PictureHandle AddPicture(int square, Building building, int house, std::string& error) override;
    void FreePicture(PictureHandle picture) override;
    void ShowError(std::string_view text) override;
    // Sent too, so that the joiners' boards keep the game's history.
    void MoneyMoved(const Payment& payment) override;
    void Happened(const GameEvent& event) override;

private:
    void Send(FactKind kind, std::vector<FactValue> values) { sink_(WriteFact({kind, std::move(values)})); }

    View& inner_;
    Sink sink_;
};

// The joiner's side: shows one of the host's facts on this board. Pictures
// are known by the host's handles and kept here under the joiner's own. A
// call that is no fact of FactRules, or has a field out of range, changes
// nothing and comes back false. A question asked at the host and a notice
// show for the players to see and close by themselves.
class MirroredBoard {
public:
    // Where the other seats' notices and questions go instead of the
    // dialogs, as the board's news; each may be left empty.
    struct News {
        std::function<bool(int seat)> others; // the seat is not this board's own
        std::function<void(const Notice&)> notice;
        // The answer; none while the question is still open.
        std::function<void(const QuestionFacts&, std::optional<ModalResult>)> question;
    };

    explicit MirroredBoard(View& view) : view_(view) {}
    bool Apply(const FactCall& call);
    void SetNews(News news) { news_ = std::move(news); }
    // A fresh board from a welcome: the old pictures are gone.
    void ForgetPictures() { pictures_.clear(); }

private:
    bool IsNews(int seat) const { return news_.others && news_.others(seat); }

    View& view_;
    News news_;
    std::map<PictureHandle, PictureHandle> pictures_;
};

} // namespace vakora::net
