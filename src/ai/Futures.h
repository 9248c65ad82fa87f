#pragma once

#include "BasisSeat.h"
#include "ComputerSeat.h"
#include "Dice.h"
#include "Game.h"
#include "Seat.h"
#include "TurnDriver.h"
#include "View.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

namespace vakora {

// Dice for futures: each future its own seed, drawn from a small fast
// generator (splitmix64), as a future needs fresh dice and many of them.
class FutureDice final : public DiceSource {
public:
    void Seed(std::uint64_t seed) { state_ = seed; }
    void Reseed() override {}
    int Roll() override;

private:
    std::uint64_t state_ = 0;
};

// A board nobody sees: it keeps nothing.
class SilentView final : public View {
public:
    bool Seen() const override { return false; }
    void ShowStreetName(int, std::string_view) override {}
    void ShowOwner(int, std::int32_t) override {}
    void PutPawn(int, const PawnPlace&) override {}
    void ShowPawn(int, bool) override {}
    void ShowMoney(int, std::int32_t, bool) override {}
    void ShowSeated(int, bool) override {}
    std::string PlayerName(int) const override { return {}; }
    void SetPlayerName(int, std::string_view) override {}
    void ShowPhase(TurnPhase) override {}
    void SetDiceTimer(bool) override {}
    void ShowDice(int, int) override {}
    void ShowBanner(BannerKind, int) override {}
    void Tell(const Notice&) override {}
    ModalResult Ask(const QuestionFacts&) override { return ModalResult::Ok; }
    void ShowDecided(const QuestionFacts&, ModalResult) override {}
    // Any handle but 0, which would mean a picture that failed.
    PictureHandle AddPicture(int, Building, int, std::string&) override { return 1; }
    void FreePicture(PictureHandle) override {}
    void ShowError(std::string_view) override {}
    void MoneyMoved(const Payment&) override {}
    void Happened(const GameEvent&) override {}
};

// The answer a future starts with.
using FutureAnswer = std::variant<bool, OwnStreetChoice>;

enum class QuestionKind { BuyStreet, OwnStreet, RepayMortgage, LeaveJail };

// How a seat is played in the futures: by the computer player's usual,
// choosy or grabbing weights, or as one who buys and builds whenever the
// money allows.
enum class FuturePlayer { Careful, Choosy, Grabbing, Plunger };
using FuturePlayers = std::array<FuturePlayer, MaxPlayers + 1>;

// Plays futures of one decision: copies of the game as it stood when the
// question was put, each played on with the real rules from the answer on,
// every seat then played by a fast policy.
class FutureTable {
public:
    FutureTable();
    ~FutureTable();

    // The game as the question found it. Names are not copied: nothing of a
    // future is shown.
    // players[p] says how seat p is played, the deciding player's own
    // later questions included.
    void Snapshot(const GameState& state, QuestionKind kind, int player, const FuturePlayers& players);

    // Plays one future from the snapshot with answer and the dice seed, for
    // at most horizon turns; its worth to the deciding player, 0 (out) to 1
    // (won).
    double Play(const FutureAnswer& answer, std::uint64_t diceSeed, int horizon);

    // The deciding player's share of what the players in the game own.
    static double Worth(const GameState& state, int player);

private:
    class FirstAnswerSeat;

    GameState snapshot_;
    QuestionKind kind_ = QuestionKind::BuyStreet;
    int player_ = 0;
    SilentView view_;
    FutureDice dice_;
    ComputerSeat careful_{0};
    ComputerSeat choosy_{0, ChoosyTuning};
    ComputerSeat grabbing_{0, GrabbingTuning};
    BasisSeat plunger_;
    std::unique_ptr<FirstAnswerSeat> first_;
    Seats seats_{careful_};
    Game game_{view_, dice_, seats_};
    TurnDriver driver_{game_};
};

} // namespace vakora
