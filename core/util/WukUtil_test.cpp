/*
 * Exercises WukUtil, WukPlatform and WukProfiler through replaceable hooks, a recording log sink
 * and an engine fixture. The tests install CoreHooks lambdas, call the helper and compare the
 * tips, log lines, flags or object tree that result. Hooks, the registered platform and the
 * profiler counters are static and outlive a test, so tests that change them reset them at the
 * end. The draw tests use real random numbers and check ratios rather than fixed sequences.
 */
#include "core/util/WukUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/DLogger.h"
#include "core/app/LogTestSinks.h"
#include "core/services/CoreHooks.h"
#include "core/services/PlatformTestUtil.h"
#include "core/util/WukPlatform.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"

namespace net {
class CSPkg {};  // stands in for the protocol layer's package
}  // namespace net

namespace KyvGame {
namespace {

// Gives each test a recording log and fake text and tip hooks, so that both effects of
// CheckHaveError can be compared as plain strings.
class CheckHaveErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_log = testing::InstallDLogSink();
        DLogger::SetLevel(31);
        // Drops whatever the sink had already recorded, so that Lines() holds only this test's
        // messages.
        m_log->events.clear();
        CoreHooks::ShowTipMsg = [this](const std::string& text) { tips.push_back(text); };
        CoreHooks::GetText = [](int32_t id) { return id == WukUtil::ID_LABEL_NETWORK_ERROR ? "net error: " : "?"; };
    }
    // The tip hook captures this fixture, so it has to be gone before the fixture is destroyed.
    void TearDown() override { CoreHooks::ResetAll(); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // Keeps the text after the last '|', dropping the prefix in front of the message. Without
        // a '|' rfind returns npos, and npos + 1 wraps to 0, so the whole message is kept.
        for (const auto& e : m_log->events) lines.push_back(e.Message.substr(e.Message.rfind('|') + 1));
        return lines;
    }
    std::vector<std::string> tips;
    // Handed out by InstallDLogSink; the fixture only reads and clears it and does not delete it.
    testing::RecordingDLogSink* m_log = nullptr;
};

TEST_F(CheckHaveErrorTest, TransportFailuresAndMissingPackagesStopTheHandler) {
    net::CSPkg pkg;
    struct Case {
        CSMsgResult result;
        bool present;
        bool stop;
        std::vector<std::string> lines;
        size_t tips;
    } cases[] = {
        {CSMsgResult::NoError, true, false, {}, 0},
        {CSMsgResult::NoError, false, true, {"package CSBuyGoldRes null!"}, 1},
        {CSMsgResult::MsgTimeOut, true, true, {"package CSBuyGoldRes error!"}, 1},
        {CSMsgResult::MsgTimeOut, false, true, {"package CSBuyGoldRes null!", "package CSBuyGoldRes error!"}, 2},
        {CSMsgResult::NetworkError, true, true, {"package CSBuyGoldRes error!"}, 1},
        {CSMsgResult::PingTimeOut, true, true, {"package CSBuyGoldRes error!"}, 1},
    };
    for (const Case& c : cases) {
        // Log and tips are cleared per case, so the expected counts belong to a single call.
        m_log->events.clear();
        tips.clear();
        EXPECT_EQ(WukUtil::CheckHaveError(c.result, c.present ? &pkg : nullptr, "CSBuyGoldRes"), c.stop);
        EXPECT_EQ(Lines(), c.lines);
        // Stops the test on a wrong count, since the loop below would pass without checking
        // anything if no tip had come.
        ASSERT_EQ(tips.size(), c.tips);
        for (const std::string& tip : tips) EXPECT_EQ(tip, "net error: CSBuyGoldRes");
    }
}

TEST_F(CheckHaveErrorTest, WithoutTheUiAndTextsOnlyTheLogRemains) {
    // Removes the hooks SetUp installed but leaves the log sink in place, so the two failures,
    // null package and failed result, can still be counted as lines.
    CoreHooks::ResetAll();
    EXPECT_TRUE(WukUtil::CheckHaveError(CSMsgResult::InternalError, nullptr, "CSX"));
    EXPECT_EQ(Lines().size(), 2u);
}

