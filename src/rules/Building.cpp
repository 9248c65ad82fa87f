/*
 * Puts the choices for a player's own street to the seat of the player whose turn it is and
 * carries out the answer: mortgage it, build on it or lift its mortgage. Building and repaying
 * depend on a flag worked out before the question, which is tested again with the answer, so a
 * reply the player cannot afford changes nothing. Money moves first, then the owner or house
 * count, and the board is shown each change.
 */
#include "Game.h"
#include "Places.h"

namespace vakora {

void Game::AskAboutOwnStreet()
{
    const int s = Position();
    const int p = state.CurrentPlayer;
    if (IsStation(s) || IsUtility(s))
        return;

    auto& street = state.Ownership[s];
    const auto& info = state.StreetInfo[s];
    const std::int32_t money = state.PlayerState[p].Money;
    const OwnStreetQuestion question{p,
                                     s,
                                     street.Houses,
                                     info.HousePrice,
                                     MortgageAmount(info),
                                     money,
                                     street.Houses < HotelHouses && money >= info.HousePrice};
    state.MessageKind = Message::OwnStreet;
    const OwnStreetChoice choice = CurrentSeat().OwnStreet(state, question);

    // A mortgage only brings money in, so it has no flag to test. The half price is rounded down:
    // a price of 6001 pays 3000.
    if (choice == OwnStreetChoice::Mortgage) {
        Pay(PaymentFor::Mortgage, BankAccount, p, question.mortgage);
        ShowMoney(p);
        street.Owner = MortgagedBy(p);
        view_.ShowOwner(s, street.Owner);
    } else if (choice == OwnStreetChoice::Build && question.mayBuild) {
        // With 4 houses the next one makes 5, so it is booked as a hotel, at the same HousePrice.
        Pay(street.Houses + 1 == HotelHouses ? PaymentFor::Hotel : PaymentFor::House, p, BankAccount,
            info.HousePrice);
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
    const std::int32_t amount = MortgageAmount(state.StreetInfo[s]);
    const std::int32_t money = state.PlayerState[p].Money;

    state.MessageKind = Message::RepayMortgage;
    const RepayQuestion question{p, s, amount, money, money >= amount};
    if (CurrentSeat().RepayMortgage(state, question) && question.mayRepay) {
        Pay(PaymentFor::Repayment, p, BankAccount, amount);
        ShowMoney(p);
        state.Ownership[s].Owner = p;
        view_.ShowOwner(s, p);
    }
}

void Game::AddHousePicture(int square, int house)
{
    std::string error;
    // A picture that cannot be read leaves its slot empty, so that the slots
    // never refer to anything but what is on the board.
    state.HouseImages[square][house] = view_.AddPicture(square, Building::House, house, error);
    if (state.HouseImages[square][house] == 0)
        view_.ShowError(error + ".");
}

void Game::AddHotelPicture(int square)
{
    std::string error;
    auto& slots = state.HouseImages[square];
    slots[HotelHouses] = view_.AddPicture(square, Building::Hotel, 1, error);
    // The houses go even without a hotel picture: the square has a hotel now.
    for (int k = 1; k < HotelHouses; ++k) {
        // A slot holding 0 has no picture to give back.
        if (slots[k] != 0)
            view_.FreePicture(slots[k]);
        // Clearing the slot drops the freed handle and leaves slot 5 as the only one that can hold
        // a picture.
        slots[k] = 0;
    }
    if (slots[HotelHouses] == 0)
        view_.ShowError(error + ".");
}

} // namespace vakora
