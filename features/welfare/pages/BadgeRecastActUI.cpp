/*
 * Shows the badge recast activity as a window with a task tab, a gift tab and a countdown to the
 * activity's end. Each page points at the data manager's configuration list, sorts finished
 * entries to the end and fills one row per entry. Rows look up their progress or buy count by id.
 * Clicks only send requests; the rows change when the update event makes the page sort and fill
 * again. The window owns the page switcher and the loop timer, which has to stop before the window
 * goes.
 */
#include "features/welfare/pages/BadgeRecastActUI.h"

#include <algorithm>
#include <string>

#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/BadgeRecastActDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "protocol/schema/Shop.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

constexpr float kRewardScale = 0.55f;

BadgeRecastActDataMgr& Recast() { return BadgeRecastActDataMgr::Instance(); }

Engine::SceneObject* RecastObj(UIWindowBase& w, std::string_view path) { return ShopUi::ObjectOf(w.FindChild(path)); }

void FillRecastRewards(UIWindowBase& owner, std::vector<RewardItem*>& items, const net::CSBootyAwardList& list, Engine::Transform* root) {
    // The count comes from the message, so it is held between 0 and the array's size before it is
    // used as an index limit.
    const int n = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
    owner.AdjustIconNum<RewardItem>(&items, n, root);
    // The second bound and the null check cover a pool that ends up with fewer widgets than asked
    // for.
    for (int i = 0; i < n && i < static_cast<int>(items.size()); ++i) {
        if (items[static_cast<size_t>(i)] == nullptr) continue;
        items[static_cast<size_t>(i)]->InitItem(&list.AwardItem[static_cast<size_t>(i)], true, true, false);
        items[static_cast<size_t>(i)]->SetItemScale(kRewardScale);
    }
}

// The row's badge on the dynamic child of its entry.
RedNoteIcon* BindRowBadge(UIWindowBase& owner, RedNoteIcon* icon, Engine::Transform* root, RedNoteNotify notify, uint32_t id) {
    // Rows are filled again on every refresh. The caller passes its earlier icon back in, so only
    // the first call creates a widget and later calls just bind it again.
    if (icon == nullptr && root != nullptr) icon = owner.CreateWidgetByType<RedNoteIcon>(root, true);
    auto node = RedNoteMgr::Instance().GetRedNoteItem(notify);
    // The child node is keyed by the row's own id, so each row lights for its own task or gift and
    // not for the whole tab.
    if (icon != nullptr && node) icon->Bind(node->GetDynamicChild(id, "RedNoteDynamicItem"), RedNoteType::All);
    return icon;
}

// Callers pass a ratio, not raw progress, which is why the range is fixed at 0 to 1. The value is
// set without notifying, so a refresh does not look like a player's drag.
void SetSlider(Engine::Slider* s, float v) {
    if (s == nullptr) return;
    s->SetMinValue(0);
    s->SetMaxValue(1);
    s->SetValueWithoutNotify(v);
}

}  // namespace

// ---- task row

void BadgeRecastActTaskItem::ScriptGenerator() {
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_tfRewardRoot = FindChild("m_tfRewardRoot");
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    // Sits under the get button, so the badge disappears with the button when RefreshStatu hides
    // it.
    m_tfRedPoint = FindChild("m_btnGet/m_tfRedPoint");
    m_btnGoTo = FindChildComponent<Engine::Button>("m_btnGoTo");
    m_goReceived = RecastObj(*this, "m_goReceived");
    m_goNoFinish = RecastObj(*this, "m_goNoFinish");
    m_sliderTask = FindChildComponent<Engine::Slider>("m_sliderTask");
    m_textTaskSchedule = FindChildComponent<Engine::Text>("m_textTaskSchedule");
}

void BadgeRecastActTaskItem::BindMemberProperty() {
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
    if (m_btnGoTo) m_btnGoTo->onClick.AddListener([this] { OnClickGoToBtn(); });
}

void BadgeRecastActTaskItem::OnClickGetBtn() {
    // An id of 0 means the row has not been filled yet, so no request is sent.
    if (m_taskId != 0) BadgeRecastActNetMgr::Instance().BadgeRecastActAwardTaskReq(m_taskId);
}

