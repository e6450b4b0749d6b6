#pragma once

// Fixtures for tests that read the log lines they cause.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/LogTestSinks.h"

namespace KyvGame::testing {

// Every game log line a player build writes (no editor mode).
class DLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_sink = InstallDLogSink();
        DLogger::SetEditorMode(false);
        DLogger::SetLevel(31);
        m_sink->events.clear();
    }

    RecordingDLogSink* m_sink = nullptr;
};

// Every battle log line, the level shut off again after the test.
class BLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink = InstallBLogSink();
        WukGame::BLogger::SetLevel(31);
    }
    void TearDown() override { WukGame::BLogger::SetLevel(0); }

    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& e : sink->events) {
            if (e.Level == WukGame::BLogLevel::ERROR) out.push_back(e.Message);
        }
        return out;
    }
    bool Logged(const std::string& text) const {
        for (const auto& e : sink->events) {
            if (e.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    RecordingBLogSink* sink = nullptr;
};

}  // namespace KyvGame::testing
