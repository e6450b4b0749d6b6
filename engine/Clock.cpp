/*
 * Converts between 100-ns ticks and calendar fields, and reads the system's clocks. Both
 * conversions go through a day count relative to 1970-01-01, and the time of day is split off or
 * added separately. The steady clock gives elapsed seconds and the system clock gives the date, so
 * setting the system time moves UtcTicks but not Now.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine {

namespace {

constexpr int64_t kTicksPerDay = 864000000000LL;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719162;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // The year is counted from 1 March, which puts the leap day at its end; January and February
    // therefore belong to the year before.
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Days before the month, from March: April gives (153 * 1 + 2) / 5 = 31.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era is 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // The last term keeps the final day of an era in year 399: for doe 146096 the quotient would
    // otherwise be 146000 / 365 = 400.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime t;
    int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    CivilFromDays(days - kUnixEpochDays, t.year, t.month, t.day);
    // Ticks below a millisecond are dropped here, so ToTicks does not give them back.
    int64_t ms = rest / 10000;
    t.millisecond = static_cast<int>(ms % 1000);
    int64_t s = ms / 1000;
    t.second = static_cast<int>(s % 60);
    t.minute = static_cast<int>(s / 60 % 60);
    t.hour = static_cast<int>(s / 3600);
    return t;
}

int64_t DateTime::ToTicks() const {
    int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
    int64_t ms = ((int64_t(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
    return days * kTicksPerDay + ms * 10000;
}

SteadyClock::SteadyClock()
    : m_start(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                  .count()) {}

double SteadyClock::Now() const {
    int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    return double(now - m_start) / 1e9;
}

int64_t SteadyClock::UtcTicks() const {
    int64_t ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return kUnixEpochDays * kTicksPerDay + ns / 100;
}

int SteadyClock::LocalOffsetMinutes() const {
    // The offset changes on a minute's turn at most; the time zone lookup costs more than a log line.
    // One word holds the minute and its offset, so a reader on another thread never pairs them wrongly.
    const std::time_t now = std::time(nullptr);
    const int64_t minute = static_cast<int64_t>(now) / 60;
    const int64_t cached = m_offsetCache.load(std::memory_order_relaxed);
    // The cast to int16_t restores the sign: -300 is stored as 65236 and reads back as -300.
    if (cached != kNoOffset && (cached >> 16) == minute) return static_cast<int16_t>(cached & 0xFFFF);
    std::tm local{};
    localtime_r(&now, &local);
    const int offset = static_cast<int>(local.tm_gmtoff / 60);
    m_offsetCache.store(static_cast<int64_t>(static_cast<uint64_t>(minute) << 16 | static_cast<uint16_t>(offset)),
                        std::memory_order_relaxed);
    return offset;
}

}  // namespace Engine
