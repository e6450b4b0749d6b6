// The pass tracks over loopback: the login's pushes fill the pass modules; the pass window's cells and
// buttons send the claims to the stand-in game server, whose answers show as popups and tips and whose
// pushes land in the modules and the pages' texts; a stage bought through the charge road opens its
// paid rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "core/util/schema/RedNoteNotify.h"
#include "engine/ui/RectTransform.h"
#include "features/activities/battle_pass/PassRows.h"
#include "features/activities/battle_pass/PassTestUtil.h"
#include "features/activities/battle_pass/TongXingZhenBuyDialogUI.h"
#include "features/activities/battle_pass/TongXingZhenNewPage.h"
#include "features/activities/battle_pass/TongXingZhengMainUI.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/catalogue.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ShopCharge.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

using net::netMacros;

constexpr uint32_t kPassLoopNow = 1700000000;

// A level-1 role that played before, without heroes or items, with 500 diamonds, on one clock with the
// stand-in; the pass functions open as the sample function table opens them.
class PassLoopbackTest : public Testing::ClientLoopbackFixture, public EventOwner {
protected:
    // The login's pushes arrive over several frames, so set-up ends only when the level pass,
    // month card, timed pass, open activity and goods 611 are all there. This lets the tests use
    // LevelPass() without a null check. Goods 611 is what the purchase test later confirms as the
    // stage's charge.
    void SetUpClient() override {
        ASSERT_TRUE(LogInNewBareRole(kPassLoopNow, [](StandIn::PlayerModel& role) { role.diamond = 500; }));
        RecordTips();
        RecordRewardSizes();
        ASSERT_TRUE(Until([] {
            return TongXingZhengDataMgr::Instance().GetZhanLingData(PassAct::kLevel, false) != nullptr &&
                   TongXingZhengDataMgr::Instance().IsYueKaOpen() && ZhanLingTimeTypeDataMgr::Instance().GetZhanLingData(PassAct::kWorldBoss, false) &&
                   ActivityDataMgr::Instance().IsActivtyOpen(PassAct::kLevel) && ShopDataMgr::Instance().GetGoodInfo(611) != nullptr;
        }));
    }
    // Walks from the fixed note to its child for one key, such as an activity type. No step is
    // checked for null, so the id has to be a registered note.
    static bool Dot(RedNoteNotify id, uint64_t key) {
        return RedNoteMgr::Instance().GetRedNoteItem(id)->GetDynamicChild(key, "RedNoteDynamicItem")->Note();
    }
    // Gives null while no window of type T exists. The tests use this both to wait for a window
    // and to prove that one is closed or not yet loaded.
    template <class T>
    T* Shown() {
        return UiTest::CreatedWindow<T>();
    }
    // Opens the window through the UI event, then waits for it to exist. The result of the wait is
    // not checked here: on a timeout the function returns null, and callers assert on that.
    TongXingZhengMainUI* OpenPassWindow() {
        if (auto* e = GameEvent::Get<IYueKaUI>()) e->ShowYueKaMainUI();
        Until([this] { return Shown<TongXingZhengMainUI>() != nullptr; });
        // The window existing does not yet mean that its page is filled, so a few more frames run
        // before texts and rows are read.
        Frames(3);
        return Shown<TongXingZhengMainUI>();
    }
    static std::vector<std::string> Texts(UIWindowBase* w) {
        return w ? TextsOf(w->gameObject()) : std::vector<std::string>{};
    }
    // Picks one request out of a package's body through the accessor passed in, or null if there
    // is no package or body. The result belongs to the package, so tests keep the package in a
    // local for as long as they read the request.
    template <class R>
    const R* Sent(const std::unique_ptr<net::CSPkg>& pkg, R* (net::CSPkgBody::*member)() const) {
        return pkg && pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
    }
    // Looks the pass up on every call, so a wait that spans a push does not rely on a pointer
    // taken before it.
    static ZhanLingData* LevelPass() { return TongXingZhengDataMgr::Instance().GetZhanLingData(PassAct::kLevel, false); }

};

