#include "RentRule.h"

namespace vakora {

std::int32_t RentFor(const GameState& state, int square, int owner, int throwSum)
{
    if (IsUtility(square)) {
        const int other = square == FirstUtilitySquare ? SecondUtilitySquare : FirstUtilitySquare;
        return throwSum * (state.Ownership[other].Owner == owner ? UtilityRentBoth : UtilityRentOne);
    }
    // Houses stay within 0..HotelHouses: building stops at the hotel and the
    // saved-game reader turns away anything else.
    std::int32_t rent = state.RentTable[square][state.Ownership[square].Houses];
    if (IsStation(square)) {
        // A mortgaged station holds MortgagedBy(owner) and so adds nothing.
        for (const int station : StationSquares) {
            if (state.Ownership[station].Owner == owner)
                rent = AddMoney(rent, StationRentStep);
        }
    }
    return rent;
}

} // namespace vakora
