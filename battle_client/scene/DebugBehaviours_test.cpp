#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_client/scene/DebugBehaviours.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

class DebugBehaviourTest : public Engine::Testing::EngineFixture {};

TEST_F(DebugBehaviourTest, ThePanelSamplesTheRateWithItsDecimalsAndColour) {
    struct Case {
        int frames;
        int decimals;
        std::string start;
        bool grey;
    };
    const std::vector<Case> cases = {
        {45, 1, "45.0Q(", true},
        {20, 1, "20.0Q(", false},
        {45, 3, "45.000Q(", true},
        {45, 12, "45.0000000000Q(", true},
        {45, -2, "45Q(", true},
    };
    Engine::SceneObject* go = Engine::SceneObject::Create("DebugGO");
    auto* panel = go->AddComponent<FPSBehaviour>();
    panel->SetCustomShowText("B:30");
    for (const Case& c : cases) {
        panel->nbDecimal = c.decimals;
        panel->frames = c.frames;
        panel->accum = 1.0f;
        panel->Sample();
        EXPECT_EQ(panel->sFPS.rfind(c.start, 0), 0u) << panel->sFPS;
        EXPECT_NE(panel->sFPS.find("M(C0)GP("), std::string::npos) << panel->sFPS;
        EXPECT_EQ(panel->sFPS.substr(panel->sFPS.size() - 4), "B:30");
        EXPECT_EQ(panel->color.r, c.grey ? 0.5f : 1.0f) << c.frames;
        EXPECT_EQ(panel->frames, 0);
    }
    EXPECT_EQ(FPSBehaviour::InstantRate(0), 10000);
    EXPECT_EQ(FPSBehaviour::InstantRate(1.0f / 45.0f), 45);
}

TEST_F(DebugBehaviourTest, ThePanelCountsUnscaledTimeDuringAPause) {
    Engine::SceneObject* go = Engine::SceneObject::Create("DebugGO");
    auto* panel = go->AddComponent<FPSBehaviour>();
    Engine::Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i) Tick(1.0f / 30.0f);
    Engine::Time::SetTimeScale(1);
    EXPECT_FALSE(panel->sFPS.empty());
    EXPECT_EQ(panel->sFPS.find("nan"), std::string::npos) << panel->sFPS;
    EXPECT_EQ(panel->sFPS.find("inf"), std::string::npos) << panel->sFPS;
}

TEST_F(DebugBehaviourTest, DebugViewsKeepOneEntryPerKeyAndHandlersRelay) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Actor");
    auto* view = go->AddComponent<ActorDebugerBehaviour>();
    view->SetDebugInfo("Move", "speed", "1");
    view->SetDebugInfo("Move", "speed", "2");
    view->AddDebugCmpt("Move");
    ASSERT_EQ(view->m_cmptInfo.size(), 1u);
    ASSERT_EQ(view->m_cmptInfo[0].m_info.size(), 1u);
    EXPECT_EQ(view->m_cmptInfo[0].m_info[0].val, "2");
    view->m_cmptInfo.push_back({"Move", {}});
    view->RmvDebugCmpt("Move");
    EXPECT_TRUE(view->m_cmptInfo.empty());
    view->SetDebugInfo("Move", "dir", "left");
    ASSERT_EQ(view->m_cmptInfo.size(), 1u);
    EXPECT_EQ(view->m_cmptInfo[0].m_info.size(), 1u);

    auto* anim = go->AddComponent<AnimEventBehaviour>();
    anim->OnAnimEventHandle(1);
    std::vector<int> seen;
    int owner = 0;
    anim->AddEventHandle(&owner, [&](int id) { seen.push_back(id); });
    anim->OnAnimEventHandle(7);
    anim->RemoveEventHandle(&owner);
    anim->OnAnimEventHandle(8);
    EXPECT_EQ(seen, (std::vector<int>{7}));
    EXPECT_EQ(anim->HandleCount(), 0);
    EXPECT_EQ(UIDebugBehaviour::AddUIDebug(go), UIDebugBehaviour::AddUIDebug(go));
}

}  // namespace
}  // namespace KyvGame
