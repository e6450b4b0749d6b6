/*
 * Decides in each host frame how many received frames to simulate. In normal play the first frame
 * waits for a time cadence and further ones need a queue at least as long as the window; in
 * catch-up both are bypassed and only a count limit and the store decide. The window follows the
 * queue length, which falls as simulated frames leave the store, so pacing depends on the input
 * releasing each frame it has run.
 */
#include "battle/relay/BattleRelayStep.h"

#include <algorithm>

#include "battle/frame/BattleContext.h"
#include "battle/relay/BattleClient.h"
#include "core/app/BLogger.h"
#include "core/util/NumericCast.h"

namespace BattleCore {

// ---- RelaySmoothTimeFrame

void RelaySmoothTimeFrame::BindSource(int32_t fps, RelayFrameDataSet& frameSet, const IBattleHostClock& clock) {
    m_source = &frameSet;
    m_clock = &clock;
    const int32_t buff = frameSet.ClientFrameBuffCount();
    const int32_t svrFps = frameSet.SvrFps().AsInt();
    // Single precision throughout: 0.3 / (1/30) is 9 in float and 8 in double.
    FrameDeltaTime = 1.0f / static_cast<float>(fps);
    MaxTimePreciseDelta = 3.0f * FrameDeltaTime;
    WindowReduceDurTime = 6.0f * FrameDeltaTime;
    // The period spans at least three server frames: at 30 fps six battle frames take 0.2 s, but a
    // 10 fps server raises it to 0.3 s. A rate of zero skips the division.
    if (svrFps > 0) WindowReduceDurTime = std::max(WindowReduceDurTime, 3.0f / static_cast<float>(svrFps));
    MinWindowCount = buff;
    MaxWindowCount = buff + KyvGame::TruncToInt<int32_t>(0.3f / FrameDeltaTime);
    WindowReduceStep = 1;
    WindowReduceMaxSeq = buff / 2 + 2;
    m_windowCount = MinWindowCount;
    m_nextRunFrameTime = 0;
    m_startStatDeltaFrameTime = 0;
    m_minFrameCountInQueue = 0;
    m_maxFrameCountInQueue = 0;
    m_seqDecFrameCount = 0;
    WukGame::BLogger::Info("Smooth Fps:{0}, TimePrecise:{1}, ReduceDur:{2}, WindowRange:{3}-{4} SvrFps:{5}", fps,
                           MaxTimePreciseDelta, WindowReduceDurTime, MinWindowCount, MaxWindowCount, svrFps);
}

void RelaySmoothTimeFrame::ResetWindow() {
    m_windowCount = MinWindowCount;
    m_nextRunFrameTime = 0;
    m_startStatDeltaFrameTime = 0;
    m_minFrameCountInQueue = 0;
    m_maxFrameCountInQueue = 0;
    m_seqDecFrameCount = 0;
    m_engineFrameCount = 0;
}

bool RelaySmoothTimeFrame::CanRunNextFrame(uint32_t frameId, uint32_t engineFrameCount, bool& reduceWindow) {
    reduceWindow = false;
    if (!m_source || !m_clock) return false;
    const int32_t queued = m_source->FrameCountInQueue();
    const bool have = m_source->CanRunNextFrame(frameId);
    // A repeated host frame number asks for an extra frame, which ignores the cadence and leaves
    // it unmoved. With 12 queued and a maximum of 11, the window grows to 11, the first frame
    // leaves 11 and a second runs; 10 are then too few.
    if (engineFrameCount == m_engineFrameCount) return have && queued >= m_windowCount;

    m_engineFrameCount = engineFrameCount;
    const float now = m_clock->GetHostRealTime();
    if (now < m_nextRunFrameTime) return false;
    bool expandWindow = false;
    // Runs before the test for an available frame, so that an empty queue also counts in the
    // statistics.
    CheckRefreshWindowCount(frameId, now, expandWindow, reduceWindow);
    if (!have) return false;
    // Slightly late frames keep the old schedule, which holds the average rate: at 30 fps, due
    // 10.033 and run at 10.05, the next is due at 10.067. Run at 10.6, it is due at 10.633, so no
    // burst follows a stall.
    if (m_nextRunFrameTime <= 1.0f || now > m_nextRunFrameTime + MaxTimePreciseDelta) {
        m_nextRunFrameTime = now + FrameDeltaTime;
    } else {
        m_nextRunFrameTime += FrameDeltaTime;
    }
    return true;
}

void RelaySmoothTimeFrame::CheckRefreshWindowCount(uint32_t /*frameId*/, float nowTime, bool& expandWindow,
                                                   bool& reduceWindow) {
    expandWindow = false;
    reduceWindow = false;
    const int32_t queued = m_source->FrameCountInQueue();
    const int32_t window = m_windowCount;
    if (queued > window) {
        m_windowCount = std::min(MaxWindowCount, queued);
        expandWindow = true;
        return;
    }
    m_maxFrameCountInQueue = std::max(m_maxFrameCountInQueue, queued);
    // A queue that reached zero leaves the minimum at 0, so the next sample starts the period
    // again.
    if (m_minFrameCountInQueue < 1) {
        m_startStatDeltaFrameTime = nowTime;
        m_minFrameCountInQueue = queued;
    } else {
        m_minFrameCountInQueue = std::min(m_minFrameCountInQueue, queued);
    }
    if (!(nowTime > m_startStatDeltaFrameTime + WindowReduceDurTime)) return;

    // The window needs to cover only the queue's swing plus one: with a window of 11 and a queue
    // between 2 and 4, need is 3 and the window drops to 10.
    const int32_t need =
        std::max(MinWindowCount, std::min(window, m_maxFrameCountInQueue) - m_minFrameCountInQueue + 1);
    if (window - WindowReduceStep >= need) {
        m_windowCount = window - WindowReduceStep;
        reduceWindow = true;
    }
    // Counts every check after the period, whether or not it shrank the window; then new
    // statistics begin.
    if (++m_seqDecFrameCount >= WindowReduceMaxSeq) {
        m_minFrameCountInQueue = 0;
        m_maxFrameCountInQueue = 0;
        m_seqDecFrameCount = 0;
    }
}

// ---- BattleRelayStep

void BattleRelayStep::BindSource(BattleClient& client, RelayFrameDataSet& source) {
    m_client = &client;
    m_relaySource = &source;
}

// The source must be bound before this runs; otherwise the smoothing stays unbound and refuses
// every frame.
void BattleRelayStep::OnInit() {
    BattleContext& context = Context();
    if (m_relaySource) m_smoothFrame.BindSource(context.fps, *m_relaySource, context.Driver());
}

void BattleRelayStep::UpdateStep() {
    if (!m_ownBattle || !m_client || !m_relaySource) return;
    const IBattleHostClock& clock = Context().Driver();
    const bool trace = m_client->IsTraceReady();
    if (trace != m_traceReady) {
        m_traceReady = trace;
        // Catch-up does not touch the smoothing, so its schedule is stale by now; the reset makes
        // the next frame due at once.
        if (!trace) m_smoothFrame.ResetWindow();
    }
    const uint32_t engineFrame = trace ? 0 : static_cast<uint32_t>(clock.GetHostFrameCount());

    // Outside catch-up there is no count limit: the loop ends because each simulated frame
    // shortens the queue.
    for (int32_t i = 0;; ++i) {
        const uint32_t next = m_currFrame + 1;
        if (trace) {
            if (i >= MaxRunFrameOnTraceReady || !m_relaySource->CanRunNextFrame(next)) break;
        } else {
            bool reduceWindow = false;
            if (!m_smoothFrame.CanRunNextFrame(next, engineFrame, reduceWindow)) break;
        }
        m_currFrame = next;
        Simulate(next);

        const float now = clock.GetHostRealTime();
        // The first frame has no predecessor to measure from, so 30 frames give 29 intervals.
        if (m_statPrevFrameTime > 0.001f) {
            ++m_statFrameCnt;
            m_statFpsDurTime += now - m_statPrevFrameTime;
        }
        m_statPrevFrameTime = now;
    }
}

int32_t BattleRelayStep::RealFps() {
    // With almost no time gathered the last value is returned, which also avoids dividing by zero:
    // 7 frames in 0.25 s give 28 and clear the totals, and a call straight after gives 28 again.
    if (m_statFpsDurTime <= 0.001f) return m_lastStatFps;
    m_lastStatFps = KyvGame::TruncToInt<int32_t>(static_cast<float>(m_statFrameCnt) / m_statFpsDurTime);
    if (m_statFpsDurTime > 0.2f) {
        m_statFrameCnt = 0;
        m_statFpsDurTime = 0;
    }
    return m_lastStatFps;
}

}  // namespace BattleCore
