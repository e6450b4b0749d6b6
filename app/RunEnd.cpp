#include "app/RunEnd.h"

#include "core/util/StringFormat.h"
#include "engine/Debug.h"

namespace KyvGame {

bool RunEnd::Frame(const RunStages& stages, bool waiting) {
    ++m_frames;
    m_waitingInARow = waiting ? m_waitingInARow + 1 : 0;
    if (!waiting || m_waitingInARow > kMostWaitingFrames) ++m_counted;
    if ((m_budget > 0 || m_headless) && stages.Reached(RunStages::Fights)) ++m_afterLast;
    if (!stages.Failure().empty()) ++m_afterFailure;
    return m_afterFailure > kFramesAfterFailure || m_afterLast > kFramesAfterLastStage ||
           (m_budget > 0 && m_counted >= m_budget);
}

int RunEnd::Conclude(RunStages& stages, int loopCode, int signal) const {
    // A run that failed said why when it failed; its end says how far it came, as a stopped one does.
    if (!stages.Failure().empty()) {
        Engine::Debug::Log(stages.HowFar());
        return 1;
    }
    if (loopCode != 0 || (m_budget <= 0 && !m_headless && signal == 0)) return loopCode;
    RunStages::Verdict verdict = stages.EndOfRun();
    if (!verdict.failed) {
        Engine::Debug::Log(verdict.line);
        return 0;
    }
    if (signal != 0) verdict.line += StringFormat::Format(", stopped by signal {0}", signal);
    stages.Fail(verdict.line);
    // A signal's usual exit code, so a caller can tell an interrupted run from a failed one.
    return signal != 0 ? 128 + signal : 1;
}

std::string ServerWatch::Look(bool entered, double now) {
    if (entered) {
        m_lastEntered = now;
        return {};
    }
    // The login screens try the game server on their own before the role is first in the game.
    if (m_lastEntered < 0 || m_said || now - m_lastEntered < kSilentSeconds) return {};
    m_said = true;
    return StringFormat::Format("the game server did not answer for {0} s", static_cast<int>(kSilentSeconds));
}

}  // namespace KyvGame
