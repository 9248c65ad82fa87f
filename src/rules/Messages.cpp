#include "Game.h"

#include <array>

namespace vakora {

namespace {
constexpr std::array<MessageKindInfo, 15> MessageKinds{{
    {message::BuyStreet, DialogId::yesno1, "Wil je deze straat kopen?"},
    {message::OwnStreet, DialogId::hypohuis, "Wat ga je doen?"},
    {message::RepayMortgage, DialogId::yesno1, "Hypotheek terug betalen?"},
    {message::Rent, DialogId::info1, "Huur betalen!"},
    {message::TooLittleMoney, DialogId::info1, "Niet genoeg geld!"},
    {message::CannotPayRent, DialogId::info1, "Je kunt de huur niet betalen!"},
    {message::Out, DialogId::info1, "Je bent eruit!"},
    {message::PassedStart, DialogId::info1, "Imkomst!"},
    {message::LandedOnStart, DialogId::info1, "Voltreffer!"},
    {message::IncomeTax, DialogId::info1, "Inkomsten belasting!"},
    {message::ExtraTax, DialogId::info1, "Extra belasting!"},
    {message::FreeParking, DialogId::info1, "Vrij Parkeren!"},
    {message::Jailed, DialogId::yesno1, "Je bent gearresteerd!"},
    {message::GoToJail, DialogId::info1, "Gepakt!"},
    {message::Winner, DialogId::info1, "Eind van het speel!"},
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
