// The HUD's progress, the skill slots' reload sweep, and the touch panel's reading of the screen
// through the battle camera.

#include <gtest/gtest.h>

#include <vector>

#include "battle_client/scene/CameraMgr.h"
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

}  // namespace
}  // namespace KyvGame
