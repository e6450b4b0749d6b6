#pragma once

#include <atomic>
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
    static constexpr int64_t kNoOffset = INT64_MIN;
    int64_t m_start;
    mutable std::atomic<int64_t> m_offsetCache{kNoOffset};  // minute since 1970 << 16 | offset in minutes
};

}  // namespace Engine
