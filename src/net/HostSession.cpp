/*
 * Runs the host's side of a game room: it opens the room, publishes numbered steps, puts questions
 * to seats and waits for their button presses. Pump and WaitAndPump take events from the link and
 * pass them to Handle, which updates presence and sorts messages. Ask and AwaitPress open a
 * question or a turn, then pump until TakeAnswer or TakePress has filled it in, the player leaves,
 * the link fails or time runs out. At most one question and one turn are open at a time, so the
 * caller has to keep calling in for anything to be received.
 */
#include "HostSession.h"

#include "LinkEvents.h"
#include "SavedGame.h"

#include <algorithm>

namespace vakora::net {
namespace {

// Keeps everything after the first @, and gives an empty domain when there is none.
std::string DomainOf(const std::string& address)
{
    const std::size_t at = address.find('@');
    return at == std::string::npos ? std::string() : address.substr(at + 1);
}

} // namespace

HostSession::HostSession(HostOptions options, GameText gameText, Waiter waiter)
    : options_(std::move(options)), gameText_(std::move(gameText)), waiter_(std::move(waiter))
{
    std::random_device source;
    // Two draws make the 64-bit seed, one for the upper half and one for the lower.
    ids_.seed((static_cast<std::uint64_t>(source()) << 32) ^ source());
    const std::string service =
        options_.service.empty() ? "conference." + DomainOf(options_.link.address) : options_.service;
    invitation_ = {"spel-" + RandomWord(10), service, RandomWord(MinInvitationCode + 4), options_.link.address};
    if (options_.guestDomain.empty())
        options_.guestDomain = "guest." + DomainOf(options_.link.address);
    if (options_.guests) {
        invitation_.webSocket = options_.webSocket;
        invitation_.guestDomain = options_.guestDomain;
    }
    roomAddress_ = invitation_.room + "@" + invitation_.service;
    // Seats beyond the number of players get None: with three players that is seat 4.
    for (int seat = 1; seat <= MaxPlayers; ++seat) {
        SeatKind& kind = kinds_[Index(seat)];
        if (seat > options_.players)
            kind = SeatKind::None;
        else
            kind = options_.remote[Index(seat)] ? SeatKind::Remote : SeatKind::Here;
    }
    link_ = std::make_unique<XmppLink>(options_.link);
}

HostSession::~HostSession() = default;

void HostSession::Pump()
{
    while (const auto event = link_->Poll())
        Handle(*event);
    // Comes after the queue is empty, so that a resync asked for by one of those events is
    // considered in the same round.
    SendDueResyncs();
}

void HostSession::WaitAndPump(std::chrono::milliseconds timeout)
{
    // A whole game held back for a seat goes out on time.
    for (const RemotePlace& place : seats_) {
        // Shortens the wait to end just after the interval since this seat's welcome, or at once
        // if that has passed. The extra millisecond makes up for the cast rounding down: 249.6 ms
        // left becomes 250, where 249 would wake too early.
        if (place.resyncDue || place.helloDue) {
            const auto due = std::chrono::duration_cast<std::chrono::milliseconds>(
                place.welcomed + ResyncInterval - Clock::now() + 1ms);
            timeout = std::clamp(due, 0ms, timeout);
        }
    }
    // A waiter only waits, and Pump then collects the events. WaitFor takes an event off the link,
    // so it has to be handled here or it would be lost.
    if (waiter_) {
        waiter_(timeout);
    } else if (auto event = link_->WaitFor(timeout)) {
        Handle(*event);
    }
    Pump();
}

// Goes by whether a remote seat has an address, not by whether its player is present right now.
bool HostSession::AllSeated() const
{
    for (int seat = 1; seat <= options_.players; ++seat) {
        if (options_.remote[Index(seat)] && seats_[Index(seat)].address.empty())
            return false;
    }
    return true;
}

bool HostSession::Present(int seat) const
{
    return seat >= 1 && seat <= MaxPlayers && seats_[Index(seat)].present;
}

// A kind that stays the same is neither sent nor reported, so callers may repeat themselves
// freely.
void HostSession::SetKind(int seat, SeatKind kind)
{
    if (seat < 1 || seat > MaxPlayers || kinds_[Index(seat)] == kind)
        return;
    kinds_[Index(seat)] = kind;
    SendSeats();
    if (seatsChanged)
        seatsChanged();
}

void HostSession::Publish(const FactCall& call)
{
    // Counts even while the room is not open, so the numbers follow the game rather than what was
    // sent.
    ++step_;
    if (open_)
        link_->SendToRoom(Encode(Step{step_, call}));
}

// Blocks until the seat answers. None means that the player was absent or left, the link failed or
// the deadline passed.
std::optional<ModalResult> HostSession::Ask(const net::Ask& ask)
{
    if (!Present(ask.seat))
        return std::nullopt;
    net::Ask sent = ask;
    sent.game = gameText_ ? gameText_() : std::string();
    sent.deadline = options_.answerDeadline.count();
    // Has to be open before the wait starts, because TakeAnswer drops answers when there is no
    // open question.
    ask_ = OpenAsk{ask.id, ask.step, ask.seat, Encode(sent), std::nullopt};
    link_->SendPrivate(seats_[Index(ask.seat)].address, ask_->body);
    WaitUntil(ask.seat, options_.answerDeadline, [this] { return ask_->answer.has_value(); });
    const std::optional<ModalResult> answer = ask_->answer;
    ask_.reset();
    return answer;
}

void HostSession::Prompt(int seat, PressedButton button)
{
    turn_ = OpenTurn{step_, seat, button, false};
    if (Present(seat))
        link_->SendPrivate(seats_[Index(seat)].address, Encode(Turn{step_, seat, button, options_.turnDeadline.count()}));
}

// The turn is closed whichever way the wait ends, so a press that comes too late is dropped by
// TakePress. For an absent player the wait ends without running out the deadline.
bool HostSession::AwaitPress(int seat, PressedButton button)
{
    Prompt(seat, button);
    const bool pressed = WaitUntil(seat, options_.turnDeadline, [this] { return turn_ && turn_->pressed; });
    turn_.reset();
    return pressed;
}

void HostSession::End(int winner, const std::string& text)
{
    if (open_)
        link_->SendToRoom(Encode(Over{winner, text}));
}

void HostSession::SeeOff(std::chrono::milliseconds patience)
{
    const auto until = Clock::now() + patience;
    const auto anyone = [this] {
        return std::any_of(seats_.begin(), seats_.end(), [](const RemotePlace& place) { return place.present; });
    };
    while (anyone() && !failed_ && Clock::now() < until)
        WaitAndPump(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()));
}