void BadgeRecastActTaskItem::OnClickGoToBtn() {
    // A jump id of 0 means the task leads nowhere; RefreshStatu hides this button in that case
    // too.
    if (m_jumpId != 0) UIJumpMgr::Instance().JumpUI(m_jumpId);
}

// Keeps only the task and jump ids, not the pointer, so the row does not depend on the
// configuration entry afterwards. A null entry leaves the row as it was.
void BadgeRecastActTaskItem::Init(const net::CSHuiZhangActTaskConfig* cfg) {
    if (cfg == nullptr) return;
    m_taskId = cfg->TaskID;
    m_jumpId = cfg->JumpID;
    ShopUi::SetText(m_textName.get(), cfg->TaskDesc);
    FillRecastRewards(*this, m_rewardItems, cfg->TaskBootyList, m_tfRewardRoot.get());
    // Written before RefreshStatu because a task without a server record returns early there. Such
    // a task keeps this text, for example 0/5, and also clears what a reused row showed before.
    ShopUi::SetText(m_textTaskSchedule.get(), StringFormat::Format("{0}/{1}", 0, cfg->MaxProgress));
    SetSlider(m_sliderTask.get(), 0);
    m_redIcon = BindRowBadge(*this, m_redIcon, m_tfRedPoint.get(), RedNoteNotify::BadgeRecastActTask, cfg->TaskID);
    RefreshStatu();
}

// Shows exactly one of four states: received, get, go to, or not finished. An unfinished task
// offers the jump button if it has a target and the plain mark otherwise.
void BadgeRecastActTaskItem::RefreshStatu() {
    const bool jump = m_jumpId != 0;
    const net::CSHuiZhangActTaskEntry* data = Recast().GetBadgeRecastActTaskData(m_taskId);
    // No record means the server has reported nothing for this task, so it is treated as
    // unfinished.
    if (data == nullptr) {
        WidgetUtil::SetActive(m_goReceived.get(), false);
        WidgetUtil::SetActive(m_btnGet.get(), false);
        WidgetUtil::SetActive(m_btnGoTo.get(), jump);
        WidgetUtil::SetActive(m_goNoFinish.get(), !jump);
        return;
    }
    ShopUi::SetText(m_textTaskSchedule.get(), StringFormat::Format("{0}/{1}", data->Progress, data->MaxProgress));
    // Progress 3 of 4 gives 0.75. A maximum below 1 shows a full bar, which also avoids dividing
    // by zero.
    SetSlider(m_sliderTask.get(), data->MaxProgress >= 1 ? static_cast<float>(data->Progress) / static_cast<float>(data->MaxProgress) : 1.0f);
    // Completion is read from the time stamp, not from the progress numbers, so the get button
    // waits for the server to mark the task complete.
    const bool done = data->CompleteTime != 0;
    const bool taken = data->HaveDrawn != 0;
    WidgetUtil::SetActive(m_goReceived.get(), done && taken);
    WidgetUtil::SetActive(m_btnGet.get(), done && !taken);
    WidgetUtil::SetActive(m_btnGoTo.get(), !done && jump);
    WidgetUtil::SetActive(m_goNoFinish.get(), !done && !jump);
}

// ---- gift row

void BadgeRecastActGiftItem::ScriptGenerator() {
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_tfRewardRoot = FindChild("m_tfRewardRoot");
    m_goCanBuy = RecastObj(*this, "m_goCanBuy");
    m_btnBuy = FindChildComponent<Engine::Button>("m_goCanBuy/m_btnBuy");
    m_rectCost = FindChild("m_goCanBuy/m_btnBuy/m_rectCost");
    m_goCurrency = RecastObj(*this, "m_goCanBuy/m_btnBuy/m_rectCost/m_goCurrency");
    m_imgCurrency = FindChildComponent<Engine::Image>("m_goCanBuy/m_btnBuy/m_rectCost/m_goCurrency/m_imgCurrency");
    m_textCost = FindChildComponent<Engine::Text>("m_goCanBuy/m_btnBuy/m_rectCost/m_textCost");
    m_textOldPrice = FindChildComponent<Engine::Text>("m_goCanBuy/m_textOldPrice");
    m_imgCurrencyIcon = FindChildComponent<Engine::Image>("m_goCanBuy/m_textOldPrice/m_imgCurrencyIcon");
    m_btnFree = FindChildComponent<Engine::Button>("m_btnFree");
    m_tfRedPoint = FindChild("m_btnFree/m_tfRedPoint");
    m_btnRMBBuy = FindChildComponent<Engine::Button>("m_btnRMBBuy");
    m_textRmb = FindChildComponent<Engine::Text>("m_btnRMBBuy/m_textRmb");
    m_textLimit = FindChildComponent<Engine::Text>("m_textLimit");
    m_goPurchased = RecastObj(*this, "m_goPurchased");
}

