#pragma once

#include <cstdint>
#include <string>

namespace KyvGame {

class RunStages;

// What the run costs the machine: CPU per frame on the idle main screen, in the window tour and in
// the battle, and the most expensive window opening of the tour. Printed in one line at the end of a run.
class FrameCost {
public:
    enum Phase { None, Idle, Tour, Battle, kPhases };

    // The phase the run is in: the battle until the server ends it, the tour from the return to the
    // main screen until every window was visited, and idle while the player rests on the main screen
    // after that (its actions and fights that follow are in no phase).
    static Phase PhaseOf(const RunStages& stages, bool resting);

    // One frame and the CPU it took, in microseconds.
    void AddFrame(Phase phase, double cpuMicros);
    // The tour's current step ended this frame, opening `window` (empty: it opened nothing). Its
    // opening costs the tour frames since the step before, this one included.
    void StepEnded(const std::string& window);

    double MeanMicros(Phase phase) const;
    uint64_t Frames(Phase phase) const { return m_frames[phase]; }
    const std::string& CostliestWindow() const { return m_costliestWindow; }
    double CostliestWindowMicros() const { return m_costliestMicros; }

    // "frame cost (CPU per frame): idle main screen 210 us, window tour 950 us, battle 1400 us;
    // most expensive window opening BadGeRecastUI 12000 us"; "n/a" for a phase the run did not reach.
    std::string Line() const;

private:
    uint64_t m_frames[kPhases] = {};
    double m_micros[kPhases] = {};
    double m_stepMicros = 0;  // the tour frames of the step under way
    bool m_stepEnded = false;
    std::string m_stepWindow;
    std::string m_costliestWindow;
    double m_costliestMicros = 0;
};

}  // namespace KyvGame
