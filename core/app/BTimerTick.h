#pragma once

#include <functional>

namespace WukGame {

// A tick that its owner polls every frame: it calls its handle once the engine's scaled time has
// passed the interval since the last tick. In reset mode the next interval counts from the tick's
// time; in catch-up mode from the previous due time, which keeps the first cadence.
class BTimerTick {
public:
    using OnTick = std::function<void()>;

    BTimerTick(float interval, OnTick tickHandle);
    // Without `immeditate` the first interval counts from now.
    BTimerTick(float interval, bool immeditate, OnTick tickHandle);
    BTimerTick(float interval, bool immeditate, bool resetInterval, OnTick tickHandle);
    void Init(float interval, bool immeditate, bool resetInterval, OnTick tickHandle);

    // At most one tick per call.
    void OnUpdate();

    float GetLastTime() const { return m_lastTime; }

private:
    OnTick m_handle;
    float m_lastTime = 0;  // 0: not ticked yet
    float m_interval = 0;
    bool m_resetInterval = true;
};

}  // namespace WukGame
