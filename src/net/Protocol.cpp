#include "Protocol.h"

#include "WireText.h"

namespace vakora::net {
namespace {

template <typename Enum, std::size_t N>
std::string_view WordOf(Enum value, const std::array<std::string_view, N>& words)
{
    return words[static_cast<std::size_t>(value)];
}

class BodyWriter {
public:
    explicit BodyWriter(MessageType type)
        : body_(std::string(ProtocolMagic) + ' ' + std::to_string(ProtocolVersion) + ' ' +
                std::string(KindName(type)))
    {
    }
    void Raw(std::string_view key, std::string_view value)
    {
        body_ += '\n';
        body_ += key;
        body_ += ' ';
        body_ += value;
    }
    void Number(std::string_view key, std::int64_t value) { Raw(key, std::to_string(value)); }
    void Text(std::string_view key, std::string_view text) { Raw(key, wire::EscapeText(text)); }
    void Payload(std::string_view payload)
    {
        body_ += '\n';
        body_ += wire::PayloadLine;
        body_ += '\n';
        body_ += payload;
    }
    std::string Take() { return std::move(body_); }

private:
    std::string body_;
};

void Write(BodyWriter& out, const Hello& m)
{
    out.Number("format", m.format);
    out.Raw("code", m.code);
    out.Text("name", m.name);
}

void Write(BodyWriter& out, const Welcome& m)
{
    out.Number("seat", m.seat);
    out.Number("step", m.step);
    out.Payload(m.game);
}

void Write(BodyWriter& out, const Refuse& m)
{
    out.Raw("reason", WordOf(m.reason, wire::RefuseWords));
    out.Text("text", m.text);
}

void Write(BodyWriter& out, const Step& m)
{
    out.Number("n", m.n);
    out.Raw("fact", EncodeCall(m.call.name, m.call.args));
}

void Write(BodyWriter& out, const Ask& m)
{
    out.Raw("id", wire::IdText(m.id));
    out.Number("step", m.step);
    out.Number("seat", m.seat);
    out.Raw("question", WordOf(m.question, wire::QuestionWords));
    out.Number("may", m.may ? 1 : 0);
    out.Number("square", m.square);
    out.Number("houses", m.houses);
    out.Number("amount", m.amount);
    out.Number("mortgage", m.mortgage);
    out.Number("money", m.money);
    out.Payload(m.game);
}

void Write(BodyWriter& out, const Answer& m)
{
    out.Raw("id", wire::IdText(m.id));
    out.Number("step", m.step);
    out.Number("result", static_cast<int>(m.result));
}

void Write(BodyWriter& out, const Press& m)
{
    out.Number("step", m.step);
    out.Raw("button", WordOf(m.button, wire::ButtonWords));
}

void Write(BodyWriter&, const Resync&) {}

void Write(BodyWriter& out, const Turn& m)
{
    out.Number("step", m.step);
    out.Number("seat", m.seat);
    out.Raw("button", WordOf(m.button, wire::ButtonWords));
}

void Write(BodyWriter& out, const Seats& m)
{
    std::string kinds;
    for (const SeatKind kind : m.kinds) {
        if (!kinds.empty())
            kinds += ' ';
        kinds += WordOf(kind, wire::SeatWords);
    }
    out.Raw("kinds", kinds);
}

void Write(BodyWriter& out, const Over& m)
{
    out.Number("winner", m.winner);
    out.Text("text", m.text);
}

} // namespace

MessageType TypeOf(const NetMessage& message)
{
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

} // namespace vakora::net
