/*
 * Answers a seat's questions by playing out futures for each possible answer and keeping the
 * rule-of-thumb answer unless another does clearly better. A question first goes through Watch,
 * which updates what is known of the other players and picks the weights; Usual then supplies the
 * rule-of-thumb answer, and Choose compares the answers on its FutureTable. That order matters,
 * since Usual and Choose read the flags Watch sets. Those flags, and the count of decisions that
 * seeds the dice, carry over between questions.
 */
#include "LookaheadSeat.h"

#include "ComputerSeat.h"
#include "Futures.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// At least one future is needed: the mean gain divides by the number played.
LookaheadSeat::LookaheadSeat(unsigned seed, int futures, int horizon)
    : seed_(seed), futures_(std::max(futures, 1)), horizon_(std::max(horizon, 1)),
      table_(std::make_unique<FutureTable>()), choosy_(std::make_unique<ComputerSeat>(seed, ChoosyTuning)),
      grabbing_(std::make_unique<ComputerSeat>(seed, GrabbingTuning))
{
}

// Defined here, where FutureTable is a complete type, as deleting through unique_ptr requires.
LookaheadSeat::~LookaheadSeat() = default;

template <typename Answer>
Answer LookaheadSeat::Choose(const GameState& state, QuestionKind kind, int player, std::vector<Answer> answers, Answer usual)
{
    if (answers.size() == 1)
        return answers.front();
    // The rules of thumb's answer goes first: another must beat it clearly.
    std::stable_partition(answers.begin(), answers.end(), [&](const Answer& a) { return a == usual; });
    // Copied here, before any thread: the work sees nothing of the live game.
    FuturePlayers players{};
    for (int p = 1; p <= state.PlayerCount; ++p) {
        const auto i = static_cast<std::size_t>(p);
        players[i] = letGo_[i] ? FuturePlayer::Careful : FuturePlayer::Plunger;
    }
    // Replaces the loop's entry for the deciding player, so that its later questions in a future
    // meet the same weights as Usual().
    players[static_cast<std::size_t>(player)] = grabbingNow_ ? FuturePlayer::Grabbing : FuturePlayer::Choosy;
    table_->Snapshot(state, kind, player, players);
    // The count gives each decision dice of its own, yet the same seed and the same run of
    // questions repeat them.
    const std::uint64_t decision = Mix(seed_, ++decisions_);
    // Per answer, the sum and the sum of squares of its gain over the first.
    std::vector<double> gain(answers.size(), 0.0);
    std::vector<double> square(answers.size(), 0.0);
    int played = 0;
    // Answer a's mean gain over the first so far, and its standard error.
    const auto gainOf = [&](std::size_t a) {
        // Gains of 0.1 and 0.3 give mean 0.2 and error sqrt((0.05 - 0.04) / 2), about 0.07.
        // Rounding can push the variance just below zero, hence the max before the root.
        const double mean = gain[a] / played;
        return std::pair{mean, std::sqrt(std::max(square[a] / played - mean * mean, 0.0) / played)};
    };
    const auto settled = [&] {
        for (std::size_t a = 1; a < answers.size(); ++a) {
            const auto [mean, error] = gainOf(a);
            // No difference in any future so far is settled too.
            if (std::abs(mean) < SettledAt * error)
                return false;
        }
        return true;
    };
    bool stopped = false;
    const auto work = [&](std::stop_token stop) {
        // Each future's dice are the same for every answer, so that the
        // answers are compared on the same luck.
        while (played < futures_ && (played < FirstFutures || !settled())) {
            const int batch = std::min(played + FuturesBatch, futures_);
            for (; played < batch; ++played) {
                if (stop.stop_requested()) {
                    stopped = true;
                    return;
                }
                const std::uint64_t dice = Mix(decision, static_cast<std::uint64_t>(played));
                const double first = table_->Play(answers[0], dice, horizon_);
                for (std::size_t a = 1; a < answers.size(); ++a) {
                    const double d = table_->Play(answers[a], dice, horizon_) - first;
                    gain[a] += d;
                    square[a] += d * d;
                }
            }
        }
    };
    // The thinker must not return before work has ended: work writes to this function's locals,
    // which are read below.
    if (thinker_)
        thinker_(work);
    else
        work({});
    // A stop can leave too few futures to judge by, so the usual answer stands.
    if (stopped)
        return answers[0];
    std::size_t best = 0;
    double bestGain = 0;
    for (std::size_t a = 1; a < answers.size(); ++a) {
        const auto [mean, error] = gainOf(a);
        // With equal means the earlier answer stays, and a mean of 0 never displaces the usual
        // one.
        if (mean > bestGain && mean > ClearGain * error) {
            best = a;
            bestGain = mean;
        }
    }
    return answers[best];
}

