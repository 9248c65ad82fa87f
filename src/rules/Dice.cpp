/*
 * Rolls dice with a Mersenne Twister; the two sources share one way of rolling and differ only in
 * how they are seeded.
 */
#include "Dice.h"

#include <chrono>

namespace vakora {

namespace {
int RollWith(std::mt19937& generator)
{
    return std::uniform_int_distribution<int>(1, DieFaces)(generator);
}
} // namespace

ClockDice::ClockDice() { Reseed(); }

void ClockDice::Reseed()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Both halves of the clock count go into the seed.
    std::seed_seq seq{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
    generator_.seed(seq);
}

int ClockDice::Roll() { return RollWith(generator_); }

int SeededDice::Roll() { return RollWith(generator_); }

} // namespace vakora
