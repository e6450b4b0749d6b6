#pragma once

// Pacing of a relay battle: how many simulation frames run in each host frame. Frames run at the
// battle's cadence while they are available; when the queue of received frames grows past an
// adaptive window, extra frames run in the same host frame, so network jitter is absorbed without
// falling behind; while the client catches up after an outage, up to 50 frames run per host frame.

#include <cstdint>

#include "battle/frame/BattleStep.h"
#include "battle/relay/IBattleHostClock.h"
#include "battle/relay/RelayFrameDataSet.h"

namespace BattleCore {

class BattleClient;

// The adaptive window over the queue of received frames (times in seconds of host real time).
class RelaySmoothTimeFrame {
public:
    // Sets the constants from the battle's and the server's frame rates, the window to its minimum,
    // and clears the cadence and the statistics. `clock` is the host's, read for real time.
    void BindSource(int32_t fps, RelayFrameDataSet& frameSet, const IBattleHostClock& clock);
    void ResetWindow();
    // Whether frame `frameId` may run now; `engineFrameCount` tells a further frame of the same host
    // frame from the first.
    bool CanRunNextFrame(uint32_t frameId, uint32_t engineFrameCount, bool& reduceWindow);
    // Grows the window to the queue at once; shrinks it a step when the queue stayed small for a
    // while.
    void CheckRefreshWindowCount(uint32_t frameId, float nowTime, bool& expandWindow, bool& reduceWindow);
    void OnExtendWindow(float /*nowTime*/) {}
    int32_t SmoothWindowCount() const { return m_windowCount; }

    float FrameDeltaTime = 0;
    // How late the cadence may fall before it is set again from now.
    float MaxTimePreciseDelta = 0;
    // How long queue statistics are gathered before the window may shrink.
    float WindowReduceDurTime = 0;
    int32_t MinWindowCount = 0;
    int32_t MaxWindowCount = 0;
    int32_t WindowReduceStep = 1;
    int32_t WindowReduceMaxSeq = 5;

private:
    const IBattleHostClock* m_clock = nullptr;
    RelayFrameDataSet* m_source = nullptr;
    uint32_t m_engineFrameCount = 0;
    int32_t m_windowCount = 0;
    float m_nextRunFrameTime = 0;  // 0: not set
    float m_startStatDeltaFrameTime = 0;
    int32_t m_minFrameCountInQueue = 0;  // 0: no statistics running
    int32_t m_maxFrameCountInQueue = 0;
    int32_t m_seqDecFrameCount = 0;
};

// The step of a relay battle: the host starts the level with it and calls UpdateStep once per host
// frame; it runs the battle's frames as the relay releases them.
class BattleRelayStep : public BattleStep {
public:
    static constexpr int32_t MaxRunFrameOnTraceReady = 50;

    void BindSource(BattleClient& client, RelayFrameDataSet& source);
    // When the battle initialises the step (the login answer has set the server's frame rate by
    // then): binds the smoothing to the battle's frame rate and the store.
    void OnInit() override;
    void UpdateStep() override;
    // Simulated frames per second of real time.
    int32_t RealFps() override;
    int32_t SmoothWindowCount() const { return m_smoothFrame.SmoothWindowCount(); }
    const RelaySmoothTimeFrame& SmoothFrame() const { return m_smoothFrame; }

private:
    RelayFrameDataSet* m_relaySource = nullptr;
    BattleClient* m_client = nullptr;
    RelaySmoothTimeFrame m_smoothFrame;
    bool m_traceReady = false;
    float m_statFpsDurTime = 0;
    int32_t m_statFrameCnt = 0;
    int32_t m_lastStatFps = 0;
    float m_statPrevFrameTime = 0;
};

}  // namespace BattleCore
