/*
 * Drives two welfare windows from the state held in WelfareDataMgr and sends the player's claims
 * out through WelfareNetMgr. ScriptGenerator has to bind the nodes first, since the refresh that
 * OnCreate runs fills them; after that, the data centre's events call the same refresh again. The
 * review page keeps one local flag that bridges the gap between the platform prompt and the
 * server's next word, and a refresh overwrites it. The online-reward window refills its rows and
 * its countdown from the server's figures, while a one-second timer counts the shown value down
 * between refreshes.
 */
#include "features/welfare/events/WelfareEventWindows.h"

#include <algorithm>

#include "core/app/RoutineMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukPlatform.h"
#include "engine/Routine.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "platform/DWukLib.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

WelfareDataMgr& EventData() { return WelfareDataMgr::Instance(); }

// Waits on the global host, so the server is told even after the window closed.
Engine::Routine ReqStoreCommented() {
    // The delay runs from the moment the prompt is requested; the routine gets no result back from
    // the prompt.
    co_await Engine::WaitForSeconds{StoreReviewsActPage::kCommentedDelay};
    WelfareNetMgr::StoreCommentFinishReq();
}

}  // namespace

// ---- store review

void StoreReviewsActPage::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_tfRdNode = FindChild("m_rectContainer/m_tfRdNode");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_rectContainer/m_tfRdNode/m_itemReward"));
    m_btnGoToReview = FindChildComponent<Engine::Button>("m_rectContainer/m_btnGoToReview");
    m_textReview = FindChildComponent<Engine::Text>("m_rectContainer/m_btnGoToReview/m_textReview");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContainer/m_btnClose");
    // The node is only the template that RefreshPage hands to AdjustIconNum, so it stays hidden
    // itself.
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
    if (m_btnGoToReview) m_btnGoToReview->onClick.AddListener([this] { OnClickGoToReviewBtn(); });
}

void StoreReviewsActPage::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdateStoreCommentConfig(), this, &StoreReviewsActPage::RefreshPage);
    AddUIEvent(IWelfareUI_Event::UpdateStoreCommentData(), this, &StoreReviewsActPage::RefreshPage);
}

void StoreReviewsActPage::RefreshPage() {
    if (const net::CSStoreCommentGuideConfigNotify* cfg = EventData().GetStoreCommentCfg()) {
        const net::CSBootyAwardList& list = cfg->BootyAwardList;
        // The count comes from the server's message, so it is clamped to the fixed array before it
        // sizes the icons and indexes the awards.
        const int count = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
        AdjustIconNum<RewardItem>(&m_rewardItemList, count, m_tfRdNode.get(), m_itemReward.get());
        for (int i = 0; i < count && i < static_cast<int>(m_rewardItemList.size()); ++i)
            if (RewardItem* item = m_rewardItemList[static_cast<size_t>(i)]) item->InitItem(&list.AwardItem[static_cast<size_t>(i)], true, true);
    }
    const bool c = EventData().IsCommented();
    // The server's flag replaces the local one, so a refresh with IsCommented still 0 lets the
    // prompt be asked again.
    m_isPingLunIng = c;
    const bool a = EventData().HaveStoreCommentAwardToGet();
    // Grey only when reviewed and nothing is left to claim: reviewed with the reward waiting stays
    // lit, because the same button then claims it.
    ShopUi::SetButtonGrey(m_btnGoToReview.get(), c && !a);
    ShopUi::SetText(m_textReview.get(), TextConfigMgr::Instance().GetText(c ? kTextReviewed : kTextGoReview));
}

void StoreReviewsActPage::OnClickGoToReviewBtn() {
    // This test comes first because a taken reward normally goes with IsCommented set, and the
    // branch below would then return without a tip.
    if (EventData().IsGetAward()) return ShopUi::ShowTipText(kTextTaken);
    // The local flag blocks a second prompt before the server has confirmed the review; a claim is
    // sent only once the server's own data shows a reward waiting.
    if (EventData().IsCommented() || m_isPingLunIng) {
        if (EventData().HaveStoreCommentAwardToGet()) WelfareNetMgr::StoreCommentGetRewardReq();
        return;
    }
    if (WukPlatform::IsIosPlatform()) {
        WukGame::DWukLib::RequestStoreComment("", "");
    } else if (WukPlatform::IsAndroidPlatform()) {
        WukGame::DWukLib::RequestStoreReivew();
    } else {
        return;
    }
    // Reached only after a prompt was requested, so on other platforms the flag, the button and
    // the server stay untouched.
    m_isPingLunIng = true;
    ShopUi::SetButtonGrey(m_btnGoToReview.get(), true);
    RoutineMgr::Instance().StartGlobalRoutine("ReqStoreCommented", ReqStoreCommented());
}

// ---- novice online rewards

