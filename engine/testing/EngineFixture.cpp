/*
 * Starts an engine before each test, drives its frames by hand and removes its files afterwards.
 * The engine owns the clock and the web transport, while the fixture keeps raw pointers to them;
 * RunUntil goes through RunFrames, which goes through Tick.
 */
#include "engine/testing/EngineFixture.h"

#include <cstdlib>

#include "engine/Application.h"
#include "engine/AsyncOperation.h"
#include "engine/testing/Diagnostics.h"
#include "engine/testing/FramesUntil.h"
#include "engine/testing/ManualClock.h"

namespace Engine::Testing {

void EngineFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
    char* made = mkdtemp(pattern.data());
    ASSERT_NE(made, nullptr);
    m_root = made;
    // Created before Initialize and released after Shutdown, so messages from both are recorded.
    m_log = std::make_unique<LogCapture>();
    EngineConfig config;
    config.runRoot = m_root;
    config.profile = "android";
    auto clock = std::make_unique<ManualClock>();
    m_clock = clock.get();
    config.clock = std::move(clock);
    auto web = std::make_unique<ScriptedWebTransport>();
    m_web = web.get();
    config.webTransport = std::move(web);
    config.randomSeed = 12345;
    Configure(config);
    // A Configure that emptied webTransport has destroyed the scripted one, so the pointer must go
    // as well.
    if (!config.webTransport) m_web = nullptr;
    Initialize(std::move(config));
    Screen::SetResolution(1334, 750);
    SetAsyncLatency(1);
}

void EngineFixture::TearDown() {
    Shutdown();
    m_log.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
}

void EngineFixture::Tick(float dt) {
    m_clock->Advance(dt);
    Engine::Tick(dt);
}

void EngineFixture::RunFrames(int count) {
    // The rate is read once per call: a change made during the loop counts from the next call,
    // whereas RunUntil sees it on the next frame.
    int fps = Application::targetFrameRate();
    float dt = 1.0f / static_cast<float>(fps > 0 ? fps : 60);
    for (int i = 0; i < count; ++i) Tick(dt);
}

bool EngineFixture::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    return FramesUntil(pred, maxFrames, [this] { RunFrames(1); });
}

std::string EngineFixture::DumpTree() const { return Engine::DumpTree(); }

}  // namespace Engine::Testing
