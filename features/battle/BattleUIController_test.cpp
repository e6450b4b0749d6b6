// The battle UI controller opens the battle windows on their events, and the pause holders keep
// the battle still while any pick or pause window is open.

#include <gtest/gtest.h>

#include "battle/player/RandomSkillCtrl.h"
#include "battle_client/session/BattleSys.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Time.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/battle/BattlePauseUI.h"
#include "features/battle/BattleResultUI.h"
#include "features/battle/BattleScreensTestUtil.h"
#include "features/battle/BattleSelectSkillUI.h"

namespace KyvGame::BattleScreensTest {
namespace {

// Calls go through the event interface and not straight to BattleUIController, so these tests also
// depend on the bindings made in RegUIMessage.
IBattleUI& Ui() { return *GameEvent::Get<IBattleUI>(); }

class BattleUIControllerTest : public BattleScreensFixture {};

TEST_F(BattleUIControllerTest, ThePauseWindowNeverOpensOverAResultWindow) {
    Ui().ShowBattleResultUI(nullptr);
    Frame();
    ASSERT_NE(Window<BattleResultUI>(), nullptr);
    Ui().ShowBattlePauseUI();
    // The frame gives a pause window time to appear; without it the check below could pass just
    // because nothing had loaded yet.
    Frame();
    EXPECT_EQ(Window<BattlePauseUI>(), nullptr);
    // Without a notification the result window shows no page.
    EXPECT_EQ(Window<BattleResultUI>()->Page(), nullptr);
}

TEST_F(BattleUIControllerTest, OnlyALeaveClosesTheBattleWindows) {
    Ui().ShowBattleMainUI();
    Ui().ShowBattlePauseUI();
    Frame();
    ASSERT_NE(Window<BattleMainUI>(), nullptr);
    ASSERT_NE(Window<BattlePauseUI>(), nullptr);
    // The same event with false must leave both windows standing, which shows that the flag
    // decides and not the event itself.
    Ui().CloseAllBattleUI(false);
    Frame();
    EXPECT_NE(Window<BattleMainUI>(), nullptr);
    EXPECT_NE(Window<BattlePauseUI>(), nullptr);
    Ui().CloseAllBattleUI(true);
    Frame();
    EXPECT_EQ(Window<BattleMainUI>(), nullptr);
    EXPECT_EQ(Window<BattlePauseUI>(), nullptr);
    // The pause window must give up its hold when it closes; a holder left behind would keep the
    // battle paused.
    EXPECT_EQ(BattlePauseHolders::Instance().Count(), 0u);
}

TEST_F(BattleUIControllerTest, AnOfferOpensOneSkillPickThatHoldsTheBattleAndTakesNoClickForHalfASecond) {
    BattleCore::RandomSkillData offer;
    offer.GID = 7;
    offer.RandomType = 1;
    offer.SkillList = {BattleCore::BattleSkillData{1, 1001, 0}, BattleCore::BattleSkillData{1, 1002, 0}};
    Ui().ShowRandomSkillUI(&offer);
    // Changes the same object between the two events and before any frame, so the window has to
    // end up with the second offer's data, 8, and not with 7.
    offer.GID = 8;
    Ui().ShowRandomSkillUI(&offer);
    Frame();
    BattleSelectSkillUI* pick = Window<BattleSelectSkillUI>();
    ASSERT_NE(pick, nullptr);
    // The second offer went to the open window.
    EXPECT_EQ(pick->OfferGid(), 8u);
    ASSERT_EQ(pick->Cards().size(), 2u);
    EXPECT_EQ(pick->Cards()[1]->gameObject()->name(), "RandomSkill_1");
    // The open pick holds the battle, which shows as a time scale of 0.
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(pick->ClicksBlocked());
    // An egg offer shows no re-roll.
    EXPECT_FALSE(Shown(pick->m_btnReRand));
    pick->OnPick(pick->Cards()[0]);
    Frame();
    ASSERT_NE(Window<BattleSelectSkillUI>(), nullptr) << "a click within half a second reaches no card";
    // The 40 frames must outlast the half second. The time scale is 0 meanwhile, so the block has
    // to run on time that the scale does not stop.
    Frames(40);
    EXPECT_FALSE(pick->ClicksBlocked());
    pick->OnPick(pick->Cards()[0]);
    Frame();
    EXPECT_EQ(Window<BattleSelectSkillUI>(), nullptr);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "outside a battle the default speed comes back";
}

struct HoldCase {
    const char* name;
    std::vector<std::pair<const char*, bool>> steps;  // holder, hold (true) or release
    // The time scale expected after the last step: 0 while someone still holds the battle, 1 once
    // nobody does.
    float scale;
};

TEST_F(BattleUIControllerTest, TheBattleStaysPausedWhileAnyHolderRemains) {
    const std::vector<HoldCase> cases = {
        {"one holder", {{"pick", true}}, 0},
        {"held and released", {{"pick", true}, {"pick", false}}, 1},
        {"two holders, one gone", {{"pick", true}, {"pause", true}, {"pick", false}}, 0},
        {"two holders, both gone", {{"pick", true}, {"pause", true}, {"pause", false}, {"pick", false}}, 1},
        {"held twice counts once", {{"pick", true}, {"pick", true}, {"pick", false}}, 1},
        {"a stranger's release", {{"pick", true}, {"pause", false}}, 0},
    };
    for (const HoldCase& c : cases) {
        BattlePauseHolders& holders = BattlePauseHolders::Instance();
        // The holders are one shared instance, so each case starts from no holders and scale 1;
        // otherwise a hold left by the case before would decide the result.
        holders.Clear();
        Engine::Time::SetTimeScale(1);
        // Holders are told apart by name and not counted per call: pick, pick, release pick ends
        // at 1, while releasing pause, which never held, leaves pick in place and the scale at 0.
        for (const auto& [holder, hold] : c.steps) hold ? holders.Hold(holder) : holders.Release(holder);
        EXPECT_EQ(Engine::Time::timeScale(), c.scale) << c.name;
    }
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
