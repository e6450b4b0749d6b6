/*
 * Fires a callback at an interval as its owner polls OnUpdate, comparing the engine's time with
 * the last recorded tick.
 */
#include "core/app/BTimerTick.h"

#include <utility>

#include "engine/Time.h"

namespace WukGame {

BTimerTick::BTimerTick(float interval, OnTick tickHandle) : m_handle(std::move(tickHandle)), m_interval(interval) {}

BTimerTick::BTimerTick(float interval, bool immeditate, OnTick tickHandle)
    : m_handle(std::move(tickHandle)), m_interval(interval) {
    if (!immeditate) m_lastTime = Engine::Time::time();
}

BTimerTick::BTimerTick(float interval, bool immeditate, bool resetInterval, OnTick tickHandle) {
    Init(interval, immeditate, resetInterval, std::move(tickHandle));
}

void BTimerTick::Init(float interval, bool immeditate, bool resetInterval, OnTick tickHandle) {
    m_handle = std::move(tickHandle);
    m_interval = interval;
    m_resetInterval = resetInterval;
    if (!immeditate) m_lastTime = Engine::Time::time();
}

void BTimerTick::OnUpdate() {
    float t = Engine::Time::time();
    float due = m_lastTime + m_interval;
    // Strict: a poll exactly at the due time does not tick yet.
    if (!(t > due)) return;
    // With interval 1, last tick 5 and now 6.3, reset mode stores 6.3 and is next due at 7.3,
    // while catch-up mode stores 6 and is due at 7. A last time of 0 has no cadence to keep, so it
    // takes the current time. Storing before the call means a handle that throws still counts as
    // ticked.
    m_lastTime = m_resetInterval || m_lastTime == 0 ? t : due;
    if (m_handle) m_handle();
}

}  // namespace WukGame
