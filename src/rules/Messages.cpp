#include "Game.h"

#include <array>

namespace vakora {

namespace {
constexpr std::array<MessageKindInfo, 15> MessageKinds{{
    {0, DialogId::yesno1, "Wil je deze straat kopen?"},
    {1, DialogId::hypohuis, "Wat ga je doen?"},
    {2, DialogId::yesno1, "Hypotheek terug betalen?"},
    {3, DialogId::info1, "Huur betalen!"},
    {4, DialogId::info1, "Niet genoeg geld!"},
    {5, DialogId::info1, "Je kunt de huur niet betalen!"},
    {6, DialogId::info1, "Je bent eruit!"},
    {7, DialogId::info1, "Imkomst!"},
    {8, DialogId::info1, "Voltreffer!"},
    {9, DialogId::info1, "Inkomsten belasting!"},
    {10, DialogId::info1, "Extra belasting!"},
    {11, DialogId::info1, "Vrij Parkeren!"},
    {12, DialogId::yesno1, "Je bent gearresteerd!"},
    {13, DialogId::info1, "Gepakt!"},
    {3000, DialogId::info1, "Eind van het speel!"},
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

void Game::InsertMessage(const std::string& line1, const std::string& line2, const std::string& line3)
{
    if (const auto* info = FindMessageKind(state.MessageKind))
        view_.FillDialog(info->dialog, line1, line2, line3, info->caption);
}

ModalResult Game::Ask(int kind, const std::string& line1, const std::string& line2,
                      const std::string& line3)
{
    state.MessageKind = kind;
    InsertMessage(line1, line2, line3);
    return view_.ShowModal(FindMessageKind(kind)->dialog);
}

} // namespace vakora
