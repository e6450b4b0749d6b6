/*
 * Sums CPU time by phase and, step by step through the tour, keeps the costliest window opening.
 * StepEnded only marks the step; the next AddFrame adds its own frame and closes it, so StepEnded
 * has to come first within a frame.
 */
#include "app/FrameCost.h"

#include <cmath>

#include "app/RunStages.h"

namespace KyvGame {

// Tests the latest stage first, so an earlier stage already reached cannot claim the frame.
FrameCost::Phase FrameCost::PhaseOf(const RunStages& stages, bool resting) {
    if (stages.Reached(RunStages::Tour)) return resting ? Idle : None;
    if (stages.Reached(RunStages::BackOnMain)) return Tour;
    if (stages.Reached(RunStages::Battle) && !stages.Reached(RunStages::BattleEnd)) return Battle;
    return None;
}

void FrameCost::AddFrame(Phase phase, double cpuMicros) {
    ++m_frames[phase];
    m_micros[phase] += cpuMicros;
    // A frame that ends a step counts even outside Tour, as the last step may end the phase too.
    if (phase != Tour && !m_stepEnded) return;
    m_stepMicros += cpuMicros;
    if (!m_stepEnded) return;
    // Steps of 300 + 500 us score 800; a tie keeps the earlier window.
    if (!m_stepWindow.empty() && m_stepMicros > m_costliestMicros) {
        m_costliestMicros = m_stepMicros;
        m_costliestWindow = m_stepWindow;
    }
    m_stepEnded = false;
    m_stepWindow.clear();
    m_stepMicros = 0;
}

void FrameCost::StepEnded(const std::string& window) {
    m_stepEnded = true;
    m_stepWindow = window;
}

double FrameCost::MeanMicros(Phase phase) const {
    return m_frames[phase] == 0 ? 0.0 : m_micros[phase] / static_cast<double>(m_frames[phase]);
}

std::string FrameCost::Line() const {
    auto mean = [this](Phase phase) {
        if (m_frames[phase] == 0) return std::string("n/a");
        return std::to_string(std::llround(MeanMicros(phase))) + " us";
    };
    std::string line = "frame cost (CPU per frame): idle main screen " + mean(Idle) + ", window tour " + mean(Tour) +
                       ", battle " + mean(Battle) + "; most expensive window opening ";
    if (m_costliestWindow.empty()) return line + "n/a";
    return line + m_costliestWindow + " " + std::to_string(std::llround(m_costliestMicros)) + " us";
}

}  // namespace KyvGame
