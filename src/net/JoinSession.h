#pragma once

#include "JoinLink.h"
#include "LinkEvents.h"
#include "Protocol.h"
#include "XmppLink.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vakora::net {

struct JoinOptions {
    LinkOptions link;
    Invitation invitation;
    std::string name; // the player's name as the host shows it
    int seat = 0;     // the seat asked for; 0: any free one
    // A host answers a hello at once; without a welcome or a refusal by
    // then, whoever holds the room is not the host.
    std::chrono::milliseconds welcomeWait = std::chrono::seconds(30);
    // The seat's secret from an earlier welcome, which gets the seat back
    // from a new address; empty for a first hello.
    std::string secret{};
};

// Why a joiner's game ended early.
enum class JoinEnd {
    None,
    Refused,  // the host gave no seat: refusal says why
    LinkDown, // the link failed or went down: the link error says why
    HostGone, // the host left the room
    Version,  // the host speaks another protocol
    Elsewhere, // another window of the same account plays the seat now
};

// A player's side of a game hosted on another computer: it enters the
// host's room, asks for a seat, and hands on the host's board step by step,
// in order, with the questions and turns for this seat once the board has
// caught up with them. Steps that went missing make it ask for the whole
// game again. Nothing here waits unless asked to: Pump takes what the link
// has queued.
class JoinSession {
public:
    using Clock = std::chrono::steady_clock;

    // Starts connecting at once, over the program's XMPP link.
    explicit JoinSession(JoinOptions options);
    // Over another link, e.g. a web page's; options.link gives only the
    // address the room nickname starts with.
    JoinSession(JoinOptions options, std::unique_ptr<JoinLink> link);
    ~JoinSession();
    JoinSession(const JoinSession&) = delete;
    JoinSession& operator=(const JoinSession&) = delete;

    void Pump();
    void WaitAndPump(std::chrono::milliseconds timeout);

    // 0 until welcomed.
    int Seat() const { return seat_; }
    // The seat's secret from the last welcome, for a later hello.
    const std::string& Secret() const { return options_.secret; }
    JoinEnd Ended() const { return ended_; }
    // A Dutch sentence on why the game ended early.
    const std::string& EndText() const { return endText_; }
    LinkError Error() const { return error_; }
    bool Over() const { return over_.has_value(); }

    // The answer to the open question; false when it is no longer open.
    bool Answer(std::uint64_t id, ModalResult result);
    // The press the host asked for; false when no turn is open.
    bool Press();
    // Leaves the room and logs out.
    void Leave();
    // Greets the host again, as a player back at the seat: the host gives
    // it back from its next move. False before the seat was given.
    bool Back();
    // The game of this invitation.
    bool Joins(const Invitation& invitation) const;

    // --- What the host sends, in order; each may be left empty
    std::function<void(const net::Welcome&)> welcomed; // the whole game: draw it anew
    std::function<void(const FactCall&)> step;
    std::function<void(const net::Ask&)> asked;
    std::function<void(const net::Turn&)> turn;
    std::function<void(const net::Seats&)> seats;
    std::function<void(const net::Over&)> over;
    std::function<void()> ended; // see Ended

private:
    void Handle(const LinkEvent& event);
    void HandleMessage(const LinkEvent& event);
    // Whether a room message is taken now; false: dropped or held.
    bool TakeFromTheRoom(const NetMessage& message);
    void ShowOver(const net::Over& end);
    void Apply(const net::Step& step);
    void Catch();
    void End(JoinEnd how, const std::string& text);
    void HostNickTaken(const LinkEvent& event);

    JoinOptions options_;
    const std::string window_; // names this copy in its hellos
    std::unique_ptr<JoinLink> link_;
    std::string room_;
    // The host's bare address: the invitation's, or for an older one what
    // the room shows of its owner.
    std::string hostAddress_;
    bool hostHere_ = false; // the room's owner holds the host's nickname
    std::optional<Clock::time_point> helloSent_;
    int seat_ = 0;
    std::int64_t lastStep_ = -1; // -1: no welcome yet
    std::int64_t welcomeStep_ = -1;
    bool resyncing_ = false;
    std::map<std::int64_t, FactCall> early_; // steps ahead of the board
    std::optional<net::Ask> pendingAsk_;     // until the board has caught up
    std::optional<net::Turn> pendingTurn_;
    std::optional<net::Ask> openAsk_;
    std::optional<net::Turn> openTurn_;
    std::optional<net::Over> over_;
    // What the room said before the welcome, shown once it has come.
    std::optional<net::Seats> roomSeats_;
    std::optional<net::Over> roomOver_;
    JoinEnd ended_ = JoinEnd::None;
    std::string endText_;
    LinkError error_ = LinkError::Other;
    DropLog dropped_;
};

} // namespace vakora::net