// Follows one free claim from the click on the cell, through the request on the wire, to the
// redrawn cell. The paid cell beside it stays locked because reaching a level opens only the free
// side.
TEST_F(PassLoopbackTest, LevelPassRewardIsClaimedFromItsCell) {
    TongXingZhengMainUI* ui = OpenPassWindow();
    ASSERT_NE(ui, nullptr);
    // Tabs of the level pass, the timed pass and the month card; the lowest page type opens.
    EXPECT_EQ(ui->CurShowTypes(), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(ui->PageMgr()->GetCurShowType(), 1);
    auto* page = ui->PageMgr()->GetChildPage<TongXingZhenNewPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->NowSelectStage(), 1);
    EXPECT_TRUE(HasText(ui, "500%")) << "the rebate of the stage";
    EXPECT_TRUE(HasText(ui, "第1关"));
    EXPECT_TRUE(HasText(ui, "阶段1"));
    TongXingZhengLevelNewItem* row = page->RowAt(0);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->LeftItem(), nullptr);
    EXPECT_TRUE(row->LeftItem()->CouldGet());
    ASSERT_FALSE(row->RightItems().empty());
    EXPECT_FALSE(row->RightItems()[0]->CouldGet()) << "the stage is not bought";
    EXPECT_TRUE(row->RightItems()[0]->m_goLocked->activeSelf());
    EXPECT_TRUE(Dot(RedNoteNotify::RedZhanLing, PassAct::kLevel));

    row->LeftItem()->m_btnGetReward->onClick.Invoke();
    // The answer that shows the reward popup and the push that records the claim are separate
    // messages, so both are awaited before anything is checked.
    ASSERT_TRUE(Until([&] { return !rewards.empty() && LevelPass()->CheckHadGetAward(1, 0); }));
    const auto req = LastRequest(netMacros::CS_CMD_ZHANLING_LEVEL_AWARD_REQ);
    const auto* sent = Sent(req, &net::CSPkgBody::ZhanLingLevelAwardReq);
    ASSERT_NE(sent, nullptr);
    // The literal pins the value sent for PassAct::kLevel, so a changed constant fails here
    // instead of passing unnoticed.
    EXPECT_EQ(sent->ActivityType, 72u);
    EXPECT_EQ(sent->ZhanLingLevel, 1);
    // The cell's award type 0 goes out as IsFree 1, because the click handler passes the result of
    // comparing the type with 0.
    EXPECT_EQ(sent->IsFree, 1);
    EXPECT_EQ(rewards.back(), 1);
    Frames(2);
    // Takes the row from the page again, so the check does not depend on the earlier pointer still
    // being the row on show after the refresh.
    ASSERT_NE(page->RowAt(0), nullptr);
    EXPECT_FALSE(page->RowAt(0)->LeftItem()->CouldGet());
    EXPECT_TRUE(page->RowAt(0)->LeftItem()->m_goHadGet->activeSelf());
}