void BadgeRecastActGiftItem::BindMemberProperty() {
    if (m_btnFree) m_btnFree->onClick.AddListener([this] { OnClickFreeBtn(); });
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
    if (m_btnRMBBuy) m_btnRMBBuy->onClick.AddListener([this] { OnClickRMBBuyBtn(); });
}

// Free and currency gifts are both bought by the server from the gift id alone.
void BadgeRecastActGiftItem::OnClickFreeBtn() {
    if (m_gfitCfg) BadgeRecastActNetMgr::Instance().BadgeRecastActBuyGiftReq(m_gfitCfg->GiftID);
}

void BadgeRecastActGiftItem::OnClickBuyBtn() { OnClickFreeBtn(); }

// Unlike the task row, this one keeps a full copy, because the refresh and the buy clicks need
// prices, limit and goods id later.
void BadgeRecastActGiftItem::Init(const net::CSHuiZhangActGiftConfig* cfg) {
    if (cfg == nullptr) return;
    // The assignment frees the previous copy before CopyTo reads from cfg, so cfg must never point
    // at this row's own copy.
    m_gfitCfg = std::make_unique<net::CSHuiZhangActGiftConfig>();
    cfg->CopyTo(*m_gfitCfg);
    // From here on the row reads its own copy, the same data the later clicks will use.
    cfg = m_gfitCfg.get();
    ShopUi::SetText(m_textName.get(), cfg->GiftDesc);
    FillRecastRewards(*this, m_rewardItems, cfg->GiftBooty, m_tfRewardRoot.get());
    m_redIcon = BindRowBadge(*this, m_redIcon, m_tfRedPoint.get(), RedNoteNotify::BadgeRecastActGift, cfg->GiftID);
    RefreshStatu();
}

void BadgeRecastActGiftItem::RefreshStatu() {
    if (m_gfitCfg == nullptr) return;
    const net::CSHuiZhangActGiftEntry* data = Recast().GetBadgeRecastActGiftData(m_gfitCfg->GiftID);
    // Without a buy record nothing was bought and the gift is not sold out, whatever its limit.
    // With a record, 2 bought of a limit of 2 is sold out and 1 of 2 is not.
    const uint32_t bought = data ? data->BuyCnt : 0;
    // Compared in 64 bits, as the data manager's red dot does.
    const bool soldOut = data != nullptr && static_cast<int64_t>(bought) >= static_cast<int64_t>(m_gfitCfg->LimitCnt);
    WidgetUtil::SetActive(m_goPurchased.get(), soldOut);
    WidgetUtil::SetActive(m_textLimit.get(), !soldOut);
    const auto type = static_cast<BadgeRecastGiftGoodType>(m_gfitCfg->GoodType);
    // At most one of the three buy areas is shown. A sold-out gift, or a type other than these
    // three, shows none.
    WidgetUtil::SetActive(m_btnFree.get(), !soldOut && type == BadgeRecastGiftGoodType::Free);
    WidgetUtil::SetActive(m_btnRMBBuy.get(), !soldOut && type == BadgeRecastGiftGoodType::RMB);
    WidgetUtil::SetActive(m_goCanBuy.get(), !soldOut && type == BadgeRecastGiftGoodType::Currency);
    // The limit and price texts are hidden for a sold-out gift, so there is no need to fill them.
    if (soldOut) return;
    TextConfigMgr& t = TextConfigMgr::Instance();
    ShopUi::SetText(m_textLimit.get(), t.GetText(BadgeRecastText::kBought, bought, m_gfitCfg->LimitCnt));
    if (type == BadgeRecastGiftGoodType::RMB) {
        // The real-money price is not in the gift configuration but in the shop's goods entry.
        // Until that entry is known the label keeps its text.
        if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(m_gfitCfg->GoodID))
            ShopUi::SetText(m_textRmb.get(), t.GetText(BadgeRecastText::kPrice, goods->Price));
    } else if (type == BadgeRecastGiftGoodType::Currency) {
        ShopUi::SetText(m_textOldPrice.get(), std::to_string(m_gfitCfg->OriPrice));
        ShopUi::SetText(m_textCost.get(), std::to_string(m_gfitCfg->SalePrice));
        // Both price icons, on the old price and on the buy button, come from the same currency
        // type, so they are set together.
        if (auto show = BootyHelper::GetCurrencyBaseShowDataByCurrencyType(static_cast<int32_t>(m_gfitCfg->CurrencyType))) {
            ShopUi::SetSprite(m_imgCurrencyIcon.get(), show->Icon);
            ShopUi::SetSprite(m_imgCurrency.get(), show->Icon);
        }
    }
}

