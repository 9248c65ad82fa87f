/*
 * Puts the rules' questions to the view and translates between its modal results and the answers a
 * Seat gives. The helpers bring each kind of question into one QuestionFacts, so that both seats
 * describe the same question in the same way. PersonSeat gets its answer from the view's Ask.
 * ShownSeat gets it from another seat first, then hands question and answer to ShowDecided and
 * returns that same answer to the rules.
 */
#include "PersonSeat.h"


namespace vakora {

namespace {
// For the questions with two answers; OwnStreet has three and maps its own.
ModalResult YesNo(bool yes) { return yes ? ModalResult::Yes : ModalResult::No; }

QuestionFacts BuyFacts(const GameState& state, const StreetOffer& offer)
{
    // Yes is open without a check here, because an offer is only made for a street the player can
    // pay for.
    return {QuestionTopic::BuyStreet, offer.player, offer.square, offer.price, true, state.StreetNames[offer.square]};
}

QuestionFacts OwnFacts(const GameState& state, const OwnStreetQuestion& question)
{
    // The amount is the price of a house, not what the mortgage brings in, and mayYes speaks only
    // of building.
    return {QuestionTopic::OwnStreet, question.player, question.square, question.housePrice, question.mayBuild,
            state.StreetNames[question.square]};
}

QuestionFacts RepayFacts(const GameState& state, const RepayQuestion& question)
{
    return {QuestionTopic::RepayMortgage, question.player, question.square, question.amount, question.mayRepay,
            state.StreetNames[question.square]};
}

QuestionFacts JailFacts(const JailQuestion& question)
{
    // No street is involved, so the square is 0 and the name empty. Yes stays open whatever the
    // player's money, since the fee may take it below zero.
    return {QuestionTopic::LeaveJail, question.player, 0, question.fee, true, {}};
}
} // namespace

bool PersonSeat::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    // Anything but Yes, such as closing the dialog, leaves the street unsold.
    return view_.Ask(BuyFacts(state, offer)) == ModalResult::Yes;
}

OwnStreetChoice PersonSeat::OwnStreet(const GameState& state, const OwnStreetQuestion& question)
{
    const ModalResult answer = view_.Ask(OwnFacts(state, question));
    // "&Hypotheek" ends with Retry; "&Niks.", Esc and the close box with Cancel.
    if (answer == ModalResult::Yes)
        return OwnStreetChoice::Build;
    if (answer == ModalResult::Retry)
        return OwnStreetChoice::Mortgage;
    return OwnStreetChoice::Nothing;
}

bool PersonSeat::RepayMortgage(const GameState& state, const RepayQuestion& question)
{
    return view_.Ask(RepayFacts(state, question)) == ModalResult::Yes;
}

bool PersonSeat::LeaveJail(const GameState&, const JailQuestion& question)
{
    return view_.Ask(JailFacts(question)) == ModalResult::Yes;
}

bool ShownSeat::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    // The decider answers before the view is told, so the dialog shows a decision that is already
    // final.
    const bool buy = decider_.BuyStreet(state, offer);
    view_.ShowDecided(BuyFacts(state, offer), YesNo(buy));
    return buy;
}

OwnStreetChoice ShownSeat::OwnStreet(const GameState& state, const OwnStreetQuestion& question)
{
    OwnStreetChoice choice = decider_.OwnStreet(state, question);
    // Corrected before it is shown, so that the dialog and the rules get the same answer: Build
    // with mayBuild false becomes Nothing and shows as Cancel.
    if (choice == OwnStreetChoice::Build && !question.mayBuild)
        choice = OwnStreetChoice::Nothing;
    // The reverse of the mapping in PersonSeat::OwnStreet; the two must change together.
    const ModalResult shown = choice == OwnStreetChoice::Build      ? ModalResult::Yes
                              : choice == OwnStreetChoice::Mortgage ? ModalResult::Retry
                                                                    : ModalResult::Cancel;
    view_.ShowDecided(OwnFacts(state, question), shown);
    return choice;
}

bool ShownSeat::RepayMortgage(const GameState& state, const RepayQuestion& question)
{
    // The decider stands first in the condition, so it is asked even when mayRepay is false; its
    // yes then turns into a no, both on the board and for the rules.
    const bool repay = decider_.RepayMortgage(state, question) && question.mayRepay;
    view_.ShowDecided(RepayFacts(state, question), YesNo(repay));
    return repay;
}

bool ShownSeat::LeaveJail(const GameState& state, const JailQuestion& question)
{
    const bool pay = decider_.LeaveJail(state, question);
    view_.ShowDecided(JailFacts(question), YesNo(pay));
    return pay;
}

} // namespace vakora
