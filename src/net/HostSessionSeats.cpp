// The host's seats: who takes one, who is still there, and how often a
// player may ask for the whole game.
#include "HostSession.h"

#include "SavedGame.h"

#include <algorithm>

namespace vakora::net {
namespace {

std::string_view RefuseText(RefuseReason reason)
{
    switch (reason) {
    case RefuseReason::Version:
        return "Deze versie van het spel past niet bij die van de gastheer.";
    case RefuseReason::Code:
        return "De uitnodiging klopt niet.";
    case RefuseReason::Full:
        return "Alle plaatsen in dit spel zijn bezet.";
    case RefuseReason::Started:
        return "Het spel is al begonnen.";
    case RefuseReason::Taken:
        return "Die plaats is niet vrij.";
    case RefuseReason::Guests:
        return "Deze gastheer laat geen gasten via de browser toe.";
    case RefuseReason::Moved:
        return "Je plaats wordt nu in een ander venster gespeeld.";
    }
    return {};
}

// At most max characters of UTF-8 text, cut between characters.
std::string CutName(const std::string& name, std::size_t max)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if ((byte & 0xC0) != 0x80 && characters++ == max)
            return name.substr(0, i);
    }
    return name;
}

std::string DomainOf(const std::string& address)
{
    const std::size_t at = address.find('@');
    return at == std::string::npos ? std::string() : address.substr(at + 1);
}

} // namespace

int HostSession::SeatOfSecret(const std::string& secret) const
{
    for (int seat = 1; seat <= MaxPlayers; ++seat) {
        if (!secret.empty() && seats_[Index(seat)].secret == secret)
            return seat;
    }
    return 0;
}

void HostSession::SendGameToAll()
{
    for (int seat = 1; seat <= options_.players; ++seat) {
        if (seats_[Index(seat)].present)
            Welcome(seat);
    }
}

void HostSession::OccupantLeft(const LinkEvent& event)
{
    occupants_.erase(event.nick);
    const int seat = SeatOf(event.from);
    if (seat == 0 || !seats_[Index(seat)].present)
        return;
    const bool stillHere = std::any_of(occupants_.begin(), occupants_.end(),
                                       [&](const auto& occupant) { return occupant.second == event.from; });
    if (stillHere)
        return;
    seats_[Index(seat)].present = false;
    LogLine("seat " + std::to_string(seat) + ": " + event.from + " left");
    if (left)
        left(seat);
    if (seatsChanged)
        seatsChanged();
}

void HostSession::Greet(const std::string& from, const Hello& hello)
{
    if (hello.format != SavedGameVersion) {
        Refuse(from, RefuseReason::Version);
        return;
    }
    if (hello.code != invitation_.code) {
        Refuse(from, RefuseReason::Code);
        return;
    }
    if (!options_.guests && DomainOf(from) == options_.guestDomain) {
        Refuse(from, RefuseReason::Guests);
        return;
    }
    int seat = SeatOf(from);
    // A guest's address is new on every connection: the secret knows the
    // seat. The newest address plays it from now on, as after a reload.
    if (const int known = SeatOfSecret(hello.secret); known != 0 && known != seat) {
        seat = known;
        const std::string before = seats_[Index(seat)].address;
        LogLine("seat " + std::to_string(seat) + ": " + from + " takes over from " + before);
        seats_[Index(seat)].address = from;
        // A tab that is still open hears that another plays on.
        if (std::any_of(occupants_.begin(), occupants_.end(), [&](const auto& o) { return o.second == before; }))
            Refuse(before, RefuseReason::Moved);
    }
    const bool back = seat != 0;
    if (!back) {
        const auto free = [this](int s) {
            return s >= 1 && s <= options_.players && options_.remote[Index(s)] && seats_[Index(s)].address.empty() &&
                   (!lobbyClosed_ || seats_[Index(s)].late);
        };
        // The seat the player chose, or the first one free.
        if (hello.seat != 0 && !free(hello.seat)) {
            Refuse(from, RefuseReason::Taken);
            return;
        }
        seat = hello.seat;
        for (int s = 1; s <= options_.players && seat == 0; ++s) {
            if (free(s))
                seat = s;
        }
        if (seat == 0) {
            const bool anyFree = !AllSeated();
            Refuse(from, lobbyClosed_ && anyFree ? RefuseReason::Started : RefuseReason::Full);
            return;
        }
        seats_[Index(seat)].address = from;
        seats_[Index(seat)].secret = RandomWord(24);
    }
    RemotePlace& place = seats_[Index(seat)];
    if (back && place.present && Clock::now() - place.welcomed < ResyncInterval) {
        // A player who is here and greets again, as after a reconnection,
        // gets the whole game at most once an interval.
        dropped_.Line(from + " hello", "seat " + std::to_string(seat) + " greeted again too soon: answered shortly");
        place.helloDue = hello;
        return;
    }
    place.helloDue.reset();
    place.name = CutName(hello.name, MaxPlayerName);
    // The latest window of the account plays the seat; its welcome tells the others.
    place.window = CutName(hello.window, MaxWindowName);
    place.present = true;
    LogLine("seat " + std::to_string(seat) + ": " + from + (back ? " came back" : " joined"));
    Welcome(seat);
    SendSeats(from);
    // A seat the computer played meanwhile is its player's again.
    if ((back || lobbyClosed_) && cameBack)
        cameBack(seat);
    if (seatsChanged)
        seatsChanged();
    // A question or turn open for the seat goes to the player again.
    if (ask_ && ask_->seat == seat && !ask_->answer)
        link_->SendPrivate(from, ask_->body);
    if (turn_ && turn_->seat == seat && !turn_->pressed)
        link_->SendPrivate(from, Encode(Turn{turn_->step, seat, turn_->button, options_.turnDeadline.count()}));
}

