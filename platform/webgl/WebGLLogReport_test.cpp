/*
 * Sends reports through the facade and the real event reporter to a scripted web answer, then
 * reads the events back from the recorded requests. Engine log lines take the same road through
 * the reporter's listener. The last test needs none of this and checks the log handler against a
 * capture of the engine log.
 */
#include "platform/webgl/WebGLLogReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Time.h"
#include "platform/PlatformTestFixture.h"

namespace WebGLMiniGame {
namespace {

constexpr const char* kUrl = "https://collect.test/sync_data";

class WebGLLogReportTest : public WukGame::Testing::PlatformFixture {
protected:
    // The reporter comes last, when the settings and the scripted answer are in place, because it
    // starts listening to the engine log as soon as it is built.
    void SetUp() override {
        PlatformFixture::SetUp();
        phone().OnCall(phone().phone().lib, "IsSDKVersion", WukGame::StandinJavaBridge::Returns(true));
        WukGame::WukNativeMgr::Init();
        WukGame::EventLogReport::SetSettings({"collect.test", "app", "app-web", "", ""});
        web()->Script(kUrl, WukGame::Testing::Answer(200, "ok"));
        // Raises the cap on the time one frame may take, so that a long tick can count in full.
        Engine::Time::SetMaximumDeltaTime(1000);
        DWebGLLogReport::RegistImp(std::make_unique<WebGlLogReport>());
    }
    // Names of the events in the order they were sent. The event is JSON text inside the "data"
    // form field, and a request without that field makes the test fail by an exception.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& r : web()->requests())
            out.push_back(nlohmann::json::parse(WukGame::Testing::FormOf(r).at("data"))["#event_name"]);
        return out;
    }
};

// The first exception is sent, and the second, 30 s later, falls within the 120 s and is dropped.
// The preload report passes at the same moment, and the warning and the error are no exceptions,
// which leaves two events.
TEST_F(WebGLLogReportTest, EngineExceptionsAreThrottledPreloadLogsAreNot) {
    Engine::Debug::LogException("NullReferenceException: a", "at A");
    Tick(30);
    Engine::Debug::LogException("NullReferenceException: b", "at B");
    DWebGLLogReport::ReportPreloadLog("", "UI/Main missing");
    Engine::Debug::LogWarning("just a warning");
    Engine::Debug::LogError("just an error");
    EXPECT_EQ(Events(), (std::vector<std::string>{"event_script_exception", "event_preload_log"}));

    // The fatal line is held back by the exception sent earlier, as both share one limit. Only the
    // download report is added, so two events become three.
    DWebGLLogReport::ReportFatalLog("", "fatal line");
    DWebGLLogReport::ReportDownloadAssetFatal("", "ab/x.ab");
    EXPECT_EQ(Events().size(), 3u) << "the fatal line falls in the same 120 s";
    EXPECT_EQ(Events().back(), "event_download_asset_fatal");
}

// The function is set before the report, and its answer travels among the event's properties.
TEST_F(WebGLLogReportTest, TheTopWindowGoesWithEveryReport) {
    DWebGLLogReport::SetGetTopUiNameFunc([] { return std::string("UIShop"); });
    DWebGLLogReport::ReportPreloadLog("", "x");
    std::string data = WukGame::Testing::FormOf(web()->requests().at(0)).at("data");
    EXPECT_EQ(nlohmann::json::parse(data)["properties"]["CurTopUiName"], "UIShop");
}

// INFO is expected as an engine error, the same as ERROR and FATAL, while DEBUG and NONE become
// plain lines.
TEST(EngineWebGLLogHandlerTest, LevelsGoToMatchingEngineLogs) {
    struct Case {
        WukGame::BLogLevel level;
        Engine::LogType type;
    } cases[] = {
        {WukGame::BLogLevel::INFO, Engine::LogType::Error},    {WukGame::BLogLevel::ERROR, Engine::LogType::Error},
        {WukGame::BLogLevel::FATAL, Engine::LogType::Error},   {WukGame::BLogLevel::WARNING, Engine::LogType::Warning},
        {WukGame::BLogLevel::DEBUG, Engine::LogType::Log},     {WukGame::BLogLevel::NONE, Engine::LogType::Log},
    };
    Engine::Testing::LogCapture capture;
    EngineWebGLLogHandler handler;
    for (const Case& c : cases) {
        // Emptied for each case, so the count of 1 shows that a level writes exactly one line.
        capture.Clear();
        handler.Log({c.level, "line", 0});
        ASSERT_EQ(capture.entries().size(), 1u);
        EXPECT_EQ(capture.entries()[0].type, c.type) << static_cast<int>(c.level);
        EXPECT_EQ(capture.entries()[0].text, "line");
    }
}

}  // namespace
}  // namespace WebGLMiniGame
