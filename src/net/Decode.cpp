/*
 * Turns the text of one received message into a typed NetMessage, or into a fault with a reason
 * fit for the log. Decode checks the body's size and encoding, lets ReadHeader settle protocol,
 * version and kind, then sorts the remaining lines into one value per key of that kind's rule.
 * ReadMessage builds the message through a FieldReader, which steps through the same rule's keys,
 * one for each read. The two must agree: the nth read in a case takes the nth key of the rule. The
 * first fault found is the one reported, and a message with a fault is never handed out.
 */
#include "Protocol.h"

#include "GameState.h"
#include "TextEncoding.h"
#include "WireText.h"

#include <limits>

namespace vakora::net {
namespace {

// The top of the signed 64-bit range, so a step that parses is out of range only when it is
// negative.
constexpr std::int64_t MaxStep = std::numeric_limits<std::int64_t>::max();
// The rules keep money in 32 bits.
constexpr std::int64_t MinMoney = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t MaxMoney = std::numeric_limits<std::int32_t>::max();
// Log lines quote at most this much of what a peer sent.
constexpr std::size_t QuoteBytes = 40;

std::string Quoted(std::string_view text)
{
    const std::size_t length = Utf8PrefixLength(text, QuoteBytes);
    // The dots go inside the closing quote and only after a cut, so the log shows whether the
    // value was longer.
    return '"' + std::string(text.substr(0, length)) + (length < text.size() ? "...\"" : "\"");
}

// Lower-case ASCII letters, digits and hyphens, at least one. The empty key must fail here: unused
// slots of a rule's keys are empty too, so a line starting with a space would otherwise match such
// a slot instead of being refused.
bool IsKey(std::string_view key)
{
    if (key.empty())
        return false;
    for (const char c : key) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    }
    return true;
}

Decoded Refused(DecodeFault fault, std::string reason)
{
    Decoded decoded;
    decoded.fault = fault;
    decoded.reason = std::move(reason);
    return decoded;
}

// Turns the values of a message's keys into fields. After the first fault
// the rest give defaults, and the message is thrown away.
class FieldReader {
public:
    FieldReader(const wire::KindRule& rule, const std::array<std::string_view, wire::MaxKeys>& values)
        : rule_(rule), values_(values)
    {
    }

