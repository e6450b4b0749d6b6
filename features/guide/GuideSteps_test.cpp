// Guide steps run over a real window: the speech bubble on its real template, the narration, the
// click, the timed wait and the window wait, each ending its step or breaking the guide.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/schema/Guide.h"
#include "engine/Time.h"
#include "engine/ui/Layout.h"
#include "features/guide/GuideActions.h"
#include "features/guide/GuideDelayAction.h"
#include "features/guide/GuideEngine.h"
#include "features/guide/GuideHooks.h"
#include "features/guide/GuideWidgets.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

class GuideHost : public UIWindow {};

constexpr uint32_t kGuide = 61;
constexpr uint32_t kWaitForEver = kGuide * 100 + 9;

using Node = std::shared_ptr<ResDef::GuideNodeConfig>;

Node Step(uint32_t kind, uint32_t param, std::string flags, std::string p3 = {}, std::string p4 = {}) {
    auto node = std::make_shared<ResDef::GuideNodeConfig>();
    node->EventType = kind;
    node->EventParam = param;
    node->EventParam2 = std::move(flags);
    node->EventParam3 = std::move(p3);
    node->EventParam4 = std::move(p4);
    return node;
}

class GuideStepTest : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        AddWindowTemplate("GuideHost", {"m_btnHidden", "m_btnShown"});
        StartUISys();
        GuideHooks::ResetAll();
        GuideDelayAction::Instance().Clear();
        auto player = std::make_unique<PlayerData>();
        player->roleid = 61;
        DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        GuideDataMgr::Instance().Rebuild({});
        GuideDelayAction::Instance().Clear();
        GuideHooks::ResetAll();
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
        ClientSaveData::Instance().Clear();
        UISys::Instance().ResetForTests();
        UiFrameworkFixture::TearDown();
    }
    GuideHost* OpenHost() {
        GuideHost* host = Mgr().ShowWindow<GuideHost>(false);
        if (host != nullptr) host->FindChild("m_btnHidden")->sceneObject()->SetActive(false);
        return host;
    }
    // Starts the guide with `first`, then a step that waits for ever; targets 1 and 2 are the host's
    // shown and hidden buttons.
    static void Run(Node first, bool forcible = true) {
        GuideTables t;
        auto row = std::make_shared<ResDef::GuideConfig>();
        row->GuideID = kGuide;
        row->GuideType = forcible ? 1 : 0;
        row->Condition = 7;
        t.guides.emplace_back(kGuide, GuideTables::GuideRows{row});
        first->NodeID = kGuide * 100 + 1;
        t.nodes.push_back(first);
        Node rest = Step(6, 1000000, "F");
        rest->NodeID = kWaitForEver;
        t.nodes.push_back(rest);
        const char* paths[] = {"m_btnShown", "m_btnHidden"};
        for (uint32_t id = 1; id <= 2; ++id) {
            auto target = std::make_shared<ResDef::GuideUITargetConfig>();
            target->TargetID = id;
            target->TargetWindowName = "GuideHost";
            target->TargetCompPath = paths[id - 1];
            t.targets[id] = target;
        }
        GuideDataMgr::Instance().Rebuild(t);
        const uint16_t unfinished[] = {static_cast<uint16_t>(kGuide)};
        GuideDataMgr::Instance().UpdataData(unfinished, 1);
        ASSERT_TRUE(GuideDataMgr::Instance().TryPerformGuide(kGuide));
    }
    // The running step's node, or 0 once the guide ended.
    static uint32_t Running() {
        GuideInfo* current = GuideDataMgr::Instance().Current;
        GuideNodeInfo* node = current ? current->ActiveNode() : nullptr;
        return current == nullptr ? 0 : (node ? node->NodeID() : 1);
    }
    static Engine::SceneObject* BubbleUnder(GuideHost* host) {
        Engine::Transform* target = host->FindChild("m_btnShown");
        for (int i = 0; target && i < target->childCount(); ++i) {
            Engine::SceneObject* child = target->GetChild(i)->sceneObject();
            if (child->name().find("GuideBubble") != std::string::npos) return child;
        }
        return nullptr;
    }
};

