#include "PersonSeat.h"

#include "Messages.h"

namespace vakora {

namespace {
// The button that stands for yes: "&Jaa." or "Huis &kopen".
constexpr int YesButton = 1;
} // namespace

bool PersonSeat::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    FillMessage(view_, message::BuyStreet, "De " + state.StreetNames[offer.square] + " kost",
                EuroText(offer.price), "Wil je deze straat kopen?");
    return view_.ShowModal(DialogId::yesno1) == ModalResult::Yes;
}

OwnStreetChoice PersonSeat::OwnStreet(const GameState&, const OwnStreetQuestion& question)
{
    FillMessage(view_, message::OwnStreet, "Deze straat is al van jou!", "Wat ga je doen?", "");
    if (!question.mayBuild)
        view_.EnableDialogButton(DialogId::hypohuis, YesButton, false);
    const ModalResult answer = view_.ShowModal(DialogId::hypohuis);
    // The dialogs keep their button states: the next question starts afresh.
    view_.EnableDialogButton(DialogId::hypohuis, YesButton, true);

    // "&Hypotheek" ends with Retry; "&Niks.", Esc and the close box with Cancel.
    if (answer == ModalResult::Yes)
        return OwnStreetChoice::Build;
    if (answer == ModalResult::Retry)
        return OwnStreetChoice::Mortgage;
    return OwnStreetChoice::Nothing;
}

bool PersonSeat::RepayMortgage(const GameState&, const RepayQuestion& question)
{
    FillMessage(view_, message::RepayMortgage, "Deze straat is al van jou!", "Maar je hebt er een hypotheek op.",
                "Wil je die terugbetalen?");
    if (!question.mayRepay)
        view_.EnableDialogButton(DialogId::yesno1, YesButton, false);
    const ModalResult answer = view_.ShowModal(DialogId::yesno1);
    view_.EnableDialogButton(DialogId::yesno1, YesButton, true);
    return answer == ModalResult::Yes;
}

bool PersonSeat::LeaveJail(const GameState&, const JailQuestion& question)
{
    FillMessage(view_, message::Jailed, "Je zit vast!", std::to_string(question.fee) + " Euro betalen om",
                "vrij te komen?");
    return view_.ShowModal(DialogId::yesno1) == ModalResult::Yes;
}

} // namespace vakora
