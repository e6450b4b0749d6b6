/*
 * Checks how FrameCost sorts frames into phases and what it reports from their CPU times. The
 * first test builds a fresh RunStages for each row and compares the phase it leads to. The second
 * feeds microsecond costs into one FrameCost object, where the order of AddFrame and StepEnded
 * calls decides which frames a window's opening is charged with.
 */
#include "app/FrameCost.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/RunStages.h"

namespace KyvGame {
namespace {

TEST(FrameCost, PhasesFollowTheRunStages) {
    struct Case {
        std::vector<RunStages::Stage> reached;
        bool resting;
        FrameCost::Phase phase;
    } cases[] = {
        {{}, false, FrameCost::None},
        {{RunStages::InGame}, false, FrameCost::None},
        {{RunStages::InGame, RunStages::Battle}, false, FrameCost::Battle},
        {{RunStages::Battle, RunStages::BattleEnd}, false, FrameCost::None},
        {{RunStages::Battle, RunStages::BattleEnd, RunStages::BackOnMain}, false, FrameCost::Tour},
        {{RunStages::BackOnMain, RunStages::Tour}, true, FrameCost::Idle},
        // The actions and fights after the rest are no idle frames.
        {{RunStages::BackOnMain, RunStages::Tour}, false, FrameCost::None},
        {{RunStages::Tour, RunStages::Actions, RunStages::Fights}, false, FrameCost::None},
    };
    for (const Case& c : cases) {
        RunStages stages;
        for (RunStages::Stage s : c.reached) stages.Reach(s);
        EXPECT_EQ(FrameCost::PhaseOf(stages, c.resting), c.phase) << c.reached.size() << " stages, resting " << c.resting;
    }
}

TEST(FrameCost, MeansPerPhaseAndTheMostExpensiveOpening) {
    FrameCost cost;
    // A phase without frames has no mean and prints n/a, so it cannot be mistaken for one that
    // costs 0 us.
    EXPECT_EQ(cost.Line(),
              "frame cost (CPU per frame): idle main screen n/a, window tour n/a, battle n/a; most expensive window "
              "opening n/a");
    cost.AddFrame(FrameCost::None, 90000);  // loading: in no mean
    cost.AddFrame(FrameCost::Battle, 1000);
    cost.AddFrame(FrameCost::Battle, 2000);
    // A costs 300 + 5000; the failed step after it (9000 + 100) is nobody's opening; C costs 200 + 5200.
    cost.AddFrame(FrameCost::Tour, 300);
    cost.StepEnded("A");
    cost.AddFrame(FrameCost::Tour, 5000);
    cost.AddFrame(FrameCost::Tour, 9000);
    cost.StepEnded("");
    cost.AddFrame(FrameCost::Tour, 100);
    cost.AddFrame(FrameCost::Tour, 200);
    cost.StepEnded("C");
    cost.AddFrame(FrameCost::Tour, 5200);
    cost.AddFrame(FrameCost::Idle, 150);
    cost.AddFrame(FrameCost::Idle, 250);
    EXPECT_EQ(cost.Frames(FrameCost::Tour), 6u);
    // The failed step's frames still count here: 300 + 5000 + 9000 + 100 + 200 + 5200 = 19800, and
    // 19800 / 6 = 3300.
    EXPECT_DOUBLE_EQ(cost.MeanMicros(FrameCost::Tour), 19800.0 / 6);
    EXPECT_EQ(cost.CostliestWindow(), "C");
    // C's 5400 beats A's 5300; the failed step's 9100 would win if it counted as an opening.
    EXPECT_DOUBLE_EQ(cost.CostliestWindowMicros(), 5400);
    EXPECT_EQ(cost.Line(),
              "frame cost (CPU per frame): idle main screen 200 us, window tour 3300 us, battle 1500 us; most "
              "expensive window opening C 5400 us");
}

}  // namespace
}  // namespace KyvGame
