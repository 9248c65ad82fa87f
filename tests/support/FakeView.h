/*
 * Plays the board's part in tests of the rules: what the rules show is kept in public fields,
 * worked out by the same text and layout functions the board uses, for a test to compare
 * afterwards. A dialog call first fills the slot of its dialog, then finds a result in the script
 * or among the standing answers, and last files a copy of both in shown. The script is used
 * strictly from the front, so answers must be queued in the order in which the rules will ask.
 * Payments and events are logged as they are told, which lets a test place a dialog between two
 * payments.
 */
#pragma once

#include "Texts.h"
#include "View.h"

#include <array>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace vakora::testing {

// A view that remembers what the rules showed and answers modal dialogs from
// a script. noticeDialog answers Ok when nothing is scripted; the question dialogs
// must be scripted, so an unexpected question fails the test.
class FakeView : public View {
public:
    struct Pawn {
        int square = 1;
        int left = 0;
        int top = 0;
        bool visible = true;
    };
    // The present content of one dialog, overwritten at its next showing; the history is in shown,
    // which holds copies.
    struct DialogState {
        std::array<std::string, 3> lines;
        std::string caption;
        std::array<bool, 4> enabled{true, true, true, true}; // [n] for BitBtn n
    };
    struct Shown {
        DialogId dialog;
        std::array<std::string, 3> lines;
        std::string caption;
        std::array<bool, 4> enabled;
        ModalResult result;
        // With 2 here, payments[0] and payments[1] were told before the dialog and payments[2], if
        // there is one, after it.
        std::size_t paymentsBefore; // payments booked before it showed
        bool decided;               // shown with a seat's answer, not asked
    };
    struct Picture {
        int square;
        Building building;
        int left;
        int top;
    };

    // --- script and inspection
    void Answer(DialogId dialog, ModalResult result) { script_.push_back({dialog, result}); }
    // The answer to a question when the script has none for it.
    void AnswerAlways(DialogId dialog, ModalResult result) { standing_[dialog] = result; }
    // Looks at queued answers only; standing answers are not used up and do not count. Checked at
    // the end of a test, it finds an answer that no dialog took.
    bool ScriptDone() const { return script_.empty(); }
    // Goes by kind of building, whatever the square, and lasts as long as the view: nothing takes
    // a kind out of the set again.
    void FailPictures(Building building) { missing_.insert(building); }

    // A square without an entry was never given a colour.
    std::map<int, Colour> squareColours;
    std::map<int, std::string> squareCaptions;
    // Indexed by player number, so element 0 stands idle for players 1 to 4; the overrides use
    // at(), which throws on a number above 4.
    std::array<Pawn, 5> pawns{};
    std::array<std::string, 5> moneyText{};
    std::array<bool, 5> moneyVisible{};
    std::array<std::string, 5> moneyNote{};
    std::array<std::string, 5> names{"", "Speler 1", "Speler 2", "Speler 3", "Speler 4"};
    bool diceEnabled = true;
    bool nextEnabled = false;
    NextButtonState nextState = NextButtonState::Next;
    bool diceTimer = false;
    std::pair<int, int> diceShown{0, 0};
    std::string bannerText = "Speler 1 aan de beurt.";
    BannerColours bannerColours{};
    std::array<DialogState, 3> dialogs{};
    std::vector<Shown> shown;
    std::map<PictureHandle, Picture> pictures;
    std::vector<std::string> errors;
    std::vector<Payment> payments;
    // Payments and the other events, in the order they were told.
    std::vector<std::variant<Payment, GameEvent>> story;

    // The enum's value is the index and is not checked, so each DialogId used here must lie
    // between 0 and 2.
    DialogState& Dialog(DialogId d) { return dialogs[static_cast<int>(d)]; }

    // The names shown, to hand to a new game that keeps them.
    Indexed<std::string, 1, MaxPlayers> ShownNames() const
    {
        Indexed<std::string, 1, MaxPlayers> shown;
        for (int p = 1; p <= MaxPlayers; ++p)
            shown[p] = names[static_cast<std::size_t>(p)];
        return shown;
    }

    // Captions of the dialogs shown so far, in order.
    std::vector<std::string> ShownCaptions() const
    {
        std::vector<std::string> out;
        for (const auto& s : shown)
            out.push_back(s.caption);
        return out;
    }

    // The phase last shown.
    TurnPhase phase = TurnPhase::NothingPressable;