    // Both bounds are allowed values. After a fault it gives low, so the casts in ReadMessage
    // still get a number within their range.
    std::int64_t Number(std::int64_t low, std::int64_t high)
    {
        const std::string_view key = NextKey();
        if (Failed())
            return low;
        const std::string_view value = Value(key);
        const std::optional<std::int64_t> number = wire::ParseDecimal(value);
        if (!number) {
            Fail(DecodeFault::BadNumber, key, Quoted(value) + " is not a decimal integer");
            return low;
        }
        if (*number < low || *number > high) {
            Fail(DecodeFault::OutOfRange, key,
                 std::to_string(*number) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
            return low;
        }
        return *number;
    }

    std::string Text()
    {
        const std::string_view key = NextKey();
        std::string text;
        // Failed() is asked first because Fail would replace the earlier fault with this one.
        if (!Failed() && !wire::UnescapeText(Value(key), text))
            Fail(DecodeFault::BadEscape, key, "bad escape in " + Quoted(Value(key)));
        return text;
    }

    // The position in words is the enum's value, so the array must list its words in the order of
    // the enumerators, counted from 0. A word put in the wrong place would decode as another value
    // without any fault.
    template <typename Enum, std::size_t N>
    Enum Word(const std::array<std::string_view, N>& words)
    {
        const std::string_view key = NextKey();
        if (Failed())
            return Enum{};
        for (std::size_t i = 0; i < N; ++i) {
            if (words[i] == Value(key))
                return static_cast<Enum>(i);
        }
        Fail(DecodeFault::BadValue, key, Quoted(Value(key)) + " is not one of its words");
        return Enum{};
    }

    std::string Code()
    {
        const std::string_view key = NextKey();
        if (!Failed() && !IsInvitationCode(Value(key)))
            Fail(DecodeFault::BadValue, key, Quoted(Value(key)) + " is not an invitation code");
        return std::string(Value(key));
    }

    // Empty, or a seat's secret.
    std::string Secret()
    {
        const std::string_view key = NextKey();
        if (!Failed() && !Value(key).empty() && !IsSeatSecret(Value(key)))
            Fail(DecodeFault::BadValue, key, Quoted(Value(key)) + " is not a seat's secret");
        return std::string(Value(key));
    }

    std::uint64_t Id()
    {
        const std::string_view key = NextKey();
        if (Failed())
            return 0;
        const std::optional<std::uint64_t> id = wire::ParseId(Value(key));
        if (!id)
            Fail(DecodeFault::BadValue, key, Quoted(Value(key)) + " is not 16 hexadecimal digits");
        return id.value_or(0);
    }

    // One word per seat, separated by single spaces.
    std::array<SeatKind, MaxPlayers> Kinds()
    {
        const std::string_view key = NextKey();
        std::array<SeatKind, MaxPlayers> kinds{};
        if (Failed())
            return kinds;
        std::string_view rest = Value(key);
        for (std::size_t seat = 0; seat < kinds.size(); ++seat) {
            const std::size_t space = rest.find(' ');
            // Without a space left, find gives npos and the word is all that remains.
            const std::string_view word = rest.substr(0, space);
            std::size_t i = 0;
            while (i < wire::SeatWords.size() && wire::SeatWords[i] != word)
                ++i;
            const bool last = seat + 1 == kinds.size();
            // The space must be missing at the last seat and nowhere else. With three seats, "a b"
            // fails at the second word, where a space should follow, and "a b c d" fails at the
            // third, where none should.
            if (i == wire::SeatWords.size() || (space == std::string_view::npos) != last) {
                Fail(DecodeFault::BadValue, key, Quoted(Value(key)) + " is not one word for each seat");
                return kinds;
            }
            kinds[seat] = static_cast<SeatKind>(i);
            rest = last ? std::string_view() : rest.substr(space + 1);
        }
        return kinds;
    }

    FactCall Call()
    {
        const std::string_view key = NextKey();
        FactCall call;
        if (Failed())
            return call;
        // ParseCall's own kind of fault is passed on as it is, so a bad fact can be reported more
        // precisely than as a bad value.
        const DecodeFault fault = wire::ParseCall(Value(key), call);
        if (fault != DecodeFault::None)
            Fail(fault, key, Quoted(Value(key)) + " is not a fact");
        return call;
    }

    bool Failed() const { return fault_ != DecodeFault::None; }
    // Moves the reason out, so it can be called once only.
    Decoded Failure() { return Refused(fault_, std::move(reason_)); }

private:
    // The keys are read in the order the kind's rule lists them.
    std::string_view NextKey() { return next_ < wire::MaxKeys ? rule_.keys[next_++] : std::string_view(); }
    // Slot i of the values belongs to slot i of the rule's keys. The view points into the body
    // being decoded, so whatever a message keeps has to be copied out of it.
    std::string_view Value(std::string_view key) const
    {
        for (std::size_t i = 0; i < wire::MaxKeys; ++i) {
            if (rule_.keys[i] == key)
                return values_[i];
        }
        return {};
    }

    // Overwrites what is there. Each reader checks Failed() before it gets here, which is what
    // keeps the first fault.
    void Fail(DecodeFault fault, std::string_view key, const std::string& why)
    {
        fault_ = fault;
        reason_ = std::string(rule_.name) + ' ' + std::string(key) + ": " + why;
    }

    const wire::KindRule& rule_;
    const std::array<std::string_view, wire::MaxKeys>& values_;
    // Moves on with each read, even one that fails, so a read added, dropped or swapped in
    // ReadMessage shifts the keys of the reads after it.
    std::size_t next_ = 0;
    DecodeFault fault_ = DecodeFault::None;
    std::string reason_;
};

NetMessage ReadMessage(MessageType type, FieldReader& in, std::string_view payload)
{
    constexpr std::int64_t noResult = static_cast<int>(ModalResult::None);
    constexpr std::int64_t lastResult = static_cast<int>(ModalResult::No);
    // Braced lists evaluate in order: the fields are read in the order of
    // the kind's keys, and the first bad key is the one reported.
    switch (type) {
    case MessageType::Hello:
        return Hello{in.Number(0, MaxStep), in.Code(), in.Text(), static_cast<int>(in.Number(0, MaxPlayers)), in.Text(),
                     in.Secret()};
    case MessageType::Welcome: {
        const int seat = static_cast<int>(in.Number(1, MaxPlayers));
        const std::int64_t step = in.Number(0, MaxStep);
        std::string window = in.Text();
        // The secret is the last key of the rule. The locals above have been read by now, so
        // reading it inside the braces keeps the order.
        return Welcome{seat, step, std::string(payload), std::move(window), in.Secret()};
    }
    case MessageType::Refuse:
        return Refuse{in.Word<RefuseReason>(wire::RefuseWords), in.Text()};
    case MessageType::Step:
        return Step{in.Number(0, MaxStep), in.Call()};
    // The yes-or-no field travels as 0 or 1, and a 2 is refused as out of range instead of
    // counting as yes. The three amounts may be negative.
    case MessageType::Ask:
        return Ask{in.Id(),
                   in.Number(0, MaxStep),
                   static_cast<int>(in.Number(1, MaxPlayers)),
                   in.Word<Question>(wire::QuestionWords),
                   in.Number(0, 1) == 1,
                   static_cast<int>(in.Number(0, SquareCount)),
                   static_cast<int>(in.Number(0, HotelHouses)),
                   in.Number(MinMoney, MaxMoney),
                   in.Number(MinMoney, MaxMoney),
                   in.Number(MinMoney, MaxMoney),
                   in.Number(0, MaxDeadlineMs),
                   std::string(payload)};
    case MessageType::Answer:
        return Answer{in.Id(), in.Number(0, MaxStep),
                      static_cast<ModalResult>(in.Number(noResult, lastResult))};
    case MessageType::Press:
        return Press{in.Number(0, MaxStep), in.Word<PressedButton>(wire::ButtonWords)};
    case MessageType::Resync:
        break;
    case MessageType::Turn:
        return Turn{in.Number(0, MaxStep), static_cast<int>(in.Number(1, MaxPlayers)),
                    in.Word<PressedButton>(wire::ButtonWords), in.Number(0, MaxDeadlineMs)};
    case MessageType::Seats:
        return Seats{in.Kinds()};
    case MessageType::Over:
        return Over{static_cast<int>(in.Number(0, MaxPlayers)), in.Text()};
    }
    return Resync{};
}

// The kind the first line names, or nothing and the refusal. A peer that
// speaks another protocol is told so whatever else its line holds.
std::optional<MessageType> ReadHeader(std::string_view header, Decoded& refusal)
{
    const std::size_t magicEnd = header.find(' ');
    if (header.substr(0, magicEnd) != ProtocolMagic) {
        refusal = Refused(DecodeFault::WrongMagic, "not a message of this game");
        return std::nullopt;
    }
    // The test for npos matters: npos + 1 wraps to 0, and the magic word itself would then be read
    // as the version.
    const std::string_view afterMagic = magicEnd == std::string_view::npos ? "" : header.substr(magicEnd + 1);
    const std::size_t versionEnd = afterMagic.find(' ');
    const std::optional<std::int64_t> version = wire::ParseDecimal(afterMagic.substr(0, versionEnd));
    if (!version) {
        refusal = Refused(DecodeFault::BadHeader, "no protocol number on the first line");
        return std::nullopt;
    }
    // Tested before the control characters and the kind, so a peer with another version gets this
    // answer even if its first line has a form unknown here.
    if (*version != ProtocolVersion) {
        refusal = Refused(DecodeFault::VersionMismatch, "peer speaks protocol " + std::to_string(*version));
        refusal.peerVersion = *version;
        return std::nullopt;
    }
    if (wire::HasControlCharacter(header)) {
        refusal = Refused(DecodeFault::ControlCharacter, "control character on line 1");
        return std::nullopt;
    }
    if (versionEnd == std::string_view::npos) {
        refusal = Refused(DecodeFault::BadHeader, "no kind on the first line");
        return std::nullopt;
    }
    // All that follows the second space, so an extra word or a trailing space makes the kind
    // unknown.
    const std::string_view kind = afterMagic.substr(versionEnd + 1);
    // The index becomes the MessageType, and Decode turns it back into an index, so KindRules must
    // stand in the order of the enum.
    for (std::size_t k = 0; k < wire::KindRules.size(); ++k) {
        if (wire::KindRules[k].name == kind)
            return static_cast<MessageType>(k);
    }
    refusal = Refused(DecodeFault::UnknownKind, "unknown kind " + Quoted(kind));
    return std::nullopt;
}

} // namespace

Decoded Decode(std::string_view body)
{
    if (body.size() > MaxBodyBytes)
        return Refused(DecodeFault::TooBig, std::to_string(body.size()) + " bytes, over the limit");
    if (!IsValidUtf8(body))
        return Refused(DecodeFault::NotUtf8, "not UTF-8");

    // From here on end is the newline that closes the line last read, or npos once the body is
    // used up.
    std::size_t end = body.find('\n');
    const std::string_view header = body.substr(0, end);
    Decoded refusal;
    const std::optional<MessageType> type = ReadHeader(header, refusal);
    if (!type)
        return refusal;
    const wire::KindRule& rule = wire::KindRules[static_cast<std::size_t>(*type)];
    const std::string name(rule.name);

    std::array<std::string_view, wire::MaxKeys> values{};
    std::array<bool, wire::MaxKeys> seen{};
    // Optional, because an empty payload is allowed and differs from a missing one.
    std::optional<std::string_view> payload;
    // A newline after the last key line starts one more, empty line, which is refused. A message
    // without a payload therefore ends right after its last value.
    for (int lineNumber = 2; end != std::string_view::npos; ++lineNumber) {
        const std::size_t start = end + 1;
        end = body.find('\n', start);
        const std::string_view line = body.substr(start, end == std::string_view::npos ? end : end - start);
        const std::string where = "line " + std::to_string(lineNumber) + " of " + name;
        if (line == wire::PayloadLine) {
            if (!rule.payload)
                return Refused(DecodeFault::PayloadNotAllowed, where + ": a payload where none belongs");
            // Encode always writes the newline; without it a body would
            // have two spellings.
            if (end == std::string_view::npos)
                return Refused(DecodeFault::BadLine, where + ": payload line without its newline");
            // The rest is taken as it stands, newlines included, and is not searched for keys, so
            // all keys must come before the payload.
            payload = body.substr(end + 1);
            break;
        }
        if (wire::HasControlCharacter(line))
            return Refused(DecodeFault::ControlCharacter, where + ": control character");
        const std::size_t space = line.find(' ');
        const std::string_view key = line.substr(0, space);
        if (space == std::string_view::npos || !IsKey(key))
            return Refused(DecodeFault::BadLine, where + ": not a key and a value");
        std::size_t k = 0;
        while (k < wire::MaxKeys && rule.keys[k] != key)
            ++k;
        if (k == wire::MaxKeys)
            return Refused(DecodeFault::UnknownKey, where + ": unknown key " + Quoted(key));
        if (seen[k])
            return Refused(DecodeFault::RepeatedKey, where + ": repeated key " + Quoted(key));
        seen[k] = true;
        // Only the first space divides the line: "text a b" gives the key "text" and the value "a
        // b".
        values[k] = line.substr(space + 1);
    }
    for (std::size_t k = 0; k < wire::MaxKeys; ++k) {
        if (!rule.keys[k].empty() && !seen[k])
            return Refused(DecodeFault::MissingKey, name + " without key " + Quoted(rule.keys[k]));
    }
    if (rule.payload && !payload)
        return Refused(DecodeFault::MissingKey, name + " without its payload");

    FieldReader in(rule, values);
    NetMessage message = ReadMessage(*type, in, payload.value_or(""));
    // Asked only after all fields are read, since message may hold defaults in place of bad
    // values.
    if (in.Failed())
        return in.Failure();
    Decoded decoded;
    decoded.message = std::move(message);
    return decoded;
}

} // namespace vakora::net