// The shared wait of Ask and AwaitPress. The condition is tested once more at the end, so an
// answer that arrived together with a departure or the deadline still counts.
bool HostSession::WaitUntil(int seat, std::chrono::milliseconds deadline, const std::function<bool()>& done)
{
    const auto until = Clock::now() + deadline;
    if (waiting)
        waiting(seat, until);
    // Events already queued are handled first, so the loop starts from the current presence.
    Pump();
    while (!done() && Present(seat) && !failed_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left <= 0ms)
            break;
        WaitAndPump(left);
    }
    if (waiting)
        waiting(0, {});
    return done();
}

void HostSession::Handle(const LinkEvent& event)
{
    switch (event.kind) {
    case LinkEventKind::Connected:
        link_->CreateRoom(roomAddress_, std::string(HostNick), invitation_.code);
        break;
    // Connecting only requests the room; steps and seats can go to it from this point on.
    case LinkEventKind::RoomJoined:
        open_ = true;
        break;
    case LinkEventKind::Failed:
    case LinkEventKind::Disconnected:
        failed_ = true;
        open_ = false;
        error_ = event.error;
        errorText_ = event.text;
        break;
    case LinkEventKind::OccupantLeft:
        OccupantLeft(event);
        break;
    case LinkEventKind::OccupantJoined:
        // A change of nick arrives as a join that carries the old one. Without the erase the same
        // occupant would be listed twice.
        if (!event.oldNick.empty())
            occupants_.erase(event.oldNick);
        occupants_[event.nick] = event.from;
        break;
    case LinkEventKind::Message:
        HandleMessage(event);
        break;
    }
}