// Two ways in which a claim comes to nothing: the server turns down an unreached level, and the
// page itself stops a claim-all with nothing left to claim. The first request goes straight to the
// net manager, since a cell at an unreached level would not send one.
TEST_F(PassLoopbackTest, RefusedClaimShowsItsTipAndChangesNothing) {
    OpenPassWindow();
    // Level 9 is not reached: the server refuses.
    TongXingZhengNetMgr::Instance().ZhanLingGainPrizeReq(PassAct::kLevel, 9, true);
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    EXPECT_EQ(shownTips.back(), "等级未达到");
    EXPECT_TRUE(rewards.empty());
    // The refusal must leave no claim record for level 9 behind.
    EXPECT_EQ(LevelPass()->GetZhanLingEntry(9), nullptr);
    // Claim all with nothing claimable on the stage shows the tip and sends nothing.
    auto* page = Shown<TongXingZhengMainUI>()->PageMgr()->GetChildPage<TongXingZhenNewPage>();
    ASSERT_NE(page, nullptr);
    // Empties the stage first. It is not bought, so this takes just the free rewards of the
    // reached levels and leaves the page nothing to claim.
    TongXingZhengNetMgr::Instance().ZhanLingOneKeyReq(PassAct::kLevel, 1);
    ASSERT_TRUE(Until([&] { return !rewards.empty(); }));
    // Counted after the claim above, which uses the same command; the page's click must not raise
    // it further.
    const size_t sentBefore = Requests(netMacros::CS_CMD_ONEKEY_ZHANLING_LEVEL_AWARD_REQ);
    page->OnClickGetAll();
    // The condition is never true, so this simply runs the loop up to its limit. Without it the
    // count could match only because a wrongly sent request had not arrived yet.
    Until([] { return false; }, 5);
    EXPECT_EQ(shownTips.back(), TongXingZhenNewPage::kNothingToClaim);
    EXPECT_EQ(Requests(netMacros::CS_CMD_ONEKEY_ZHANLING_LEVEL_AWARD_REQ), sentBefore);
}

// Buys stage 1 from the page's button to the claimed rewards: the dialog previews the sums, the
// confirmed charge marks the stage as bought, and claim-all then collects the paid side.
TEST_F(PassLoopbackTest, BoughtStageOpensItsPaidRewards) {
    TongXingZhengMainUI* ui = OpenPassWindow();
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<TongXingZhenNewPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_btnYueKa->sceneObject()->activeSelf());
    page->m_btnYueKa->onClick.Invoke();
    ASSERT_TRUE(Until([this] { return Shown<TongXingZhenBuyDialogUI>() != nullptr; }));
    TongXingZhenBuyDialogUI* dialog = Shown<TongXingZhenBuyDialogUI>();
    EXPECT_TRUE(dialog->m_isShowBuyBtn);
    // Levels 1-3 reached: 20 + 40 + 60 diamonds now, plus the stage's 300; all five levels in total.
    ASSERT_NE(dialog->CanGainList(), nullptr);
    // That is 420 now and 600 for the full stage. Both are expected in the first entry, so the
    // dialog has to add up equal items over the levels instead of listing them one by one.
    EXPECT_EQ(dialog->CanGainList()->AwardItem[0].AwardItemCnt, 20 + 40 + 60 + 300);
    EXPECT_EQ(dialog->AllPrizeList()->AwardItem[0].AwardItemCnt, 20 + 40 + 60 + 80 + 100 + 300);
    // The pay service's confirmation of the stage's goods.
    ASSERT_TRUE(StandIn::ConfirmCharge(*game, {Player()->roleid, 611, 1, "pass-order-1"}));
    // The purchase counts once the pass data says so, which happens some frames after the charge
    // is confirmed.
    ASSERT_TRUE(Until([] { return LevelPass()->IsBuy(1); }));
    Frames(2);
    // The buy button gives way to the claim-all button once the stage is bought.
    EXPECT_FALSE(page->m_btnYueKa->sceneObject()->activeSelf());
    ASSERT_NE(page->RowAt(0), nullptr);
    EXPECT_TRUE(page->RowAt(0)->RightItems()[0]->CouldGet());
    EXPECT_TRUE(page->m_btnGetAll->sceneObject()->activeSelf());
    page->OnClickGetAll();
    // Level 3 is the highest level reached. Its paid reward being recorded shows that the single
    // request went beyond the first row.
    ASSERT_TRUE(Until([] { return LevelPass()->CheckHadGetAward(3, 1); }));
    const auto oneKey = LastRequest(netMacros::CS_CMD_ONEKEY_ZHANLING_LEVEL_AWARD_REQ);
    const auto* sent = Sent(oneKey, &net::CSPkgBody::OneKeyZhanLingLevelAwardReq);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Stage, 1);
}

