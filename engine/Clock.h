#pragma once

#include <cstdint>

namespace Engine {

struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    // 100-ns ticks since 0001-01-01 00:00:00.
    static DateTime FromTicks(int64_t ticks);
    int64_t ToTicks() const;
};

// Where the engine's time comes from: a steady clock when the program runs, a manual one in tests.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since the clock started; never goes back.
    virtual double Now() const = 0;
    // 100-ns ticks of the UTC wall clock since 0001-01-01.
    virtual int64_t UtcTicks() const = 0;
    // Offset of local time from UTC, in minutes.
    virtual int LocalOffsetMinutes() const = 0;

    int64_t LocalTicks() const { return UtcTicks() + int64_t(LocalOffsetMinutes()) * 60 * 10000000; }
    DateTime UtcNow() const { return DateTime::FromTicks(UtcTicks()); }
    DateTime LocalNow() const { return DateTime::FromTicks(LocalTicks()); }
};

class SteadyClock final : public IClock {
public:
    SteadyClock();
    double Now() const override;
    int64_t UtcTicks() const override;
    int LocalOffsetMinutes() const override;

private:
    int64_t m_start;
};

// Moves only when told to.
class ManualClock final : public IClock {
public:
    explicit ManualClock(int64_t utcTicks = DateTime{2024, 1, 1, 12, 0, 0, 0}.ToTicks(), int offsetMinutes = 480)
        : m_utcStart(utcTicks), m_offset(offsetMinutes) {}
    void Advance(double seconds) {
        if (seconds > 0) m_now += seconds;
    }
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
