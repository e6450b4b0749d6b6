/*
 * Checks the order in which offers reach the window and when a stored pick is sent in place of a
 * window. The controller under test is the session's shared one, so its state is cleared before
 * and after each test. A listener records the GID of each offer shown, which makes the expected
 * vectors a history of the windows.
 */
#include "battle_client/session/ReceiveAndResendCtrl.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/session/BattleSys.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"

namespace KyvGame {
namespace {

class ResendCtrlTest : public BattleTest::BattleClientFixture {
protected:
    void SetUp() override {
        BattleClientFixture::SetUp();
        ctrl.Init();
        ctrl.OnLeaveBattle();
        GameEvent::AddListener(IBattleUI_Event::ShowRandomSkillUI(),
                               EventListener::Callable(this, [this](const BattleCore::RandomSkillData* offer) { shown.push_back(offer->GID); }));
    }
    void TearDown() override {
        ctrl.OnLeaveBattle();
        BattleClientFixture::TearDown();
    }
    static BattleCore::RandomSkillData Offer(uint32_t gid) {
        BattleCore::RandomSkillData d;
        d.GID = gid;
        return d;
    }
    void Close() {
        // Raised as an event rather than called on ctrl, so it also depends on the listener that
        // Init registers.
        if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnRandomSkillUIClose();
    }
    ReceiveAndResendCtrl& ctrl = BattleSys::Instance().GetReceiveAndResendCtrl();
    std::vector<uint32_t> shown;
};

TEST_F(ResendCtrlTest, OffersWaitForTheWindowAndAQueuedOneClosedWithoutAChoiceComesBack) {
    ctrl.OnLevelSelectRandomSkill(Offer(1), false);
    ctrl.OnLevelSelectRandomSkill(Offer(2), false);
    ctrl.OnLevelSelectRandomSkill(Offer(3), false);
    ctrl.OnLevelSelectRandomSkill(Offer(4), false);
    // Offer 1 took the free window; 2, 3 and 4 found it taken and were queued.
    EXPECT_EQ(shown, (std::vector<uint32_t>{1}));
    EXPECT_EQ(ctrl.WaitingCount(), 3u);
    Close();
    EXPECT_EQ(shown, (std::vector<uint32_t>{1, 2})) << "offer 1 was never queued: it does not come back";
    Close();
    EXPECT_EQ(shown, (std::vector<uint32_t>{1, 2, 2})) << "offer 2 stays at the head until its choice is sent";
    // Offer 2 is the head and 3 is next in the queue. With both picks stored, the next close pops
    // the two in one pass and stops at 4.
    ctrl.OnSendSelectSkillCmd(2, 0, 1);
    ctrl.OnSendSelectSkillCmd(3, 1, 1);
    Close();
    EXPECT_EQ(shown, (std::vector<uint32_t>{1, 2, 2, 4})) << "offers whose choice was sent are dropped";
    EXPECT_TRUE(ctrl.IsShowing());
}

TEST_F(ResendCtrlTest, AReRollShowsAtOnceAndAChosenOfferIsNotAskedTwice) {
    ctrl.OnLevelSelectRandomSkill(Offer(5), false);
    ctrl.OnLevelSelectRandomSkill(Offer(5), true);
    EXPECT_EQ(shown, (std::vector<uint32_t>{5, 5}));
    ctrl.OnSendSelectSkillCmd(5, 2, 1);
    // The first pick for GID 5, index 2 and type 1, stays stored; this one is ignored, so
    // SentCount stays 1.
    ctrl.OnSendSelectSkillCmd(5, 0, 0);
    ctrl.OnLevelSelectRandomSkill(Offer(5), false);
    EXPECT_EQ(shown.size(), 2u) << "the stored choice goes out again instead";
    EXPECT_EQ(ctrl.SentCount(), 1u);
    ctrl.OnLeaveBattle();
    EXPECT_FALSE(ctrl.IsShowing());
    EXPECT_EQ(ctrl.SentCount(), 0u);
}

}  // namespace
}  // namespace KyvGame
