#pragma once

#include <string>

#include "app/RunStages.h"

namespace KyvGame {

// When a run of the client stops by itself, and how it says so. A run of the headless player, or one
// with a frame budget, stops a second after its last stage: nothing is left to do. Any run stops a
// second after its failure, its last lines out; a budget stops it at its last frame. A run with
// someone at its screens and no budget runs until it is stopped.
class RunEnd {
public:
    static constexpr int kFramesAfterLastStage = 30;
    static constexpr int kFramesAfterFailure = 45;

    // frameBudget 0 or less is none.
    RunEnd(int frameBudget, bool headless) : m_budget(frameBudget), m_headless(headless) {}

    // Loading frames in a row a budget passes over at most: a load that never ends still stops the run.
    static constexpr int kMostWaitingFrames = 3000;

    // Counts one frame; true once the run should stop. A frame that waits on what the machine's speed
    // or another process paces (waiting true: a template or bundle loading, another client's line)
    // counts towards the budget only once kMostWaitingFrames such frames came in a row, so a budget
    // stops a run at the same point of what it does on a slow machine as on a fast one.
    bool Frame(const RunStages& stages, bool waiting = false);
    int Frames() const { return m_frames; }
    // The frames the budget counted.
    int BudgetFrames() const { return m_counted; }

    // The run's end once its loop returned loopCode (signal: the one that stopped it, 0 for none):
    // logs how far it came and gives the exit code. A run that stopped short of the game failed, and
    // says so as every failed run does ("run failed: stage not reached: login"); one that failed
    // before has said why already, and its end names the last stage it reached and the first it did not.
    int Conclude(RunStages& stages, int loopCode, int signal) const;

private:
    int m_budget;
    bool m_headless;
    int m_frames = 0;
    int m_counted = 0;
    int m_waitingInARow = 0;
    int m_afterLast = 0;
    int m_afterFailure = 0;
};

// The game server as a headless run sees it. Once the role was in the game, a connection that stays
// out of it (dropped, and every reconnection left unanswered) for kSilentSeconds means the run can no
// longer reach its stages: the client's own reconnection goes on, but the run fails.
class ServerWatch {
public:
    static constexpr double kSilentSeconds = 30;

    void Reset() { *this = ServerWatch{}; }
    // One look at the connection's clock `now`, in the game or not: the run's failure the first time
    // it stayed out too long, else empty.
    std::string Look(bool entered, double now);

private:
    double m_lastEntered = -1;
    bool m_said = false;
};

}  // namespace KyvGame
