/*
 * Checks the wire format from both ends: messages are turned to text by Encode and back by Decode,
 * and invitations by their own pairs of writers and parsers. Round trips show that nothing is
 * lost, literal texts pin down the exact bytes both sides must agree on, and tables of malformed
 * input pin down which fault is reported. The refusal tables start from shared prefixes and tails,
 * so that a case differs from a well-formed text in little more than the part it tests. The tests
 * share just two constants and may run in any order.
 */
#include "Protocol.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vakora::net {
namespace {

// Sixteen letters and digits, the shortest code that is accepted: the refusal test below drops one
// character and expects no invitation. The upper end is 64, with 65 refused.
const std::string Code = "Ab3dEf6hIj9kLm0p";
// Magic and protocol version, with the space that separates them from the kind. A body is this
// text followed directly by a kind such as "resync", so the space must stay. The tables below also
// write out headers with 0, 1 and 2, which count as another version.
const std::string Head = "vakora-straatrijk 3 ";

// Sends each message through Encode and Decode and expects an equal one back, so a field that
// either side forgets shows up as a difference.
TEST(ProtocolTest, EveryKindComesBackAsItWasSent)
{
    // The values sit on the edges of what the format takes: text with quotes, backslashes, line
    // breaks and non-ASCII letters, the largest signed 64-bit step, the full 32-bit range for
    // amounts, square 40, the longest deadline, and empty strings. The notice call has eight
    // arguments, the last of the greatest length and all spaces, which are each written as two
    // characters. A new field or kind needs a row here.
    const std::vector<NetMessage> messages = {
        Hello{1, Code, "Anne-Marie \\ \"de Vries\"\nuit Zwolle, Düsseldorp"},
        Hello{1, Code, "Bram", 4, "k3bq9xw2"},
        Hello{1, Code, "Cees", 0, "Bram's \\ tweede\nvenster"},
        Welcome{4, 0, "[game]\r\nversion=1\r\npayload\n\\n\xC3\xAB\n"},
        Welcome{1, 9223372036854775807, "", "k3bq9xw2"},
        Welcome{.seat = 2, .step = 5, .game = "[game]\n", .secret = "Zz9" + Code},
        Hello{.format = 1, .code = Code, .name = "Jan", .secret = Code + "x"},
        Refuse{RefuseReason::Started, "Het spel is al begonnen."},
        Refuse{RefuseReason::Version, ""},
        Refuse{RefuseReason::Guests, "Geen gasten."},
        Refuse{RefuseReason::Moved, "Elders."},
        Step{1, FactCall{"street", {"2", "f 1.500,-", "", "a\\sb\\", "twee\nregels", ""}}},
        Step{0, FactCall{"phase", {}}},
        Step{7, FactCall{"notice", {"", "", "", "", "", "", "", std::string(MaxCallArgBytes, ' ')}}},
        Ask{0xFFFFFFFFFFFFFFFFULL, 12, 3, Question::Jail, true, 0, 0, 50, 0, -2147483648LL, 60000, "[game]\r\n"},
        Ask{0, 0, 1, Question::Street, false, 40, 5, 2147483647LL, 100, 0, MaxDeadlineMs, ""},
        Answer{0x0123456789ABCDEFULL, 12, ModalResult::Retry},
        Press{5, PressedButton::Tick},
        Resync{},
        Turn{9, 4, PressedButton::Next, 90000},
        Turn{1, 1, PressedButton::Dice, 0},
        Seats{{SeatKind::Here, SeatKind::Remote, SeatKind::TakenOver, SeatKind::None}},
        Seats{{SeatKind::Computer, SeatKind::Computer, SeatKind::Computer, SeatKind::Computer}},
        Over{2, "Jan heeft gewonnen."},
    };
    for (const NetMessage& message : messages) {
        const std::string body = Encode(message);
        // The encoded body names the failing message, since the loop itself gives no other clue.
        SCOPED_TRACE(body);
        const Decoded decoded = Decode(body);
        EXPECT_EQ(decoded.fault, DecodeFault::None) << decoded.reason;
        // The result is compared as a whole, without dereferencing it, so a refused body fails
        // here instead of reading a message that is not there.
        EXPECT_TRUE(decoded.message == message);
    }
}

// A round trip would still pass if Encode and Decode changed together. These literals fail then,
// which is the sign that peers with the older form can no longer be understood.
TEST(ProtocolTest, BodiesAreWrittenInTheAgreedForm)
{
    // The id is padded to sixteen lowercase hex digits, so 0xDEADBEEF becomes 00000000deadbeef,
    // while the other numbers are plain decimals. The payload comes last and is copied raw, line
    // breaks included.
    EXPECT_EQ(Encode(Ask{0xDEADBEEF, 12, 2, Question::Street, true, 8, 1, 50, 100, -20, 60000, "[game]\n"}),
              Head +
                  "ask\nid 00000000deadbeef\nstep 12\nseat 2\nquestion street\nmay 1\nsquare 8\nhouses 1\namount 50\n"
                  "mortgage 100\nmoney -20\ndeadline 60000\npayload\n[game]\n");
    // Kinds are written in seat order with one space between them, and a body without a payload
    // ends without a line break.
    EXPECT_EQ(Encode(Seats{{SeatKind::Here, SeatKind::Remote, SeatKind::TakenOver, SeatKind::None}}),
              Head + "seats\nkinds here remote taken none");
    // Empty fields keep their key and the space after it. Decode counts a key that is left out as
    // missing, so Encode may not skip them.
    EXPECT_EQ(Encode(Welcome{2, 30, "[game]\n"}),
              Head + "welcome\nseat 2\nstep 30\nwindow \nsecret \npayload\n[game]\n");
    // An empty game still gets its payload line, and here the line break after "payload" is the
    // end of the body.
    EXPECT_EQ(Encode(Welcome{.seat = 2, .step = 30, .game = "", .secret = Code}),
              Head + "welcome\nseat 2\nstep 30\nwindow \nsecret " + Code + "\npayload\n");
    // Spaces separate the arguments of a fact, so a space inside one becomes \s and a backslash is
    // doubled: "Jan de\Wit" turns into Jan\sde\\Wit. The empty third argument shows only as the
    // space at the end, which therefore carries meaning.
    EXPECT_EQ(Encode(Step{3, FactCall{"name", {"1", "Jan de\\Wit", ""}}}),
              Head + "step\nn 3\nfact name 1 Jan\\sde\\\\Wit ");
    // A text field takes the rest of its line, so its spaces stay as they are and the line break
    // is what needs an escape. The \s of fact arguments is refused in a name.
    EXPECT_EQ(Encode(Hello{1, Code, "a\nb"}),
              Head + "hello\nformat 1\ncode " + Code + "\nname a\\nb\nseat 0\nwindow \nsecret ");
    EXPECT_EQ(Encode(Hello{.format = 1, .code = Code, .name = "a", .secret = Code}),
              Head + "hello\nformat 1\ncode " + Code + "\nname a\nseat 0\nwindow \nsecret " + Code);
    EXPECT_EQ(Encode(Turn{4, 2, PressedButton::Next, 90000}), Head + "turn\nstep 4\nseat 2\nbutton next\ndeadline 90000");
}

TEST(ProtocolTest, KeysMayComeInAnyOrder)
{
    // The reverse of the order one would expect: the result comes first and the id last. Hex 2a is
    // 42, and result 6 is the number of ModalResult::Yes.
    const Decoded decoded = Decode(Head + "answer\nresult 6\nstep 4\nid 000000000000002a");
    // An assertion rather than an expectation, because the next line dereferences the message.
    ASSERT_TRUE(decoded.message) << decoded.reason;
    EXPECT_TRUE(*decoded.message == NetMessage(Answer{42, 4, ModalResult::Yes}));
}

// One malformed body and the single fault that Decode must report for it.
struct RefusedBody {
    std::string body;
    DecodeFault fault;
};

// Decode is strict: besides broken input it refuses other spellings of a valid value, such as 03,
// +3 or an uppercase hex digit. Each message thus has one written form, apart from the order of
// its keys.
TEST(ProtocolTest, RefusesWhatItWouldNotHaveWritten)
{
    // Complete as it stands, so whatever a case appends is what gets it refused.
    const std::string press = Head + "press\nstep 3\nbutton dice";
    // The name comes last so that a case can append bad text to it. Seat and window are still
    // lacking, and a case that is not about missing keys or an earlier fault has to add them.
    const std::string hello = Head + "hello\nformat 1\ncode " + Code + "\nsecret \nname ";
    // Ends just after the payload line, so that everything appended is payload.
    const std::string welcome = Head + "welcome\nseat 1\nstep 0\nwindow w\nsecret \npayload\n";
    const std::string step = Head + "step\nn 1\nfact ";
    // The valid rest of an ask, from the square onwards. The last nine characters are the line
    // break, "payload" and its line break; the case that cuts off nine leaves an ask without its
    // payload.
    const std::string askTail = "\nsquare 8\nhouses 0\namount 1\nmortgage 0\nmoney 0\ndeadline 0\npayload\n";
    // Exactly four kinds with single spaces must follow; three, five, a double space or a space at
    // the end are all a bad value.
    const std::string seats = Head + "seats\nkinds ";
    // Where a body has several faults, the expected one shows the order of the checks. Size comes
    // before UTF-8, as the oversized \xFF body shows, and control characters before kinds and
    // values. A different version is reported before anything after it is looked at, so "whatever
    // comes next" does no harm. A number that is malformed or does not fit 64 bits, like
    // 9223372036854775808, is a BadNumber; one that reads well but lies outside its field's
    // limits, like step -1 or seat 5, is OutOfRange.
    const std::vector<RefusedBody> cases = {
        {welcome + std::string(MaxBodyBytes, 'x'), DecodeFault::TooBig},
        {welcome + std::string(MaxBodyBytes, '\xFF'), DecodeFault::TooBig},
        {hello + "Jan\xC0\xAF", DecodeFault::NotUtf8},
        {welcome + "\xED\xA0\x80", DecodeFault::NotUtf8},
        {"vakora-straatrijX 1 resync", DecodeFault::WrongMagic},
        {"VAKORA-STRAATRIJK 1 resync", DecodeFault::WrongMagic},
        {"", DecodeFault::WrongMagic},
        {"vakora-straatrijk", DecodeFault::BadHeader},
        {"vakora-straatrijk one resync", DecodeFault::BadHeader},
        {"vakora-straatrijk 01 resync", DecodeFault::BadHeader},
        {"vakora-straatrijk 3", DecodeFault::BadHeader},
        {"vakora-straatrijk 1 hello\nwhatever comes next", DecodeFault::VersionMismatch},
        {"vakora-straatrijk 2 hello\nwhatever comes next", DecodeFault::VersionMismatch},
        {"vakora-straatrijk 0", DecodeFault::VersionMismatch},
        {Head + "goodbye", DecodeFault::UnknownKind},
        {Head + "Resync", DecodeFault::UnknownKind},
        {Head + "resync ", DecodeFault::UnknownKind},
        {press + "\ncolour red", DecodeFault::UnknownKey},
        {Head + "resync\nstep 3", DecodeFault::UnknownKey},
        {Head + "press\nstep 3", DecodeFault::MissingKey},
        {Head + "welcome\nseat 1\nstep 0", DecodeFault::MissingKey},
        {press + "\nstep 3", DecodeFault::RepeatedKey},
        {press + "\n", DecodeFault::BadLine},
        {press + "\nbutton", DecodeFault::BadLine},
        {press + "\nButton dice", DecodeFault::BadLine},
        {Head + "welcome\nseat 1\nstep 0\nsecret \npayload", DecodeFault::BadLine},
        {Head + "press\nstep 03\nbutton dice", DecodeFault::BadNumber},
        {Head + "press\nstep +3\nbutton dice", DecodeFault::BadNumber},
        {Head + "press\nstep 9223372036854775808\nbutton dice", DecodeFault::BadNumber},
        {Head + "press\nstep \nbutton dice", DecodeFault::BadNumber},
        {Head + "press\nstep -1\nbutton dice", DecodeFault::OutOfRange},
        {Head + "welcome\nseat 5\nstep 0\nwindow w\nsecret \npayload\n", DecodeFault::OutOfRange},
        {Head + "welcome\nseat 0\nstep 0\nwindow w\nsecret \npayload\n", DecodeFault::OutOfRange},
        {Head + "welcome\nseat 1\nstep 0\nwindow w\nsecret short\npayload\n", DecodeFault::BadValue},
        {Head + "welcome\nseat 1\nstep 0\nwindow w\nsecret " + Code + "!\npayload\n", DecodeFault::BadValue},
        {Head + "hello\nformat 1\ncode " + Code + "\nname Jan\nseat 0\nwindow w\nsecret " + std::string(65, 'a'), DecodeFault::BadValue},
        {Head + "answer\nid 000000000000002a\nstep 4\nresult 8", DecodeFault::OutOfRange},
        {Head + "ask\nid 000000000000002a\nstep 4\nseat 1\nquestion buy\nmay 2" + askTail, DecodeFault::OutOfRange},
        {Head + "ask\nid 000000000000002A\nstep 4\nseat 1\nquestion buy\nmay 1" + askTail, DecodeFault::BadValue},
        {Head + "ask\nid 2a\nstep 4\nseat 1\nquestion buy\nmay 1" + askTail, DecodeFault::BadValue},
        {Head + "ask\nid 000000000000002a\nstep 4\nseat 1\nquestion maybe\nmay 1" + askTail, DecodeFault::BadValue},
        {Head + "press\nstep 3\nbutton Dice", DecodeFault::BadValue},
        {Head + "ask\nid 000000000000002a\nstep 4\nseat 1\nquestion buy\nmay 1\nsquare 41\nhouses 0\namount 1\n"
                "mortgage 0\nmoney 0\ndeadline 0\npayload\n",
         DecodeFault::OutOfRange},
        {Head + "ask\nid 000000000000002a\nstep 4\nseat 1\nquestion buy\nmay 1\nsquare 8\nhouses 0\namount 1\n"
                "mortgage 0\nmoney 0\ndeadline 3600001\npayload\n",
         DecodeFault::OutOfRange},
        {hello + "Jan\nseat 5\nwindow w", DecodeFault::OutOfRange},
        {hello + "Jan", DecodeFault::MissingKey},
        {hello + "Jan\nseat 0", DecodeFault::MissingKey},
        {Head + "ask\nid 000000000000002a\nstep 4\nseat 1\nquestion buy\nmay 1\nsquare 8\nhouses 0\namount 1\n"
                "mortgage 0\nmoney 2147483648\ndeadline 0\npayload\n",
         DecodeFault::OutOfRange},
        {Head + "ask\nid 000000000000002a\nstep 4\nseat 1\nquestion buy\nmay 1" + askTail.substr(0, askTail.size() - 9),
         DecodeFault::MissingKey},
        {seats + "here here here", DecodeFault::BadValue},
        {seats + "here here here here here", DecodeFault::BadValue},
        {seats + "here here  here here", DecodeFault::BadValue},
        {seats + "here here here here ", DecodeFault::BadValue},
        {seats + "here here here Here", DecodeFault::BadValue},
        {Head + "hello\nformat 1\ncode short\nname Jan\nseat 0\nwindow w\nsecret ", DecodeFault::BadValue},
        {step, DecodeFault::BadValue},
        {step + "Set2", DecodeFault::BadValue},
        {step + "Show 1 2 3 4 5 6 7 8 9", DecodeFault::BadValue},
        {step + "Show " + std::string(MaxCallArgBytes + 1, 'x'), DecodeFault::BadValue},
        {step + "Show a\\tb", DecodeFault::BadEscape},
        {hello + "a\\sb\nseat 0\nwindow w", DecodeFault::BadEscape},
        {hello + "Jan\\\nseat 0\nwindow w", DecodeFault::BadEscape},
        {hello + "Jan\tJansen\nseat 0\nwindow w", DecodeFault::ControlCharacter},
        {press + "\r", DecodeFault::ControlCharacter},
        {Head + "resync\x7F", DecodeFault::ControlCharacter},
        {Head + "refuse\nreason full\ntext Vol.\npayload\n", DecodeFault::PayloadNotAllowed},
        {Head + "resync\npayload\n", DecodeFault::PayloadNotAllowed},
    };
    for (const RefusedBody& c : cases) {
        // Cut to 120 characters because the first cases are longer than MaxBodyBytes and would
        // flood the output.
        SCOPED_TRACE(c.body.substr(0, 120));
        const Decoded decoded = Decode(c.body);
        EXPECT_FALSE(decoded.message);
        EXPECT_EQ(decoded.fault, c.fault) << decoded.reason;
        // Every refusal must come with an explanation as well as a fault code.
        EXPECT_FALSE(decoded.reason.empty());
    }
}

TEST(ProtocolTest, AnOtherVersionTellsWhichOne)
{
    // The number is taken from the header alone. The "format 3" line belongs to a version this
    // side does not speak and must not affect the result.
    const Decoded decoded = Decode("vakora-straatrijk 17 hello\nformat 3");
    EXPECT_EQ(decoded.fault, DecodeFault::VersionMismatch);
    EXPECT_EQ(decoded.peerVersion, 17);
}

TEST(ProtocolTest, InvitationsPastedFromAChatAreRead)
{
    // The capital in the service must survive the round trip: it is neither folded to lowercase
    // nor refused, whereas a capital in the room name is refused further down.
    const Invitation expected{"spel-42", "conference.Example.org", Code};
    EXPECT_EQ(ParseInvitation(InvitationText(expected)), expected);
    // White space around the text is dropped, as it easily comes along with copying. Inside the
    // invitation it is still refused.
    EXPECT_EQ(ParseInvitation(" \t" + InvitationText(expected) + "\r\n"), expected);
    EXPECT_EQ(InvitationText(expected), "vakora-straatrijk:spel-42@conference.Example.org?code=" + Code);

    const std::string label(63, 'a');
    // Three labels of 63, three dots and 61 more letters make 253 characters. With a room and a
    // code of 64 each, all the parts are at their greatest length at once.
    const std::string longestService = label + '.' + label + '.' + label + '.' + std::string(61, 'b');
    const Invitation longest{std::string(64, 'z'), longestService, std::string(64, '7')};
    EXPECT_EQ(ParseInvitation(InvitationText(longest)), longest);

    // The host's own address ties its messages to it; older invitations have none.
    const Invitation tied{"spel-42", "conference.example.org", Code, "ans.de-vries@example.org"};
    // The host is added as a last field when there is one; the invitation above without a host has
    // no "&host=" at all.
    EXPECT_EQ(InvitationText(tied), "vakora-straatrijk:spel-42@conference.example.org?code=" + Code
                                        + "&host=ans.de-vries@example.org");
    EXPECT_EQ(ParseInvitation(InvitationText(tied)), tied);
}

TEST(ProtocolTest, WebInvitationsCarryTheWebSocketAfterTheHash)
{
    const Invitation web{"spel-42", "conference.example.org", Code, "host@example.org", "wss://example.org/xmpp-websocket",
                         "guest.example.org"};
    const std::string link = WebInvitationText(web, "https://example.org/straatrijk/");
    // Colons, slashes and at signs stay readable in the fragment, and the fields have a fixed
    // order when written.
    EXPECT_EQ(link, "https://example.org/straatrijk/#room=spel-42&service=conference.example.org&code=" + Code
                        + "&host=host@example.org&ws=wss://example.org/xmpp-websocket&guest=guest.example.org");
    EXPECT_EQ(ParseWebInvitation(link), web);
    // The part after the hash is enough by itself, without the page address or the hash.
    EXPECT_EQ(ParseWebInvitation(link.substr(link.find('#') + 1)), web);
    // A WebSocket address with a query is encoded so that it stays one field.
    Invitation query = web;
    // Unencoded, the & would end the ws field after a=1 and turn b=2 into a field of its own. The
    // characters ? = & and # become %3F %3D %26 and %23.
    query.webSocket = "wss://example.org/ws?a=1&b=2#x";
    EXPECT_NE(WebInvitationText(query, "p").find("ws=wss://example.org/ws%3Fa%3D1%26b%3D2%23x"), std::string::npos);
    EXPECT_EQ(ParseWebInvitation(WebInvitationText(query, "p")), query);
    // Fields a newer host adds are left alone.
    EXPECT_EQ(ParseWebInvitation(link + "&colour=red"), web);

    struct Case {
        std::string webSocket;
        bool allowed;
    };
    const std::vector<Case> sockets = {
        {"wss://example.org/xmpp-websocket", true},
        {"ws://localhost:5280/xmpp-websocket", true},
        {"ws://127.0.0.1:5280/xmpp-websocket", true},
        {"ws://[::1]:5280/xmpp-websocket", true},
        {"ws://example.org/xmpp-websocket", false},
        {"ws://localhost.example.org/xmpp-websocket", false},
        {"ws://[::1].example.org/", false},
        {"http://localhost:5280/xmpp-websocket", false},
        {"wss://", false},
        {"wss://example.org/a b", false},
        {"", false},
    };
    for (const Case& c : sockets) {
        SCOPED_TRACE(c.webSocket);
        EXPECT_EQ(IsAllowedWebSocket(c.webSocket), c.allowed);
        Invitation tried = web;
        tried.webSocket = c.webSocket;
        // Parsing a link must give the same verdict as the check itself, so a refused address
        // cannot come in by way of an invitation.
        EXPECT_EQ(ParseWebInvitation(WebInvitationText(tried, "https://example.org/")).has_value(), c.allowed);
    }

    const std::string base = "#room=spel-42&service=conference.example.org&code=" + Code;
    const std::string tail = "&ws=wss://example.org/ws&guest=guest.example.org";
    // %zz is not hexadecimal and %2 stops halfway, so neither can be decoded. A field without an
    // equals sign is refused, unlike the well-formed unknown field above. The items must all be
    // std::string for the braced list to get a type.
    for (const std::string& refused : {
             base,                                      // no WebSocket
             base + "&ws=wss://example.org/ws",         // no guest domain
             base + tail + "&code=" + Code,             // a field twice
             base + tail + "&host=not an address",
             base + "&ws=wss://example.org/%zz&guest=guest.example.org",
             base + "&ws=wss://example.org/%2&guest=guest.example.org",
             "#room=Spel&service=conference.example.org&code=" + Code + tail,
             "#room=spel&service=conference.example.org&code=short" + tail,
             base + tail + "&junk",
         }) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(ParseWebInvitation(refused));
    }
}

