/*
 * Runs the version check against scripted web answers and looks at the two places where it leaves
 * its outcome: the updater's answer and the asset version manager's error. The cases cover reply
 * bodies, HTTP errors, the timeout, the query that is sent, unreadable start-up texts and the gray
 * record of small packages. Check scripts an answer, runs the routine on a host object and returns
 * once it has ended, so a test can read both places straight after it.
 */
#include <gtest/gtest.h>

#include "startup/release/StartupTestFixture.h"

namespace WukGame::Testing {
namespace {

class VersionCheckTest : public StartupFixture {
protected:
    // The values are set after the base SetUp and show up again in the query: channel=c1,
    // ver=1.2.3, stage=2.
    void SetUp() override {
        StartupFixture::SetUp();
        BaseConfigInfo::VerCheckUrl = "http://upd/version";
        BaseConfigInfo::AppVer = "1.2.3";
        BaseConfigInfo::PlatformName = "c1";
        BaseConfigInfo::CltStage = 2;
    }
    // Runs the check on a host object against a scripted answer.
    void Check(Engine::Testing::ScriptedWebTransport::Answer answer) {
        // The star lets the pattern match whatever query follows the address.
        web()->Script("http://upd/version*", std::move(answer));
        auto* host = Engine::SceneObject::Create("host")->AddComponent<KyvGame::RoutineBehaviour>();
        Engine::RoutineHandle h = host->StartRoutine(AssetUpdater::Instance().CheckUpdate(false, nullptr));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return !h.IsRunning(); }, 100));
    }
};

