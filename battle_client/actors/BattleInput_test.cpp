/*
 * Checks what a failed skill look-up returns and logs, and how touches become drag-end events on a
 * non-PC platform. The input tests feed the engine's input simulator, run one frame at a time
 * through Step, and count the events that arrive.
 */
#include "battle_client/actors/BattleInput.h"

#include <gtest/gtest.h>

#include "battle_client/BattleClientTestUtil.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/WukPlatform.h"
#include "engine/media/Input.h"

namespace KyvGame {
namespace {

class SkillConfigMgrTest : public BattleTest::BattleClientFixture {};

TEST_F(SkillConfigMgrTest, AnUnknownSkillHasNoDisplayAndLogsTheTablesLineAndTheManagers) {
    EXPECT_EQ(SkillConfigMgr::Instance().GetSkillDispIdBySkillId(987654), 0u);
    EXPECT_EQ(Errors("987654"), 2);
    EXPECT_EQ(SkillConfigMgr::Instance().GetRandomSkillLibCfgById(987654), nullptr);
    EXPECT_EQ(Errors("987654"), 3) << "the library look-up logs only the table's line";
}

}  // namespace
}  // namespace KyvGame

namespace KyvGame {
namespace {

// The battle input on a phone: touches, no function keys.
class PhoneInputTest : public BattleTest::BattleClientFixture {
protected:
    void SetUp() override {
        BattleClientFixture::SetUp();
        // A test process is no PC build: WukPlatform reads its platform only when the client starts.
        ASSERT_FALSE(WukPlatform::IsPcOrEditorPlatform());
        // Counts at the receiving end, so the tests cover the event route as well as the touch
        // check.
        GameEvent::AddListener(ICommLogicEvent_Event::OnTouchDragEnd(), EventListener::Callable(this, [this] { ++dragEnds; }));
    }
    void TearDown() override {
        Engine::InputSimulator::Reset();
        BattleClientFixture::TearDown();
    }
    // One engine tick, then one poll, so each simulated press or release is followed by its own
    // OnUpdate.
    void Step() {
        Tick(1.0f / 30);
        InPutSys::Instance().OnUpdate();
    }
    int dragEnds = 0;
};

TEST_F(PhoneInputTest, OnlyTheEndOfTheFirstTouchEndsADragAndFunctionKeysDoNothing) {
    Engine::InputSimulator::Press(1, {10, 10});
    Step();
    Engine::InputSimulator::Press(2, {50, 50});
    Step();
    // Finger 1 is still down and holds the first touch slot, the one slot OnUpdate reads.
    Engine::InputSimulator::Release(2);
    Step();
    EXPECT_EQ(dragEnds, 0) << "the second finger lifting first raises nothing";
    Engine::InputSimulator::Release(1);
    Step();
    EXPECT_EQ(dragEnds, 1);
    EXPECT_FALSE(InPutSys::FunctionKeysEnabled());
    int guide = 0;
    InPutSys::hooks.enableGuide = [&](bool) { ++guide; };
    Engine::InputSimulator::KeyDown(Engine::KeyCode::F3);
    Step();
    EXPECT_EQ(guide, 0);
    // The hooks are static and this one captures a local by reference, so it must be cleared
    // before the test returns.
    InPutSys::hooks = {};
}

}  // namespace
}  // namespace KyvGame