// The short form is stricter than the web link: an unknown field such as x=1 is refused here,
// while a web invitation passes over it.
TEST(ProtocolTest, InvitationsOfAnyOtherFormAreRefused)
{
    const std::string tail = "?code=" + Code;
    const std::string label(63, 'a');
    // The cases go through the parts from left to right: code, room, service, prefix and host. A
    // host must be a bare address, so "/thuis" after the domain is refused, as are a second at
    // sign and a second host field. Four labels of 63 are fine one by one but come to 255
    // characters together, more than the 253 accepted above; the label of 64 fails by itself.
    const std::vector<std::string> refused = {
        "",
        "vakora-straatrijk:spel@muc.example.org",
        "vakora-straatrijk:spel@muc.example.org?code=" + Code.substr(1),
        "vakora-straatrijk:spel@muc.example.org?code=" + Code + "!",
        "vakora-straatrijk:spel@muc.example.org?code=" + std::string(65, 'a'),
        "vakora-straatrijk:spel@muc.example.org?code=" + Code + "&x=1",
        "vakora-straatrijk:@muc.example.org" + tail,
        "vakora-straatrijk:Spel@muc.example.org" + tail,
        "vakora-straatrijk:sp el@muc.example.org" + tail,
        "vakora-straatrijk:" + std::string(65, 'a') + "@muc.example.org" + tail,
        "vakora-straatrijk:spel@" + tail,
        "vakora-straatrijk:spel@muc..example.org" + tail,
        "vakora-straatrijk:spel@.muc.example.org" + tail,
        "vakora-straatrijk:spel@muc.example.org." + tail,
        "vakora-straatrijk:spel@-muc.example.org" + tail,
        "vakora-straatrijk:spel@muc_example.org" + tail,
        "vakora-straatrijk:spel@" + std::string(64, 'a') + ".org" + tail,
        "vakora-straatrijk:spel@" + label + '.' + label + '.' + label + '.' + label + tail,
        "vakora-straatrijk:spel@a@muc.example.org" + tail,
        "vakora-straatrijk spel@muc.example.org" + tail,
        "xmpp:spel@muc.example.org" + tail,
        "vakora-straatrijk:spel@muc.example.org" + tail + " extra",
        "vakora-straatrijk:spel@muc.example.org\n" + tail,
        "vakora-straatrijk:spel@muc.example.org" + tail + "&host=",
        "vakora-straatrijk:spel@muc.example.org" + tail + "&host=ans",
        "vakora-straatrijk:spel@muc.example.org" + tail + "&host=ans@example.org/thuis",
        "vakora-straatrijk:spel@muc.example.org" + tail + "&host=ans@example.org extra",
        "vakora-straatrijk:spel@muc.example.org" + tail + "&host=a@b@example.org",
        "vakora-straatrijk:spel@muc.example.org" + tail + "&host=ans@example.org&host=bram@example.org",
        "vakora-straatrijk:spel@muc.example.org?code=&host=ans@example.org",
    };
    for (const std::string& text : refused)
        EXPECT_EQ(ParseInvitation(text), std::nullopt) << text;
}

} // namespace
} // namespace vakora::net