// Claims the first free reward on the other two tracks. They send different commands and keep
// their claims in different managers, so each half waits on its own manager.
TEST_F(PassLoopbackTest, MonthCardAndTimedPassClaimTheirRows) {
    TongXingZhengMainUI* ui = OpenPassWindow();
    ASSERT_NE(ui, nullptr);
    ui->SwitchPage(3);
    Frames(3);
    auto* tili = ui->PageMgr()->GetChildPage<TiLiTongXingZhengPage>();
    ASSERT_NE(tili, nullptr);
    EXPECT_TRUE(HasText(ui, "30/100"));
    ASSERT_NE(tili->RowAt(0), nullptr);
    ASSERT_TRUE(tili->RowAt(0)->LeftItem()->CouldGet());
    tili->RowAt(0)->LeftItem()->m_btnGetReward->onClick.Invoke();
    ASSERT_TRUE(Until([] { return TongXingZhengDataMgr::Instance().CheckHadGetAward(1, 0); }));
    const auto cardReq = LastRequest(netMacros::CS_CMD_YUEKA_AWARD_REQ);
    const auto* card = Sent(cardReq, &net::CSPkgBody::YueKaAwardReq);
    ASSERT_NE(card, nullptr);
    // A cell claims one reward, so the claim-all flag stays 0 and the level and award type say
    // which one.
    EXPECT_EQ(card->GetAllAward, 0);
    EXPECT_EQ(card->YueKaLevel, 1u);
    EXPECT_EQ(card->AwardType, 0);

    ui->SwitchPage(5);
    Frames(3);
    auto* timed = ui->PageMgr()->GetChildPage<TongXingZhenTimePage>();
    ASSERT_NE(timed, nullptr);
    // Score 30 of 100: the bar at 30 % of its width.
    EXPECT_NEAR(timed->ProgressWidth(), timed->MaxProgressWidth() * 0.3f, 0.01f);
    EXPECT_TRUE(HasText(ui, "+5%"));
    ASSERT_NE(timed->RowAt(0), nullptr);
    timed->RowAt(0)->LeftItem()->m_btnGetReward->onClick.Invoke();
    ASSERT_TRUE(Until([] { return ZhanLingTimeTypeDataMgr::Instance().GetZhanLingData(PassAct::kWorldBoss, false)->CheckHadGetAward(1, 0); }));
    const auto timedReq = LastRequest(netMacros::CS_CMD_SPEC_AWARD_REQ);
    const auto* timedClaim = Sent(timedReq, &net::CSPkgBody::SpecAwardReq);
    ASSERT_NE(timedClaim, nullptr);
    EXPECT_EQ(timedClaim->ActivityType, 75u);
    EXPECT_EQ(timedClaim->SpecLevel, 1u);
    EXPECT_EQ(timedClaim->AwardType, 0);
    EXPECT_EQ(timedClaim->GetAllAward, 0);
}

