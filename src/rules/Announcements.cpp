/*
 * Builds spoken Dutch text from game events, payments, money changes, pawn moves and turns. Each
 * becomes a sentence in one pending list, which Take joins and empties. Told and Asked must run
 * before the payment or event they cover, because they leave a mark that the next matching Payment
 * or Event uses up instead of adding a sentence. A throw is held open across calls so that PawnTo
 * can finish it with the square. The two free functions at the end keep no state and word the
 * standings and the pawns on a square.
 */
#include "Announcements.h"

#include <algorithm>

namespace vakora {

namespace {

std::string Euro(std::int64_t amount) { return std::to_string(amount) + " euro"; }

// Removes only the first match, so two marks of the same kind silence two later reports, not all
// of them.
template <typename T>
bool TakeOnce(std::vector<T>& told, T what)
{
    const auto it = std::ranges::find(told, what);
    if (it == told.end())
        return false;
    told.erase(it);
    return true;
}

// With three names, the second gets ", " before it and the last " en ": "A, B en C".
std::string JoinNames(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " en " : ", ";
        text += names[i];
    }
    return text;
}

} // namespace

void TurnAnnouncements::Add(std::string sentence)
{
    if (!sentence.empty())
        pending_.push_back(std::move(sentence));
}

void TurnAnnouncements::Event(const GameEvent& event)
{
    switch (event.kind) {
    case GameEventKind::NewGame:
        pending_.clear();
        toldPayments_.clear();
        toldEvents_.clear();
        thrower_ = 0;
        throwAt_ = -1;
        lastTurn_ = 0;
        // Forgetting which amounts are known makes the first report of the new game a starting
        // value, not a change to be spoken.
        moneyKnown_ = {};
        return;
    case GameEventKind::Throw:
    case GameEventKind::JailThrow: {
        std::string sentence = Sentence(event, names_);
        // The square follows, when the pawn moves.
        if (event.kind == GameEventKind::Throw && sentence.ends_with('.'))
            sentence.pop_back();
        thrower_ = event.kind == GameEventKind::Throw ? event.player : 0;
        // Taken before Add, the size is the index the sentence is about to get: with two sentences
        // pending, 2.
        throwAt_ = thrower_ ? static_cast<int>(pending_.size()) : -1;
        Add(std::move(sentence));
        return;
    }
    default:
        break;
    }
    if (!TakeOnce(toldEvents_, event.kind))
        Add(Sentence(event, names_));
}

void TurnAnnouncements::Payment(const vakora::Payment& payment)
{
    if (!TakeOnce(toldPayments_, payment.reason))
        Add(Sentence(payment, names_));
}

// The first amount for a player is only stored. If 1500 is followed by 1300, an own seat hears the
// 1300; a repeated 1300 stays silent. Other seats are tracked too, but not spoken.
void TurnAnnouncements::Money(int player, std::int32_t money, bool own)
{
    const bool known = moneyKnown_[player];
    const bool changed = known && money_[player] != money;
    money_[player] = money;
    moneyKnown_[player] = true;
    if (own && changed)
        Add(names_.Player(player) + " heeft nu " + Euro(money) + ".");
}

void TurnAnnouncements::PawnTo(int player, int square)
{
    if (player != thrower_ || player == 0)
        return;
    // Cleared at the first move, so a further move after the same throw adds nothing.
    thrower_ = 0;
    const std::string where = names_.Square(square);
    // Sentences added since the throw stay behind it, as the square is joined at the remembered
    // index. Once Take has emptied the list, the square gets a sentence of its own.
    if (throwAt_ >= 0 && throwAt_ < static_cast<int>(pending_.size()))
        pending_[static_cast<std::size_t>(throwAt_)] += " en komt op " + where + ".";
    else
        Add(names_.Player(player) + " komt op " + where + ".");
    throwAt_ = -1;
}

void TurnAnnouncements::Turn(int seat)
{
    // A game shown anew repeats the banner it had.
    if (seat == lastTurn_)
        return;
    lastTurn_ = seat;
    Add(TurnBannerText(seat, names_.Player(seat)));
}

void TurnAnnouncements::Told(NoticeKind kind)
{
    switch (kind) {
    case NoticeKind::PassedStart: toldPayments_.push_back(PaymentFor::PassingStart); break;
    case NoticeKind::LandedOnStart: toldPayments_.push_back(PaymentFor::LandingOnStart); break;
    case NoticeKind::IncomeTax: toldPayments_.push_back(PaymentFor::IncomeTax); break;
    case NoticeKind::ExtraTax: toldPayments_.push_back(PaymentFor::ExtraTax); break;
    case NoticeKind::FreeParking: toldPayments_.push_back(PaymentFor::FreeParking); break;
    case NoticeKind::Rent:
    case NoticeKind::RentToBank: toldPayments_.push_back(PaymentFor::Rent); break;
    case NoticeKind::GoToJail: toldEvents_.push_back(GameEventKind::GoToJail); break;
    case NoticeKind::ThirdDouble: toldEvents_.push_back(GameEventKind::ThirdDouble); break;
    case NoticeKind::Out: toldEvents_.push_back(GameEventKind::Bankrupt); break;
    case NoticeKind::Winner: toldEvents_.push_back(GameEventKind::Winner); break;
    // No mark is left for these, so no later payment or event is skipped on their account.
    case NoticeKind::TooLittleMoney:
    case NoticeKind::CannotPayRent:
    case NoticeKind::Double: break;
    }
}

void TurnAnnouncements::Asked(QuestionTopic topic)
{
    switch (topic) {
    case QuestionTopic::BuyStreet: toldPayments_.push_back(PaymentFor::Street); break;
    case QuestionTopic::OwnStreet:
        // The answer may lead to any of the three, so each gets a mark; Take clears those not
        // used.
        for (const PaymentFor each : {PaymentFor::House, PaymentFor::Hotel, PaymentFor::Mortgage})
            toldPayments_.push_back(each);
        break;
    case QuestionTopic::RepayMortgage: toldPayments_.push_back(PaymentFor::Repayment); break;
    case QuestionTopic::LeaveJail: toldPayments_.push_back(PaymentFor::JailFee); break;
    }
}

std::string TurnAnnouncements::Take()
{
    std::string text;
    for (const std::string& sentence : pending_) {
        if (!text.empty())
            text += ' ';
        text += sentence;
        // A throw whose pawn has not moved yet ends here.
        if (!text.ends_with('.'))
            text += '.';
    }
    pending_.clear();
    throwAt_ = -1;
    // A question's answer that brought no payment leaves nothing to skip.
    std::erase_if(toldPayments_, [](PaymentFor reason) {
        return reason == PaymentFor::Street || reason == PaymentFor::House || reason == PaymentFor::Hotel ||
               reason == PaymentFor::Mortgage || reason == PaymentFor::Repayment || reason == PaymentFor::JailFee;
    });
    return text;
}

std::string StandingsText(const std::vector<Standing>& seats)
{
    std::string text;
    for (const Standing& seat : seats) {
        if (!text.empty())
            text += ' ';
        text += seat.name + ": ";
        // A player who is out gets no square, money or property.
        if (!seat.inGame) {
            text += "uit het spel.";
            continue;
        }
        text += seat.square + ", " + Euro(seat.money);
        if (!seat.owns.empty())
            text += ", bezit " + JoinNames(seat.owns);
        text += '.';
    }
    return text;
}

std::string PawnsHereText(const std::vector<std::string>& names)
{
    if (names.empty())
        return {};
    return (names.size() == 1 ? "Hier staat " : "Hier staan ") + JoinNames(names) + ".";
}

} // namespace vakora