    // --- View: each fact is kept as the board shows it, through Texts.h.
    void ShowStreetName(int square, std::string_view name) override { squareCaptions[square] = name; }
    void ShowOwner(int square, std::int32_t owner) override
    {
        // When no colour comes back, the square keeps the one it had.
        if (const auto colour = SquareColour(square, owner))
            squareColours[square] = *colour;
    }
    // Moves the pawn without touching visible, so a hidden pawn stays hidden until ShowPawn says
    // otherwise.
    void PutPawn(int player, const PawnPlace& place) override
    {
        auto& p = pawns.at(player);
        const Spot spot = PawnSpotOf(player, place);
        p.square = place.square;
        p.left = spot.left;
        p.top = spot.top;
    }
    void ShowPawn(int player, bool visible) override { pawns.at(player).visible = visible; }
    void ShowMoney(int player, std::int32_t money, bool inGame) override
    {
        WriteMoneyField(moneyText.at(player), moneyNote.at(player), money, inGame);
    }
    void ShowSeated(int player, bool seated) override { moneyVisible.at(player) = seated; }
    std::string PlayerName(int player) const override { return names.at(player); }
    void SetPlayerName(int player, std::string_view name) override { names.at(player) = name; }
    // The parameter hides the vector of the same name. The button fields are all derived from the
    // phase here, so values a test set by hand last only until the next call.
    void ShowPhase(TurnPhase shown) override
    {
        phase = shown;
        const TurnButtons buttons = TurnButtonsFor(shown);
        diceEnabled = buttons.dice;
        nextEnabled = buttons.next;
        nextState = buttons.nextState;
    }
    void SetDiceTimer(bool running) override { diceTimer = running; }
    void ShowDice(int die1, int die2) override { diceShown = {die1, die2}; }
    void ShowBanner(BannerKind kind, int seat) override
    {
        if (kind == BannerKind::Winner)
            bannerText = WinnerBannerText(PlayerName(seat));
        else
            WriteTurnBanner(bannerText, seat, names.at(seat));
        bannerColours = BannerColoursOf(seat);
    }
    // Takes a scripted answer only if a notice's answer is at the front. If a question's answer is
    // queued ahead of it, this notice gets the standing answer or Ok and the script stays as it
    // was.
    void Tell(const Notice& notice) override
    {
        FillNotice(notice);
        ModalResult result = ModalResult::Ok;
        if (!script_.empty() && script_.front().first == DialogId::Notice) {
            result = script_.front().second;
            script_.pop_front();
        } else if (const auto standing = standing_.find(DialogId::Notice); standing != standing_.end()) {
            result = standing->second;
        }
        Record(DialogId::Notice, result, false);
    }
    // Leaves the script alone: nobody is asked, so an answer queued for a later notice is still
    // there.
    void ShowTold(const Notice& notice) override
    {
        FillNotice(notice);
        Record(DialogId::Notice, ModalResult::Ok, true);
    }
    ModalResult Ask(const QuestionFacts& question) override
    {
        const DialogId dialog = DialogOf(question.topic);
        // The text is filled in before an answer is sought, so that the exception below can quote
        // the caption of the unexpected question.
        WriteQuestionText(scratch_, question);
        Fill(scratch_);
        // Set before Record, whose copy then tells whether Yes could be pressed; put back
        // afterwards so that the next text in this dialog starts with the button enabled.
        Dialog(dialog).enabled.at(YesButton) = YesEnabled(question);
        ModalResult result = ModalResult::Ok;
        if (!script_.empty() && script_.front().first == dialog) {
            result = script_.front().second;
            script_.pop_front();
        } else if (const auto standing = standing_.find(dialog); standing != standing_.end()) {
            result = standing->second;
        } else {
            throw std::logic_error("unscripted question: " + Dialog(dialog).caption);
        }
        Record(dialog, result, false);
        Dialog(dialog).enabled.at(YesButton) = true;
        return result;
    }
    // Shows the question as Ask does, but the answer is already known: neither the script nor the
    // standing answers are consulted, and the entry is marked as decided.
    void ShowDecided(const QuestionFacts& question, ModalResult answer) override
    {
        const DialogId dialog = DialogOf(question.topic);
        WriteQuestionText(scratch_, question);
        Fill(scratch_);
        Dialog(dialog).enabled.at(YesButton) = YesEnabled(question);
        Record(dialog, answer, true);
        Dialog(dialog).enabled.at(YesButton) = true;
    }
    PictureHandle AddPicture(int square, Building building, int house, std::string& error) override
    {
        if (missing_.count(building)) {
            error = "File not found";
            // 0 means that no picture was made. Handles are counted up before use, so the first is
            // 1 and 0 never stands for a picture.
            return 0;
        }
        const Spot spot = BuildingPlace(square, house);
        pictures[++lastPicture_] = {square, building, spot.left, spot.top};
        return lastPicture_;
    }
    void FreePicture(PictureHandle picture) override
    {
        // erase returns how many entries it removed, so an unknown handle, 0 included, gives 0 and
        // throws.
        if (pictures.erase(picture) != 1)
            throw std::logic_error("picture freed twice or never made");
    }
    void ShowError(std::string_view text) override { errors.emplace_back(text); }
    void MoneyMoved(const Payment& payment) override
    {
        payments.push_back(payment);
        story.emplace_back(payment);
    }
    void Happened(const GameEvent& event) override { story.emplace_back(event); }

private:
    void FillNotice(const Notice& notice)
    {
        // Only the winner's notice looks up a name.
        WriteNoticeText(scratch_, notice, notice.kind == NoticeKind::Winner ? PlayerName(notice.player) : std::string());
        Fill(scratch_);
    }
    // The slot comes from the text itself, while Ask takes it from DialogOf; both must name the
    // same dialog, or the copy in shown would mix two. The buttons are left alone.
    void Fill(const DialogText& text)
    {
        auto& d = Dialog(text.dialog);
        d.lines = text.lines;
        d.caption = text.caption;
    }
    void Record(DialogId dialog, ModalResult result, bool decided)
    {
        const auto& d = Dialog(dialog);
        shown.push_back({dialog, d.lines, d.caption, d.enabled, result, payments.size(), decided});
    }

    // Shared by all dialogs and written again for each; Fill copies out what has to last.
    DialogText scratch_;
    std::deque<std::pair<DialogId, ModalResult>> script_;
    std::map<DialogId, ModalResult> standing_;
    std::set<Building> missing_;
    PictureHandle lastPicture_ = 0;
};

} // namespace vakora::testing
