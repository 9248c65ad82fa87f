#pragma once

#include "Dice.h"
#include "GameState.h"
#include "Messages.h"
#include "Seat.h"
#include "View.h"

#include <string>
#include <string_view>

namespace vakora {

// The game's state and every rule of a turn. Handlers keep the names of the
// board's events; they change the state first and then the board. Questions
// go to the seat of the player concerned, notices to the board.
class Game {
public:
    Game(View& view, DiceSource& dice, Seats& seats);

    GameState state;

    // Board events.
    void PressDice(); // dice button: start or stop the dice
    void PressNext(); // Next / Start
    void DiceTick();  // dice animation tick

    // Movement and the squares.
    void PlayThrow();
    void PlacePawn();
    void StreetStep();
    void OfferStreet();
    void AskAboutOwnStreet();
    void RepayMortgage();
    void AddHousePicture(int square, int house);
    void AddHotelPicture(int square);
    // Sets Rent for owner's square after the throw on the dice.
    void ComputeRent(int square, int owner);
    // Rent on a mortgaged street goes to the bank.
    enum class RentTo { Owner, Bank };
    void PayRent(int owner, RentTo to);
    void GoBankrupt(int owner);
    bool CheckWinner(); // true when one player is left

    // Shows a player's money, and whether the player is still in the game.
    void ShowMoney(int player);
    // Shows a player's name above the money field.
    void SetPlayerName(int player, std::string_view name);
    // Shows the turn banner of the current player.
    void ShowBanner();
    // The end of a won game: the winner in the banner, and Next offers a
    // new game with the same players.
    void ShowGameOver();
    // The turn buttons as the phase has them.
    void ShowTurnButtons();
    // Who plays a seat. The rules ask the seats themselves; this is for
    // whoever keeps or shows the game.
    void SetSeatKind(int seat, SeatKind kind) { state.SeatKinds[seat] = kind; }

    // Where a seat was asked a question: in the street step of a throw, or
    // by Next as it handed a jailed player the turn.
    enum class AskedIn { StreetStep, JailOnNext };
    // Puts a copy of a game, taken while a seat was asked, in this game's
    // place and plays on from there: the step that asked runs again, so
    // the seat is asked once more. The computer's futures start so.
    void ReplayQuestion(const GameState& copy, AskedIn step);

    View& view() { return view_; }

private:
    // True on a stopping click: the throw is told.
    bool JailPhase();
    void FreePhase(bool thrownInJail);
    void StartDice();
    // The dice start or stop rolling; while the dice button can be pressed,
    // its next press does the other.
    void SetDiceRolling(bool rolling);
    // The pawn of p goes to the jail spot.
    void PutPawnInJail(int p);
    int Position() const { return state.PlayerState[state.CurrentPlayer].Position; }
    // The one place where money changes hands: seats, bank and pot.
    void Pay(PaymentFor reason, int from, int to, std::int64_t amount);
    // Who answers for the player whose turn it is.
    Seat& CurrentSeat() const { return seats_[state.CurrentPlayer]; }
    // Works out the rent; a player who cannot pay it goes bankrupt.
    bool RentCanBePaid(int owner);
    // Shows a notice; the player can only acknowledge it. Its message kind,
    // if it has one, is kept in the state.
    void Tell(const Notice& notice);

    View& view_;
    DiceSource& dice_;
    Seats& seats_;
};

} // namespace vakora
