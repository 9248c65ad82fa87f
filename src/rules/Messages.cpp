#include "Game.h"

#include <array>

namespace vakora {

namespace {
constexpr std::array<MessageKindInfo, 15> MessageKinds{{
    {message::BuyStreet, DialogId::Question, "Wil je deze straat kopen?"},
    {message::OwnStreet, DialogId::Street, "Wat ga je doen?"},
    {message::RepayMortgage, DialogId::Question, "Hypotheek terug betalen?"},
    {message::Rent, DialogId::Notice, "Huur betalen!"},
    {message::TooLittleMoney, DialogId::Notice, "Niet genoeg geld!"},
    {message::CannotPayRent, DialogId::Notice, "Je kunt de huur niet betalen!"},
    {message::Out, DialogId::Notice, "Je bent eruit!"},
    {message::PassedStart, DialogId::Notice, "Imkomst!"},
    {message::LandedOnStart, DialogId::Notice, "Voltreffer!"},
    {message::IncomeTax, DialogId::Notice, "Inkomsten belasting!"},
    {message::ExtraTax, DialogId::Notice, "Extra belasting!"},
    {message::FreeParking, DialogId::Notice, "Vrij Parkeren!"},
    {message::Jailed, DialogId::Question, "Je bent gearresteerd!"},
    {message::GoToJail, DialogId::Notice, "Gepakt!"},
    {message::Winner, DialogId::Notice, "Eind van het speel!"},
}};
} // namespace

const MessageKindInfo* FindMessageKind(int kind)
{
    for (const auto& info : MessageKinds) {
        if (info.kind == kind)
            return &info;
    }
    return nullptr;
}

void FillMessage(View& view, int kind, const std::string& line1, const std::string& line2,
                 const std::string& line3)
{
    if (const auto* info = FindMessageKind(kind))
        view.FillDialog(info->dialog, line1, line2, line3, info->caption);
}

std::string EuroText(std::int64_t amount)
{
    return std::to_string(amount) + " Euro!";
}

void Game::InsertMessage(const std::string& line1, const std::string& line2, const std::string& line3)
{
    FillMessage(view_, state.MessageKind, line1, line2, line3);
}

void Game::Tell(int kind, const std::string& line1, const std::string& line2, const std::string& line3)
{
    state.MessageKind = kind;
    InsertMessage(line1, line2, line3);
    view_.ShowModal(FindMessageKind(kind)->dialog);
}

} // namespace vakora
