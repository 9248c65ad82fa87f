#include "LookaheadSeat.h"

#include "ComputerSeat.h"
#include "Futures.h"

#include <algorithm>
#include <cmath>

namespace vakora {

namespace {
std::uint64_t Mix(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t z = a ^ (b + 0x9E3779B97F4A7C15u + (a << 6) + (a >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}
} // namespace

LookaheadSeat::LookaheadSeat(unsigned seed, int futures, int horizon)
    : seed_(seed), futures_(std::max(futures, 1)), horizon_(std::max(horizon, 1)),
      table_(std::make_unique<FutureTable>()), usual_(std::make_unique<ComputerSeat>(seed))
{
}

LookaheadSeat::~LookaheadSeat() = default;

template <typename Answer>
Answer LookaheadSeat::Choose(const GameState& state, QuestionKind kind, int player, std::vector<Answer> answers, Answer usual)
{
    if (answers.size() == 1)
        return answers.front();
    // The rules of thumb's answer goes first: another must beat it clearly.
    std::stable_partition(answers.begin(), answers.end(), [&](const Answer& a) { return a == usual; });
    // Copied here, before any thread: the work sees nothing of the live game.
    table_->Snapshot(state, kind, player);
    const std::uint64_t decision = Mix(seed_, ++decisions_);
    // Per answer, the sum and the sum of squares of its gain over the first.
    std::vector<double> gain(answers.size(), 0.0);
    std::vector<double> square(answers.size(), 0.0);
    const auto work = [&] {
        // Each future's dice are the same for every answer, so that the
        // answers are compared on the same luck.
        for (int future = 0; future < futures_; ++future) {
            const std::uint64_t dice = Mix(decision, static_cast<std::uint64_t>(future));
            const double first = table_->Play(answers[0], dice, horizon_);
            for (std::size_t a = 1; a < answers.size(); ++a) {
                const double d = table_->Play(answers[a], dice, horizon_) - first;
                gain[a] += d;
                square[a] += d * d;
            }
        }
    };
    if (thinker_)
        thinker_(work);
    else
        work();
    std::size_t best = 0;
    double bestGain = 0;
    const double n = futures_;
    for (std::size_t a = 1; a < answers.size(); ++a) {
        const double mean = gain[a] / n;
        const double error = std::sqrt(std::max(square[a] / n - mean * mean, 0.0) / n);
        if (mean > bestGain && mean > ClearGain * error) {
            best = a;
            bestGain = mean;
        }
    }
    return answers[best];
}

bool LookaheadSeat::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    return Choose<bool>(state, QuestionKind::BuyStreet, offer.player, {true, false},
                        usual_->BuyStreet(state, offer));
}

OwnStreetChoice LookaheadSeat::OwnStreet(const GameState& state, const OwnStreetQuestion& question)
{
    std::vector<OwnStreetChoice> answers{OwnStreetChoice::Nothing, OwnStreetChoice::Mortgage};
    if (question.mayBuild)
        answers.insert(answers.begin(), OwnStreetChoice::Build);
    OwnStreetChoice usual = usual_->OwnStreet(state, question);
    if (usual == OwnStreetChoice::Build && !question.mayBuild)
        usual = OwnStreetChoice::Nothing;
    return Choose(state, QuestionKind::OwnStreet, question.player, answers, usual);
}

bool LookaheadSeat::RepayMortgage(const GameState& state, const RepayQuestion& question)
{
    if (!question.mayRepay)
        return false;
    return Choose<bool>(state, QuestionKind::RepayMortgage, question.player, {true, false},
                        usual_->RepayMortgage(state, question));
}

bool LookaheadSeat::LeaveJail(const GameState& state, const JailQuestion& question)
{
    return Choose<bool>(state, QuestionKind::LeaveJail, question.player, {false, true},
                        usual_->LeaveJail(state, question));
}

} // namespace vakora
