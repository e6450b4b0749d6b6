#pragma once

#include <cstdint>

namespace KyvGame {

// A stopwatch on the local wall clock, in whole milliseconds.
class GameTickWatcher {
public:
    GameTickWatcher() { Refresh(); }
    void Refresh();
    // Seconds since the last Refresh: whole milliseconds, truncated, divided by 1000.
    float ElapseTime() const;

private:
    int64_t m_startTick = 0;  // 100-ns ticks
};

}  // namespace KyvGame

namespace WukGame {

// The framework's identical stopwatch.
class BTickWatcher {
public:
    BTickWatcher() { Refresh(); }
    void Refresh();
    float ElapseTime() const;

private:
    int64_t m_startTick = 0;
};

}  // namespace WukGame
