#include "Futures.h"

#include <algorithm>
#include <array>

namespace vakora {

namespace {
// A turn takes a handful of steps; a future whose turn does not end is
// broken off rather than left to hang a decision.
constexpr long MaxStepsPerTurn = 1000;
} // namespace

int FutureDice::Roll()
{
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    // The high 32 bits scaled to 0..DieFaces-1: uniform enough for dice.
    return static_cast<int>(((z >> 32) * DieFaces) >> 32) + 1;
}

// The deciding player: the question the future starts from gets the answer
// tried; every later one goes to its fast policy.
class FutureTable::FirstAnswerSeat final : public Seat {
public:
    void PlayLaterBy(Seat& fast) { fast_ = &fast; }

    void Arm(const FutureAnswer& answer)
    {
        answer_ = answer;
        armed_ = true;
    }

    bool BuyStreet(const GameState& state, const StreetOffer& offer) override
    {
        if (auto answer = Take<bool>())
            return *answer;
        return fast_->BuyStreet(state, offer);
    }
    OwnStreetChoice OwnStreet(const GameState& state, const OwnStreetQuestion& question) override
    {
        if (auto answer = Take<OwnStreetChoice>())
            return *answer;
        return fast_->OwnStreet(state, question);
    }
    bool RepayMortgage(const GameState& state, const RepayQuestion& question) override
    {
        if (auto answer = Take<bool>())
            return *answer;
        return fast_->RepayMortgage(state, question);
    }
    bool LeaveJail(const GameState& state, const JailQuestion& question) override
    {
        if (auto answer = Take<bool>())
            return *answer;
        return fast_->LeaveJail(state, question);
    }

private:
    template <typename T>
    std::optional<T> Take()
    {
        if (!armed_ || !std::holds_alternative<T>(answer_))
            return std::nullopt;
        armed_ = false;
        return std::get<T>(answer_);
    }

    Seat* fast_ = nullptr;
    FutureAnswer answer_;
    bool armed_ = false;
};

FutureTable::FutureTable() : first_(std::make_unique<FirstAnswerSeat>()) {}

FutureTable::~FutureTable() = default;

void FutureTable::Snapshot(const GameState& state, QuestionKind kind, int player, const FuturePlayers& players)
{
    // Names stay empty here, so each future copies nothing but numbers.
    const auto streetNames = snapshot_.StreetNames;
    const auto playerNames = snapshot_.Names;
    snapshot_ = state;
    snapshot_.StreetNames = streetNames;
    snapshot_.Names = playerNames;
    kind_ = kind;
    player_ = player;
    const auto seat = [&](int p) -> Seat& {
        switch (players[static_cast<std::size_t>(p)]) {
        case FuturePlayer::Choosy:
            return choosy_;
        case FuturePlayer::Grabbing:
            return grabbing_;
        case FuturePlayer::Plunger:
            return plunger_;
        case FuturePlayer::Careful:
            break;
        }
        return careful_;
    };
    for (int p = 1; p <= MaxPlayers; ++p)
        seats_.Assign(p, seat(p));
    first_->PlayLaterBy(seat(player));
    seats_.Assign(player, *first_);
}

double FutureTable::Play(const FutureAnswer& answer, std::uint64_t diceSeed, int horizon)
{
    const GameState& state = game_.state;
    dice_.Seed(diceSeed);
    first_->Arm(answer);
    driver_.Reset();
    // The jail's question comes as Next hands the player the turn; a
    // street's in the street step of a throw.
    game_.ReplayQuestion(snapshot_, kind_ == QuestionKind::LeaveJail ? Game::AskedIn::JailOnNext
                                                                     : Game::AskedIn::StreetStep);

    int turns = 0;
    long steps = 0;
    for (;;) {
        const TurnAction next = driver_.Upcoming();
        if (next == TurnAction::None)
            break;
        if (next == TurnAction::PressNext) {
            if (++turns > horizon)
                break;
            steps = 0;
        }
        if (++steps > MaxStepsPerTurn)
            break;
        driver_.Perform(next);
        if (!state.InGame[player_])
            return 0;
    }
    if (PlayersLeft(state) == 1)
        return 1;
    return Worth(state, player_);
}

double FutureTable::Worth(const GameState& state, int player)
{
    std::array<double, MaxPlayers + 1> owns{};
    for (int p = 1; p <= state.PlayerCount; ++p)
        owns[static_cast<std::size_t>(p)] = state.PlayerState[p].Money;
    for (int square = 1; square <= SquareCount; ++square) {
        const int owner = state.Ownership[square].Owner;
        if (owner <= 0)
            continue;
        const auto& info = state.StreetInfo[square];
        // A mortgaged street is worth its price less what lifting the mortgage costs.
        const double street = IsMortgaged(owner) ? info.Price - MortgageAmount(info) : info.Price;
        owns[static_cast<std::size_t>(OwnerSeat(owner))] +=
            street + static_cast<double>(info.HousePrice) * state.Ownership[square].Houses;
    }
    double total = 0;
    for (int p = 1; p <= state.PlayerCount; ++p) {
        if (state.InGame[p])
            total += std::max(owns[static_cast<std::size_t>(p)], 0.0);
    }
    const double mine = std::max(owns[static_cast<std::size_t>(player)], 0.0);
    return total > 0 ? mine / total : 1.0 / PlayersLeft(state);
}

} // namespace vakora
