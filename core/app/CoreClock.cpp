/*
 * Answers time queries from an installed source if there is one, otherwise from the system clocks.
 */
#include "core/app/CoreClock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace KyvGame {

namespace {

// Set during static initialisation; a steady clock keeps elapsed time unaffected by changes to the
// system date.
const std::chrono::steady_clock::time_point g_startTime = std::chrono::steady_clock::now();

float DefaultRealtime() {
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - g_startTime;
    return static_cast<float>(elapsed.count());
}

LocalDateTime DefaultLocalNow() {
    std::time_t now = std::time(nullptr);
    // tm counts years from 1900 and months from 0, so May 2024 arrives as 124 and 4.
    std::tm tm{};
    localtime_r(&now, &tm);
    return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// A function-local static is built on first use, so a source can be installed even during static
// initialisation.
std::function<float()>& RealtimeSource() {
    static std::function<float()> source;
    return source;
}

std::function<LocalDateTime()>& LocalSource() {
    static std::function<LocalDateTime()> source;
    return source;
}

}  // namespace

float CoreClock::RealtimeSinceStartup() {
    auto& source = RealtimeSource();
    return source ? source() : DefaultRealtime();
}

LocalDateTime CoreClock::LocalNow() {
    auto& source = LocalSource();
    return source ? source() : DefaultLocalNow();
}

void CoreClock::SetRealtimeSource(std::function<float()> source) { RealtimeSource() = std::move(source); }

void CoreClock::SetLocalTimeSource(std::function<LocalDateTime()> source) { LocalSource() = std::move(source); }

}  // namespace KyvGame