TEST_F(GuideStepTest, ABubbleSitsOnTheSideItsFlagsNameOnItsRealTemplate) {
    struct Case {
        const char* flags;
        Engine::Vector2 pivot;
        Engine::Vector2 position;
    };
    // Offset (10, 5) from "322,300,10,5"; each side moves it 20 further out.
    const Case cases[] = {{"U", {0.5f, 1}, {10, -15}},
                          {"R", {0, 0.5f}, {30, 5}},
                          {"L", {1, 0.5f}, {-10, 5}},
                          {"", {0.5f, 0}, {10, 25}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        GuideHost* host = OpenHost();
        ASSERT_NE(host, nullptr);
        Run(Step(4, 1, c.flags, "322,300,10,5", "20010029"));
        Frames(3);
        EXPECT_EQ(Running(), kWaitForEver);
        Engine::SceneObject* bubble = BubbleUnder(host);
        ASSERT_NE(bubble, nullptr);
        ASSERT_NE(bubble->GetComponent<Engine::VerticalLayoutGroup>(), nullptr);
        auto* rt = Engine::RectTransform::Of(bubble->transform());
        EXPECT_NEAR(rt->pivot().x, c.pivot.x, 1e-4);
        EXPECT_NEAR(rt->pivot().y, c.pivot.y, 1e-4);
        EXPECT_NEAR(rt->anchoredPosition().x, c.position.x, 1e-3);
        EXPECT_NEAR(rt->anchoredPosition().y, c.position.y, 1e-3);
        // Outside English the second width is the text's; the bubble wraps its text.
        auto* text = Engine::RectTransform::Of(host->FindChild("m_btnShown/" + bubble->name() + "/m_textContent"));
        ASSERT_NE(text, nullptr);
        EXPECT_FLOAT_EQ(text->sizeDelta().x, 300);
        EXPECT_GT(rt->sizeDelta().x, 300);
        GuideDataMgr::Instance().BreakGuide();
        Mgr().CloseWindow<GuideHost>();
        Frames(2);
    }
}

TEST_F(GuideStepTest, EachStepEndsOrBreaksAsItsTargetAndFlagsSay) {
    constexpr uint32_t kStays = kGuide * 100 + 1, kMovesOn = kWaitForEver, kBreaks = 0;
    struct Case {
        const char* name;
        Node step;
        uint32_t running;
    };
    const Case cases[] = {
        {"narration with C", Step(2, 0, "C", "hello"), kMovesOn},
        {"narration waiting for its tap", Step(2, 0, "", "hello"), kStays},
        {"click on a hidden target", Step(3, 2, ""), kBreaks},
        {"click on a hidden target with V", Step(3, 2, "V"), kMovesOn},
        {"click on a shown target", Step(3, 1, ""), kStays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(OpenHost(), nullptr);
        Run(c.step);
        Frames(3);
        EXPECT_EQ(Running(), c.running);
        GuideDataMgr::Instance().BreakGuide();
        Mgr().CloseWindow<GuideHost>();
        Frames(2);
    }
}

TEST_F(GuideStepTest, ClosingTheTargetWindowBreaksOnlyAGuideThePlayerMayLeave) {
    for (bool forcible : {false, true}) {
        SCOPED_TRACE(forcible);
        ASSERT_NE(OpenHost(), nullptr);
        Run(Step(3, 1, ""), forcible);
        Frames(3);
        ASSERT_EQ(Running(), kGuide * 100 + 1);
        Mgr().CloseWindow<GuideHost>();
        Frames(2);
        EXPECT_EQ(Running(), forcible ? kGuide * 100 + 1 : 0u);
        GuideDataMgr::Instance().BreakGuide();
        Frames(2);
    }
}

TEST_F(GuideStepTest, AWaitCountsGameTimeOrFramesAndBreaksWhileThePauseHoldsTime) {
    // 500 ms of game time at 0.1 s a frame: still waiting after 4 frames, done a few frames later.
    Run(Step(6, 500, ""));
    Frames(3, 0.1f);
    Frames(3, 0.1f);
    EXPECT_EQ(Running(), kGuide * 100 + 1);
    Frames(4, 0.1f);
    EXPECT_EQ(Running(), kWaitForEver);
    GuideDataMgr::Instance().BreakGuide();
    // With F the same number counts frames, whatever their length.
    Run(Step(6, 500, "F"));
    Frames(400, 1.0f);
    EXPECT_EQ(Running(), kGuide * 100 + 1);
    Frames(110, 1.0f);
    EXPECT_EQ(Running(), kWaitForEver);
    GuideDataMgr::Instance().BreakGuide();
    // A paused game cannot count seconds: the guide breaks at the start.
    Engine::Time::SetTimeScale(0);
    Run(Step(6, 500, ""));
    Frames(3);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(GuideStepTest, AWindowWaitEndsWhenTheWindowOpensAndItsTimeOutThenDoesNothing) {
    Run(Step(7, 0, "", "GuideHost"));
    Frames(3);
    ASSERT_EQ(Running(), kGuide * 100 + 1);
    Frames(20, 0.1f);
    EXPECT_EQ(Running(), kGuide * 100 + 1);
    Mgr().ShowWindowAsync<GuideHost>();
    Frames(5, 0.1f);
    EXPECT_EQ(Running(), kWaitForEver);
    Frames(20, 0.1f);
    EXPECT_EQ(Running(), kWaitForEver);
    GuideDataMgr::Instance().BreakGuide();
    Mgr().CloseWindow<GuideHost>();
    Frames(2);
    // A window that does not come within 3 seconds breaks the guide.
    Run(Step(7, 0, "", "GuideHost"));
    Frames(3);
    Frames(32, 0.1f);
    EXPECT_EQ(Running(), 0u);
}

}  // namespace
}  // namespace KyvGame
