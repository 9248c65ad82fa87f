#include "Decisions.h"

#include <gtest/gtest.h>

#include <string>

namespace vakora::ui {
namespace {

// A second decision is refused while one runs; what waited for its end runs
// then, in order, and may be a decision of its own.
TEST(DecisionsTest, WhatComesMeanwhileWaitsForTheEnd)
{
    Decisions decisions;
    std::string log;
    const bool decided = decisions.Run(
        [&] {
            EXPECT_TRUE(decisions.Busy());
            EXPECT_FALSE(decisions.Run([&] { log += "nested "; }));
            decisions.AfterDecision([&] { log += "first "; });
            decisions.AfterDecision([&] {
                log += "second ";
                EXPECT_TRUE(decisions.Run([&] { decisions.AfterDecision([&] { log += "third "; }); }));
            });
            log += "rules ";
        },
        [&] { log += "completed "; });
    EXPECT_TRUE(decided);
    EXPECT_EQ(log, "rules completed first second third ");
    EXPECT_FALSE(decisions.Busy());
    decisions.AfterDecision([&] { log += "now"; });
    EXPECT_EQ(log, "rules completed first second third now");
}

// Dropping stops the thinking and ends the wait in progress, which unwinds
// the rules; no later wait of that decision runs, and what replaces it runs
// once it has unwound.
TEST(DecisionsTest, ADroppedDecisionUnwindsFromItsWait)
{
    Decisions decisions;
    std::string log;
    bool ended = false;
    const bool decided = decisions.Run(
        [&] {
            const std::stop_token stop = decisions.StopToken();
            decisions.During(
                [&] {
                    decisions.Drop([&] { log += "new game "; });
                    log += ended ? "ended " : "still waiting ";
                },
                [&] { ended = true; });
            log += "played on ";
        },
        [&] { log += "completed "; });
    EXPECT_FALSE(decided);
    EXPECT_EQ(log, "ended new game ");

    log.clear();
    decisions.Run([&] {
        decisions.Drop({});
        EXPECT_TRUE(decisions.StopToken().stop_requested());
        EXPECT_THROW(decisions.During([&] { log += "waited"; }, {}), DecisionDropped);
    });
    EXPECT_EQ(log, "");
    EXPECT_FALSE(decisions.StopToken().stop_requested()) << "outside a decision nothing stops";
    EXPECT_EQ(decisions.During([] { return 7; }, {}), 7);
}

// A closed board decides nothing again, and what waited is forgotten.
TEST(DecisionsTest, AfterCloseNothingRuns)
{
    Decisions decisions;
    std::string log;
    decisions.Run([&] {
        decisions.AfterDecision([&] { log += "waited "; });
        decisions.Close();
        EXPECT_THROW(decisions.During([] {}, {}), DecisionDropped);
    });
    EXPECT_FALSE(decisions.Run([&] { log += "rules "; }));
    decisions.AfterDecision([&] { log += "after "; });
    decisions.Drop([&] { log += "new game "; });
    EXPECT_EQ(log, "");
    EXPECT_TRUE(decisions.Busy());
}

} // namespace
} // namespace vakora::ui
