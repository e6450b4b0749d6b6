/*
 * Turns host time into simulation frames. The local stepper works off every interval that is due,
 * while the replay stepper is limited per call and by the length of its record; both run a frame
 * through Simulate. Init must come first, because the context is reached through the battle.
 */
#include "battle/frame/BattleStep.h"

#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/input/BattleInput.h"
#include "battle/input/InputCmdDataSet.h"

namespace BattleCore {

BattleContext& BattleStep::Context() const { return m_ownBattle->Context(); }

void BattleStep::UpdateContextTime(uint32_t frameId) {
    BattleContext& context = Context();
    // Computed from the frame number and not summed up, so rounding does not build up and a replay
    // gets the same times.
    context.time = context.deltaTime * FP(frameId);
}

void BattleStep::Simulate(uint32_t frameId) {
    UpdateContextTime(frameId);
    BattleInput* input = Context().input;
    if (input) {
        input->BeginFrame(frameId);
        input->RunCmd(frameId);
    }
    m_ownBattle->FixedUpdate(frameId);
    if (input) input->EndFrame(frameId);
    if (m_lateStep) m_lateStep(frameId);
}

void BattleStep::RecoverFrameTime() { m_lastFrameTime = Context().Driver().GetHostTime(); }

void BattleStep::UpdateStep() {
    if (!m_ownBattle || !m_ownBattle->IsStartBattle()) return;
    const float now = Context().Driver().GetHostTime();
    const float d = Context().deltaTime.AsFloat();
    // Intervals this short are not paced: one frame per update.
    if (d <= 0.01f || m_currFrame == 0) {
        Simulate(++m_currFrame);
        m_lastFrameTime = now;
        return;
    }
    while (m_lastFrameTime + d <= now) {
        Simulate(++m_currFrame);
        // Advancing by the interval, not to now, keeps the remainder for the next update.
        m_lastFrameTime += d;
    }
}

void BattleVisitStep::UpdateStep() {
    if (!m_ownBattle || !m_cmdSet) return;
    const float now = Context().Driver().GetHostTime();
    FP intervalFp = Context().deltaTime;
    if (!(m_visitPlaySpeed == FP::Zero)) intervalFp = intervalFp / m_visitPlaySpeed;
    const float interval = intervalFp.AsFloat();
    const uint32_t total = m_cmdSet->TotalRunFrameCount();
    int32_t ran = 0;
    while (ran < kMaxFramesPerUpdate && m_currFrame < total && m_lastFrameTime + interval <= now) {
        Simulate(++m_currFrame);
        m_lastFrameTime += interval;
        ++ran;
    }
    // Only a capped run drops its backlog.
    if (ran == kMaxFramesPerUpdate && m_currFrame < total) m_lastFrameTime = now;
}

}  // namespace BattleCore