// Real-money gifts go through the shop's charge check instead of the activity's buy request.
// Without a goods entry nothing is sent and a tip names the missing goods id.
void BadgeRecastActGiftItem::OnClickRMBBuyBtn() {
    if (m_gfitCfg == nullptr) return;
    if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(m_gfitCfg->GoodID)) {
        ShopNetMgr::Instance().ChargeCheckReq(goods->GoodsID);
        return;
    }
    ShopUi::ShowTipText(BadgeRecastText::kNoGoods, m_gfitCfg->GoodID);
}

// ---- pages: the manager's own lists, sorted in place

void BadgeRecastActTaskPage::ScriptGenerator() {
    m_tfContent = FindChild("m_tfContent");
    m_itemTaskTemp = RecastObj(*this, "m_tfContent/m_itemTaskTemp");
    // The template stays hidden; the visible rows are made from it in RefreshInfo.
    WidgetUtil::SetActive(m_itemTaskTemp.get(), false);
}

void BadgeRecastActTaskPage::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdateBadgeRecastActData(), this, &BadgeRecastActTaskPage::RefreshInfo);
}

void BadgeRecastActTaskPage::OnCreate() {
    // Holds the address of the manager's list, not a copy, so entries that are added or replaced
    // later are seen at the next refresh.
    m_taskCfgList = &Recast().TaskCfgList();
    // The event only reports later changes, so the first fill has to be done here.
    RefreshInfo();
}

void BadgeRecastActTaskPage::RefreshInfo() {
    if (m_taskCfgList == nullptr) return;
    // Taken tasks get 1 and all others -1, so taken ones go to the end. With task 1 taken and 2
    // and 3 open, the order becomes 2, 3, 1.
    auto key = [](const net::CSHuiZhangActTaskConfig& c) {
        const net::CSHuiZhangActTaskEntry* d = Recast().GetBadgeRecastActTaskData(c.TaskID);
        return d != nullptr && d->CompleteTime != 0 && d->HaveDrawn != 0 ? 1 : -1;
    };
    std::sort(m_taskCfgList->begin(), m_taskCfgList->end(), [&](const auto& a, const auto& b) {
        const int ka = key(*a), kb = key(*b);
        // Ties are broken by id, which keeps the order stable between refreshes, since std::sort
        // alone does not promise that.
        return ka != kb ? ka < kb : a->TaskID < b->TaskID;
    });
    // Rows are matched to entries by position. After a sort a row may stand for another task,
    // which is why every row is initialised again below.
    AdjustIconNum<BadgeRecastActTaskItem>(&m_taskItemList, static_cast<int>(m_taskCfgList->size()), m_tfContent.get(), m_itemTaskTemp.get());
    for (size_t i = 0; i < m_taskCfgList->size() && i < m_taskItemList.size(); ++i)
        if (m_taskItemList[i]) m_taskItemList[i]->Init((*m_taskCfgList)[i].get());
}

