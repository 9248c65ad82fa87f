/*
 * Turns a NetMessage into its chat body. Encode finds the kind, a BodyWriter starts the header
 * line, and std::visit picks the Write overload that hands over the fields one by one. The writer
 * takes each key from the kind's rule by position, so the order of the calls in a Write is part of
 * the wire format: two swapped calls put their values under the wrong keys.
 */
#include "Protocol.h"

#include "WireText.h"

namespace vakora::net {
namespace {

// words must follow the enum's order and cover its values, as the index is not checked:
// RefuseReason::Full is 2 and gets words[2].
template <typename Enum, std::size_t N>
std::string_view WordOf(Enum value, const std::array<std::string_view, N>& words)
{
    return words[static_cast<std::size_t>(value)];
}

// Writes a kind's keys in the order its rule (wire::KindRules) lists them,
// the same order the reader takes them in.
class BodyWriter {
public:
    explicit BodyWriter(MessageType type)
        : rule_(wire::KindRules[static_cast<std::size_t>(type)]),
          body_(std::string(ProtocolMagic) + ' ' + std::to_string(ProtocolVersion) + ' ' + std::string(rule_.name))
    {
    }
    // Writes value unescaped, so it must hold no newline; free text goes through Text. The line
    // break comes first, so the last key line ends without one.
    void Raw(std::string_view value)
    {
        body_ += '\n';
        body_ += rule_.keys.at(next_++);
        body_ += ' ';
        body_ += value;
    }
    void Number(std::int64_t value) { Raw(std::to_string(value)); }
    void Text(std::string_view text) { Raw(wire::EscapeText(text)); }
    // Must be the last call: the payload goes in as it stands, newlines included, and runs to the
    // end of the body.
    void Payload(std::string_view payload)
    {
        body_ += '\n';
        body_ += wire::PayloadLine;
        body_ += '\n';
        body_ += payload;
    }
    std::string Take() { return std::move(body_); }

private:
    const wire::KindRule& rule_;
    std::size_t next_ = 0;
    std::string body_;
};

void Write(BodyWriter& out, const Hello& m)
{
    out.Number(m.format);
    out.Raw(m.code);
    out.Text(m.name);
    out.Number(m.seat);
    out.Text(m.window);
    out.Raw(m.secret);
}

void Write(BodyWriter& out, const Welcome& m)
{
    out.Number(m.seat);
    out.Number(m.step);
    out.Text(m.window);
    out.Raw(m.secret);
    out.Payload(m.game);
}

void Write(BodyWriter& out, const Refuse& m)
{
    out.Raw(WordOf(m.reason, wire::RefuseWords));
    out.Text(m.text);
}

void Write(BodyWriter& out, const Step& m)
{
    out.Number(m.n);
    out.Raw(EncodeCall(m.call.name, m.call.args));
}

void Write(BodyWriter& out, const Ask& m)
{
    out.Raw(wire::IdText(m.id));
    out.Number(m.step);
    out.Number(m.seat);
    out.Raw(WordOf(m.question, wire::QuestionWords));
    out.Number(m.may ? 1 : 0);
    out.Number(m.square);
    out.Number(m.houses);
    out.Number(m.amount);
    out.Number(m.mortgage);
    out.Number(m.money);
    out.Number(m.deadline);
    out.Payload(m.game);
}

void Write(BodyWriter& out, const Answer& m)
{
    out.Raw(wire::IdText(m.id));
    out.Number(m.step);
    // Sent as a number, so the values of ModalResult are part of the protocol.
    out.Number(static_cast<int>(m.result));
}

void Write(BodyWriter& out, const Press& m)
{
    out.Number(m.step);
    out.Raw(WordOf(m.button, wire::ButtonWords));
}

// Only the header goes out, but std::visit needs an overload for every alternative.
void Write(BodyWriter&, const Resync&) {}

void Write(BodyWriter& out, const Turn& m)
{
    out.Number(m.step);
    out.Number(m.seat);
    out.Raw(WordOf(m.button, wire::ButtonWords));
    out.Number(m.deadline);
}

void Write(BodyWriter& out, const Seats& m)
{
    // Each seat writes a word, SeatKind::None too, so a word's place tells its seat.
    std::string kinds;
    for (const SeatKind kind : m.kinds) {
        if (!kinds.empty())
            kinds += ' ';
        kinds += WordOf(kind, wire::SeatWords);
    }
    out.Raw(kinds);
}

void Write(BodyWriter& out, const Over& m)
{
    out.Number(m.winner);
    out.Text(m.text);
}

} // namespace

MessageType TypeOf(const NetMessage& message)
{
    // Hello is 0 and Over is 10 in both lists; a new kind needs the same place in each.
    return static_cast<MessageType>(message.index());
}

std::string_view KindName(MessageType type)
{
    return wire::KindRules[static_cast<std::size_t>(type)].name;
}

std::string Encode(const NetMessage& message)
{
    BodyWriter out(TypeOf(message));
    std::visit([&out](const auto& m) { Write(out, m); }, message);
    return out.Take();
}

QuestionTopic TopicOf(Question question)
{
    switch (question) {
    case Question::Buy:
        return QuestionTopic::BuyStreet;
    case Question::Street:
        return QuestionTopic::OwnStreet;
    case Question::Repay:
        return QuestionTopic::RepayMortgage;
    case Question::Jail:
        break;
    }
    return QuestionTopic::LeaveJail;
}

} // namespace vakora::net
