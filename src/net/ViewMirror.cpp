/*
 * Carries the changes on one board to another as facts. ViewMirror makes each change on the view
 * it wraps and packs the arguments into a list of values, which Send encodes for the sink;
 * MirroredBoard::Apply decodes such a call and makes the matching one on its own view. Values have
 * no names, only places, so the order in a Send list and the indexes in the matching case of Apply
 * must change together. Enums travel as their numbers and booleans as 0 or 1.
 */
#include "ViewMirror.h"

namespace vakora::net {

namespace {
std::int64_t Number(bool b) { return b ? 1 : 0; }
template <typename Enum>
std::int64_t Word(Enum value)
{
    return static_cast<std::int64_t>(value);
}

// Asked and Decided share this order, and the question lambda in Apply reads it back from places 0
// to 5.
std::vector<FactValue> QuestionValues(const QuestionFacts& q)
{
    return {Word(q.topic), q.player, q.square, q.amount, Number(q.mayYes), q.street};
}
} // namespace

// The usual order in this class: the host's own view first, then the sink. Tell, Ask and
// ShowDecided turn it round.
void ViewMirror::ShowStreetName(int square, std::string_view name)
{
    inner_.ShowStreetName(square, name);
    Send(FactKind::StreetName, {square, name});
}

void ViewMirror::ShowOwner(int square, std::int32_t owner)
{
    inner_.ShowOwner(square, owner);
    Send(FactKind::Owner, {square, owner});
}

void ViewMirror::PutPawn(int player, const PawnPlace& place)
{
    inner_.PutPawn(player, place);
    Send(FactKind::Pawn, {player, place.square, Word(place.stand), place.queue});
}

void ViewMirror::ShowPawn(int player, bool visible)
{
    inner_.ShowPawn(player, visible);
    Send(FactKind::PawnShown, {player, Number(visible)});
}

void ViewMirror::ShowMoney(int player, std::int32_t money, bool inGame)
{
    inner_.ShowMoney(player, money, inGame);
    Send(FactKind::Money, {player, money, Number(inGame)});
}

void ViewMirror::ShowSeated(int player, bool seated)
{
    inner_.ShowSeated(player, seated);
    Send(FactKind::Seated, {player, Number(seated)});
}

void ViewMirror::SetPlayerName(int player, std::string_view name)
{
    inner_.SetPlayerName(player, name);
    Send(FactKind::Name, {player, name});
}

void ViewMirror::ShowPhase(TurnPhase phase)
{
    inner_.ShowPhase(phase);
    Send(FactKind::Phase, {Word(phase)});
}

void ViewMirror::SetDiceTimer(bool running)
{
    inner_.SetDiceTimer(running);
    Send(FactKind::Rolling, {Number(running)});
}

void ViewMirror::ShowDice(int die1, int die2)
{
    inner_.ShowDice(die1, die2);
    Send(FactKind::Dice, {die1, die2});
}

void ViewMirror::ShowBanner(BannerKind kind, int seat)
{
    inner_.ShowBanner(kind, seat);
    Send(FactKind::Banner, {Word(kind), seat});
}

void ViewMirror::Tell(const Notice& n)
{
    // Sent first: the joiners see the notice while the host's is open.
    Send(FactKind::Notice, {Word(n.kind), n.player, n.square, n.owner, n.amount, n.street});
    inner_.Tell(n);
}

// Sent before the inner call, because that call returns with the answer: sent afterwards, the
// question would reach the joiners only once it was settled. The answer is not sent from here but
// by ShowDecided.
ModalResult ViewMirror::Ask(const QuestionFacts& question)
{
    Send(FactKind::Asked, QuestionValues(question));
    return inner_.Ask(question);
}

void ViewMirror::ShowDecided(const QuestionFacts& question, ModalResult answer)
{
    auto values = QuestionValues(question);
    // The answer lands in place 6, right behind the six values of the question, where Apply reads
    // it as n(6).
    values.emplace_back(Word(answer));
    Send(FactKind::Decided, std::move(values));
    inner_.ShowDecided(question, answer);
}

PictureHandle ViewMirror::AddPicture(int square, Building building, int house, std::string& error)
{
    const PictureHandle handle = inner_.AddPicture(square, building, house, error);
    // Handle 0 means that no picture was made. The joiners then hear nothing, and the reason stays
    // with the caller in error.
    if (handle != 0)
        Send(FactKind::Picture, {square, Word(building), house, handle});
    return handle;
}

// Sends the host's handle, which means nothing to a joiner's view until Apply translates it
// through pictures_.
void ViewMirror::FreePicture(PictureHandle picture)
{
    inner_.FreePicture(picture);
    Send(FactKind::PictureGone, {picture});
}

void ViewMirror::ShowError(std::string_view text)
{
    inner_.ShowError(text);
    Send(FactKind::Error, {text});
}

void ViewMirror::MoneyMoved(const Payment& payment)
{
    inner_.MoneyMoved(payment);
    Send(FactKind::Payment, {Word(payment.reason), payment.from, payment.to, payment.amount, payment.square});
}

void ViewMirror::Happened(const GameEvent& event)
{
    inner_.Happened(event);
    Send(FactKind::Event,
         {Word(event.kind), event.player, event.die1, event.die2, event.other, event.amount, event.square});
}

// Decoding comes before any call on the view, so a refused call leaves the board as it was. True
// means that the fact was understood, not that it had a visible effect: a picture that fails to
// load still gives true.
bool MirroredBoard::Apply(const FactCall& call)
{
    const std::optional<Fact> fact = ReadFact(call);
    if (!fact)
        return false;
    const auto& v = fact->values;
    // These helpers read by place and check nothing themselves; they rely on ReadFact having
    // settled the number, type and range of the values.
    const auto n = [&](std::size_t i) { return static_cast<int>(v[i].number); };
    const auto flag = [&](std::size_t i) { return v[i].number == 1; };
    const auto question = [&] {
        // The amount is taken straight from number instead of through n, which would narrow it to
        // int. Notice, Payment and Event do the same with theirs.
        return QuestionFacts{static_cast<QuestionTopic>(n(0)), n(1), n(2), v[3].number, flag(4), v[5].text};
    };

    switch (fact->kind) {
    case FactKind::StreetName:
        view_.ShowStreetName(n(0), v[1].text);
        break;
    case FactKind::Owner:
        view_.ShowOwner(n(0), n(1));
        break;
    case FactKind::Pawn:
        view_.PutPawn(n(0), {n(1), static_cast<PawnStand>(n(2)), n(3)});
        break;
    case FactKind::PawnShown:
        view_.ShowPawn(n(0), flag(1));
        break;
    case FactKind::Money:
        view_.ShowMoney(n(0), static_cast<std::int32_t>(v[1].number), flag(2));
        break;
    case FactKind::Seated:
        view_.ShowSeated(n(0), flag(1));
        break;
    case FactKind::Name:
        view_.SetPlayerName(n(0), v[1].text);
        break;
    case FactKind::Phase:
        view_.ShowPhase(static_cast<TurnPhase>(n(0)));
        break;
    case FactKind::Rolling:
        view_.SetDiceTimer(flag(0));
        break;
    case FactKind::Dice:
        view_.ShowDice(n(0), n(1));
        break;
    case FactKind::Banner:
        view_.ShowBanner(static_cast<BannerKind>(n(0)), n(1));
        break;
    case FactKind::Notice: {
        const Notice notice{static_cast<NoticeKind>(n(0)), n(1), n(2), n(3), v[4].number, v[5].text};
        // Both conditions must hold: the seat belongs to someone else and a receiver is set.
        // Without a receiver the notice still appears, through ShowTold.
        if (IsNews(notice.player) && news_.notice)
            news_.notice(notice);
        else
            view_.ShowTold(notice);
        break;
    }
    // n(1) is the player being asked. The news gets nullopt for a question still open; ShowDecided
    // has no such value and needs an answer, so it is given Ok.
    case FactKind::Asked:
        // A question to a player at the host: shown here for a moment;
        // questions to this seat come as asks instead.
        if (IsNews(n(1)) && news_.question)
            news_.question(question(), std::nullopt);
        else
            view_.ShowDecided(question(), ModalResult::Ok);
        break;
    // Unlike Asked, this one carries the real answer, in place 6.
    case FactKind::Decided:
        if (IsNews(n(1)) && news_.question)
            news_.question(question(), static_cast<ModalResult>(n(6)));
        else
            view_.ShowDecided(question(), static_cast<ModalResult>(n(6)));
        break;
    case FactKind::Picture: {
        std::string error;
        // The two views number their pictures independently. If the host's 7 becomes 3 here,
        // pictures_[7] is 3, and a later PictureGone with 7 frees 3. A picture that fails to load
        // gets no entry, and its error text goes no further.
        const PictureHandle mine = view_.AddPicture(n(0), static_cast<Building>(n(1)), n(2), error);
        if (mine != 0)
            pictures_[PictureHandle(n(3))] = mine;
        break;
    }
    case FactKind::PictureGone:
        // A handle without an entry is passed over, as happens when the picture never loaded here
        // or ForgetPictures has cleared the map.
        if (const auto it = pictures_.find(PictureHandle(n(0))); it != pictures_.end()) {
            view_.FreePicture(it->second);
            pictures_.erase(it);
        }
        break;
    case FactKind::Error:
        view_.ShowError(v[0].text);
        break;
    case FactKind::Payment:
        view_.MoneyMoved({static_cast<PaymentFor>(n(0)), n(1), n(2), v[3].number, n(4)});
        break;
    case FactKind::Event:
        view_.Happened({static_cast<GameEventKind>(n(0)), n(1), n(2), n(3), n(4), v[5].number, n(6)});
        break;
    }
    return true;
}

} // namespace vakora::net