TEST(RandomItemTest, WeightedDraws) {
    struct Item {
        const char* name;
        uint32_t weight;
    };
    std::vector<Item> items{{"zero", 0}, {"three", 3}, {"one", 1}};
    auto weight = [](const Item& i) { return i.weight; };
    int three = 0, one = 0;
    // With weights 3 and 1, about 3000 and 1000 of the draws are expected. The ratio then has a
    // standard deviation of roughly 0.11, so the tolerance of 0.4 seldom fails by chance.
    for (int i = 0; i < 4000; ++i) {
        auto drawn = WukUtil::RandomItem(items, 1, weight, true);
        ASSERT_EQ(drawn.size(), 1u);
        std::string name = drawn[0].name;
        // A weight of 0 adds nothing to the running sum, so that item can never be drawn.
        ASSERT_NE(name, "zero");
        (name == "three" ? three : one) += 1;
    }
    EXPECT_NEAR(static_cast<double>(three) / one, 3.0, 0.4);

    // Without putting back each item comes at most once.
    auto all = WukUtil::RandomItem(items, 5, weight, false);
    // Five are asked for but only two items have weight; the third draw finds a total of 0 and
    // ends the list.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(std::string(all[0].name), all[1].name);

    EXPECT_TRUE(WukUtil::RandomItem(std::vector<Item>{}, 3, weight, true).empty());
    EXPECT_TRUE(WukUtil::RandomItem(std::vector<Item>{{"z", 0}}, 3, weight, true).empty());
}

TEST(RandomItemTest, WeightsBeyondTheDrawRangeAreAnError) {
    testing::RecordingDLogSink* sink = testing::InstallDLogSink();
    DLogger::SetLevel(31);
    // Each weight fits an int by itself; only their sum, 0xFFFFFFFE, goes past the limit of
    // 0x7FFFFFFF.
    std::vector<uint32_t> huge{0x7FFFFFFFu, 0x7FFFFFFFu};
    EXPECT_TRUE(WukUtil::RandomIndices(huge, 1, true).empty());
    EXPECT_NE(sink->events.back().Message.find("RandomItem"), std::string::npos);
}

class WukUtilTreeTest : public Engine::Testing::EngineFixture {};

TEST_F(WukUtilTreeTest, LayersAndDestroyingThroughTheResourceFacade) {
    Engine::SceneObject* root = Engine::SceneObject::Create("root");
    Engine::SceneObject* child = Engine::SceneObject::Create("child");
    child->transform()->SetParent(root->transform(), false);
    Engine::SceneObject* grandchild = Engine::SceneObject::Create("grandchild");
    grandchild->transform()->SetParent(child->transform(), false);

    // The third argument reaches the grandchild too, not just the direct child.
    WukUtil::SetLayer(root->transform(), 2, 5);
    EXPECT_EQ(root->layer(), 2);
    EXPECT_EQ(child->layer(), 5);
    EXPECT_EQ(grandchild->layer(), 5);
    // This overload gives no separate child layer, so the whole tree follows the root.
    WukUtil::SetLayer(root, 3);
    EXPECT_EQ(grandchild->layer(), 3);

    // Without a resource layer nothing is destroyed.
    WukUtil::SafeDestroyChildren(root->transform());
    // A tick gives any pending destruction the chance to happen, so the unchanged count shows that
    // none was requested.
    Tick();
    EXPECT_EQ(root->transform()->childCount(), 1);

    std::vector<std::string> destroyed;
    // Records the order and then really destroys. It captures the local vector by reference, which
    // is why the hooks are reset before the test returns.
    CoreHooks::DestroyObject = [&](Engine::Object* obj, float delay) {
        destroyed.push_back(obj->name());
        Engine::Destroy(obj, delay);
    };
    Engine::SceneObject* second = Engine::SceneObject::Create("second");
    second->transform()->SetParent(root->transform(), false);
    WukUtil::SafeDestroyChildren(root->transform());
    // The grandchild is not listed because only direct children are handed to the hook.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"second", "child"})) << "last child first";
    Tick();
    EXPECT_EQ(root->transform()->childCount(), 0);
    CoreHooks::ResetAll();
}

