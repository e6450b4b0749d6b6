/*
 * Tests the config reader with a real JSON service, the version-check address built from its
 * fields, and the platform facade with and without a service. The config fields are static and
 * outlive a test, so the fixture resets the two that Init does not write and leaves the others to
 * the Init call in the test. Hooks and services are global too and are taken down after use.
 */
#include "core/services/BaseConfigInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/services/CoreHooks.h"
#include "core/services/DJson.h"
#include "core/services/DPlatform.h"
#include "core/services/OwnNoteChannel.h"
#include "engine/testing/EngineFixture.h"

namespace WukGame {
namespace {

using KyvGame::CoreHooks;

// Looks below GC_SOURCE_DIR, or the current folder when that is unset. A file that cannot be
// opened gives empty text, which the caller has to check for.
std::string ReadSample(const char* name) {
    const char* root = std::getenv("GC_SOURCE_DIR");
    std::ifstream in(std::string(root != nullptr ? root : ".") + "/data/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BaseConfigInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        DJson::RegistImp(std::make_unique<JsonImp>());
        // Init does not assign these two, so a value set by one test would otherwise show up in
        // the version or address of the next.
        BaseConfigInfo::AbVersion.clear();
        BaseConfigInfo::IsAssetLua = false;
    }
    void TearDown() override {
        DJson::Unregist();
        // Tests assign lambdas to the hooks; resetting them keeps those answers out of later
        // tests.
        CoreHooks::ResetAll();
    }
    bool Init(std::string_view json, std::string_view platform = "") {
        // Cleared so that a text found afterwards belongs to this call; Init does not touch it on
        // success.
        error.clear();
        return BaseConfigInfo::Init(platform, json, error);
    }
    std::string error;
};

TEST_F(BaseConfigInfoTest, SampleConfigAndTheVersionAddressItBuilds) {
    std::string text = ReadSample("Config.bytes");
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(Init(text)) << error;
    EXPECT_EQ(BaseConfigInfo::PlatformName, "c1");
    EXPECT_EQ(BaseConfigInfo::AppVer, "1.2.3");
    EXPECT_EQ(BaseConfigInfo::CltStage, 2);
    EXPECT_EQ(BaseConfigInfo::VerCheckUrl, "http://127.0.0.1:18080/version");
    EXPECT_EQ(BaseConfigInfo::CrashReportAppID, "crash-sample");
    EXPECT_EQ(BaseConfigInfo::AnnotationTextID, 20010001);
    EXPECT_TRUE(BaseConfigInfo::showFps);
    EXPECT_EQ(BaseConfigInfo::LocalAreaType, LocalAreaType::CN);

    CoreHooks::GetStatisticsName = [] { return std::string("s1"); };
    CoreHooks::GetPackageID = [] { return 7; };
    EXPECT_EQ(DPlatform::GetCheckVersionUrl(false),
              "http://127.0.0.1:18080/version?channel=c1&real_channel=s1&ver=1.2.3&lua=0&stage=2&repairClient=0"
              "&pid=7&haveHotProgram=0");
    CoreHooks::HaveHotProgram = [] { return true; };
    BaseConfigInfo::AbVersion = "57";
    BaseConfigInfo::IsAssetLua = true;
    EXPECT_EQ(DPlatform::GetCheckVersionUrl(true),
              "http://127.0.0.1:18080/version?channel=c1&real_channel=s1&ver=1.2.3.57&lua=1&stage=2&repairClient=1"
              "&pid=7&haveHotProgram=1");
}

// Reserved characters in a value must not start a new parameter: in "c h&x=1" the space becomes +,
// & becomes %26 and = becomes %3D. The base address "V" goes in front as it is, and the version
// passed in takes the place of the configured one.
TEST_F(BaseConfigInfoTest, ParameterValuesAreEscaped) {
    ASSERT_TRUE(Init(R"({"verurl":"V","version":"1.0"})", "c h&x=1"));
    CoreHooks::GetStatisticsName = [] { return std::string("a/b?"); };
    EXPECT_EQ(DPlatform::GetCheckVersionUrl("1.0#", false),
              "V?channel=c+h%26x%3D1&real_channel=a%2Fb%3F&ver=1.0%23&lua=0&stage=0&repairClient=0&pid=0"
              "&haveHotProgram=0");
}

TEST_F(BaseConfigInfoTest, EmptyObjectGivesTheDefaults) {
    // Fills some fields with other values first, so the empty object below proves a reset and not
    // just untouched defaults.
    ASSERT_TRUE(Init(R"({"verurl":"x","stage":5,"isH5":1,"own_note_channel":"c9"})"));
    EXPECT_EQ(OwnNoteChannel(), "c9");
    ASSERT_TRUE(Init("{}", "plat"));  // every field is assigned again
    EXPECT_EQ(OwnNoteChannel(), "");
    EXPECT_EQ(BaseConfigInfo::PlatformName, "plat");
    EXPECT_TRUE(BaseConfigInfo::showFps);
    EXPECT_EQ(BaseConfigInfo::LocalAreaType, LocalAreaType::CN);
    EXPECT_EQ(BaseConfigInfo::VerCheckUrl, "");
    EXPECT_EQ(BaseConfigInfo::CltStage, 0);
    EXPECT_FALSE(BaseConfigInfo::IsH5);
    EXPECT_EQ(BaseConfigInfo::Version(), "");
    // Neither a platform name nor a "channel" key, so the name from the call before is replaced by
    // empty text.
    ASSERT_TRUE(Init("{}"));
    EXPECT_EQ(BaseConfigInfo::PlatformName, "");
}

// The value 2 tells an exact comparison from a test for non-zero: hide_fps 2 still hides, yet
// crashreport_debug 2 and isZiAn 2 count as off. The last row leaves hide_fps out, which reads as
// 0 and shows the counter.
TEST_F(BaseConfigInfoTest, SwitchesCountOnlyTheirValue) {
    struct Case {
        const char* json;
        bool showFps, crashDebug, split, ziAn;
    } cases[] = {
        {R"({"hide_fps":2,"crashreport_debug":2})", false, false, false, false},
        {R"({"hide_fps":0,"crashreport_debug":1,"obb_ver":1,"isZiAn":1})", true, true, true, true},
        {R"({"obb_ver":0,"isZiAn":2})", true, false, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Init(c.json)) << c.json;
        EXPECT_EQ(BaseConfigInfo::showFps, c.showFps) << c.json;
        EXPECT_EQ(BaseConfigInfo::CrashReportDebug, c.crashDebug) << c.json;
        EXPECT_EQ(BaseConfigInfo::enableObbSplitMode(), c.split) << c.json;
        EXPECT_EQ(BaseConfigInfo::IsZiAn, c.ziAn) << c.json;
    }
}

TEST_F(BaseConfigInfoTest, VersionJoinsTheAssetVersion) {
    ASSERT_TRUE(Init(R"({"version":"1.0"})"));
    EXPECT_EQ(BaseConfigInfo::Version(), "1.0");
    // No second Init is needed, because the version is joined anew on each call.
    BaseConfigInfo::AbVersion = "57";
    EXPECT_EQ(BaseConfigInfo::Version(), "1.0.57");
}

TEST_F(BaseConfigInfoTest, PlatformNameWinsOverTheChannelKey) {
    ASSERT_TRUE(Init(R"({"channel":"file"})", "native"));
    EXPECT_EQ(BaseConfigInfo::PlatformName, "native");
}

// The stage of 9 is a marker: it has to survive both the unreadable text and the config that fails
// earlier, at "version".
TEST_F(BaseConfigInfoTest, BadInputIsAnErrorNamingTheKey) {
    ASSERT_TRUE(Init(R"({"stage":9})"));
    EXPECT_FALSE(Init("not json"));
    EXPECT_EQ(error, "parse config json error");
    EXPECT_EQ(BaseConfigInfo::CltStage, 9) << "nothing changes";

    // The number under "version" stops the reading between the other two keys. The order in which
    // Init reads counts here, not the order in the JSON.
    EXPECT_FALSE(Init(R"({"verurl":"u2","version":7,"stage":3})"));
    EXPECT_NE(error.find("\"version\""), std::string::npos) << error;
    EXPECT_EQ(BaseConfigInfo::VerCheckUrl, "u2") << "fields before the key keep their new values";
    EXPECT_EQ(BaseConfigInfo::CltStage, 9) << "fields after it are not read";

    // A number written as text is refused, not converted.
    EXPECT_FALSE(Init(R"({"stage":"2"})"));
    EXPECT_NE(error.find("\"stage\""), std::string::npos) << error;

    EXPECT_FALSE(Init(R"({"local_area_name":"cn"})")) << "matched exactly, case included";
    EXPECT_NE(error.find("local_area_name"), std::string::npos) << error;
    ASSERT_TRUE(Init(R"({"local_area_name":"VN"})"));
    EXPECT_EQ(BaseConfigInfo::LocalAreaType, LocalAreaType::VN);
}

TEST(DPlatformTest, FacadeWithoutAServiceAnswersFalse) {
    // This test has no fixture to clear the slot, so it empties it before checking the defaults
    // and again at the end.
    DPlatform::Unregist();
    EXPECT_FALSE(DPlatform::IsAndroidPlatform());
    EXPECT_FALSE(DPlatform::IsPcOrEditorPlatform());
    // Has no result to check; the call just has to return with no service behind it.
    DPlatform::Vibrate();
    DPlatform::RegistImp(std::make_unique<PlatformImp>());
    EXPECT_TRUE(DPlatform::IsAndroidPlatform()) << "the android profile";
    EXPECT_FALSE(DPlatform::IsEditorPlatform());
    EXPECT_FALSE(DPlatform::IsWebGLPlatform());
    DPlatform::Unregist();
}

// The mini-game build on the web player: web mode, the host's phone system, never a PC.
class WebGLPlatformTest : public Engine::Testing::EngineFixture {
protected:
    void Configure(Engine::EngineConfig& config) override { config.profile = "webgl"; }
    // The service goes first, while the engine is still up; the base teardown comes last.
    void TearDown() override {
        DPlatform::Unregist();
        EngineFixture::TearDown();
    }
};

TEST_F(WebGLPlatformTest, AnswersTheWebPlayerAndTheHostsSystem) {
    for (bool ios : {false, true}) {
        // The second round replaces the first implementation, so nothing has to be unregistered in
        // between.
        DPlatform::RegistImp(std::make_unique<WebGLPlatformImp>(ios));
        EXPECT_TRUE(DPlatform::IsWebGLPlatform());
        EXPECT_TRUE(DPlatform::IsWebGLMode());
        EXPECT_EQ(DPlatform::IsIosPlatform(), ios);
        EXPECT_EQ(DPlatform::IsAndroidPlatform(), !ios);
        EXPECT_FALSE(DPlatform::IsPcOrEditorPlatform());
        EXPECT_FALSE(DPlatform::IsInstantGame());
    }
}

}  // namespace
}  // namespace WukGame
