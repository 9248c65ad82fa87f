#pragma once

#include "Indexed.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace vakora {

// 0x00BBGGRR, as the colours were chosen.
using Colour = std::uint32_t;

// A picture on a square, handed out by the view; 0 holds nothing.
using PictureHandle = int;

constexpr int SquareCount = 40;
constexpr int MaxPlayers = 4;

constexpr int StartSquare = 1;
constexpr int IncomeTaxSquare = 5;
constexpr int JailSquare = 11;
constexpr int FreeParkingSquare = 21;
constexpr int GoToJailSquare = 31;
constexpr int ExtraTaxSquare = 39;
constexpr std::array<int, 4> StationSquares{6, 16, 26, 36};
constexpr int FirstUtilitySquare = 13;
constexpr int SecondUtilitySquare = 29;
constexpr std::array<int, 2> UtilitySquares{FirstUtilitySquare, SecondUtilitySquare};

constexpr int HotelHouses = 5;
// A jailed player's throws at a double each turn in jail (JailThrowsLeft),
// and where their JailCount starts counting down.
constexpr int JailThrows = 3;
// JailCount of a player jailed during the turn now played.
constexpr int JailedThisTurn = 4;
// The double in one turn that sends the player to jail.
constexpr int DoublesToJail = 3;
constexpr int StartMoney = 30000;

// What the bank and the pot pay and take, in euro. The dialogs quote these.
constexpr std::int32_t PassStartIncome = 4000;
constexpr std::int32_t LandOnStartIncome = 8000; // instead of the 4000
constexpr std::int32_t IncomeTaxAmount = 4000;
constexpr std::int32_t ExtraTaxAmount = 2000;
constexpr std::int32_t JailFee = 1000;
constexpr std::int32_t StationRentStep = 500;  // per station of the owner's, on top of the table
constexpr std::int32_t UtilityRentBoth = 200;  // times the throw, owner of both utilities
constexpr std::int32_t UtilityRentOne = 80;    // times the throw, owner of one

// An owner value: 0 nobody, p player p, MortgagedBy(p) player p with the
// street mortgaged. These three alone make and read the mark.
constexpr std::int32_t MortgagedBy(int player) { return player + MaxPlayers; }
constexpr bool IsMortgaged(std::int32_t owner) { return owner > MaxPlayers; }
// The seat that owns the street, mortgaged or not; 0 for nobody.
constexpr int OwnerSeat(std::int32_t owner) { return IsMortgaged(owner) ? owner - MaxPlayers : owner; }

constexpr Colour BoardColor = 0xC5EEAE;
constexpr Colour MortgageColor = 0x808080;

// Three shades a seat, at ShadeIndex(p, shade): light, medium and dark.
constexpr std::array<Colour, 12> PlayerColours{
    0x88DC5A, 0xF5EFA7, 0xA6F7F4, 0xA6AAF7,
    0x57B326, 0xC46200, 0x63F2FE, 0x2F2FFF,
    0x008000, 0x804000, 0x01EBFE, 0x0000B9,
};

enum class Shade { Light = 0, Medium = MaxPlayers, Dark = 2 * MaxPlayers };
// Where seat p's shade stands in ColorTable, counted from 1.
constexpr int ShadeIndex(int seat, Shade shade) { return seat + static_cast<int>(shade); }

struct StreetInfoRecord {
    std::int32_t Price = 0;
    std::int32_t HousePrice = 0;
    std::int32_t MortgageValue = 0;
};

// What the bank pays for a mortgage on a street, and takes back to lift it.
constexpr std::int32_t MortgageAmount(const StreetInfoRecord& info) { return info.Price / 2; }

// Owner: see MortgagedBy.
struct OwnershipRecord {
    std::int32_t Owner = 0;
    std::int32_t Houses = 0; // 0..4 houses, 5 a hotel
};

struct PlayerRecord {
    std::int32_t Position = 0;
    std::int32_t Money = 0;
};

// The message kinds: each picks a dialog and gives it its caption. The
// numbers are the kinds' own; a number no kind has fills no dialog.
enum class Message : std::int32_t {
    BuyStreet = 0,
    OwnStreet = 1,
    RepayMortgage = 2,
    Rent = 3,
    TooLittleMoney = 4,
    CannotPayRent = 5,
    Out = 6,
    PassedStart = 7,
    LandedOnStart = 8,
    IncomeTax = 9,
    ExtraTax = 10,
    FreeParking = 11,
    Jailed = 12,
    GoToJail = 13,
    Winner = 3000,
};

using RentRow = std::array<std::int32_t, 6>; // index: houses on the square, 5 = hotel