TEST(WukPlatformTest, FlagsAreCachedFromThePlatformLayer) {
    CoreHooks::IsSDKVersion = [] { return false; };
    CoreHooks::IsNotchinScreen = [] { return true; };
    bool gmNotch = false;
    // Captured by reference, so changing gmNotch later reaches the hook without installing it
    // again.
    CoreHooks::DebugNotchScreen = [&] { return gmNotch; };
    WukPlatform::Init();
    EXPECT_FALSE(WukPlatform::IsSDKVersion());
    EXPECT_TRUE(WukPlatform::IsNotchScreen());
    // Changes the device's answer without a new Init; the flag must still show the old one.
    CoreHooks::IsNotchinScreen = [] { return false; };
    EXPECT_TRUE(WukPlatform::IsNotchScreen()) << "cached at Init";
    WukPlatform::Init();
    EXPECT_FALSE(WukPlatform::IsNotchScreen());
    gmNotch = true;
    // The cached flag is false by now, so only the switch, asked live, can make this true.
    EXPECT_TRUE(WukPlatform::IsNotchScreen()) << "the GM switch stands in without the SDK";
    CoreHooks::ResetAll();
}

TEST(WukPlatformTest, MiniGameScreenOnlyOutsidePcAndEditorUnlessTheGmSwitchIsOn) {
    using WukGame::Testing::PlatformKind;
    struct Case {
        const char* build;
        PlatformKind kind;
        bool gm;
        bool expected;
    };
    const Case cases[] = {
        {"pc", {.pc = true}, false, false},
        {"editor", {.editor = true}, false, false},
        {"pc with the GM switch", {.pc = true}, true, true},
        {"editor with the GM switch", {.editor = true}, true, true},
        {"phone", {.android = true}, false, true},
    };
    // True for every case below, so the result turns on the platform kind and the GM switch alone.
    CoreHooks::IsMiniGame = [] { return true; };
    for (const Case& c : cases) {
        WukGame::DPlatform::RegistImp(std::make_unique<WukGame::Testing::FixedPlatform>(c.kind));
        CoreHooks::DebugWXScreen = [gm = c.gm] { return gm; };
        // The PC-or-editor flag is cached, so each newly registered platform needs another Init
        // before the question is asked.
        WukPlatform::Init();
        EXPECT_EQ(WukPlatform::IsMiniGameScreen(), c.expected) << c.build;
    }
    // The phone from the last case is still registered and cached, so nothing but this hook's
    // answer keeps the result false.
    CoreHooks::IsMiniGame = [] { return false; };
    CoreHooks::DebugWXScreen = nullptr;
    EXPECT_FALSE(WukPlatform::IsMiniGameScreen()) << "not a mini-game";
    WukGame::DPlatform::Unregist();
    // Runs after Unregist so that the cached flags no longer describe the phone when later tests
    // start.
    WukPlatform::Init();
    CoreHooks::ResetAll();
}

TEST(WukProfilerTest, NestingCountsOnlySamplesWithinTheProfiledDepth) {
    // The counters are static and this test expects them to start at 0, which holds as long as
    // earlier samples were paired.
    WukProfiler::SetProfileLevel(-1);
    WukProfiler::BeginSample("a");
    WukProfiler::BeginFirstSample("b");
    EXPECT_EQ(WukProfiler::m_currLevel, 2);
    EXPECT_EQ(WukProfiler::m_sampleLevel, 2) << "a negative level samples every depth";
    WukProfiler::EndFirstSample();
    WukProfiler::EndSample();
    EXPECT_EQ(WukProfiler::m_currLevel, 0);
    EXPECT_EQ(WukProfiler::m_sampleLevel, 0);

    // Depth 1 is within the limit and raises both counters; depths 2 and 3 raise only m_currLevel.
    WukProfiler::SetProfileLevel(1);
    WukProfiler::BeginSample("outer");
    WukProfiler::BeginSample("inner");
    WukProfiler::BeginSample("innermost");
    EXPECT_EQ(WukProfiler::m_currLevel, 3);
    EXPECT_EQ(WukProfiler::m_sampleLevel, 1) << "only the first depth is sampled";
    // These two ends close the unsampled depths 3 and 2, so m_sampleLevel must stay at 1 until the
    // outer sample ends.
    WukProfiler::EndSample();
    WukProfiler::EndSample();
    EXPECT_EQ(WukProfiler::m_currLevel, 1);
    EXPECT_EQ(WukProfiler::m_sampleLevel, 1);
    WukProfiler::EndSample();
    EXPECT_EQ(WukProfiler::m_currLevel, 0);
    EXPECT_EQ(WukProfiler::m_sampleLevel, 0);
    // Puts back the default, under which every depth is sampled.
    WukProfiler::SetProfileLevel(-1);
}

}  // namespace
}  // namespace KyvGame
