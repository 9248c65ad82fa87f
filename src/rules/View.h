#pragma once

#include "GameState.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vakora {

enum class ModalResult : int {
    None = 0,
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
};

enum class DialogId { Question, Street, Notice };

// The two buttons of the right-hand column.
enum class TurnButton { Dice /* DiceButton */, Next /* NextButton */ };

// What the Next button does when pressed: hand the turn on, give a new
// game its first turn, or, once a game is won, start another with the same
// players. The board shows it as the button's caption.
enum class NextButtonState { Next, Start, NewGame };
// The Next button's caption in each phase.
constexpr NextButtonState NextButtonFor(TurnPhase phase)
{
    if (phase == TurnPhase::NewGameToStart)
        return NextButtonState::Start;
    return phase == TurnPhase::GameWon ? NextButtonState::NewGame : NextButtonState::Next;
}

enum class Building { House, Hotel };

// The accounts money moves between, besides the seats 1..4.
constexpr int BankAccount = 0;
constexpr int PotAccount = MaxPlayers + 1;

enum class PaymentFor {
    PassingStart,
    LandingOnStart,
    IncomeTax,
    ExtraTax,
    FreeParking,
    JailFee,
    Street,
    House,
    Hotel, // the fifth purchase on a street
    Mortgage,
    Repayment,
    Rent,           // to the owner, or to the bank on a mortgaged street
    LastMoney,      // what a bankrupt player has left, to the street's owner
    WrittenOffDebt, // the bank takes a bankrupt player's debt
};

// One payment as the rules booked it: the amount meant, before the 32-bit
// money fields clamp it.
struct Payment {
    PaymentFor reason = PaymentFor::Rent;
    int from = BankAccount; // a seat, BankAccount or PotAccount
    int to = BankAccount;
    std::int64_t amount = 0;
    int square = 0; // where the paying or paid player stands

    friend bool operator==(const Payment&, const Payment&) = default;
};

enum class GameEventKind {
    NewGame,       // a game is set up: what happened before belongs to another
    Throw,         // die1, die2
    JailThrow,     // die1, die2, thrown by a player in jail
    ThirdDouble,   // off to jail
    GoToJail,      // the square that sends a player to jail
    FreedByDouble, // a double thrown in jail
    TimeServed,    // the jail's count ran out
    Bankrupt,      // other: the street's owner; amount: the rent not paid
    Winner,
};

// Something besides a payment that the rules did, as numbers: the board
// puts it into words, so that nobody else pays for them.
struct GameEvent {
    GameEventKind kind = GameEventKind::Throw;
    int player = 0;
    int die1 = 0;
    int die2 = 0;
    int other = 0;
    std::int64_t amount = 0;
    int square = 0;

    friend bool operator==(const GameEvent&, const GameEvent&) = default;
};

struct BannerColours {
    Colour dark = 0;   // Label51 to Label54
    Colour medium = 0; // Label55, Label57, Label60, Label62
    Colour light = 0;  // Label56, Label58, Label59, Label61
};

// What the banner in the middle of the board says: whose turn it is, or
// who won.
enum class BannerKind { Turn, Winner };

// The notices the rules show; the player can only acknowledge them.
enum class NoticeKind {
    PassedStart,    // amount
    LandedOnStart,  // amount
    IncomeTax,      // amount
    ExtraTax,       // amount
    FreeParking,    // amount: the pot, 0 when empty
    GoToJail,
    Rent,           // street, owner, amount
    RentToBank,     // street, owner, amount: the street is mortgaged
    TooLittleMoney, // to buy the street
    CannotPayRent,  // street, owner, amount
    Out,
    Winner,         // player: the winner
    ThirdDouble,
    Double,
};

struct Notice {
    NoticeKind kind = NoticeKind::Rent;
    int player = 0; // whose turn it is, or the winner
    int square = 0;
    int owner = 0;
    std::int64_t amount = 0;
    std::string_view street = {}; // the square's name, where the notice names it

    friend bool operator==(const Notice&, const Notice&) = default;
};

// The questions put to a seat, with the numbers the dialog quotes.
enum class QuestionTopic { BuyStreet, OwnStreet, RepayMortgage, LeaveJail };

struct QuestionFacts {
    QuestionTopic topic = QuestionTopic::BuyStreet;
    int player = 0;
    int square = 0;          // 0 for the jail
    std::int64_t amount = 0; // the price, the house price, the repayment or the jail fee
    // The yes answer (buy, build a house, repay) is accepted now.
    bool mayYes = true;
    std::string_view street = {};

    friend bool operator==(const QuestionFacts&, const QuestionFacts&) = default;
};

// What the game shows, as facts: the board turns them into widgets and
// texts (Texts.h), the tests record them with a fake.
class View {
public:
    virtual ~View() = default;

    // False for a board nobody looks at, such as the one the computer plays
    // its futures on: the rules then tell it no pawn places, money, notices
    // or banners. Phases, dice, pictures, payments and events still come.
    virtual bool Seen() const { return true; }

    virtual void ShowStreetName(int square, std::string_view name) = 0;
    // owner: see MortgagedBy; 0 for nobody.
    virtual void ShowOwner(int square, std::int32_t owner) = 0;

    virtual void PutPawn(int player, const PawnPlace& place) = 0;
    virtual void ShowPawn(int player, bool visible) = 0;

    // A seat's money, and whether its player is still in the game.
    virtual void ShowMoney(int player, std::int32_t money, bool inGame) = 0;
    // Whether a seat is taken in this game.
    virtual void ShowSeated(int player, bool seated) = 0;
    // The player's name as the board shows it, e.g. with " (computer)".
    virtual std::string PlayerName(int player) const = 0;
    virtual void SetPlayerName(int player, std::string_view name) = 0;

    // What the dice button and Next do now (TurnButtonsFor).
    virtual void ShowPhase(TurnPhase phase) = 0;
    virtual void SetDiceTimer(bool running) = 0;
    virtual void ShowDice(int die1, int die2) = 0;
    // seat: whose turn it is, or the winner.
    virtual void ShowBanner(BannerKind kind, int seat) = 0;

    virtual void Tell(const Notice& notice) = 0;
    // A notice told at another board (the host's), shown here for the
    // players to see: it closes by itself.
    virtual void ShowTold(const Notice& notice) { Tell(notice); }
    // A person's answer to a question: Yes for yes, buy or build; No for no;
    // Retry for a mortgage; Cancel for nothing (the own street's "&Niks.",
    // Esc and the close box).
    virtual ModalResult Ask(const QuestionFacts& question) = 0;
    // Shows a question with the answer a seat decided without the dialog,
    // for the players to see. The answer stands, whatever happens to the
    // dialog.
    virtual void ShowDecided(const QuestionFacts& question, ModalResult answer) = 0;

    // house is 1..4, or 1 for a hotel: where on the square it stands
    // (BuildingPlace). Returns 0 and sets error (e.g. "File not found") when
    // the picture file cannot be read; then nothing is put on the board.
    virtual PictureHandle AddPicture(int square, Building building, int house, std::string& error) = 0;
    virtual void FreePicture(PictureHandle picture) = 0;

    // An error box titled with the game's name; text is shown as given.
    virtual void ShowError(std::string_view text) = 0;

    // Told after every payment, once the money has moved. The board shows
    // money through ShowMoney; this is for bookkeeping.
    virtual void MoneyMoved(const Payment& payment) = 0;
    // Told of the other events worth a line in the game's history.
    virtual void Happened(const GameEvent& event) = 0;
};

} // namespace vakora