void HostSession::HandleMessage(const LinkEvent& event)
{
    if (!event.isPrivate)
        return; // the room carries only the host's own steps
    const Decoded decoded = Decode(event.body);
    if (!decoded.message) {
        dropped_.Line(event.from + " junk", "dropped from " + event.from + ": " + decoded.reason);
        // Of all undecodable messages, only one from another protocol version gets a reply.
        if (decoded.fault == DecodeFault::VersionMismatch)
            Refuse(event.from, RefuseReason::Version);
        return;
    }
    const NetMessage& message = *decoded.message;
    if (const auto* hello = std::get_if<Hello>(&message)) {
        Greet(event.from, *hello);
    } else if (const auto* answer = std::get_if<Answer>(&message)) {
        TakeAnswer(event.from, *answer);
    } else if (const auto* press = std::get_if<Press>(&message)) {
        TakePress(event.from, *press);
    } else if (std::holds_alternative<Resync>(message)) {
        const int seat = SeatOf(event.from);
        if (seat != 0)
            ResyncSeat(seat);
        else
            dropped_.Line(event.from + " resync", "dropped a resync from " + event.from + ", who has no seat");
    } else {
        dropped_.Line(event.from + " kind", "dropped a " + std::string(KindName(TypeOf(message))) + " from " + event.from +
                ": only the host sends those");
    }
}


// Accepts the first answer from the address of the asked seat, and only if it quotes both the id
// and the step. An answer to question 7 that arrives while 8 is open is dropped. Storing the
// result is what ends the wait in Ask.
void HostSession::TakeAnswer(const std::string& from, const Answer& answer)
{
    const int seat = SeatOf(from);
    if (!ask_ || ask_->answer) {
        dropped_.Line(from + " answer", "dropped an answer from " + from + ": no question is open");
    } else if (seat != ask_->seat) {
        dropped_.Line(from + " answer", "dropped an answer from " + from + ": the question is for seat " + std::to_string(ask_->seat));
    } else if (answer.id != ask_->id || answer.step != ask_->step) {
        dropped_.Line(from + " answer", "dropped an answer from " + from + ": it quotes another question");
    } else {
        ask_->answer = answer.result;
    }
}

// Follows the same rules for the open turn, and the button must match too: Next is dropped while
// Dice is awaited.
void HostSession::TakePress(const std::string& from, const Press& press)
{
    const int seat = SeatOf(from);
    if (!turn_ || turn_->pressed) {
        dropped_.Line(from + " press", "dropped a press from " + from + ": no turn is open");
    } else if (seat != turn_->seat) {
        dropped_.Line(from + " press", "dropped a press from " + from + ": it is seat " + std::to_string(turn_->seat) + "'s turn");
    } else if (press.step != turn_->step || press.button != turn_->button) {
        dropped_.Line(from + " press", "dropped a press from " + from + ": it quotes another turn");
    } else {
        turn_->pressed = true;
        if (pressed)
            pressed(seat, press.button);
    }
}

// With an address only that occupant is told; without one the whole room is, provided it is open.
void HostSession::SendSeats(const std::string& to)
{
    const std::string body = Encode(Seats{kinds_});
    if (!to.empty())
        link_->SendPrivate(to, body);
    else if (open_)
        link_->SendToRoom(body);
}

int HostSession::SeatOf(const std::string& address) const
{
    // A seat nobody took has an empty address, so without this test an empty sender would match
    // the first such seat.
    if (address.empty())
        return 0;
    for (int seat = 1; seat <= MaxPlayers; ++seat) {
        if (seats_[Index(seat)].address == address)
            return seat;
    }
    return 0;
}

} // namespace vakora::net
