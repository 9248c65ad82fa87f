#pragma once

#include "GameFixture.h"

#include <optional>

namespace vakora::testing {

// Street 8 of the bottom row: price 2000, a house 1000, a mortgage 1000.
constexpr int Square = 8;

enum class Question { Buy, Street, Repay, Jail };

// Player 1 on street 8, for the rules to put one of the four questions to.
class QuestionTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Street(Square, 2000, 1000);
        Own(Square, 0);
        StandOn(1, Square);
    }

    // Puts the question to player 1 as the rules would, with the dialog at
    // the board ending in script; none scripts no dialog at all.
    void Raise(Question question, std::optional<ModalResult> script)
    {
        const auto answer = [&](DialogId dialog, ModalResult r) {
            if (script)
                view.Answer(dialog, r);
        };
        const ModalResult result = script.value_or(ModalResult::None);
        switch (question) {
        case Question::Buy:
            answer(DialogId::Question, result);
            game.StreetStep();
            break;
        case Question::Street:
            Own(Square, 1, s.Ownership[Square].Houses);
            answer(DialogId::Street, result);
            // A fresh mortgage is offered back at once; this player keeps it.
            if (result == ModalResult::Retry)
                answer(DialogId::Question, ModalResult::No);
            game.StreetStep();
            break;
        case Question::Repay:
            Own(Square, MortgagedBy(1), s.Ownership[Square].Houses);
            answer(DialogId::Question, result);
            game.StreetStep();
            break;
        case Question::Jail:
            s.CurrentPlayer = 4;
            s.JailCount[1] = 2;
            answer(DialogId::Question, result);
            game.PressNext();
            break;
        }
    }
};

} // namespace vakora::testing
