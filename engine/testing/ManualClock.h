/*
 * Keeps elapsed seconds and a UTC start value apart, and derives the current UTC time from both,
 * so advancing moves the two readings together.
 */
#pragma once

#include <cstdint>

#include "engine/Clock.h"

namespace Engine {

// Moves only when told to.
class ManualClock final : public IClock {
public:
    explicit ManualClock(int64_t utcTicks = DateTime{2024, 1, 1, 12, 0, 0, 0}.ToTicks(), int offsetMinutes = 480)
        : m_utcStart(utcTicks), m_offset(offsetMinutes) {}
    void Advance(double seconds) {
        // Zero and negative steps are ignored, so Now never runs backwards.
        if (seconds > 0) m_now += seconds;
    }
    // Takes off the time already elapsed: after 2 seconds, SetUtc(50000000) stores 30000000, and
    // UtcTicks returns 50000000.
    void SetUtc(int64_t utcTicks) { m_utcStart = utcTicks - int64_t(m_now * 1e7); }
    void SetLocalOffsetMinutes(int minutes) { m_offset = minutes; }
    double Now() const override { return m_now; }
    int64_t UtcTicks() const override { return m_utcStart + int64_t(m_now * 1e7); }
    int LocalOffsetMinutes() const override { return m_offset; }

private:
    double m_now = 0;
    int64_t m_utcStart;
    int m_offset;
};

}  // namespace Engine
