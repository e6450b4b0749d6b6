#include "platform/WukADLib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DWukLib.h"
#include "platform/PlatformTestFixture.h"
#include "platform/WukSdkListener.h"
#include "platform/WukShareLib.h"
#include "platform/standin/StandinPlugins.h"

namespace WukGame {
namespace {

class RecordingAdCallback : public ADCallbackInterface {
public:
    void OnError(int32_t errCode, const std::string& error) override {
        calls.push_back("error " + std::to_string(errCode) + " " + error);
    }
    void OnSuccess(const std::string& param) override {
        if (throwOnSuccess) throw std::runtime_error("reward table missing");
        calls.push_back("success " + param);
    }
    void OnClickAd() override { calls.push_back("click"); }
    void OnCloseAd() override { calls.push_back("close"); }
    std::vector<std::string> calls;
    bool throwOnSuccess = false;
};

class RecordingShareCallback : public ShareCallbackInterface {
public:
    void OnError(int32_t errCode, const std::string& error) override {
        calls.push_back("error " + std::to_string(errCode) + " " + error);
    }
    void OnSuccess() override { calls.push_back("success"); }
    std::vector<std::string> calls;
};

class AdvertTest : public Testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        auto agent = std::make_unique<StandinCrashReportAgent>();
        crash = agent.get();
        DCrashReport::RegistImp(std::make_unique<CrashReportImp>(std::move(agent)));
        DCrashReport::Init("channel", "1.0");
        WukSdkListener::Init();
        WukNativeMgr::Init();
    }
    StandinCrashReportAgent* crash = nullptr;
    RecordingAdCallback callback;
};

TEST_F(AdvertTest, ResultsGoToTheRightCallback) {
    DWukAdLib::Init(&callback);
    ASSERT_TRUE(DWukAdLib::HaveAdLib());
    WukADLib* ad = WukADLib::Instance();
    struct Case {
        std::string msg;
        std::vector<std::string> calls;
        size_t reports;
    } cases[] = {
        {R"({"ret":"-5"})", {"click"}, 0},
        {R"({"ret":"-6"})", {"close"}, 0},
        {R"({"ret":"3","msg":"no fill"})", {"error 3 no fill"}, 0},
        {R"({"ret":"0","msg":"{\"Extra\":2}"})", {R"(success {"ret":"0","msg":"{\"Extra\":2}"})"}, 0},
        {R"({"ret":" 0 "})", {R"(success {"ret":" 0 "})"}, 0},
        {R"({"ret":0})", {}, 1},
        {R"({"ret":"x"})", {}, 1},
        {R"({"ret":"99999999999"})", {}, 1},
        {R"({"msg":"no ret"})", {}, 1},
        {R"({"ret":"3"})", {}, 1},
        {"not json", {}, 1},
    };
    for (const Case& c : cases) {
        callback.calls.clear();
        crash->reports.clear();
        ad->OnMessage(c.msg);
        EXPECT_EQ(callback.calls, c.calls) << c.msg;
        ASSERT_EQ(crash->reports.size(), c.reports) << c.msg;
        if (c.reports != 0) {
            EXPECT_EQ(crash->reports[0].name, "Parse Ad Call back failed");
            EXPECT_EQ(crash->reports[0].message.rfind("msg:" + c.msg + ", err:", 0), 0u) << crash->reports[0].message;
        }
    }
}

TEST_F(AdvertTest, AFailingCallbackBecomesACrashReport) {
    DWukAdLib::Init(&callback);
    callback.throwOnSuccess = true;
    WukADLib::Instance()->OnMessage(R"({"ret":"0"})");
    ASSERT_EQ(crash->reports.size(), 1u);
    EXPECT_EQ(crash->reports[0].message, R"(msg:{"ret":"0"}, err:reward table missing)");
    EXPECT_EQ(log().ExceptionCount(), 0u);
}

