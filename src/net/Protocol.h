#pragma once

#include "View.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vakora::net {

// The game messages the copies of the game send each other as chat bodies:
// a first line "vakora-straatrijk <protocol> <kind>", then "key value" lines
// and, for a welcome, the saved game after a "payload" line.
constexpr std::string_view ProtocolMagic = "vakora-straatrijk";
constexpr std::int64_t ProtocolVersion = 3;
// Larger bodies are refused before anything else is looked at.
constexpr std::size_t MaxBodyBytes = 64 * 1024;

enum class MessageType { Hello, Welcome, Refuse, Step, Ask, Answer, Press, Resync, Turn, Seats, Over };

// One fact of the host's board, for the joiners' boards to show: its kind's
// word and its fields, as FactRules (Facts.h) has them. Fields hold no
// control characters but newlines.
struct FactCall {
    std::string name; // letters only
    std::vector<std::string> args;

    friend bool operator==(const FactCall&, const FactCall&) = default;
};
constexpr std::size_t MaxCallNameLength = 40;
constexpr std::size_t MaxCallArgs = 8;
constexpr std::size_t MaxCallArgBytes = 1024;

// Joiner to host: may I take a seat?
struct Hello {
    std::int64_t format = 0; // the joiner's SavedGameVersion
    std::string code;        // the invitation's one-time code
    std::string name;        // the player's name as shown
    int seat = 0;            // the seat asked for; 0: any free one
    // Names the copy that greets, so that of two windows of one account
    // only the latest plays the seat.
    std::string window{};
    // The seat's secret from an earlier welcome, to come back from a new
    // address (a browser's guest address is new on every connection); empty
    // for a first hello.
    std::string secret{};

    friend bool operator==(const Hello&, const Hello&) = default;
};

// Host to joiner: the seat given and the game as it stands.
struct Welcome {
    int seat = 1;
    std::int64_t step = 0;
    std::string game; // the saved-game text; empty while the host has no game yet
    std::string window{}; // the hello's: the copy that plays the seat now
    // The seat's secret, as the next hello may quote it (IsSeatSecret);
    // empty from a host that hands out none.
    std::string secret{};

    friend bool operator==(const Welcome&, const Welcome&) = default;
};

// Taken: the seat the hello chose is not free. Guests: the host lets no
// browser guests in. Moved: the seat's secret came from another address,
// which plays the seat from now on.
enum class RefuseReason { Version, Code, Full, Started, Taken, Guests, Moved };

// Host to joiner: no seat, and why.
struct Refuse {
    RefuseReason reason = RefuseReason::Full;
    std::string text; // a Dutch sentence for the player

    friend bool operator==(const Refuse&, const Refuse&) = default;
};

// Host to room: the next thing the host's board did.
struct Step {
    std::int64_t n = 1;
    FactCall call;

    friend bool operator==(const Step&, const Step&) = default;
};

enum class Question { Buy, Street, Repay, Jail };
// The rules' topic of a question on the wire.
QuestionTopic TopicOf(Question question);

// Host to joiner: the seat's question; the answer must quote id and step.
// The numbers and the game let a player without a board decide too.
struct Ask {
    std::uint64_t id = 0;
    std::int64_t step = 0;
    int seat = 1;
    Question question = Question::Buy;
    bool may = false; // the yes, build or repay answer may be given now
    int square = 0;   // the street asked about; 0 for the jail
    int houses = 0;
    // The price, the house price, the repayment or the jail fee.
    std::int64_t amount = 0;
    std::int64_t mortgage = 0; // what a mortgage brings in
    std::int64_t money = 0;    // the player's money
    std::int64_t deadline = 0; // milliseconds the host waits for the answer
    std::string game;          // the saved-game text as the question is put

    friend bool operator==(const Ask&, const Ask&) = default;
};

struct Answer {
    std::uint64_t id = 0;
    std::int64_t step = 0;
    ModalResult result = ModalResult::No;

    friend bool operator==(const Answer&, const Answer&) = default;
};

enum class PressedButton { Dice, Next, Tick };

struct Press {
    std::int64_t step = 0;
    PressedButton button = PressedButton::Dice;

    friend bool operator==(const Press&, const Press&) = default;
};

// Joiner to host: steps went missing; send a fresh welcome.
struct Resync {
    friend bool operator==(const Resync&, const Resync&) = default;
};