void BadgeRecastActGiftPage::ScriptGenerator() {
    m_tfContent = FindChild("m_tfContent");
    m_itemGiftTemp = RecastObj(*this, "m_tfContent/m_itemGiftTemp");
    WidgetUtil::SetActive(m_itemGiftTemp.get(), false);
}

void BadgeRecastActGiftPage::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::UpdateBadgeRecastActData(), this, &BadgeRecastActGiftPage::RefreshInfo);
}

void BadgeRecastActGiftPage::OnCreate() {
    // The same arrangement as on the task page: the list stays with the manager and this page
    // sorts it directly.
    m_giftCfgLiat = &Recast().GiftCfgList();
    RefreshInfo();
}

void BadgeRecastActGiftPage::RefreshInfo() {
    if (m_giftCfgLiat == nullptr) return;
    auto key = [](const net::CSHuiZhangActGiftConfig& c) {
        const net::CSHuiZhangActGiftEntry* d = Recast().GetBadgeRecastActGiftData(c.GiftID);
        // The same sold-out test as in the row's RefreshStatu. The two must agree, or a gift
        // marked as purchased would stay among those still on sale.
        return d != nullptr && static_cast<int64_t>(d->BuyCnt) >= static_cast<int64_t>(c.LimitCnt) ? 1 : -1;
    };
    std::sort(m_giftCfgLiat->begin(), m_giftCfgLiat->end(), [&](const auto& a, const auto& b) {
        const int ka = key(*a), kb = key(*b);
        // Gifts still on sale come first, by ascending id, then the sold-out ones, also by id.
        return ka != kb ? ka < kb : a->GiftID < b->GiftID;
    });
    AdjustIconNum<BadgeRecastActGiftItem>(&m_giftItemList, static_cast<int>(m_giftCfgLiat->size()), m_tfContent.get(), m_itemGiftTemp.get());
    for (size_t i = 0; i < m_giftCfgLiat->size() && i < m_giftItemList.size(); ++i)
        if (m_giftItemList[i]) m_giftItemList[i]->Init((*m_giftCfgLiat)[i].get());
}

// ---- window

void BadgeRecastActUI::ScriptGenerator() {
    m_rectContent = FindChild("m_rectContent");
    m_rectTabContent = FindChild("m_rectContent/m_scrollTab/m_rectTabViewpoint/m_rectTabContent");
    m_itemTab = RecastObj(*this, "m_rectContent/m_itemTab");
    m_tfPageContent = FindChild("m_rectContent/m_tfPageContent");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContent/m_btnClose");
    m_rectCurrency = FindChild("m_rectContent/m_rectCurrency");
    m_textTime = FindChildComponent<Engine::Text>("m_rectContent/m_textTime");
    m_btnInfo = FindChildComponent<Engine::Button>("m_rectContent/m_textTime/m_btnInfo");
}

void BadgeRecastActUI::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemTab.get(), false);
    if (m_rectCurrency) m_topCurrencyBar = CreateWidgetByType<CurrencyDisplayBlock>(m_rectCurrency.get(), true);
    // The two masks are combined with "or", so one bar shows gold and diamonds together.
    if (m_topCurrencyBar)
        m_topCurrencyBar->SetShowType(TopDisplayMask(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOLD) | TopDisplayMask(TopDisplayItemType::TOP_DIS_ITEM_TYPE_DIAMOND));
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
    if (m_btnInfo) m_btnInfo->onClick.AddListener([this] { OnClickInfoBtn(); });
}

void BadgeRecastActUI::OnClickCloseBtn() { Close(); }

void BadgeRecastActUI::OnClickInfoBtn() {
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowCommRuleUI(TextConfigMgr::Instance().GetText(BadgeRecastText::kRule));
}

void BadgeRecastActUI::SetTimeText(const std::string& text) { ShopUi::SetText(m_textTime.get(), text); }

