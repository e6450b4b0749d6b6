#include "app/AndroidObbImp.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/app/BLogger.h"
#include "core/app/LogHandlers.h"
#include "engine/testing/EngineFixture.h"
#include "platform/standin/StandinJavaBridge.h"

namespace KyvGame {
namespace {

using WukGame::JavaValue;
using WukGame::StandinJavaBridge;
using State = WukGame::ObbDownloadState;

// The log handler is installed so that tests can search the warnings through log().
class AndroidObbImpTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WukGame::BLogger::SetLogHandler(std::make_unique<WukGame::EngineLogHandler>());
        WukGame::BLogger::SetLevel(31);
        auto bridge = StandinJavaBridge::HeadlessPhone();
        // The raw pointer is taken before the move below, which hands ownership to JavaBridge.
        phone = bridge.get();
        WukGame::JavaBridge::Install(std::move(bridge));
    }
    void TearDown() override {
        // The bridge goes before the engine fixture does; phone must not be used after this.
        WukGame::JavaBridge::Install(nullptr);
        EngineFixture::TearDown();
    }
    StandinJavaBridge* phone = nullptr;
};

TEST_F(AndroidObbImpTest, ForwardsToTheJavaManagerWithTheActivity) {
    AndroidObbImp obb;
    // ASSERT rather than EXPECT, since the next line indexes the first recorded call.
    ASSERT_EQ(phone->CountOf("OnCreate"), 1u);
    EXPECT_EQ(std::get<WukGame::JavaObject>(phone->CallsOf("OnCreate")[0].args.at(0)), phone->phone().activity);
    EXPECT_NE(obb.GetMainObbFilePath(7).find("main.7."), std::string::npos);
    EXPECT_EQ(obb.StartDownLoadObb(), 0);
    EXPECT_EQ(obb.GetState(), State::STATE_IDLE);
    // The constructor and the three calls above all asked for the manager, yet Instance ran once.
    EXPECT_EQ(phone->CountOf("Instance"), 1u) << "the manager is fetched once";

    // States outside 1..19 count as failed; the progress is read from the Java object's fields.
    phone->OnCall(phone->phone().obb, "GetState", StandinJavaBridge::Returns(int32_t{25}));
    EXPECT_EQ(obb.GetState(), State::STATE_FAILED);
    EXPECT_TRUE(log().Contains("invalid android obb download state: 25"));
    WukGame::JavaObject progress = phone->NewObject("com.brakka.obb.ObbProgress");
    // The total is above 4294967295, so it would not survive a 32-bit read.
    phone->SetObjectField(progress, "mOverallTotal", int64_t{5000000000});
    phone->SetObjectField(progress, "mOverallProgress", int64_t{100});
    phone->SetObjectField(progress, "mTimeRemaining", int64_t{9});
    phone->SetObjectField(progress, "mCurrentSpeed", 2.5f);
    phone->OnCall(phone->phone().obb, "IsHaveProgress", StandinJavaBridge::Returns(true));
    phone->OnCall(phone->phone().obb, "GetProgress", StandinJavaBridge::Returns(progress));
    // State 4 is valid but not completed, so the reported 100 must come through untouched.
    phone->OnCall(phone->phone().obb, "GetState", StandinJavaBridge::Returns(int32_t{4}));
    const WukGame::ObbDownloadProgress* p = obb.GetProgress();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mOverallTotal, 5000000000);
    EXPECT_EQ(p->mOverallProgress, 100);
    EXPECT_FLOAT_EQ(p->mCurrentSpeed, 2.5f);
    // The Java field still holds 100; only the state changes, so the full total below comes from
    // the completion rule.
    phone->OnCall(phone->phone().obb, "GetState", StandinJavaBridge::Returns(int32_t{5}));
    EXPECT_EQ(obb.GetProgress()->mOverallProgress, 5000000000) << "completed: the whole file";
}

TEST_F(AndroidObbImpTest, WithoutTheJavaManagerItAnswersAsTheEmptyDownloader) {
    // The class must be gone before construction, as the constructor is what logs the expected
    // warning.
    phone->RemoveClass(AndroidObbImp::kObbMgrClass);
    AndroidObbImp obb;
    EXPECT_TRUE(log().Contains("Get Android java class failed: com.brakka.obb.ObbMgr"));
    EXPECT_EQ(obb.GetMainObbFilePath(1), "");
    EXPECT_EQ(obb.StartDownLoadObb(), -1);
    EXPECT_EQ(obb.GetState(), State::STATE_IDLE);
    // No field was ever read, so the total is still its initial 0.
    EXPECT_EQ(obb.GetProgress()->mOverallTotal, 0);
}

}  // namespace
}  // namespace KyvGame
