/*
 * Puts the rules' questions on the board's dialogs. PersonSeat fills a dialog, shows it modally
 * and turns the button pressed into an answer; ShownSeat goes the other way, asking its decider
 * first and then showing that answer on the same dialog. Both share the Fill functions, so a
 * question reads the same whoever decides, and WithYes, which sets the yes button for one showing.
 */
#include "PersonSeat.h"

#include "Messages.h"

namespace vakora {

namespace {
// The button that stands for yes: "&Jaa." or "Huis &kopen".
constexpr int YesButton = 1;

ModalResult YesNo(bool yes) { return yes ? ModalResult::Yes : ModalResult::No; }

void FillBuyStreet(View& view, const GameState& state, const StreetOffer& offer)
{
    FillMessage(view, Message::BuyStreet, "De " + state.StreetNames[offer.square] + " kost", EuroText(offer.price),
                "Wil je deze straat kopen?");
}

void FillOwnStreet(View& view) { FillMessage(view, Message::OwnStreet, "Deze straat is al van jou!", "Wat ga je doen?", ""); }

void FillRepay(View& view)
{
    FillMessage(view, Message::RepayMortgage, "Deze straat is al van jou!", "Maar je hebt er een hypotheek op.",
                "Wil je die terugbetalen?");
}

void FillJail(View& view, const JailQuestion& question)
{
    FillMessage(view, Message::Jailed, "Je zit vast!", std::to_string(question.fee) + " Euro betalen om",
                "vrij te komen?");
}

// Shows a question with the yes button disabled for this showing when the
// rules do not accept yes now; the dialogs keep their button states, so
// the next question starts afresh.
template <typename Show>
auto WithYes(View& view, DialogId dialog, bool mayYes, Show&& show)
{
    if (!mayYes)
        view.EnableDialogButton(dialog, YesButton, false);
    // The result is kept so that the button can be enabled again before returning; show must
    // therefore return a value, even one nobody uses.
    auto answer = show();
    view.EnableDialogButton(dialog, YesButton, true);
    return answer;
}
} // namespace

bool PersonSeat::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    FillBuyStreet(view_, state, offer);
    return view_.ShowModal(DialogId::Question) == ModalResult::Yes;
}

OwnStreetChoice PersonSeat::OwnStreet(const GameState&, const OwnStreetQuestion& question)
{
    FillOwnStreet(view_);
    // With mayBuild false only the house button is disabled; a mortgage or nothing can still be
    // chosen.
    const ModalResult answer =
        WithYes(view_, DialogId::Street, question.mayBuild, [&] { return view_.ShowModal(DialogId::Street); });
    // "&Hypotheek" ends with Retry; "&Niks.", Esc and the close box with Cancel.
    if (answer == ModalResult::Yes)
        return OwnStreetChoice::Build;
    if (answer == ModalResult::Retry)
        return OwnStreetChoice::Mortgage;
    return OwnStreetChoice::Nothing;
}

bool PersonSeat::RepayMortgage(const GameState&, const RepayQuestion& question)
{
    FillRepay(view_);
    return WithYes(view_, DialogId::Question, question.mayRepay,
                   [&] { return view_.ShowModal(DialogId::Question); }) == ModalResult::Yes;
}

bool PersonSeat::LeaveJail(const GameState&, const JailQuestion& question)
{
    FillJail(view_, question);
    return view_.ShowModal(DialogId::Question) == ModalResult::Yes;
}

bool ShownSeat::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    const bool buy = decider_.BuyStreet(state, offer);
    FillBuyStreet(view_, state, offer);
    view_.ShowAnswer(DialogId::Question, YesNo(buy));
    return buy;
}

OwnStreetChoice ShownSeat::OwnStreet(const GameState& state, const OwnStreetQuestion& question)
{
    OwnStreetChoice choice = decider_.OwnStreet(state, question);
    // A house the rules would not accept is turned into Nothing here, so the dialog does not show
    // a press on its disabled button and the caller gets the same answer as the players see.
    if (choice == OwnStreetChoice::Build && !question.mayBuild)
        choice = OwnStreetChoice::Nothing;
    FillOwnStreet(view_);
    // The reverse of the mapping in PersonSeat::OwnStreet, so both seats use the same button for a
    // choice.
    const ModalResult shown = choice == OwnStreetChoice::Build      ? ModalResult::Yes
                              : choice == OwnStreetChoice::Mortgage ? ModalResult::Retry
                                                                    : ModalResult::Cancel;
    WithYes(view_, DialogId::Street, question.mayBuild, [&] {
        view_.ShowAnswer(DialogId::Street, shown);
        return 0;
    });
    return choice;
}

bool ShownSeat::RepayMortgage(const GameState& state, const RepayQuestion& question)
{
    // The decider is asked even when mayRepay is false; its yes then counts as no.
    const bool repay = decider_.RepayMortgage(state, question) && question.mayRepay;
    FillRepay(view_);
    WithYes(view_, DialogId::Question, question.mayRepay, [&] {
        view_.ShowAnswer(DialogId::Question, YesNo(repay));
        return 0;
    });
    return repay;
}

bool ShownSeat::LeaveJail(const GameState& state, const JailQuestion& question)
{
    // JailQuestion has no may field, so the decider's answer is passed on unchanged even when the
    // fee exceeds the money.
    const bool pay = decider_.LeaveJail(state, question);
    FillJail(view_, question);
    view_.ShowAnswer(DialogId::Question, YesNo(pay));
    return pay;
}

} // namespace vakora