// What the dice button and Next do now. The rules keep it as they play, and
// the board's buttons show it.
enum class TurnPhase : std::int32_t {
    DiceMayStart,     // the dice button starts the dice; Next is off
    Rolling,          // the dice roll, and the dice button stops them; Next is off
    NextMayBePressed, // Next hands the turn on; the dice button is off
    NewGameToStart,   // a new game: Start gives the first turn; the dice button is off
    GameWon,          // Next starts another game with the same players; the dice button is off
    NothingPressable, // both are off
};
constexpr bool DicePressable(TurnPhase phase)
{
    return phase == TurnPhase::DiceMayStart || phase == TurnPhase::Rolling;
}
constexpr bool NextPressable(TurnPhase phase)
{
    return phase == TurnPhase::NextMayBePressed || phase == TurnPhase::NewGameToStart ||
           phase == TurnPhase::GameWon;
}

// Who plays a seat: a person at this board, the computer, or a player at
// another computer.
enum class SeatKind : std::int32_t { Person, Computer, Remote };

// Where a pawn stands inside its square's panel.
enum class PawnStand : std::int32_t {
    Queue,    // beside the pawns that stood on the square when it came
    Jail,     // behind the bars, on the jail's own spot
    StartRow, // a new game's row: every seat its own place
    NewBoard, // where a new board puts it, in the start square
};
struct PawnPlace {
    std::int32_t square = StartSquare;
    PawnStand stand = PawnStand::NewBoard;
    std::int32_t queue = 0; // Queue: how many pawns stood there before it came

    friend bool operator==(const PawnPlace&, const PawnPlace&) = default;
};
// At most the other seats stand before a pawn.
constexpr int MaxQueuePlace = MaxPlayers - 1;

using PlayerNames = Indexed<std::string, 1, MaxPlayers>;

struct GameState {
    Indexed<std::string, 1, SquareCount> StreetNames;
    Indexed<StreetInfoRecord, 1, SquareCount> StreetInfo;
    Indexed<OwnershipRecord, 1, SquareCount> Ownership;
    Indexed<RentRow, 1, SquareCount> RentTable;
    // Slots 1..4 the houses in the order bought, slot 5 the hotel. With Houses
    // h in 1..4 exactly slots 1..h hold pictures, with 5 only slot 5 does.
    Indexed<Indexed<PictureHandle, 1, 5>, 1, SquareCount> HouseImages;

    Indexed<PlayerRecord, 1, MaxPlayers> PlayerState;
    Indexed<std::int32_t, 1, MaxPlayers> JailCount;
    Indexed<bool, 1, MaxPlayers> InGame;
    Indexed<Colour, 1, 12> ColorTable;

    std::int32_t CurrentPlayer = 0;
    std::int32_t PlayerCount = 0;
    bool DiceStopped = false;
    std::int32_t Die1 = 0;
    std::int32_t Die2 = 0;
    std::int32_t DoublesCount = 0;
    std::int32_t JailThrowsLeft = 0;
    std::int32_t Pot = 0;
    std::int32_t Rent = 0;
    Message MessageKind = Message::BuyStreet;

    TurnPhase Phase = TurnPhase::NothingPressable;
    Indexed<PawnPlace, 1, MaxPlayers> Pawns;
    PlayerNames Names;
    Indexed<SeatKind, 1, MaxPlayers> SeatKinds;
};

// Copies the fixed player colours into ColorTable.
void SetPlayerColours(GameState& state);

// Inline: the rent rule and the computer player ask these for many squares.
constexpr bool IsStation(int square)
{
    return std::find(StationSquares.begin(), StationSquares.end(), square) != StationSquares.end();
}
constexpr bool IsUtility(int square)
{
    return std::find(UtilitySquares.begin(), UtilitySquares.end(), square) != UtilitySquares.end();
}
// The four corners: start, jail, free parking, go to jail.
bool IsCorner(int square);

// How many seats are still in the game. Asked before every step of a turn:
// inline, and counted by seat so that the loop unrolls.
inline int PlayersLeft(const GameState& state)
{
    int left = 0;
    for (int p = 1; p <= MaxPlayers; ++p)
        left += state.InGame[p] ? 1 : 0;
    return left;
}
// The seat that won: the only one left in the game; 0 while more play.
int Winner(const GameState& state);
// The seat Next hands the turn to: the first one after the current player
// that is still in the game; 0 when none is.
int NextPlayer(const GameState& state);

// Money has no bounds of its own, but a hand-edited rent table can hold
// values near the 32-bit limits; sums stop at the limits instead of wrapping.
// Inline: every payment and every rent looked at adds.
constexpr std::int32_t AddMoney(std::int32_t a, std::int64_t b)
{
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{a} + b, lo, hi));
}

// Plain decimal digits, a leading "-" when negative.
std::string MoneyText(std::int32_t money);

} // namespace vakora
