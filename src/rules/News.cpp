/*
 * Words the board's news as single Dutch sentences in the third person. Each function picks a
 * sentence by the kind of notice, the topic of a question or a flag, and has Join paste names,
 * streets and amounts into it. Nothing is kept between calls, so they can come in any order. In
 * the switches the last enumerator breaks out to the return below, which also gives a result for a
 * value that no case names.
 */
#include "News.h"

namespace vakora {

namespace {
// Appends the parts in order to one string. The parts are views, so a temporary such as
// Euro(q.amount) in the list lives until the full expression with the call ends, by which time the
// text is copied.
std::string Join(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts)
        text.append(part);
    return text;
}

// Plain digits without grouping: 1200 gives "1200 euro", and a negative amount keeps its minus
// sign.
std::string Euro(std::int64_t amount) { return std::to_string(amount) + " euro"; }
} // namespace

std::string NoticeNewsText(const Notice& n, std::string_view name, std::string_view owner)
{
    // Made once for the cases that name money; the others leave it unused.
    const std::string amount = Euro(n.amount);
    switch (n.kind) {
    case NoticeKind::PassedStart:
        return Join({name, " passeert het Af-veld en krijgt ", amount, "."});
    case NoticeKind::LandedOnStart:
        return Join({name, " staat op het Af-veld en krijgt ", amount, "."});
    case NoticeKind::IncomeTax:
        return Join({name, " betaalt ", amount, " inkomstenbelasting."});
    case NoticeKind::ExtraTax:
        return Join({name, " betaalt ", amount, " extra belasting."});
    case NoticeKind::FreeParking:
        // An amount of 0 means that nothing was in the pot, so the sentence then names no sum.
        if (n.amount > 0)
            return Join({name, " krijgt de pot: ", amount, "."});
        return Join({name, " staat op Vrij parkeren; de pot is leeg."});
    case NoticeKind::GoToJail:
        return Join({name, " gaat naar de gevangenis."});
    case NoticeKind::Rent:
        return Join({name, " betaalt ", amount, " huur aan ", owner, " voor ", n.street, "."});
    case NoticeKind::RentToBank:
        return Join({name, " betaalt ", amount, " huur aan de bank voor ", n.street, "."});
    case NoticeKind::TooLittleMoney:
        return Join({name, " heeft te weinig geld om ", n.street, " te kopen."});
    case NoticeKind::CannotPayRent:
        return Join({name, " kan de huur van ", amount, " aan ", owner, " niet betalen."});
    case NoticeKind::Out:
        return Join({name, " is failliet."});
    case NoticeKind::Winner:
        return Join({name, " heeft gewonnen!"});
    case NoticeKind::ThirdDouble:
        return Join({name, " gooit drie keer dubbel en gaat naar de gevangenis."});
    case NoticeKind::Double:
        break;
    }
    return Join({name, " gooit dubbel en mag nog een keer."});
}

std::string AskedNewsText(const QuestionFacts& q, std::string_view name)
{
    switch (q.topic) {
    case QuestionTopic::BuyStreet:
        return Join({name, " denkt na over ", q.street, "."});
    case QuestionTopic::OwnStreet:
        return Join({name, " staat op ", q.street, "."});
    case QuestionTopic::RepayMortgage:
        return Join({name, " denkt na over de hypotheek op ", q.street, "."});
    case QuestionTopic::LeaveJail:
        break;
    }
    return Join({name, " zit in de gevangenis."});
}

std::string DecidedNewsText(const QuestionFacts& q, ModalResult answer, std::string_view name)
{
    // A yes counts only if the rules accept it. With mayYes false, a Yes to OwnStreet reads as
    // leaving the street as it is, and one to RepayMortgage as keeping the mortgage.
    const bool yes = answer == ModalResult::Yes && q.mayYes;
    switch (q.topic) {
    case QuestionTopic::BuyStreet:
        return yes ? Join({name, " koopt ", q.street, " voor ", Euro(q.amount), "."})
                   : Join({name, " koopt ", q.street, " niet."});
    case QuestionTopic::OwnStreet:
        if (yes)
            return Join({name, " bouwt op ", q.street, "."});
        // Retry stands for the mortgage, as in PersonSeat::OwnStreet. It does not depend on
        // mayYes, which for this topic only says whether a house can be built.
        if (answer == ModalResult::Retry)
            return Join({name, " neemt een hypotheek op ", q.street, "."});
        return Join({name, " laat ", q.street, " zoals het is."});
    case QuestionTopic::RepayMortgage:
        return yes ? Join({name, " lost de hypotheek op ", q.street, " af."})
                   : Join({name, " houdt de hypotheek op ", q.street, "."});
    case QuestionTopic::LeaveJail:
        break;
    }
    return yes ? Join({name, " koopt zich vrij uit de gevangenis."}) : Join({name, " blijft in de gevangenis."});
}

std::string SeatNewsText(std::string_view name, bool computer)
{
    return computer ? Join({"De computer speelt nu voor ", name, "."}) : Join({name, " speelt weer zelf."});
}

} // namespace vakora
