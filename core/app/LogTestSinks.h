#pragma once

// Recording sinks for tests: install one per test; the logger owns it, the test reads it through
// the returned pointer.

#include <memory>
#include <vector>

#include "core/app/BLogger.h"
#include "core/app/DLogger.h"

namespace KyvGame::testing {

class RecordingDLogSink : public IDLogHandler {
public:
    void Log(const DLogEvent& dLogEvent) override { events.push_back(dLogEvent); }
    std::vector<DLogEvent> events;
};

class RecordingBLogSink : public WukGame::BIDLogHandler {
public:
    void Log(const WukGame::BLogEvent& dLogEvent) override { events.push_back(dLogEvent); }
    std::vector<WukGame::BLogEvent> events;
};

inline RecordingDLogSink* InstallDLogSink() {
    auto sink = std::make_unique<RecordingDLogSink>();
    RecordingDLogSink* raw = sink.get();
    DLogger::SetLogHandler(std::move(sink));
    return raw;
}

inline RecordingBLogSink* InstallBLogSink() {
    auto sink = std::make_unique<RecordingBLogSink>();
    RecordingBLogSink* raw = sink.get();
    WukGame::BLogger::SetLogHandler(std::move(sink));
    return raw;
}

}  // namespace KyvGame::testing