// Host to joiner: it is the seat's move; the press must quote the step.
struct Turn {
    std::int64_t step = 0;
    int seat = 1;
    PressedButton button = PressedButton::Dice;
    std::int64_t deadline = 0; // milliseconds the host waits for the press

    friend bool operator==(const Turn&, const Turn&) = default;
};

// Who plays each seat, as the windows show it.
enum class SeatKind { None, Here, Computer, Remote, TakenOver };

// Host to room: who plays each seat now; the names are on the board.
struct Seats {
    std::array<SeatKind, 4> kinds{};

    friend bool operator==(const Seats&, const Seats&) = default;
};

// Host to room: the game is over, with its winner (0: none), or the host
// stops.
struct Over {
    int winner = 0;
    std::string text; // a Dutch sentence for the players

    friend bool operator==(const Over&, const Over&) = default;
};

// The alternatives in the order of MessageType.
using NetMessage = std::variant<Hello, Welcome, Refuse, Step, Ask, Answer, Press, Resync, Turn, Seats, Over>;

MessageType TypeOf(const NetMessage& message);
// The kind's word on the first line, e.g. "hello".
std::string_view KindName(MessageType type);

enum class DecodeFault {
    None,
    TooBig,
    NotUtf8,
    WrongMagic,
    BadHeader,
    VersionMismatch, // the peer speaks another protocol: see peerVersion
    UnknownKind,
    BadLine,
    UnknownKey,
    MissingKey,
    RepeatedKey,
    BadNumber,
    OutOfRange,
    BadValue,
    BadEscape,
    ControlCharacter,
    PayloadNotAllowed,
};

struct Decoded {
    std::optional<NetMessage> message; // set when the body was accepted
    DecodeFault fault = DecodeFault::None;
    std::string reason;           // for the log, e.g. "line 3: unknown key \"x\""
    std::int64_t peerVersion = 0; // with DecodeFault::VersionMismatch
};

// The body may pass MaxBodyBytes when the texts are huge; the link drops
// such bodies, so the sender must keep its texts in bounds.
std::string Encode(const NetMessage& message);
// Accepts only what Encode writes, but for the order of the keys; anything
// else comes back with its fault and reason. Never throws.
Decoded Decode(std::string_view body);

// A fact as the value of a step's "fact" line: the kind's word and then each
// argument after one space, with "\\", "\n" and "\s" (space) escaped.
std::string EncodeCall(std::string_view name, const std::vector<std::string>& args);
std::optional<FactCall> DecodeCall(std::string_view text);

// What the host copies to the friends it invites:
// "vakora-straatrijk:ROOM@SERVICE?code=CODE&host=ADDRESS"; older hosts
// leave out "&host=ADDRESS".
struct Invitation {
    std::string room;    // [a-z0-9-], 1 to 64 characters
    std::string service; // the chat server's room service, a domain name
    std::string code;    // the one-time code a hello must repeat, and the room's password
    std::string host{};  // the host's bare address; empty in an older invitation
    // For a browser: the server's WebSocket address and its guest domain,
    // which logs in without an account. Only the web form carries them.
    std::string webSocket{};
    std::string guestDomain{};

    friend bool operator==(const Invitation&, const Invitation&) = default;
};
constexpr std::size_t MinInvitationCode = 16;
// The longest wait for an answer or a press a message may name.
constexpr std::int64_t MaxDeadlineMs = 3600000;
constexpr std::size_t MaxInvitationCode = 64;

std::string InvitationText(const Invitation& invitation);
// Blanks around the text are dropped, as a chat program may add them.
std::optional<Invitation> ParseInvitation(std::string_view text);
// 16 to 64 letters and digits.
bool IsInvitationCode(std::string_view code);
// A seat's secret has the same form.
inline bool IsSeatSecret(std::string_view secret) { return IsInvitationCode(secret); }

// The web form of an invitation: the page's address and, after "#", so that
// it never reaches a web server's log,
// "room=ROOM&service=SERVICE&code=CODE&host=ADDRESS&ws=URL&guest=DOMAIN",
// each value percent-encoded. Off loopback the WebSocket must be wss://.
std::string WebInvitationText(const Invitation& invitation, std::string_view page);
// Takes the whole link or only what follows "#".
std::optional<Invitation> ParseWebInvitation(std::string_view link);
// ws:// only to localhost, 127.0.0.0/8 or [::1]; wss:// anywhere.
bool IsAllowedWebSocket(std::string_view url);

} // namespace vakora::net