// The whole road: the module is initialised with the agent's object name, a request goes to Java,
// and the module's answer comes back as a message to that object.
TEST_F(AdvertTest, WatchingAVideoEndsInTheRewardCallback) {
    DWukAdLib::Init(&callback);
    StandinJavaBridge::Recorded init = phone().CallsOf("Init").at(0);
    EXPECT_EQ(init.args, (JavaArgs{phone().phone().activity, std::string("_WukGame.WukADLib")}));

    DWukAdLib::ShowVideoAd(R"({"Extra":4})");
    EXPECT_EQ(phone().CallsOf("ShowVideoAD").at(0).args, (JavaArgs{std::string(R"({"Extra":4})")}));
    EXPECT_TRUE(callback.calls.empty());
    RunFrames(1);
    EXPECT_EQ(callback.calls, (std::vector<std::string>{R"(success {"ret":"0","msg":"{\"Extra\":4}"})"}));

    // The listener passes its own advert message on to the agent.
    StandinJavaBridge::SendToGame("WukSdkListener", "ShowVideoAdSuccess", R"({"ret":"-6"})");
    RunFrames(1);
    EXPECT_EQ(callback.calls.back(), "close");

    DWukAdLib::LoadAdReadyEvent("ready");
    DWukAdLib::PrepareGameLoadAd("prep", "");
    EXPECT_EQ(phone().CountOf("LoadAdReadyEvent"), 1u);
    EXPECT_EQ(phone().CallsOf("PrepareGameLoadAd").at(0).args, (JavaArgs{std::string("prep"), std::string("")}));
}

TEST_F(AdvertTest, AResultBeforeInitIsParsedAndDropped) {
    WukADLib* ad = WukADLib::Instance();
    ASSERT_NE(ad, nullptr);
    ad->OnMessage(R"({"ret":"0"})");
    EXPECT_TRUE(crash->reports.empty());
    ad->OnMessage("junk");
    EXPECT_EQ(crash->reports.size(), 1u) << "a bad result is reported even without a callback";
}

class AdvertWithoutActivityTest : public Testing::PlatformFixture {
protected:
    bool UsePhone() const override { return false; }
};

TEST_F(AdvertWithoutActivityTest, WithoutTheJavaModuleAdvertsAreUnavailable) {
    WukNativeMgr::Init();
    RecordingAdCallback callback;
    DWukAdLib::Init(&callback);
    EXPECT_FALSE(DWukAdLib::HaveAdLib());
    DWukAdLib::ShowVideoAd("x");
    RunFrames(2);
    EXPECT_TRUE(callback.calls.empty());
}

TEST_F(AdvertTest, AModuleThatFailsToStartLeavesAdvertsUnavailable) {
    phone().OnStatic(std::string(WukADLib::kAdHelperClass), "getInstance", StandinJavaBridge::Throws("NoClassDefFoundError"));
    DWukAdLib::Init(&callback);
    EXPECT_FALSE(DWukAdLib::HaveAdLib());
    EXPECT_EQ(log().ExceptionCount(), 0u);
}

// A second start whose Java calls fail keeps what the first one found, for adverts and shares alike.
TEST_F(AdvertTest, ASecondStartThatFailsKeepsTheModule) {
    RecordingShareCallback share;
    DWukAdLib::Init(&callback);
    DWukShareLib::Init(&share);
    const JavaObject ad = WukADLib::Instance()->GetWukADJO();
    const JavaObject shareJo = WukShareLib::Instance()->GetWukShareJO();
    ASSERT_TRUE(ad && shareJo);
    for (std::string_view helper : {WukADLib::kAdHelperClass, WukShareLib::kShareHelperClass})
        phone().OnStatic(std::string(helper), "getInstance", StandinJavaBridge::Throws("ExceptionInInitializerError"));
    DWukAdLib::Init(&callback);
    DWukShareLib::Init(&share);
    EXPECT_TRUE(DWukAdLib::HaveAdLib());
    EXPECT_TRUE(DWukShareLib::HaveShareLib());
    EXPECT_EQ(WukADLib::Instance()->GetWukADJO(), ad);
    EXPECT_EQ(WukShareLib::Instance()->GetWukShareJO(), shareJo);

    // The instance comes, its start fails: the instance is kept and the flag stays.
    phone().OnStatic(std::string(WukADLib::kAdHelperClass), "getInstance", StandinJavaBridge::Returns(ad));
    phone().OnCall(ad, "Init", StandinJavaBridge::Throws("IllegalStateException"));
    DWukAdLib::Init(&callback);
    EXPECT_TRUE(DWukAdLib::HaveAdLib());
    EXPECT_EQ(WukADLib::Instance()->GetWukADJO(), ad);
    EXPECT_EQ(log().ExceptionCount(), 0u);
}

TEST_F(AdvertTest, ShareResultsGoToTheShareCallback) {
    RecordingShareCallback share;
    WukShareLib* agent = WukShareLib::Instance();
    ASSERT_NE(agent, nullptr);
    agent->OnMessage(R"({"ret":"0"})");
    EXPECT_TRUE(share.calls.empty()) << "a result before Init is dropped";

    DWukShareLib::Init(&share);
    EXPECT_TRUE(DWukShareLib::HaveShareLib());
    agent->OnMessage(R"({"ret":"-1","msg":"cancel"})");
    DWukShareLib::ShowShare("{}");
    RunFrames(1);
    EXPECT_EQ(share.calls, (std::vector<std::string>{"error -1 cancel", "success"}));

    agent->OnMessage("[]");
    ASSERT_EQ(crash->reports.size(), 1u);
    EXPECT_EQ(crash->reports[0].name, "Parse Share Call back failed");
}

}  // namespace
}  // namespace WukGame
