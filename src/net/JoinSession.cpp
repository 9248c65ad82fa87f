#include "JoinSession.h"

#include "HostSession.h"
#include "LinkEvents.h"
#include "SavedGame.h"

#include <utility>

namespace vakora::net {
namespace {

// Steps held back while the board waits for a welcome; a host that sends
// more is answered with a resync rather than a growing queue.
constexpr std::size_t MaxEarlySteps = 4096;

std::string LocalPart(const std::string& address)
{
    return address.substr(0, address.find('@'));
}

// The server gives addresses in lower case, whatever the host typed.
std::string Lower(std::string address)
{
    for (char& c : address) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return address;
}

} // namespace

JoinSession::JoinSession(JoinOptions options, std::unique_ptr<JoinLink> link)
    : options_(std::move(options))
    , window_(RandomWord(16))
    , link_(std::move(link))
    , room_(options_.invitation.room + "@" + options_.invitation.service)
    , hostAddress_(Lower(options_.invitation.host))
{
}

JoinSession::~JoinSession() = default;

void JoinSession::Pump()
{
    while (const auto event = link_->Poll())
        Handle(*event);
    if (helloSent_ && lastStep_ < 0 && Clock::now() - *helloSent_ > options_.welcomeWait)
        End(JoinEnd::HostGone, "De gastheer antwoordt niet.");
}

void JoinSession::WaitAndPump(std::chrono::milliseconds timeout)
{
    if (auto event = link_->WaitFor(timeout))
        Handle(*event);
    Pump();
}

bool JoinSession::Answer(std::uint64_t id, ModalResult result)
{
    if (!openAsk_ || openAsk_->id != id)
        return false;
    link_->SendPrivate(hostAddress_, Encode(net::Answer{id, openAsk_->step, result}));
    openAsk_.reset();
    return true;
}

bool JoinSession::Press()
{
    if (!openTurn_)
        return false;
    link_->SendPrivate(hostAddress_, Encode(net::Press{openTurn_->step, openTurn_->button}));
    openTurn_.reset();
    return true;
}

void JoinSession::Leave() { link_->Disconnect(); }

bool JoinSession::Back()
{
    if (seat_ == 0 || ended_ != JoinEnd::None)
        return false;
    link_->SendPrivate(hostAddress_, Encode(Hello{SavedGameVersion, options_.invitation.code, options_.name, seat_, window_, options_.secret}));
    return true;
}

bool JoinSession::Joins(const Invitation& invitation) const
{
    return invitation.room == options_.invitation.room && invitation.service == options_.invitation.service &&
           invitation.code == options_.invitation.code;
}

void JoinSession::End(JoinEnd how, const std::string& text)
{
    // Also after the end of a game: the host may start another, or go.
    if (ended_ != JoinEnd::None)
        return;
    ended_ = how;
    endText_ = text;
    openAsk_.reset();
    openTurn_.reset();
    if (ended)
        ended();
}

void JoinSession::Handle(const LinkEvent& event)
{
    switch (event.kind) {
    case LinkEventKind::Connected:
        // The nick only has to differ from the others'; the room shows
        // everyone's real address anyway.
        link_->JoinRoom(room_, LocalPart(options_.link.address) + "-" + RandomWord(4), options_.invitation.code);
        break;
    case LinkEventKind::RoomJoined:
        // The room shows who is in it before it shows us; a host that has gone does not come back.
        if (!hostHere_)
            End(JoinEnd::HostGone, "De gastheer is niet in de spelkamer.");
        break;
    case LinkEventKind::Failed:
    case LinkEventKind::Disconnected:
        error_ = event.error;
        End(JoinEnd::LinkDown, event.text);
        break;
    case LinkEventKind::OccupantJoined:
        if (event.oldNick == HostNick && hostHere_)
            End(JoinEnd::HostGone, "De gastheer heeft het spel verlaten.");
        else if (event.nick == HostNick)
            HostNickTaken(event);
        break;
    case LinkEventKind::OccupantLeft:
        if (event.nick == HostNick && hostHere_)
            End(JoinEnd::HostGone, "De gastheer heeft het spel verlaten.");
        break;
    case LinkEventKind::Message:
        HandleMessage(event);
        break;
    }
}

// Anyone may take the host's nickname once the host has gone; only the
// room's owner, at the invitation's address when the room shows it, is the host.
void JoinSession::HostNickTaken(const LinkEvent& event)
{
    const bool addressFits = event.from.empty() ? !hostAddress_.empty()
                                                : hostAddress_.empty() || event.from == hostAddress_;
    if (!event.owner || !addressFits) {
        dropped_.Line("false host", "the occupant called " + std::string(HostNick) + " (" + (event.from.empty() ? "address hidden" : event.from)
                + ") is not the host");
        End(JoinEnd::HostGone, "De gastheer is niet in de spelkamer.");
        return;
    }
    hostAddress_ = hostAddress_.empty() ? event.from : hostAddress_;
    hostHere_ = true;
    if (!helloSent_) {
        helloSent_ = Clock::now();
        link_->SendPrivate(hostAddress_, Encode(Hello{SavedGameVersion, options_.invitation.code, options_.name, options_.seat, window_, options_.secret}));
    }
}

void JoinSession::HandleMessage(const LinkEvent& event)
{
    // A session that ended takes nothing more: a turn sent to the account
    // after its seat went to another window is that window's.
    if (ended_ != JoinEnd::None)
        return;
    // Only the host speaks to us: privately from its address, in the room
    // under its nickname while the room's owner holds it.
    const bool fromHost = event.isPrivate ? !hostAddress_.empty() && event.from == hostAddress_
                                          : hostHere_ && event.nick == HostNick
                                                && (event.from.empty() || event.from == hostAddress_);
    if (!fromHost) {
        const std::string who = event.from.empty() ? event.nick : event.from;
        dropped_.Line(who + " stranger", "dropped a message from " + who + ", who is not the host");
        return;
    }
    Decoded decoded = Decode(event.body);
    if (!decoded.message) {
        dropped_.Line("host junk", "dropped from the host: " + decoded.reason);
        if (decoded.fault == DecodeFault::VersionMismatch)
            End(JoinEnd::Version, "Deze versie van het spel past niet bij die van de gastheer.");
        return;
    }
    NetMessage& message = *decoded.message;
    if (!event.isPrivate && !TakeFromTheRoom(message))
        return;
    if (auto* welcome = std::get_if<net::Welcome>(&message)) {
        // The host's messages reach every window of the account: one that
        // names another window gives the seat to that one.
        if (!welcome->window.empty() && welcome->window != window_) {
            End(JoinEnd::Elsewhere, "Je speelt nu verder in een ander venster.");
            link_->Disconnect();
            return;
        }
        seat_ = welcome->seat;
        if (!welcome->secret.empty())
            options_.secret = welcome->secret;
        lastStep_ = welcome->step;
        welcomeStep_ = welcome->step;
        resyncing_ = false;
        // A new game may take the place of one that was over.
        over_.reset();
        if (welcomed)
            welcomed(*welcome);
        Catch();
        if (auto held = std::exchange(roomSeats_, std::nullopt); held && seats)
            seats(*held);
        if (auto held = std::exchange(roomOver_, std::nullopt))
            ShowOver(*held);
    } else if (auto* refuse = std::get_if<net::Refuse>(&message)) {
        End(refuse->reason == RefuseReason::Version ? JoinEnd::Version : JoinEnd::Refused, refuse->text);
    } else if (auto* step = std::get_if<net::Step>(&message)) {
        Apply(*step);
    } else if (auto* ask = std::get_if<net::Ask>(&message)) {
        if (ask->seat == seat_) {
            pendingAsk_ = std::move(*ask);
            Catch();
        }
    } else if (auto* turn = std::get_if<net::Turn>(&message)) {
        if (turn->seat == seat_) {
            pendingTurn_ = *turn;
            Catch();
        }
    } else if (auto* seats = std::get_if<net::Seats>(&message)) {
        if (this->seats)
            this->seats(*seats);
    } else if (auto* end = std::get_if<net::Over>(&message)) {
        ShowOver(*end);
    } else {
        dropped_.Line("host kind", "dropped a " + std::string(KindName(TypeOf(message))) + " from the host");
    }
}

// The room carries the host's steps, seats and end, and nothing else. Its
// owner under the host's nickname may have made the room anew after the
// host left: its seats and end wait for the welcome from the host's
// address (its steps wait anyway), so a room without the host shows none.
bool JoinSession::TakeFromTheRoom(const NetMessage& message)
{
    const bool forTheRoom = std::holds_alternative<net::Step>(message) || std::holds_alternative<net::Seats>(message)
                            || std::holds_alternative<net::Over>(message);
    if (!forTheRoom) {
        dropped_.Line("host room kind", "dropped a " + std::string(KindName(TypeOf(message)))
                                            + " sent to the room: the host sends it privately");
        return false;
    }
    if (lastStep_ >= 0 || std::holds_alternative<net::Step>(message))
        return true;
    if (const auto* shown = std::get_if<net::Seats>(&message))
        roomSeats_ = *shown;
    else
        roomOver_ = std::get<net::Over>(message);
    return false;
}

void JoinSession::ShowOver(const net::Over& end)
{
    over_ = end;
    openAsk_.reset();
    openTurn_.reset();
    if (over)
        over(end);
}

void JoinSession::Apply(const net::Step& step)
{
    if (step.n <= lastStep_ && lastStep_ >= 0) {
        // Those up to the welcome's are in the game it brought.
        if (step.n > welcomeStep_)
            LogLine("step " + std::to_string(step.n) + " came twice");
        return;
    }
    if (lastStep_ >= 0 && step.n == lastStep_ + 1 && early_.empty()) {
        lastStep_ = step.n;
        if (this->step)
            this->step(step.call);
        Catch();
        return;
    }
    if (early_.size() < MaxEarlySteps)
        early_.emplace(step.n, step.call);
    Catch();
}

// Hands on what the board can now show, in order: held-back steps that
// follow the last one, then a question or turn once its step is on the
// board. A gap that does not close asks for the whole game again.
void JoinSession::Catch()
{
    if (lastStep_ < 0)
        return;
    while (!early_.empty() && early_.begin()->first <= lastStep_ + 1) {
        auto first = early_.begin();
        if (first->first == lastStep_ + 1) {
            lastStep_ = first->first;
            if (step)
                step(first->second);
        }
        early_.erase(first);
    }
    if (!early_.empty() && !resyncing_) {
        // Private messages and the room's may cross, so a step can pass
        // the welcome; a real gap shows as steps piling up behind it.
        if (early_.size() >= 64 || early_.rbegin()->first > lastStep_ + 64 || pendingAsk_ || pendingTurn_) {
            resyncing_ = true;
            early_.clear();
            LogLine("steps went missing after " + std::to_string(lastStep_) + ": asking for the whole game");
            link_->SendPrivate(hostAddress_, Encode(Resync{}));
        }
    }
    if (pendingAsk_ && pendingAsk_->step <= lastStep_) {
        openAsk_ = std::move(pendingAsk_);
        pendingAsk_.reset();
        if (asked)
            asked(*openAsk_);
    }
    if (pendingTurn_ && pendingTurn_->step <= lastStep_) {
        openTurn_ = pendingTurn_;
        pendingTurn_.reset();
        if (turn)
            turn(*openTurn_);
    }
}

} // namespace vakora::net
