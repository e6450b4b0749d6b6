/*
 * Forwards profiling samples to the host down to a set nesting depth, and measures time spans as
 * differences of the host's tick.
 */
#include "battle/frame/FProfiler.h"

#include "battle/frame/IBattleCoreDriver.h"
#include "core/app/BLogger.h"

namespace BattleCore {
namespace {

// Whole milliseconds, as seconds.
float TicksToSeconds(int64_t ticks) { return static_cast<float>(ticks / 10000) / 1000.0f; }

}  // namespace

FTickWatcher::FTickWatcher(const IBattleCoreDriver& driver) : m_driver(&driver) { Refresh(); }

void FTickWatcher::Refresh() { m_startTick = m_driver->GetHostTick(); }

// Reading does not restart the watch. Part milliseconds are cut off: 25999 ticks give 0.002.
float FTickWatcher::ElapseTime() const { return TicksToSeconds(m_driver->GetHostTick() - m_startTick); }

void FProfiler::BeginSample(const std::string& name) {
    ++m_currLevel;
    if (m_profileLevel < 0 || m_profileLevel >= m_currLevel) {
        ++m_sampleLevel;
        m_driver->BeginProfile(name);
    }
}

void FProfiler::EndSample() {
    // With a profile level of 1, two nested begins leave `m_currLevel` at 2 and `m_sampleLevel` at
    // 1. The first end is then only counted, and the second, at 1 and 1, reaches the host, so its
    // begins and ends pair up.
    if (m_sampleLevel >= m_currLevel && m_sampleLevel > 0) {
        m_driver->EndProfile();
        --m_sampleLevel;
    }
    if (m_currLevel > 0) --m_currLevel;
}

void FProfiler::BeginTraceTime(const std::string& name) {
    if (!m_enableTraceTime) return;
    m_currTraceName = name;
    m_currTraceStartTime = GetNowTick();
}

void FProfiler::EndTraceTime() {
    if (!m_enableTraceTime) return;
    WukGame::BLogger::Info("trace[{0}] used time:{1}", m_currTraceName,
                           TicksToSeconds(GetNowTick() - m_currTraceStartTime));
}

int64_t FProfiler::GetNowTick() const { return m_driver->GetHostTick(); }

}  // namespace BattleCore
