#pragma once

#include "GameState.h"

#include <string>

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

// The banner in seat's three shades.
inline BannerColours SeatBannerColours(const GameState& state, int seat)
{
    return {state.ColorTable[ShadeIndex(seat, Shade::Dark)], state.ColorTable[ShadeIndex(seat, Shade::Medium)],
            state.ColorTable[ShadeIndex(seat, Shade::Light)]};
}

// Everything the rules ask of the board window. The board implements it with
// widgets; the tests with a recording fake that answers dialogs from a script.
class View {
public:
    virtual ~View() = default;

    // False for a board nobody looks at, such as the one the computer plays
    // its futures on: the rules then put together no texts, pawn spots or
    // banners for it. Buttons, dice, pictures, payments and events still come.
    virtual bool Seen() const { return true; }

    virtual void SetSquareColour(int square, Colour colour) = 0;
    virtual void SetSquareCaption(int square, std::string_view caption) = 0;

    // Moves a pawn into a square's panel at (left, top) inside it.
    virtual void PutPawn(int player, int square, int left, int top) = 0;
    virtual void SetPawnLeft(int player, int left) = 0;
    virtual void ShowPawn(int player, bool visible) = 0;

    virtual void SetMoneyText(int player, std::string_view text) = 0;
    virtual void ShowMoneyField(int player, bool visible) = 0;
    // A note on a money field, for what its text does not say: the money of
    // a player who is out. Empty takes the note away.
    virtual void ShowMoneyNote(int player, std::string_view note) = 0;
    // The caption label above a money field: the player's name.
    virtual std::string PlayerName(int player) const = 0;
    virtual void SetPlayerName(int player, std::string_view name) = 0;

    virtual void EnableButton(TurnButton button, bool enabled) = 0;
    virtual void SetNextState(NextButtonState state) = 0;
    virtual void SetDiceTimer(bool running) = 0;
    virtual void ShowDice(int die1, int die2) = 0;
    virtual void ShowBanner(std::string_view text, const BannerColours& colours) = 0;

    // Dialogs keep their texts and button states between showings.
    virtual void FillDialog(DialogId dialog, std::string_view line1, std::string_view line2,
                            std::string_view line3, std::string_view caption) = 0;
    virtual void SetDialogLine(DialogId dialog, int line, std::string_view text) = 0;
    // button is the dialog's BitBtn number.
    virtual void EnableDialogButton(DialogId dialog, int button, bool enabled) = 0;
    virtual ModalResult ShowModal(DialogId dialog) = 0;
    // Shows a question's dialog with the answer a seat decided without it,
    // for the players to see. The answer stands, whatever happens to the
    // dialog.
    virtual void ShowAnswer(DialogId dialog, ModalResult answer) = 0;

    // Returns 0 and sets error (e.g. "File not found") when the picture
    // file cannot be read; then nothing is put on the board.
    virtual PictureHandle AddPicture(int square, Building building, int left, int top,
                                     std::string& error) = 0;
    virtual void FreePicture(PictureHandle picture) = 0;

    // An error box titled with the game's name; text is shown as given.
    virtual void ShowError(std::string_view text) = 0;

    // Told after every payment, once the money has moved. The board shows
    // money through SetMoneyText; this is for bookkeeping.
    virtual void MoneyMoved(const Payment& payment) = 0;
    // Told of the other events worth a line in the game's history.
    virtual void Happened(const GameEvent& event) = 0;
};

} // namespace vakora
