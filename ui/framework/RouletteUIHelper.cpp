/*
 * Runs the roulette as a coroutine that moves one slot, reports it and waits for the step time.
 * Start puts the positions in range and launches Spin, which counts passes over the start slot,
 * lengthens the step after the fast rounds and ends in Completed. Destroy can arrive from outside
 * or from a callback within the spin; m_inSpin tells the two apart, and m_isDestroy makes a
 * running spin leave at its next check. A destroyed roulette refuses Start until Reset has run.
 */
#include "ui/framework/RouletteUIHelper.h"

#include <algorithm>

#include "core/services/DEngineUtil.h"

namespace KyvGame {

RouletteUIHelper::RouletteUIHelper(int maxCount, int startPos, int targetPos, SlotAction onMoveBefore,
                                   MoveAfterAction onMoveAfter, SlotAction onCompleted, bool autoDestroy)
    : m_targetPos(targetPos),
      m_onCompleted(std::move(onCompleted)),
      m_onMoveBefore(std::move(onMoveBefore)),
      m_onMoveAfter(std::move(onMoveAfter)),
      m_maxCount(maxCount),
      m_startPos(startPos),
      m_autoDestroy(autoDestroy) {}

RouletteUIHelper::RouletteUIHelper(int maxCount, int startPos, int targetPos, SlotAction onMoveBefore,
                                   MoveAfterAction onMoveAfter, BlinkAction onCompletedBefore, SlotAction onCompleted,
                                   bool autoDestroy)
    : RouletteUIHelper(maxCount, startPos, targetPos, std::move(onMoveBefore), std::move(onMoveAfter),
                       std::move(onCompleted), autoDestroy) {
    m_onCompletedBefore = std::move(onCompletedBefore);
}

RouletteUIHelper::~RouletteUIHelper() {
    Destroy();
}

// A target past the ring becomes slot 0, and so does a start out of range. A start of -1 is drawn
// at random and stored, so a second Start begins on the same slot unless -1 is set again.
bool RouletteUIHelper::Start() {
    if (!CheckCanStart()) return false;
    if (m_targetPos >= m_maxCount) m_targetPos = 0;
    if (m_startPos == -1) {
        m_startPos = WukGame::DEngineUtil::RandomRangeInt(0, m_maxCount);
    } else if (m_startPos < 0 || m_startPos >= m_maxCount) {
        m_startPos = 0;
    }
    m_curPos = m_startPos;
    m_isLooping = true;
    m_inSpin = false;
    m_loopRoutine = RoutineMgr::Instance().StartGlobalRoutine("RouletteUIHelper", Spin());
    return true;
}

// m_inSpin is lowered before each wait and raised after it, so it is true just while this body
// runs. Every new wait needs the same pair, or Destroy would misjudge where it was called from.
Engine::Routine RouletteUIHelper::Spin() {
    m_inSpin = true;
    m_curLoopCount = 0;
    m_curPos = GetRightPos(m_curPos);
    // The cap is applied before scaling and written back to the field, so the flat step does not
    // start above the slowest one.
    m_flatDuration = std::min(m_flatDuration, m_maxDuration);
    float step = m_flatDuration * m_timeScale;
    if (m_onMoveAfter) m_onMoveAfter(m_curPos, step);
    m_inSpin = false;
    co_await Engine::WaitForSeconds{step};
    m_inSpin = true;
    bool slowing = false;
    for (int n = 0; n < m_maxWhileLoop; ++n) {
        // The count rises on arrival at the start slot, so with m_flatLoop 3 the first longer step
        // is the one after the third pass.
        if (static_cast<float>(m_curLoopCount) >= m_flatLoop) {
            float next =
                slowing ? step + m_upSlopeBaseValue : (m_upSlopeBaseValue - m_upSlopAddValue) + m_upSlopeBaseValue;
            step = std::min(next, m_maxDuration) * m_timeScale;
            slowing = true;
        }
        if (m_onMoveBefore && !m_isDestroy) m_onMoveBefore(m_curPos);
        m_curPos = (m_curPos + 1) % m_maxCount;
        if (m_onMoveAfter && !m_isDestroy) m_onMoveAfter(m_curPos, step);
        if (m_curPos == m_startPos) ++m_curLoopCount;
        // Either callback may have destroyed the roulette, so this comes before the stop test and
        // any completion.
        if (m_isDestroy) co_return;
        // With 3 flat and 1 slow loop the target counts from the fourth pass on; earlier visits go
        // by.
        if (slowing && m_curPos == m_targetPos && static_cast<float>(m_curLoopCount) >= m_flatLoop + m_upSlopeLoop) {
            if (m_onCompletedBefore) {
                m_inSpin = false;
                // The last slot is held for one step before the first blink, and each blink is
                // followed by another wait of the same length.
                co_await Engine::WaitForSeconds{step};
                m_inSpin = true;
                for (int i = 1; i <= m_callOnCompletedBeforeCount; ++i) {
                    if (m_isDestroy) co_return;
                    if (m_onCompletedBefore) m_onCompletedBefore(m_curPos, i);
                    m_inSpin = false;
                    co_await Engine::WaitForSeconds{step};
                    m_inSpin = true;
                }
            }
            if (m_isDestroy) co_return;
            Completed();
            m_inSpin = false;
            co_return;
        }
        m_inSpin = false;
        co_await Engine::WaitForSeconds{step};
        m_inSpin = true;
        if (m_isDestroy) co_return;
    }
    // Out of steps without a stop.
    m_isLooping = false;
    // Reached when m_maxWhileLoop runs out: 600 slots need 2400 steps for four passes, above the
    // 2000 allowed. The slot reported is then the one reached, which may differ from the target.
    if (m_onCompleted && !m_isDestroy) m_onCompleted(m_curPos);
    m_inSpin = false;
}

void RouletteUIHelper::Completed() {
    // Works on a copy because the callback may call Destroy, which empties m_onCompleted while it
    // would still be running. IsLooping stays true during the callback.
    SlotAction done = m_onCompleted;
    if (done) done(m_curPos);
    if (m_autoDestroy) Destroy();
    m_isLooping = false;
}

void RouletteUIHelper::Destroy() {
    if (m_isDestroy) return;
    m_isLooping = false;
    m_isDestroy = true;
    m_onCompleted = nullptr;
    m_onMoveAfter = nullptr;
    m_onMoveBefore = nullptr;
    // From inside the spin (a callback, or the auto-destroy at its end) the spin ends by itself.
    if (m_loopRoutine && !m_inSpin) RoutineMgr::Instance().StopRoutine(*m_loopRoutine);
    m_loopRoutine.reset();
}

// Leaves the durations, loop counts and blink count as they are. With zero slots Start refuses
// until SetMaxCount is called, and the start of -1 asks for a random slot.
void RouletteUIHelper::Reset() {
    m_isLooping = false;
    m_inSpin = false;
    m_isDestroy = false;
    m_timeScale = 1;
    m_curLoopCount = 0;
    m_onCompleted = nullptr;
    m_onMoveAfter = nullptr;
    m_onMoveBefore = nullptr;
    m_targetPos = 0;
    m_maxCount = 0;
    m_startPos = -1;
    m_curPos = 0;
}

}  // namespace KyvGame
