/*
 * Feeds dice values to the game in the order the test pushed them and throws once none are left,
 * so an unplanned roll is noticed.
 */
#pragma once

#include "Dice.h"

#include <deque>
#include <stdexcept>

namespace vakora::testing {

// Dice that show exactly what the test pushes.
class ScriptedDice : public DiceSource {
public:
    void Push(int die1, int die2)
    {
        values_.push_back(die1);
        values_.push_back(die2);
    }
    // Leaves the queue alone, so pushed values survive.
    void Reseed() override {}
    int Roll() override
    {
        if (values_.empty())
            throw std::logic_error("no scripted die left");
        const int v = values_.front();
        values_.pop_front();
        return v;
    }

private:
    std::deque<int> values_;
};

} // namespace vakora::testing