void HostSession::ResyncSeat(int seat)
{
    RemotePlace& place = seats_[Index(seat)];
    if (Clock::now() - place.welcomed >= ResyncInterval) {
        Welcome(seat);
        return;
    }
    // Asked again too soon: one whole game goes when the interval has passed, however often they ask.
    dropped_.Line(place.address + " resync", "seat " + std::to_string(seat) + " asked for the whole game again too soon"
                  + (place.resyncDue ? ": it is on its way" : ": it follows shortly"));
    place.resyncDue = true;
}

void HostSession::SendDueResyncs()
{
    for (int seat = 1; seat <= MaxPlayers; ++seat) {
        RemotePlace& place = seats_[Index(seat)];
        if (Clock::now() - place.welcomed < ResyncInterval)
            continue;
        if (place.helloDue) {
            const Hello hello = *place.helloDue;
            Greet(place.address, hello);
        } else if (place.resyncDue && place.present) {
            Welcome(seat);
        }
    }
}

void HostSession::SetRemote(int seat, bool remote)
{
    if (seat < 1 || seat > options_.players || options_.remote[Index(seat)] == remote)
        return;
    // A seat that has had its player stays theirs.
    if (!remote && !seats_[Index(seat)].address.empty())
        return;
    options_.remote[Index(seat)] = remote;
    seats_[Index(seat)].late = remote && lobbyClosed_;
    SetKind(seat, remote ? SeatKind::Remote : SeatKind::Here);
}

bool HostSession::Remote(int seat) const
{
    return seat >= 1 && seat <= options_.players && options_.remote[Index(seat)];
}

void HostSession::NewGame()
{
    ask_.reset();
    turn_.reset();
    for (int seat = 1; seat <= MaxPlayers; ++seat) {
        if (seats_[Index(seat)].present)
            Welcome(seat);
    }
}

void HostSession::Welcome(int seat)
{
    RemotePlace& place = seats_[Index(seat)];
    place.welcomed = Clock::now();
    place.resyncDue = false;
    link_->SendPrivate(seats_[Index(seat)].address,
                       Encode(net::Welcome{seat, step_, gameText_ ? gameText_() : std::string(), place.window, place.secret}));
}

void HostSession::Refuse(const std::string& to, RefuseReason reason)
{
    constexpr int MaxRefusalsASecond = 4;
    constexpr std::size_t MaxRefused = 256;
    if (refusals_.size() >= MaxRefused && !refusals_.contains(to))
        refusals_.clear();
    auto& [since, count] = refusals_[to];
    if (Clock::now() - since >= 1s) {
        since = Clock::now();
        count = 0;
    }
    if (++count > MaxRefusalsASecond) {
        dropped_.Line(to + " refused", "refused " + to + " again: no answer sent");
        return;
    }
    LogLine("refused " + to + ": " + std::string(RefuseText(reason)));
    link_->SendPrivate(to, Encode(net::Refuse{reason, std::string(RefuseText(reason))}));
}

} // namespace vakora::net