void NoviceOnlineAwardItem::ScriptGenerator() {
    m_tfReward = ShopUi::ObjectOf(FindChild("m_tfReward"));
    m_goCanGet = ShopUi::ObjectOf(FindChild("m_goCanGet"));
}

// Needs m_tfReward from ScriptGenerator; without that node there is no icon, and InitItem then
// updates only the claimable mark.
void NoviceOnlineAwardItem::BindMemberProperty() {
    if (m_tfReward) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfReward->transform(), true);
}

void NoviceOnlineAwardItem::InitItem(const net::CSNoviceOnlineRewardActCfgEntry& entry) {
    // Keeps the address, not a copy, for later clicks, so the entry must live until the next
    // InitItem.
    m_entry = &entry;
    // A null result means the server has sent no state for this task, which is shown as neither
    // claimable nor taken.
    const net::CSNoviceOnlineRewardDataEntry* d = EventData().GetNoviceOnlineRewardActDataEntry(entry.ActivityTaskID);
    m_canGet = d && d->IsCan != 0;
    m_hadGet = d && d->IsGet != 0;
    WidgetUtil::SetActive(m_goCanGet.get(), m_canGet);
    if (m_rewardItem && entry.BootyList.AwardItemCnt > 0) {
        m_rewardItem->InitItem(&entry.BootyList.AwardItem[0], true, true);
        m_rewardItem->SetGot(m_hadGet, 1);
        // The icon's click claims while the task can be claimed, else opens the detail.
        m_rewardItem->BindClickEvent([this](UILoopItemWidget*) { OnClickReward(); });
    }
}

void NoviceOnlineAwardItem::OnClickReward() {
    if (m_entry == nullptr) return;
    // The claim changes nothing locally; the row changes when the server's next data push triggers
    // RefreshAll.
    if (m_canGet) return WelfareNetMgr::SendGetNoviceRewardReq(m_entry->ActivityTaskID);
    if (m_entry->BootyList.AwardItemCnt > 0) BootyHelper::ClickItemFunc(nullptr, &m_entry->BootyList.AwardItem[0], 0);
}

void NoviceOnlineAwardUI::ScriptGenerator() {
    m_rectShopItemRoot = FindChild("m_scrollView/m_rectShopItemRoot");
    m_itemAwardTemp = ShopUi::ObjectOf(FindChild("m_scrollView/m_rectShopItemRoot/m_itemAwardTemp"));
    m_goTime = ShopUi::ObjectOf(FindChild("m_goTime"));
    m_textNextTime = FindChildComponent<Engine::Text>("m_goTime/m_textNextTime");
    WidgetUtil::SetActive(m_itemAwardTemp.get(), false);
}

// Both the config push and the progress push raise this one event, so either can arrive first.
void NoviceOnlineAwardUI::RegisterEvent() { AddUIEvent(IWelfareUI_Event::OnNoviceOnlineDataChange(), this, &NoviceOnlineAwardUI::RefreshAll); }

// The timer's callback captures this window, so the timer must not outlive it.
void NoviceOnlineAwardUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

void NoviceOnlineAwardUI::RefreshAll() {
    const auto& tasks = EventData().NoviceOnlineRewardActCfgList();
    AdjustIconNum<NoviceOnlineAwardItem>(&m_itemList, static_cast<int>(tasks.size()), m_rectShopItemRoot.get(), m_itemAwardTemp.get());
    for (size_t i = 0; i < tasks.size() && i < m_itemList.size(); ++i)
        if (m_itemList[i]) m_itemList[i]->InitItem(*tasks[i]);
    SetTimeText();
}

void NoviceOnlineAwardUI::SetTimeText() {
    if (!m_textNextTime) return;
    const std::optional<float> left = EventData().NoviceNextUnlockSeconds();
    if (left) m_recoverTime = *left;
    // The block shows whenever a next task exists, even one already due; it hides only when there
    // is no next task.
    WidgetUtil::SetActive(m_goTime.get(), left.has_value());
    m_inited = true;
    // Past the last task, or already due: no countdown.
    if (!left || m_recoverTime <= 0) return;
    // Written at once, because the timer's first tick comes a second later.
    ShowTime();
    // A timer that is already running is kept and simply counts on from the new m_recoverTime, so
    // refreshes never stack timers.
    if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("NoviceOnlineAwardUI", 1.0f, [this] { UpdateTime(); });
}

void NoviceOnlineAwardUI::ShowTime() {
    ShopUi::SetText(m_textNextTime.get(), TextConfigMgr::Instance().GetText(
                                              kTextNextTime, TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::DayHourMinSecType, " : ")));
}

void NoviceOnlineAwardUI::UpdateTime() {
    if (!m_inited) return GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    m_recoverTime -= 1;
    // At 1 the tick reaches 0, stops the timer and still falls through to ShowTime, so the last
    // text reads zero. The next server push decides what follows.
    if (m_recoverTime <= 0) {
        m_recoverTime = 0;
        GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    }
    ShowTime();
}

}  // namespace KyvGame