void BadgeRecastActUI::OnCreate() {
    // The switcher must exist before CreateTab, which returns without adding anything when it is
    // null. The tabs in turn must be bound before the first page is selected.
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_rectTabContent.get(), m_tfPageContent.get(), this);
    CreateTab(BadgeRecastActPageType::Task);
    CreateTab(BadgeRecastActPageType::Gift);
    m_switchPageMgr->SwichPage(static_cast<int>(BadgeRecastActPageType::Task));
    StartTimer();
}

// The timer's callback captures this window, so the timer must not outlive it.
void BadgeRecastActUI::OnDestroy() { StopTimer(); }

void BadgeRecastActUI::CreateTab(BadgeRecastActPageType pageType) {
    // If no hook is installed the feature counts as open; if there is one, its answer decides.
    const bool funcOpen = !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(kFuncHuiZhang, false);
    // With the feature or the activity closed, neither tab is created.
    if (!funcOpen || !ActivityDataMgr::Instance().IsActivtyOpen(kActHuiZhang) || !m_switchPageMgr) return;
    const int id = static_cast<int>(pageType);
    const bool task = pageType == BadgeRecastActPageType::Task;
    const std::string name = TextConfigMgr::Instance().GetText(task ? BadgeRecastText::kTaskTab : BadgeRecastText::kGiftTab);
    if (task) {
        m_switchPageMgr->BindChildPage<BadgeRecastActTaskPage>(id, name);
    } else {
        m_switchPageMgr->BindChildPage<BadgeRecastActGiftPage>(id, name);
    }
    // The page is bound first and its tab created after, under the same id; only then can
    // GetTabById find the tab to style.
    m_switchPageMgr->CreateSingleTab<BadgeRecastActTabItem>(id, m_itemTab.get(), true);
    if (SwitchTabItem* tab = m_switchPageMgr->GetTabById(id)) {
        tab->UpdateTabName(name, true);
        tab->SetTabIcon(task ? "pyzx_yeqian_tuiao1" : "pyzx_yeqian_tuiao3", task ? "pyzx_yeqian_tuiao2" : "pyzx_yeqian_tuiao4");
        // Uses the same notify type as the badges in the rows, so the tab and its rows follow the
        // same red-note branch.
        tab->SetNofityType(task ? RedNoteNotify::BadgeRecastActTask : RedNoteNotify::BadgeRecastActGift, false);
    }
}

void BadgeRecastActUI::StartTimer() {
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kActHuiZhang);
    // Without an activity entry there is no end time, so the text is left alone and no timer
    // starts.
    if (entry == nullptr) return;
    const int64_t now = TimeUtil::GetServerSeconds();
    m_recoverTime = static_cast<float>(static_cast<int64_t>(entry->EndTime) - now);
    // An activity that is already over shows the ended text at once and needs no timer.
    if (now >= static_cast<int64_t>(entry->EndTime)) return SetTimeText(TextConfigMgr::Instance().GetText(BadgeRecastText::kEnded));
    SetTimeText(TextConfigMgr::Instance().GetText(BadgeRecastText::kTimeLeft, TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::ChineseDayHourMinSecType, " : ")));
    // The null check keeps a second call from starting another loop, which would make the
    // countdown run twice as fast.
    if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("BadgeRecastAct", 1.0f, [this] { UpdateTime(); });
}

void BadgeRecastActUI::UpdateTime() {
    if (!IsCreated()) return;
    // Counts down by one per tick of the one-second timer instead of asking for the server time
    // again. With 2 seconds left, the next tick shows 1 and the one after shows the ended text and
    // stops the timer.
    m_recoverTime -= 1;
    if (m_recoverTime <= 0) {
        SetTimeText(TextConfigMgr::Instance().GetText(BadgeRecastText::kEnded));
        return StopTimer();
    }
    SetTimeText(TextConfigMgr::Instance().GetText(BadgeRecastText::kTimeLeft, TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::ChineseDayHourMinSecType, " : ")));
}

void BadgeRecastActUI::StopTimer() {
    if (!GameTimer::IsNull(m_gameTimer)) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    // Clearing the handle lets StartTimer create a new timer and makes a second stop do nothing,
    // as when the countdown has already ended before OnDestroy.
    m_gameTimer = {};
}

}  // namespace KyvGame
