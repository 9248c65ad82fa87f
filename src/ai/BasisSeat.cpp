/*
 * Stateless answers, drawn from the question's fields or fixed outright, so FutureTable can let
 * one instance play several seats.
 */
#include "BasisSeat.h"

namespace vakora {

bool BasisSeat::BuyStreet(const GameState&, const StreetOffer& offer)
{
    return offer.money >= offer.price;
}

OwnStreetChoice BasisSeat::OwnStreet(const GameState&, const OwnStreetQuestion& question)
{
    // mayBuild alone decides; money and housePrice are not compared here.
    return question.mayBuild ? OwnStreetChoice::Build : OwnStreetChoice::Nothing;
}

bool BasisSeat::RepayMortgage(const GameState&, const RepayQuestion&)
{
    return false;
}

bool BasisSeat::LeaveJail(const GameState&, const JailQuestion&)
{
    return false;
}

} // namespace vakora