// Each row gives a body and what must come of it. Bodies that are no object, or an empty one,
// leave no answer; a wrongly typed "update" or "area" reads as 0; "err" and "prog_url" survive
// only for the kinds that use them.
TEST_F(VersionCheckTest, Replies) {
    struct Case {
        std::string body;
        bool answer;
        AssetUpdateType type;
        std::string err, progUrl, error;
        int32_t area;
    } cases[] = {
        {"{}", false, {}, "", "", "版本信息解析失败(1)", 0},
        {"[1]", false, {}, "", "", "版本信息解析失败(1)", 0},
        {"nonsense", false, {}, "", "", "版本信息解析失败(1)", 0},
        {R"({"update":0})", true, AssetUpdateType::UPDATE_NONE, "", "", "", 0},
        {R"({"update":"1"})", true, AssetUpdateType::UPDATE_NONE, "", "", "", 0},
        {R"({"update":1,"err":"e","prog_url":"p","area":2})", true, AssetUpdateType::UPDATE_ASSET, "", "", "", 2},
        {R"({"update":2,"err":"e","prog_url":"http://p","area":1.5})", true, AssetUpdateType::UPDATE_PROGRAME, "e", "http://p", "", 0},
        {R"({"update":3,"err":"stop","prog_url":"p"})", true, AssetUpdateType::UPDATE_ERROR, "stop", "", "", 0},
        {R"({"update":9})", true, static_cast<AssetUpdateType>(9), "", "", "", 0},
    };
    for (const Case& c : cases) {
        // A check that succeeds does not clear the error, so the text of an earlier row would
        // still be there.
        AssetVersionMgr::Instance().SetError({});
        Check(Reply(200, c.body));
        const auto& info = AssetUpdater::Instance().svrVerInfo();
        ASSERT_EQ(info.has_value(), c.answer) << c.body;
        EXPECT_EQ(AssetVersionMgr::Instance().error(), c.error) << c.body;
        // Without an answer there are no fields to compare.
        if (!info) continue;
        EXPECT_EQ(info->m_updateType, c.type) << c.body;
        EXPECT_EQ(info->m_err, c.err) << c.body;
        EXPECT_EQ(info->m_progUrl, c.progUrl) << c.body;
        EXPECT_EQ(info->m_area, c.area) << c.body;
    }
    EXPECT_EQ(AssetUpdateTypeName(static_cast<AssetUpdateType>(4)), "UPDATE_REPAIR_CLIENT");
    EXPECT_EQ(AssetUpdateTypeName(static_cast<AssetUpdateType>(9)), "9");
}

TEST_F(VersionCheckTest, FailuresAndTheQuery) {
    Check(Reply(404, "gone"));
    EXPECT_FALSE(AssetUpdater::Instance().svrVerInfo());
    // The request's own error text is filled into the start-up text.
    EXPECT_EQ(AssetVersionMgr::Instance().error(), "检查更新失败: HTTP/1.1 404 Error");
    ASSERT_FALSE(web()->requests().empty());
    EXPECT_EQ(web()->requests().back().url,
              "http://upd/version?channel=c1&real_channel=&ver=1.2.3&lua=0&stage=2&repairClient=0&pid=0&haveHotProgram=0");

    Engine::Testing::ScriptedWebTransport::Answer never;
    never.never = true;
    web()->Script("http://upd/version*", never);
    // Started by hand, since Check would wait for the end, and this test has to look while the
    // request is still open.
    auto* host = Engine::SceneObject::Create("host2")->AddComponent<KyvGame::RoutineBehaviour>();
    Engine::RoutineHandle h = host->StartRoutine(AssetUpdater::Instance().CheckUpdate(false, nullptr));
    // 840 ticks of 1/60 second make 14 seconds, just under the limit of 15; the 120 ticks below
    // bring it to 16.
    for (int i = 0; i < 14 * 60; ++i) Tick(1.0f / 60.0f);
    EXPECT_TRUE(h.IsRunning());
    for (int i = 0; i < 2 * 60; ++i) Tick(1.0f / 60.0f);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(AssetVersionMgr::Instance().error(), "检查更新失败: Request timeout");
}

TEST_F(VersionCheckTest, WithoutItsStartupTextAFailedCheckLeavesTheErrorEmpty) {
    // The texts come only from the start-up table: a table that cannot be read gives empty texts,
    // and the missing answer alone tells the driver that the check failed.
    StartupTextConfigMgr::ResetForTests();
    Engine::Resources::AddFile(std::string(StartupTextConfigMgr::kTablePath) + ".bytes", std::string_view("broken"));
    // One answer for each failing branch: a reply that cannot be used and a request that fails.
    for (auto answer : {Reply(200, "{}"), Reply(404, "gone")}) {
        AssetVersionMgr::Instance().SetError({});
        Check(answer);
        EXPECT_FALSE(AssetUpdater::Instance().svrVerInfo());
        EXPECT_EQ(AssetVersionMgr::Instance().error(), "");
    }
}

// Changes just the small-package answer and takes the rest from PlatformImp.
class SmallPkgPlatform : public PlatformImp {
public:
    bool IsSmallPkg() override { return true; }
};

// The record must outlive two checks: one that ends in an error without using it, and one that
// uses it without an error. Only the third check does both.
TEST_F(VersionCheckTest, GrayRecordIsDroppedOnlyByAGrayCheckThatEndsInError) {
    DSmallPackage::RegistImp(std::make_unique<SmallPackageImp>());
    DSmallPackage::RecordSmallPkgGrayInfo("1.2.3.77", "http://gray/a");
    std::string version, url;
    Check(Reply(200, R"({"update":3,"err":"no"})"));  // not a small package: the record stays
    EXPECT_TRUE(DSmallPackage::GetSmallPkgGrayInfo(version, url));
    EXPECT_NE(web()->requests().back().url.find("ver=1.2.3&"), std::string::npos);

    // From here on the client counts as a small package, so the recorded version goes into the
    // query.
    DPlatform::RegistImp(std::make_unique<SmallPkgPlatform>());
    Check(Reply(200, R"({"update":1})"));
    EXPECT_NE(web()->requests().back().url.find("ver=1.2.3.77&"), std::string::npos);
    EXPECT_TRUE(DSmallPackage::GetSmallPkgGrayInfo(version, url));
    Check(Reply(200, R"({"update":3,"err":"no"})"));
    EXPECT_FALSE(DSmallPackage::GetSmallPkgGrayInfo(version, url));
}

}  // namespace
}  // namespace WukGame::Testing
