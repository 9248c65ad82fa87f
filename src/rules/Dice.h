#pragma once

#include <random>

namespace vakora {

// A die shows 1 to DieFaces.
constexpr int DieFaces = 5;

// Where the dice come from. The game reseeds from the clock on every tick of
// the dice timer; tests script every throw.
class DiceSource {
public:
    virtual ~DiceSource() = default;
    virtual void Reseed() = 0;
    // A die: uniform over 1..DieFaces.
    virtual int Roll() = 0;
};

class ClockDice final : public DiceSource {
public:
    ClockDice();
    void Reseed() override;
    int Roll() override;

private:
    std::mt19937 generator_;
};

// Reproducible dice for simulations and benchmarks.
class SeededDice final : public DiceSource {
public:
    explicit SeededDice(unsigned seed) : generator_(seed) {}
    void Reseed() override {}
    int Roll() override;

private:
    std::mt19937 generator_;
};

} // namespace vakora
