// The HUD's progress, the skill slots' reload sweep, and the touch panel's reading of the screen
// through the battle camera.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <cmath>
#include <vector>

#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleStep.h"
#include "battle/input/InputCmdDataSet.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Application.h"
#include "engine/media/Camera.h"
#include "engine/media/Input.h"
#include "engine/ui/EventSystem.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattleScreensTestUtil.h"

namespace KyvGame {
namespace {

TEST(BattleMainUIValues, ProgressMayPassAHundredAndALevelWithoutTimeReadsZero) {
    struct Case {
        float t, total;
        std::string text;
        float fill;
    };
    const std::vector<Case> cases = {{0, 120, "0%", 0}, {60, 120, "50%", 0.5f}, {119.9f, 120, "99%", 119.9f / 120},
                                     {150, 120, "125%", 1.25f}, {10, 0, "0%", 0}};
    for (const Case& c : cases) {
        std::string text;
        float fill = -1;
        BattleMainUI::FormatProgress(c.t, c.total, text, fill);
        EXPECT_EQ(text, c.text) << c.t << "/" << c.total;
        EXPECT_FLOAT_EQ(fill, c.fill) << c.t << "/" << c.total;
    }
}

TEST(BattleMainUIValues, TheReloadMaskEmptiesAsTheReloadProceeds) {
    struct Case {
        float now, start, reload, fill;
    };
    const std::vector<Case> cases = {{10, 10, 2, 1}, {11, 10, 2, 0.5f}, {13, 10, 2, 0}, {9, 10, 2, 1}, {11, 10, 0, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(BattleHeroSkillItem::ReloadFill(c.now, c.start, c.reload), c.fill) << c.now;
}

// The HUD over a battle camera placed as the main scene places it: above the field, looking down.
class TouchPanelTest : public BattleScreensTest::BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        Engine::Screen::SetResolution(1334, 750);
        CameraMgr::ResetBattle();
        m_root = Engine::SceneObject::Create(CameraMgr::kRootName);
        Engine::SceneObject* cam = Engine::SceneObject::Create("BattleCamera");
        cam->transform()->SetParent(m_root->transform(), false);
        cam->transform()->SetLocalEulerAngles({90, 0, 0});
        cam->AddComponent<Engine::Camera>()->SetOrthographic(true);
    }
    void TearDown() override {
        Engine::InputSimulator::Reset();
        CameraMgr::ResetBattle();
        if (m_root) Engine::Destroy(m_root.get(), 0);
        BattleScreensFixture::TearDown();
    }
    BattleMainTouchPanel* Panel() {
        GameEvent::Get<IBattleUI>()->ShowBattleMainUI();
        Frame();
        BattleMainUI* hud = Window<BattleMainUI>();
        return hud ? hud->TouchPanel : nullptr;
    }
    static Engine::Vector2 ScreenOf(Engine::Vector3 world) {
        const Engine::Vector3 s = CameraMgr::Battle()->Cam()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Engine::Ref<Engine::SceneObject> m_root;
};

TEST_F(TouchPanelTest, APressNearTheScreensEdgeLandsOnTheGroundPointTheCameraShowsThere) {
    BattleMainTouchPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(CameraMgr::Battle() && CameraMgr::Battle()->Cam());
    // The camera shows about 23.7 by 13.3 units; these points lie well inside the screen's corners.
    const std::vector<Engine::Vector3> points = {{10.5f, 0, 5.8f}, {-10.5f, 0, -5.8f}, {-9, 0, 4}, {0, 0, 0}, {3, 0, -6}};
    for (const Engine::Vector3& world : points) {
        const Engine::Vector2 screen = ScreenOf(world);
        ASSERT_GT(screen.x, 0) << world.x;
        ASSERT_LT(screen.x, 1334) << world.x;
        ASSERT_GT(screen.y, 0) << world.z;
        ASSERT_LT(screen.y, 750) << world.z;
        panel->OnPointDown(screen);
        EXPECT_FALSE(panel->TouchData().Canceled);
        EXPECT_NEAR(panel->TouchData().Position.x, world.x, 1e-3f) << world.x << ", " << world.z;
        EXPECT_NEAR(panel->TouchData().Position.z, world.z, 1e-3f) << world.x << ", " << world.z;
        // A drag follows the finger the same way.
        const Engine::Vector3 next{world.x * 0.5f, 0, world.z * 0.5f};
        panel->OnDrag(ScreenOf(next));
        EXPECT_NEAR(panel->TouchData().Position.x, next.x, 1e-3f);
        EXPECT_NEAR(panel->TouchData().Position.z, next.z, 1e-3f);
        panel->OnPointUp();
    }
    // The screen's right and top are the field's +x and +z.
    EXPECT_GT(ScreenOf({1, 0, 0}).x, 667);
    EXPECT_GT(ScreenOf({0, 0, 1}).y, 375);
}

// The headless player finds where to press through the inverse, with or without the battle camera.
TEST_F(TouchPanelTest, GroundToScreenIsTheInverseOfScreenToGroundWithOrWithoutTheCamera) {
    const Engine::Camera* cam = CameraMgr::Battle()->Cam();
    for (const Engine::Camera* camera : {cam, static_cast<const Engine::Camera*>(nullptr)}) {
        for (const Engine::Vector3& world : {Engine::Vector3{10.5f, 0, 5.8f}, Engine::Vector3{-4, 0, 2}, Engine::Vector3{0, 0, 0}}) {
            const Engine::Vector2 screen = BattleMainTouchPanel::GroundToScreen(camera, world);
            const Engine::Vector3 back = BattleMainTouchPanel::ScreenToGround(camera, screen);
            EXPECT_NEAR(back.x, world.x, 1e-3f) << (camera ? "camera " : "no camera ") << world.x;
            EXPECT_NEAR(back.z, world.z, 1e-3f) << (camera ? "camera " : "no camera ") << world.z;
        }
    }
    // Without a camera the field's centre is the screen's.
    const Engine::Vector2 centre = BattleMainTouchPanel::GroundToScreen(nullptr, {0, 0, 0});
    EXPECT_FLOAT_EQ(centre.x, 667);
    EXPECT_FLOAT_EQ(centre.y, 375);
}

TEST_F(TouchPanelTest, ASecondFingerOnTheFieldCancelsTheTouchButTheClickEffectStillMoves) {
    BattleMainTouchPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Press, release and drag, each once.
    const auto* trigger = panel->gameObject()->GetComponent<Engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    std::vector<Engine::EventTriggerType> kinds;
    for (const auto& entry : trigger->triggers) kinds.push_back(entry.eventID);
    EXPECT_EQ(kinds, (std::vector<Engine::EventTriggerType>{Engine::EventTriggerType::PointerDown, Engine::EventTriggerType::PointerUp,
                                                            Engine::EventTriggerType::Drag}));
    const Engine::Vector2 first = ScreenOf({4, 0, 2});
    Engine::InputSimulator::Press(0, first);
    Frame();
    ASSERT_FALSE(panel->TouchData().Canceled) << "the press reached the panel through the event system";
    EXPECT_NEAR(panel->TouchData().Position.x, 4, 1e-3f);
    EXPECT_NEAR(panel->TouchData().Position.z, 2, 1e-3f);
    Engine::InputSimulator::Press(1, ScreenOf({-4, 0, -2}));
    Frame();
    EXPECT_TRUE(panel->TouchData().Canceled);
    EXPECT_EQ(panel->TouchData().Position.x, 0);
    EXPECT_EQ(panel->TouchData().Position.z, 0);
    ASSERT_NE(panel->m_goEffectClick, nullptr);
    EXPECT_TRUE(panel->m_goEffectClick->activeSelf());
    // A drag of the first finger does not bring the cancelled touch back.
    Engine::InputSimulator::Move(0, ScreenOf({5, 0, 2}));
    Frame();
    EXPECT_TRUE(panel->TouchData().Canceled);
    Engine::InputSimulator::Release(0);
    Engine::InputSimulator::Release(1);
    Frames(3);
}

// The touch panel over a running sample battle whose heroes have their actors, the first one the
// captain; the battle's input record shows what reached the battle.
class TouchPanelBattleTest : public TouchPanelTest {
protected:
    void SetUp() override {
        TouchPanelTest::SetUp();
        ActorManager::InstallBattleClientHooks();
        ASSERT_TRUE(StartSampleBattle(10101));
        BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
        ASSERT_NE(player, nullptr);
        std::vector<uint32_t> offered;
        for (const auto& data : player->HeroMgr()->GetHeroBaseDatas()) offered.push_back(data.heroID);
        for (uint32_t heroId : offered) {
            BattleCoreSys::Instance().SelectHero(heroId, false);
            Step(3);
        }
        ASSERT_GE(ActorManager::Instance().GetAllHeroActors().size(), 2u);
        GameActor* captain = ActorManager::Instance().CaptainActor();
        ASSERT_NE(captain, nullptr);
        m_captain = dynamic_cast<BattleCore::HeroEntity*>(captain->BindEntity);
        ASSERT_NE(m_captain, nullptr);
        ASSERT_TRUE(m_captain->IsCaptain());
        for (GameActor* actor : ActorManager::Instance().GetAllHeroActors())
            if (actor->BindEntity != m_captain) m_other = dynamic_cast<BattleCore::HeroEntity*>(actor->BindEntity);
        ASSERT_NE(m_other, nullptr);
        m_panel = Panel();
        ASSERT_NE(m_panel, nullptr);
    }
    void TearDown() override {
        // The battle frees its actors through the hooks before they go.
        BattleCoreSys::Instance().DestroyBattle();
        BattleClientHooks::ResetAll();
        ActorManager::Instance().ResetForTests();
        BattleSys::Instance().SetAutoAtkValue(false);
        TouchPanelTest::TearDown();
    }
    static void Step(int frames) {
        BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
        for (int i = 0; i < frames && battle && battle->GetBattleStep(); ++i) battle->GetBattleStep()->StepNext();
    }
    // The touches the battle recorded, as ground points (x, z).
    static std::vector<std::pair<float, float>> Touches() {
        std::vector<std::pair<float, float>> out;
        BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
        if (battle == nullptr) return out;
        for (const auto& player : battle->InputSet().AllPlayerSet()) {
            for (const auto& frame : player->FrameData()) {
                if (frame->m_touchScreenCmd && frame->m_touchScreenCmd->Data.TouchScreen)
                    out.emplace_back(frame->m_touchScreenCmd->Data.TouchScreen->X.AsFloat(), frame->m_touchScreenCmd->Data.TouchScreen->Y.AsFloat());
            }
        }
        return out;
    }
    // Battle frames until the battle recorded `count` touches, or three seconds of them: the captain
    // takes a touch only once it stands on the field, between its shots.
    static void StepUntilTouches(size_t count) {
        for (int i = 0; i < 90 && Touches().size() < count; ++i) Step(1);
    }
    // A press held for one fixed step of the panel.
    void Hold(Engine::Vector3 at) {
        m_panel->OnPointDown(ScreenOf(at));
        m_panel->OnFixedUpdate();
    }
    BattleCore::HeroEntity* m_captain = nullptr;
    BattleCore::HeroEntity* m_other = nullptr;
    BattleMainTouchPanel* m_panel = nullptr;
};

MATCHER_P2(NearPoint, x, z, "") { return std::abs(arg.first - x) < 1e-3f && std::abs(arg.second - z) < 1e-3f; }

// A held finger aims the captain's own actor, also when another hero marked captain (another player's,
// say) comes first among the hero actors; the release sends the zero touch.
TEST_F(TouchPanelBattleTest, AHeldFingerAimsTheCaptainsActorAndTheReleaseSendsTheZeroTouch) {
    ASSERT_TRUE(Touches().empty());
    Hold({4, 0, 2});
    StepUntilTouches(1);
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_THAT(Touches()[0], NearPoint(4.0f, 2.0f));
    m_other->m_isCaptain = true;
    BattleCore::HeroEntity* other = m_other;
    BattleCore::HeroEntity* captain = m_captain;
    BattleClientHooks::HeroActorEntities = [other, captain] { return std::vector<BattleCore::ActorEntity*>{other, captain}; };
    m_panel->OnDrag(ScreenOf({-3, 0, 1}));
    m_panel->OnFixedUpdate();
    StepUntilTouches(2);
    ASSERT_EQ(Touches().size(), 2u) << "the aim went to another hero than the captain's actor";
    EXPECT_THAT(Touches()[1], NearPoint(-3.0f, 1.0f));
    m_panel->OnPointUp();
    EXPECT_TRUE(m_panel->TouchData().Canceled);
    m_panel->OnFixedUpdate();
    StepUntilTouches(3);
    ASSERT_EQ(Touches().size(), 3u) << "the release";
    EXPECT_THAT(Touches()[2], NearPoint(0.0f, 0.0f));
    m_panel->OnFixedUpdate();
    Step(30);
    EXPECT_EQ(Touches().size(), 3u) << "nothing while no finger is down";
    m_other->m_isCaptain = false;
}

// With auto attack on, a held finger aims nothing.
TEST_F(TouchPanelBattleTest, WithAutoAttackOnAHeldFingerAimsNothing) {
    BattleSys::Instance().SetAutoAtkValue(true);
    Hold({4, 0, 2});
    // Longer than the captain needs to take a touch (see the test above).
    for (int i = 0; i < 120; ++i) {
        m_panel->OnFixedUpdate();
        Step(1);
    }
    EXPECT_TRUE(Touches().empty());
    EXPECT_FALSE(m_panel->TouchData().Canceled) << "the touch itself stays";
    BattleSys::Instance().SetAutoAtkValue(false);
    m_panel->OnFixedUpdate();
    StepUntilTouches(1);
    EXPECT_EQ(Touches().size(), 1u);
}

// Each press while the captain reloads adds a marker that grows, rises and goes after a second of game
// time; once the battle has finished the markers stand still.
TEST_F(TouchPanelBattleTest, EachPressWhileTheCaptainReloadsAddsAMarkerThatFreezesWhenTheBattleEnds) {
    m_panel->OnPointDown(ScreenOf({1, 0, 1}));
    m_panel->OnPointUp();
    EXPECT_EQ(m_panel->ReloadTipCount(), 0u) << "no reload, no marker";
    ASSERT_NE(m_captain->AttackCmpt(), nullptr);
    m_captain->AttackCmpt()->MainSkill()->EnterReloadState();
    ASSERT_TRUE(m_captain->IsReload());
    m_panel->OnPointDown(ScreenOf({1, 0, 1}));
    m_panel->OnPointUp();
    m_panel->OnPointDown(ScreenOf({2, 0, 1}));
    m_panel->OnPointUp();
    ASSERT_EQ(m_panel->ReloadTipCount(), 2u);
    Engine::Transform* marker = m_panel->ReloadTipAt(0)->Object()->transform();
    const Engine::Vector3 placed = marker->position();
    // One step of 0.05 s: the scale moves 0.75 of the way to 1.3, the position 0.075 of the way up 1.5.
    Frame(0.05f);
    m_panel->OnFixedUpdate();
    EXPECT_NEAR(marker->localScale().x, 1.225f, 1e-4f);
    EXPECT_NEAR(marker->position().y, placed.y + 0.1125f, 1e-4f);
    // The battle ends: nothing moves, nothing goes.
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    battle->Context().IsBattleFinish = true;
    for (int i = 0; i < 30; ++i) {
        Frame(0.05f);
        m_panel->OnFixedUpdate();
    }
    EXPECT_EQ(m_panel->ReloadTipCount(), 2u);
    EXPECT_NEAR(marker->localScale().x, 1.225f, 1e-4f);
    battle->Context().IsBattleFinish = false;
    m_panel->OnFixedUpdate();
    EXPECT_EQ(m_panel->ReloadTipCount(), 0u) << "past their second";
}

}  // namespace
}  // namespace KyvGame
