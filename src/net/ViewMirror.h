#pragma once

#include "Protocol.h"
#include "View.h"

#include <functional>
#include <map>
#include <string>

namespace vakora::net {

// The host's board as the joiners see it: every call is passed on to the
// host's own view and also handed to a sink as a view call, in order, for
// the room. Queries are answered by the host's view alone.
class ViewMirror final : public View {
public:
    using Sink = std::function<void(const ViewCall&)>;
    ViewMirror(View& inner, Sink sink) : inner_(inner), sink_(std::move(sink)) {}

    void SetSquareColour(int square, Colour colour) override;
    void SetSquareCaption(int square, std::string_view caption) override;
    void PutPawn(int player, int square, int left, int top) override;
    void SetPawnLeft(int player, int left) override;
    void ShowPawn(int player, bool visible) override;
    void SetMoneyText(int player, std::string_view text) override;
    void ShowMoneyField(int player, bool visible) override;
    void ShowMoneyNote(int player, std::string_view note) override;
    std::string PlayerName(int player) const override { return inner_.PlayerName(player); }
    void SetPlayerName(int player, std::string_view name) override;
    void EnableButton(TurnButton button, bool enabled) override;
    void SetNextState(NextButtonState state) override;
    void SetDiceTimer(bool running) override;
    void ShowDice(int die1, int die2) override;
    void ShowBanner(std::string_view text, const BannerColours& colours) override;
    void FillDialog(DialogId dialog, std::string_view line1, std::string_view line2, std::string_view line3,
                    std::string_view caption) override;
    void SetDialogLine(DialogId dialog, int line, std::string_view text) override;
    void EnableDialogButton(DialogId dialog, int button, bool enabled) override;
    ModalResult ShowModal(DialogId dialog) override;
    void ShowAnswer(DialogId dialog, ModalResult answer) override;
    PictureHandle AddPicture(int square, Building building, int left, int top, std::string& error) override;
    void FreePicture(PictureHandle picture) override;
    void ShowError(std::string_view text) override;
    // Sent too, so that the joiners' boards keep the game's history.
    void MoneyMoved(const Payment& payment) override;
    void Happened(const GameEvent& event) override;

private:
    void Send(std::string name, std::vector<std::string> args) { sink_({std::move(name), std::move(args)}); }

    View& inner_;
    Sink sink_;
};

// The joiner's side: repeats one of the host's view calls on this board.
// Pictures are known by the host's handles and kept here under the
// joiner's own. A call that is not one of the view's, or has arguments out
// of range, changes nothing and comes back false.
class MirroredBoard {
public:
    explicit MirroredBoard(View& view) : view_(view) {}
    bool Apply(const ViewCall& call);
    // A fresh board from a welcome: the old pictures are gone.
    void ForgetPictures() { pictures_.clear(); }

private:
    View& view_;
    std::map<PictureHandle, PictureHandle> pictures_;
};

} // namespace vakora::net
