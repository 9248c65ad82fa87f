#include "MoneyCheck.h"

#include <limits>
#include <string>

namespace vakora {

namespace {

constexpr std::int64_t MoneyLimit = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t StationBonus = 500; // a station owned, added to a station's rent
constexpr std::size_t RentColumns = 6;

std::string HousesText(std::size_t column)
{
    if (column == 0)
        return "without houses";
    if (column == 1)
        return "with 1 house";
    if (column == HotelHouses)
        return "with a hotel";
    return "with " + std::to_string(column) + " houses";
}

// With values of 0 and more the players and the pot never hold much more
// than the start money and what the start square pays: a price or a rent is
// paid only by a player who holds it, a tax goes to the pot and a mortgage
// pays back half of a price paid before. So money reaches the limit only
// where a value below 0 pays a player, or in the one sum the rules make of a
// value: a station's rent plus 500 a station owned.
// A value below 0 pays a player again at every landing or house bought; the
// note is for values that reach the limit within a long game's payments.
std::string LimitNote(std::int64_t paid)
{
    constexpr std::int64_t FewPayments = 100;
    if (paid <= 0)
        return {};
    const std::int64_t payments = (MoneyLimit - StartMoney) / paid + 1;
    if (payments > FewPayments)
        return {};
    return "; from the start money of " + std::to_string(StartMoney) + ", " +
           (payments == 1 ? std::string("one such payment passes ")
                          : std::to_string(payments) + " such payments pass ") +
           std::to_string(MoneyLimit) + ", the 32-bit limit of money, and the rest is lost";
}

void CheckRents(const StreetValues& streets, const RentReadResult& rents, ProblemList& problems)
{
    const auto stations = static_cast<std::int64_t>(StationSquares.size());
    for (std::size_t i = 0; i < rents.values.size(); ++i) {
        const int square = static_cast<int>(i / RentColumns) + 1;
        const std::size_t column = i % RentColumns;
        // Utilities take their rent from the dice, stations have no houses,
        // and a square without a price is never rented.
        if (IsUtility(square) || (IsStation(square) && column > 0) || streets.price[square].value <= 0)
            continue;
        const std::int32_t rent = rents.values[i];
        const std::string what = "rent " + std::to_string(rent) + " of " +
                                 (IsStation(square) ? "station square " + std::to_string(square)
                                                    : "square " + std::to_string(square) + " " + HousesText(column));
        const std::int64_t mostBonus = IsStation(square) ? StationBonus * stations : 0;
        if (rent < 0)
            problems.Warn(rents.lines[i], what + " is below 0: the player who lands there is paid instead of paying" +
                                              (rent + mostBonus >= 0 ? " unless 500 a station owned makes up for it"
                                                                     : "") +
                                              LimitNote(-std::int64_t{rent}));
        else if (rent + mostBonus > MoneyLimit)
            problems.Warn(rents.lines[i], what + " plus " + std::to_string(StationBonus) +
                                              " a station owned passes " + std::to_string(MoneyLimit) +
                                              ", the 32-bit limit of money; the rent stops there");
    }
}

} // namespace

void CheckMoneyValues(const StreetValues& streets, const RentReadResult* rents, ProblemList& info,
                      ProblemList& rentProblems)
{
    for (int n = 1; n <= SquareCount; ++n) {
        const std::string number = std::to_string(n);
        const auto below = [&](const SquareValue& read, const std::string& key, const std::string& what) {
            if (read.known && read.value < 0)
                info.Warn(read.line, key + number + " is " + std::to_string(read.value) + ", below 0: " + what);
        };
        below(streets.price[n], "[values] street", "square " + number + " cannot be bought");
        if (streets.price[n].value > 0 && !IsStation(n) && !IsUtility(n))
            below(streets.housePrice[n], "[house] price",
                  "buying a house pays the player" + LimitNote(-std::int64_t{streets.housePrice[n].value}));
        below(streets.mortgageValue[n], "[hypo] value",
              "the game does not use it (a mortgage pays half the price)");
    }
    if (rents)
        CheckRents(streets, *rents, rentProblems);
}

} // namespace vakora