void LookaheadSeat::Watch(const GameState& state, int player)
{
    int owned = 0;
    for (int square = 1; square <= SquareCount; ++square)
        owned += state.Ownership[square].Owner > 0 ? 1 : 0;
    // No street goes back to the bank within a game: fewer owned is a new one.
    if (owned < owned_) {
        lastSquare_.fill(0);
        letGo_.fill(false);
    }
    owned_ = owned;
    int others = 0;
    bool careful = false;
    for (int p = 1; p <= state.PlayerCount; ++p) {
        if (p == player || !state.InGame[p])
            continue;
        const auto i = static_cast<std::size_t>(p);
        const int at = state.PlayerState[p].Position;
        // A player is judged once per arrival: still for sale with the price in hand means the
        // street was let go. The 0 in lastSquare_ matches no square, so a new game's first look
        // judges everyone.
        if (at != lastSquare_[i]) {
            lastSquare_[i] = at;
            if (ForSale(state, at) && state.PlayerState[p].Money >= state.StreetInfo[at].Price)
                letGo_[i] = true;
        }
        ++others;
        careful = careful || letGo_[i];
    }
    // Worked out afresh each time: when three others become two, the choosy weights return.
    grabbingNow_ = others >= 3 && careful;
}

ComputerSeat& LookaheadSeat::Usual() const
{
    return grabbingNow_ ? *grabbing_ : *choosy_;
}

bool LookaheadSeat::BuyStreet(const GameState& state, const StreetOffer& offer)
{
    Watch(state, offer.player);
    return Choose<bool>(state, QuestionKind::BuyStreet, offer.player, {true, false},
                        Usual().BuyStreet(state, offer));
}

OwnStreetChoice LookaheadSeat::OwnStreet(const GameState& state, const OwnStreetQuestion& question)
{
    std::vector<OwnStreetChoice> answers{OwnStreetChoice::Nothing, OwnStreetChoice::Mortgage};
    if (question.mayBuild)
        answers.insert(answers.begin(), OwnStreetChoice::Build);
    Watch(state, question.player);
    OwnStreetChoice usual = Usual().OwnStreet(state, question);
    // The usual answer must be among the answers, or Choose would measure against whichever stands
    // first.
    if (usual == OwnStreetChoice::Build && !question.mayBuild)
        usual = OwnStreetChoice::Nothing;
    return Choose(state, QuestionKind::OwnStreet, question.player, answers, usual);
}

bool LookaheadSeat::RepayMortgage(const GameState& state, const RepayQuestion& question)
{
    // Watched even when nothing can be repaid, so that no arrival goes unnoticed.
    Watch(state, question.player);
    if (!question.mayRepay)
        return false;
    return Choose<bool>(state, QuestionKind::RepayMortgage, question.player, {true, false},
                        Usual().RepayMortgage(state, question));
}

bool LookaheadSeat::LeaveJail(const GameState& state, const JailQuestion& question)
{
    Watch(state, question.player);
    return Choose<bool>(state, QuestionKind::LeaveJail, question.player, {false, true},
                        Usual().LeaveJail(state, question));
}

} // namespace vakora
