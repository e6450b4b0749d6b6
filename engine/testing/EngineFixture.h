#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ManualClock.h"
#include "engine/testing/ScriptedWebTransport.h"

namespace Engine::Testing {

// A fresh engine per test: a temporary run root, a ManualClock, the android profile on a 1334 x 750
// screen, a LogCapture, a scripted web transport and an asynchronous latency of one frame.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Override to change the start settings (leave webTransport empty for the libcurl transport).
    virtual void Configure(EngineConfig& /*config*/) {}

    ManualClock& clock() { return *m_clock; }
    // Null when Configure removed it.
    ScriptedWebTransport* web() { return m_web; }
    LogCapture& log() { return *m_log; }
    const std::filesystem::path& runRoot() const { return m_root; }

    // One frame of dt seconds: the clock moves by dt, then the engine ticks.
    void Tick(float dt = 1.0f / 60.0f);
    // Frames of 1/targetFrameRate (1/60 when the rate is not positive).
    void RunFrames(int count);
    // Frames until pred is true; false when maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames);
    std::string DumpTree() const;

private:
    std::filesystem::path m_root;
    ManualClock* m_clock = nullptr;
    ScriptedWebTransport* m_web = nullptr;
    std::unique_ptr<LogCapture> m_log;
};

}  // namespace Engine::Testing
