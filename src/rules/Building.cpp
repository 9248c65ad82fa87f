#include "Game.h"

namespace vakora {

namespace {
struct Place {
    int left;
    int top;
};

// Houses stand 15 px apart along the edge that faces the middle of the board;
// the hotel takes the first house's place.
Place BuildingPlace(int square, int house)
{
    const int along = 15 * (house - 1);
    if (square <= 10)
        return {along, 0};
    if (square <= 20)
        return {60, along};
    if (square <= 30)
        return {along, 60};
    return {0, along};
}
} // namespace

void Game::OwnStreetDialog()
{
    const int s = Position();
    const int p = state.CurrentPlayer;
    if (IsStation(s) || IsUtility(s))
        return;

    state.MessageKind = 1;
    InsertMessage("Deze straat is al van jou!", "Wat ga je doen?", "");
    auto& street = state.Ownership[s];
    const auto& info = state.StreetInfo[s];
    if (street.Houses >= HotelHouses || state.PlayerState[p].Money < info.HousePrice)
        view_.EnableDialogButton(DialogId::hypohuis, 1, false);

    const auto answer = view_.ShowModal(DialogId::hypohuis);
    view_.EnableDialogButton(DialogId::hypohuis, 1, true);

    if (answer == ModalResult::Retry) {
        Pay(p, info.Price / 2);
        ShowMoney(p);
        street.Owner = p + 4;
        view_.SetSquareColour(s, MortgageColor);
    } else if (answer == ModalResult::Yes && street.Houses < HotelHouses) {
        Pay(p, -std::int64_t{info.HousePrice});
        ShowMoney(p);
        street.Houses += 1;
        if (street.Houses == HotelHouses)
            AddHotelPicture(s);
        else
            AddHousePicture(s, street.Houses);
    }
}

void Game::RepayMortgage()
{
    const int s = Position();
    const int p = state.CurrentPlayer;
    const std::int32_t amount = state.StreetInfo[s].Price / 2;

    state.MessageKind = 2;
    InsertMessage("Deze straat is al van jou!", "Maar je hebt er een hypotheek op.", "Wil je die terugbetalen?");
    if (state.PlayerState[p].Money < amount)
        view_.EnableDialogButton(DialogId::yesno1, 1, false);
    const auto answer = view_.ShowModal(DialogId::yesno1);
    view_.EnableDialogButton(DialogId::yesno1, 1, true);

    if (answer == ModalResult::Yes) {
        Pay(p, -std::int64_t{amount});
        ShowMoney(p);
        state.Ownership[s].Owner = p;
        view_.SetSquareColour(s, state.ColorTable[p]);
    }
}

void Game::AddHousePicture(int square, int house)
{
    const auto [left, top] = BuildingPlace(square, house);
    std::string error;
    // A picture that cannot be read leaves its slot empty, so that the slots
    // never refer to anything but what is on the board.
    state.HouseImages[square][house] = view_.AddPicture(square, Building::House, left, top, error);
    if (state.HouseImages[square][house] == 0)
        view_.ShowError(error + ".");
}

void Game::AddHotelPicture(int square)
{
    const auto [left, top] = BuildingPlace(square, 1);
    std::string error;
    auto& slots = state.HouseImages[square];
    slots[HotelHouses] = view_.AddPicture(square, Building::Hotel, left, top, error);
    // The houses go even without a hotel picture: the square has a hotel now.
    for (int k = 1; k < HotelHouses; ++k) {
        if (slots[k] != 0)
            view_.FreePicture(slots[k]);
        slots[k] = 0;
    }
    if (slots[HotelHouses] == 0)
        view_.ShowError(error + ".");
}

} // namespace vakora
