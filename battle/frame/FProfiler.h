#pragma once

// Nested profiling samples forwarded to the host, and a stopwatch for trace logs. Both read the
// host's tick only; nothing they measure reaches battle state.

#include <cstdint>
#include <string>

namespace BattleCore {

class IBattleCoreDriver;

// A stopwatch over the host's ticks of 100 ns.
class FTickWatcher {
public:
    explicit FTickWatcher(const IBattleCoreDriver& driver);
    void Refresh();
    // Seconds since the start, in whole milliseconds.
    float ElapseTime() const;

private:
    const IBattleCoreDriver* m_driver;
    int64_t m_startTick = 0;
};

// One battle's profiler.
class FProfiler {
public:
    explicit FProfiler(IBattleCoreDriver& driver) : m_driver(&driver) {}

    // -1: every level.
    void SetProfileLevel(int32_t level) { m_profileLevel = level; }
    void EnableTraceTime(bool enable) { m_enableTraceTime = enable; }

    void BeginSample(const std::string& name);
    void BeginFirstSample(const std::string& name) { BeginSample(name); }
    void EndSample();
    void EndFirstSample() { EndSample(); }

    void BeginTraceTime(const std::string& name);
    // Logs "trace[{0}] used time:{1}" with the seconds since BeginTraceTime.
    void EndTraceTime();

    int64_t GetNowTick() const;
    int32_t CurrLevel() const { return m_currLevel; }
    int32_t SampleLevel() const { return m_sampleLevel; }

private:
    IBattleCoreDriver* m_driver;
    int32_t m_profileLevel = -1;
    int32_t m_currLevel = 0;
    int32_t m_sampleLevel = 0;
    bool m_enableTraceTime = false;
    std::string m_currTraceName;
    int64_t m_currTraceStartTime = 0;
};

}  // namespace BattleCore
