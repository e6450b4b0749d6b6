/*
 * Exercises the debug components put on scene objects: a mirror of an entity debugger's records, a
 * frame-rate panel, and views that relay gizmo and animation callbacks. The panel cases mostly set
 * its frame count and accumulated time by hand, call Sample to build the text, and in one case
 * read back through OnGUI what would be drawn. Script mode, the registered resources and the time
 * scale are global, so the cases that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "battle/frame/Battle.h"
#include "battle/frame/BattleDebugerCheck.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/scene/DebugBehaviours.h"
#include "core/app/GameCoreConfig.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "startup/resource/DResources.h"

namespace KyvGame {
namespace {

class DebugBehaviourTest : public Engine::Testing::EngineFixture {};

// Needs the battle fixture because an EntityDebuger is built on a live entity of a running battle.
class EntityDebugMirrorTest : public BattleTest::BattleClientFixture {};

TEST_F(EntityDebugMirrorTest, TheMirrorCopiesTheDebuggerAndDropsWhatItNoLongerHas) {
    ASSERT_TRUE(StartLocalBattle(10101));
    BattleCore::Entity* entity = BattleCoreSys::Instance().CurrentBattle()->Logic();
    ASSERT_NE(entity, nullptr);
    BattleCore::EntityDebuger debuger(*entity);
    debuger.SetDebugInfo("move", "speed", "1");
    debuger.SetDebugInfo("ai", "task", "idle");
    Engine::SceneObject* go = Engine::SceneObject::Create("Entity");
    auto* mirror = go->AddComponent<WukGame::EntityDebugerBehaviour>();
    // The mirror starts with one record the debugger lacks and one it shares, so a single
    // UpdateData has to drop, refresh and append.
    mirror->AddDebugCmpt("gone").m_info.push_back({"k", "v"});
    mirror->AddDebugCmpt("ai").m_info.push_back({"stale", "x"});
    mirror->UpdateData(debuger);
    ASSERT_EQ(mirror->m_cmptInfo.size(), 2u);
    // The debugger got "move" before "ai", yet "ai" comes first here: a record already in the
    // mirror keeps its place and new ones go behind it.
    EXPECT_EQ(mirror->m_cmptInfo[0].m_name, "ai") << "the kept records keep their order";
    // One entry means the "stale" pair was replaced, not merged with the debugger's "task".
    ASSERT_EQ(mirror->m_cmptInfo[0].m_info.size(), 1u);
    EXPECT_EQ(mirror->m_cmptInfo[0].m_info[0].m_name, "task");
    EXPECT_EQ(mirror->m_cmptInfo[0].m_info[0].m_val, "idle");
    EXPECT_EQ(mirror->m_cmptInfo[1].m_name, "move");
    EXPECT_EQ(mirror->m_cmptInfo[1].m_info[0].m_val, "1");
    debuger.RmvDebugCmpt("ai");
    mirror->UpdateData(debuger);
    ASSERT_EQ(mirror->m_cmptInfo.size(), 1u);
    EXPECT_EQ(mirror->m_cmptInfo[0].m_name, "move");
}

TEST_F(DebugBehaviourTest, ThePanelSamplesTheRateWithItsDecimalsAndColour) {
    struct Case {
        int frames;
        int decimals;
        std::string start;
        bool grey;
    };
    // With one second accumulated the rate equals the frame count. Grey needs more than 20 frames
    // a second, so exactly 20 keeps the other colour; 12 decimals are cut to ten and -2 gives
    // none.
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
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(panel->sFPS.rfind(c.start, 0), 0u) << panel->sFPS;
        EXPECT_TRUE(std::regex_search(panel->sFPS, std::regex(R"(\)M\(C[0-9]+\)GP\()"))) << panel->sFPS;
        // The quality level follows straight after the rate: for "45.0Q(" the match must begin at
        // 6 - 2 = 4.
        EXPECT_EQ(panel->sFPS.find("Q(" + std::to_string(Engine::QualitySettings::GetQualityLevel()) + "-"), c.start.size() - 2)
            << panel->sFPS;
        EXPECT_EQ(panel->sFPS.substr(panel->sFPS.size() - 4), "B:30");
        EXPECT_EQ(panel->color.r, c.grey ? 0.5f : 1.0f) << c.frames;
        // Sample starts a new count, which is why each round sets frames and accum again.
        EXPECT_EQ(panel->frames, 0);
    }
    // A frame of zero length gives a fixed large rate in place of a division by zero.
    EXPECT_EQ(FPSBehaviour::InstantRate(0), 10000);
    EXPECT_EQ(FPSBehaviour::InstantRate(1.0f / 45.0f), 45);
}

// In script mode the memory part names the script memory and whether its collector runs.
TEST_F(DebugBehaviourTest, InScriptModeThePanelShowsTheScriptMemoryAndItsCollector) {
    class ScriptResources final : public WukGame::ResourcesImp {
    public:
        // Shown as 3 in the panel text, since the amount is divided by 1024.
        int GetLuaMemUsed() override { return 3 * 1024; }
        bool IsLuaGcRunning() override { return running; }
        bool running = true;
    };
    auto owned = std::make_unique<ScriptResources>();
    // Kept because ownership moves to DResources on the next line; the pointer is good only until
    // Unregist.
    ScriptResources* resources = owned.get();
    WukGame::DResources::RegistImp(std::move(owned));
    WukGame::GameCoreConfig::RunLuaMode = true;
    Engine::SceneObject* go = Engine::SceneObject::Create("DebugGO");
    auto* panel = go->AddComponent<FPSBehaviour>();
    for (const auto& [running, shown] : {std::pair{true, "-3:True)"}, std::pair{false, "-3:False)"}}) {
        resources->running = running;
        panel->frames = 30;
        panel->accum = 1.0f;
        panel->Sample();
        // The memory part starts with L here, where it starts with C outside script mode.
        EXPECT_TRUE(std::regex_search(panel->sFPS, std::regex(R"(\)M\(L[0-9]+)"))) << panel->sFPS;
        EXPECT_NE(panel->sFPS.find(shown), std::string::npos) << panel->sFPS;
    }
    // Both settings outlive the scene object, so later cases would see script mode and this local
    // class without the reset.
    WukGame::GameCoreConfig::RunLuaMode = false;
    WukGame::DResources::Unregist();
}

TEST_F(DebugBehaviourTest, ThePanelDrawsOneLabelInADraggableWindow) {
    Engine::Screen::SetResolution(720, 1280);
    Engine::SceneObject* go = Engine::SceneObject::Create("DebugGO");
    auto* panel = go->AddComponent<FPSBehaviour>();
    panel->frames = 45;
    panel->accum = 1.0f;
    panel->Sample();
    // Sampling alone doesn't create the style; the first OnGUI call does.
    EXPECT_FALSE(panel->style.has_value()) << "made on the first pass";
    // Gives Time a real frame length, from which the label's second number is worked out.
    Tick(1.0f / 45.0f);
    const FPSPanelGui first = panel->OnGUI();
    ASSERT_TRUE(panel->style.has_value());
    EXPECT_EQ(first.style.fontSize, 12);
    EXPECT_EQ(first.style.alignment, Engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(first.style.textColor.r, 1.0f);
    EXPECT_EQ(first.windowId, 0);
    EXPECT_TRUE(first.title.empty());
    EXPECT_EQ(first.window.x, 10.0f);
    EXPECT_EQ(first.window.width, 100.0f);
    EXPECT_EQ(first.color.r, 0.5f) << "grey above 20 frames a second";
    EXPECT_EQ(first.labelRect.x, 0.0f);
    EXPECT_EQ(first.labelRect.height, 80.0f);
    // The label joins the sampled rate text and the rate of the latest frame alone.
    EXPECT_EQ(first.label, panel->sFPS + "/" + std::to_string(FPSBehaviour::InstantRate(Engine::Time::deltaTime())));
    ASSERT_TRUE(first.dragArea.has_value());
    EXPECT_EQ(first.dragArea->width, 720.0f) << "the whole screen drags the window";
    EXPECT_EQ(first.dragArea->height, 1280.0f);

    // The drag is added to the window's position: 10 + 30 = 40 across and 10 + 40 = 50 down.
    const FPSPanelGui dragged = panel->OnGUI(Engine::Vector2(30, 40));
    EXPECT_EQ(dragged.window.x, 40.0f);
    EXPECT_EQ(dragged.window.y, 50.0f);
    EXPECT_EQ(panel->startRect.x, 40.0f) << "the window keeps where it was dragged to";
    // A pass without a drag starts from the stored rectangle, so the window doesn't jump back.
    EXPECT_EQ(panel->OnGUI().window.y, 50.0f);

    // With dragging off the same offset is ignored and x stays at 40 instead of reaching 70.
    panel->allowDrag = false;
    const FPSPanelGui fixed = panel->OnGUI(Engine::Vector2(30, 40));
    EXPECT_FALSE(fixed.dragArea.has_value());
    EXPECT_EQ(fixed.window.x, 40.0f) << "no drag area, no move";
}

TEST_F(DebugBehaviourTest, ThePanelCountsUnscaledTimeDuringAPause) {
    Engine::SceneObject* go = Engine::SceneObject::Create("DebugGO");
    auto* panel = go->AddComponent<FPSBehaviour>();
    Engine::Time::SetTimeScale(0);
    // Thirty frames of 1/30 add up to one second of unscaled time, while scaled time stands still.
    for (int i = 0; i < 30; ++i) Tick(1.0f / 30.0f);
    Engine::Time::SetTimeScale(1);
    EXPECT_FALSE(panel->sFPS.empty());
    // Dividing by scaled time would put nan or inf in the text, as that time adds up to zero
    // during the pause.
    EXPECT_EQ(panel->sFPS.find("nan"), std::string::npos) << panel->sFPS;
    EXPECT_EQ(panel->sFPS.find("inf"), std::string::npos) << panel->sFPS;
}

TEST_F(DebugBehaviourTest, DebugViewsKeepOneEntryPerKeyAndHandlersRelay) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Actor");
    auto* view = go->AddComponent<ActorDebugerBehaviour>();
    view->SetDebugInfo("Move", "speed", "1");
    // Setting a key again overwrites its value, and adding a component name that exists makes no
    // second record.
    view->SetDebugInfo("Move", "speed", "2");
    view->AddDebugCmpt("Move");
    ASSERT_EQ(view->m_cmptInfo.size(), 1u);
    ASSERT_EQ(view->m_cmptInfo[0].m_info.size(), 1u);
    EXPECT_EQ(view->m_cmptInfo[0].m_info[0].val, "2");
    // Pushed straight into the list to get a duplicate name the methods wouldn't make;
    // RmvDebugCmpt must take out both.
    view->m_cmptInfo.push_back({"Move", {}});
    view->RmvDebugCmpt("Move");
    EXPECT_TRUE(view->m_cmptInfo.empty());
    view->SetDebugInfo("Move", "dir", "left");
    ASSERT_EQ(view->m_cmptInfo.size(), 1u);
    EXPECT_EQ(view->m_cmptInfo[0].m_info.size(), 1u);

    view->OnDrawGizmos();  // no handlers: nothing
    // Handlers are keyed by the owner's address, so first and second serve only as two distinct
    // keys and their values don't matter.
    int selected = 0, always = 0, first = 0, second = 0;
    view->AddOnGizmosSelect(&first, [&selected] { ++selected; });
    view->AddOnGizmos(&first, [&always] { ++always; });
    view->AddOnGizmos(&second, [&always] { always += 10; });
    view->OnDrawGizmosSelected();
    view->OnDrawGizmos();
    view->RemoveOnGizmos(&first);
    view->RemoveOnGizmosSelect(&first);
    view->OnDrawGizmosSelected();
    view->OnDrawGizmos();
    EXPECT_EQ(selected, 1);
    // The first draw adds 1 + 10, the second only 10 because the first owner has left: 21 in all.
    EXPECT_EQ(always, 21) << "each owner's handler until its owner removes it";

    auto* anim = go->AddComponent<AnimEventBehaviour>();
    // An event without handlers must pass quietly, and it isn't kept for the handler added later.
    anim->OnAnimEventHandle(1);
    std::vector<int> seen;
    int owner = 0;
    anim->AddEventHandle(&owner, [&](int id) { seen.push_back(id); });
    anim->OnAnimEventHandle(7);
    anim->RemoveEventHandle(&owner);
    anim->OnAnimEventHandle(8);
    EXPECT_EQ(seen, (std::vector<int>{7}));
    EXPECT_EQ(anim->HandleCount(), 0);
    // Asking twice for the same object must return the component made the first time.
    EXPECT_EQ(UIDebugBehaviour::AddUIDebug(go), UIDebugBehaviour::AddUIDebug(go));
}

}  // namespace
}  // namespace KyvGame
