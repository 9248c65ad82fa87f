/*
 * Holds the dialog and caption of each message kind and turns amounts into text.
 */
#include "Messages.h"

#include <array>
#include <charconv>

namespace vakora {

namespace {
// Looked up by kind, not by position, so the order is free. A kind without a row gets nullptr from
// FindMessageKind, and a new row needs the array size raised.
constexpr std::array<MessageKindInfo, 15> MessageKinds{{
    {Message::BuyStreet, DialogId::Question, "Wil je deze straat kopen?"},
    {Message::OwnStreet, DialogId::Street, "Wat ga je doen?"},
    {Message::RepayMortgage, DialogId::Question, "Hypotheek terug betalen?"},
    {Message::Rent, DialogId::Notice, "Huur betalen!"},
    {Message::TooLittleMoney, DialogId::Notice, "Niet genoeg geld!"},
    {Message::CannotPayRent, DialogId::Notice, "Je kunt de huur niet betalen!"},
    {Message::Out, DialogId::Notice, "Je bent eruit!"},
    {Message::PassedStart, DialogId::Notice, "Imkomst!"},
    {Message::LandedOnStart, DialogId::Notice, "Voltreffer!"},
    {Message::IncomeTax, DialogId::Notice, "Inkomsten belasting!"},
    {Message::ExtraTax, DialogId::Notice, "Extra belasting!"},
    {Message::FreeParking, DialogId::Notice, "Vrij Parkeren!"},
    {Message::Jailed, DialogId::Question, "Je bent gearresteerd!"},
    {Message::GoToJail, DialogId::Notice, "Gepakt!"},
    {Message::Winner, DialogId::Notice, "Eind van het speel!"},
}};
} // namespace

const MessageKindInfo* FindMessageKind(Message kind)
{
    for (const auto& info : MessageKinds) {
        if (info.kind == kind)
            return &info;
    }
    return nullptr;
}

std::string& AppendNumber(std::string& text, std::int64_t number)
{
    // The longest 64-bit number takes 20 characters, a minus sign and 19 digits, so the conversion
    // always fits. to_chars writes no terminating zero, which is why the end pointer bounds the
    // append.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return text.append(digits.data(), end);
}

std::string EuroText(std::int64_t amount)
{
    return std::to_string(amount) + " Euro!";
}

} // namespace vakora