// The dialog from the popup queue has no buy button; its confirm button leads to the month card's
// page instead. The test pins the order: the pass window opens first, then the dialog closes, and
// only then does the queue hear of it.
TEST_F(PassLoopbackTest, PopupQueueDialogLeadsToTheStaminaPage) {
    ZhanLingUIController::ShowDialogUI(PassAct::kYueKa);
    ASSERT_TRUE(Until([this] { return Shown<TongXingZhenBuyDialogUI>() != nullptr; }));
    TongXingZhenBuyDialogUI* dialog = Shown<TongXingZhenBuyDialogUI>();
    EXPECT_FALSE(dialog->m_isShowBuyBtn);
    EXPECT_EQ(dialog->m_type, 3);
    int closed = 0;
    bool passWindowBeforeClose = false;
    GameEvent::AddListener(IYueKaLogic_Event::OnZhanLingDialogClose(), EventListener::Callable(this, [this, &closed, &passWindowBeforeClose] {
                               // Only the first close takes the sample. The close further down
                               // happens while the pass window is already open and would say
                               // nothing about the order.
                               if (++closed == 1) passWindowBeforeClose = Shown<TongXingZhengMainUI>() != nullptr;
                           }));
    const size_t charges = Requests(netMacros::CS_CMD_CHARGE_CHECK_REQ);
    {
        // The pass window loads over frames, as the mini-game build loads its windows: the dialog
        // waits for it.
        UiTest::ScopedManualPreloader preloading;
        dialog->m_btnConfirm->onClick.Invoke();
        // Loads are held back here, so these frames give the dialog every chance to close too
        // early.
        Frames(3);
        EXPECT_EQ(Shown<TongXingZhengMainUI>(), nullptr);
        EXPECT_EQ(Shown<TongXingZhenBuyDialogUI>(), dialog) << "the dialog stays while the pass window loads";
        EXPECT_EQ(closed, 0);
        // Lets the held loads finish, after which the pass window can open and the dialog may
        // close.
        preloading.preloader.FinishAll();
        ASSERT_TRUE(Until([this] { return Shown<TongXingZhengMainUI>() != nullptr && Shown<TongXingZhenBuyDialogUI>() == nullptr; }));
    }
    Frames(3);
    EXPECT_EQ(Shown<TongXingZhengMainUI>()->PageMgr()->GetCurShowType(), 3);
    EXPECT_EQ(Requests(netMacros::CS_CMD_CHARGE_CHECK_REQ), charges) << "the queue's dialog does not buy";
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(passWindowBeforeClose) << "the dialog closes once the pass window is open";
    // A type without any record opens nothing, and the queue hears the close at once.
    ZhanLingUIController::ShowDialogUI(PassAct::kGuanZhi);
    EXPECT_EQ(closed, 2);
}

TEST_F(PassLoopbackTest, LevelsAreBoughtWithDiamondsFromTheBuyLevelPopup) {
    // One case per track: the activity, the command it must send, and a reader that fetches the
    // level afresh on each call.
    struct Row {
        int32_t activity;
        uint16_t cmd;
        std::function<int32_t()> level;
    };
    const Row rows[] = {
        {PassAct::kYueKa, netMacros::CS_CMD_YUEKA_FORCE_UP_LV_REQ, [] { return TongXingZhengDataMgr::Instance().GetSelfYueKaLv(); }},
        {PassAct::kWorldBoss, netMacros::CS_CMD_SPEC_FORCE_UP_LV_REQ,
         [] { return ZhanLingTimeTypeDataMgr::Instance().GetZhanLingData(PassAct::kWorldBoss, false)->Level(); }},
    };
    for (const Row& r : rows) {
        const int32_t before = r.level();
        OpenPassBuyLvUI(r.activity);
        ASSERT_TRUE(Until([this] { return Shown<TongXingZhenBuyLvUI>() != nullptr; }));
        TongXingZhenBuyLvUI* buy = Shown<TongXingZhenBuyLvUI>();
        EXPECT_EQ(buy->m_textCost->text(), "50");
        buy->m_btnBuy->onClick.Invoke();
        // Compares with the level read before the popup opened, so a purchase that raised two
        // levels would fail as well.
        ASSERT_TRUE(Until([&] { return r.level() == before + 1; })) << r.activity;
        // Each track has a command of its own, so the count is 1 in both rounds of the loop.
        EXPECT_EQ(Requests(r.cmd), 1u);
        EXPECT_EQ(Shown<TongXingZhenBuyLvUI>(), nullptr);
        EXPECT_TRUE(rewards.empty()) << "a level purchase shows no reward window";
    }
    // Two levels at 50 each, taken from the 500 diamonds given in set-up.
    EXPECT_EQ(Model()->diamond, 400u);
    const auto bossLevelReq = LastRequest(netMacros::CS_CMD_SPEC_FORCE_UP_LV_REQ);
    const auto* sent = Sent(bossLevelReq, &net::CSPkgBody::SpecForceUpLvReq);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->ActivityType, 75u);
}

}  // namespace
}  // namespace KyvGame
