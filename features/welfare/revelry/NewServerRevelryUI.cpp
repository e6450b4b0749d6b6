/*
 * Draws the revelry window from the data manager and sends the player's claims and purchases to
 * the server. OnCreate picks the current day, and the data-updated event repaints everything.
 * Clicking a day tab changes m_day and repaints the parts that depend on it. The claim and buy
 * handlers change no state here: they send a request, and the rows follow when the update event
 * arrives. Rows hold plain pointers to configuration entries owned by the manager, which must
 * outlive their use.
 */
#include "features/welfare/revelry/NewServerRevelryUI.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareCountdown.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/revelry/NewServerRevelryDataMgr.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// MoneyType values for which a shortfall opens a purchase window instead of sending the request.
constexpr uint32_t kCurrencyGold = 2;
constexpr uint32_t kCurrencyDiamond = 3;

// Resizes the icon pool to the number of awards and fills each icon with the matching entry. The
// count comes from the message, so it is clamped to the capacity of the AwardItem array; without
// this, a larger count would read past its end. The second bound and the null check cover a pool
// that comes back shorter or with gaps.
void FillRewards(UIWindowBase& owner, std::vector<RewardItemEx*>& items, const net::CSBootyAwardList& list, Engine::Transform* parent,
                 Engine::SceneObject* tmpl) {
    const int count = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
    owner.AdjustIconNum<RewardItemEx>(&items, count, parent, tmpl);
    for (int i = 0; i < count && i < static_cast<int>(items.size()); ++i)
        if (items[static_cast<size_t>(i)]) items[static_cast<size_t>(i)]->InitItem(&list.AwardItem[static_cast<size_t>(i)], true);
}

// Shared by the tabs and the day award title, so both name a day alike, with the number as a
// Chinese numeral.
std::string DayName(uint32_t day) {
    TextConfigMgr& t = TextConfigMgr::Instance();
    return t.GetText(NewServerRevelryUI::kTextDay, t.NumberToChinese(static_cast<int32_t>(day)));
}

// The range is set before the value, so the new value is not measured against the range of the
// task shown before. SetValueWithoutNotify keeps a repaint from looking like a change made by the
// player.
void SetSlider(Engine::Slider* s, uint32_t now, uint32_t max) {
    if (s == nullptr) return;
    s->SetMinValue(0);
    s->SetMaxValue(static_cast<float>(max));
    s->SetValueWithoutNotify(static_cast<float>(now));
}

NewServerRevelryDataMgr& Rev() { return NewServerRevelryDataMgr::Instance(); }

}  // namespace

// ---- day tab

void NSRSwitchTab::BindMemberProperty() {
    SwitchTabItem::BindMemberProperty();
    m_lockNode = FindChild("m_lockNode");
    m_lockText = FindChildComponent<Engine::Text>("m_lockNode/m_lockText");
    // Applies the stored flag, initially true, to the node just found, so a new tab shows as
    // locked until RefreshTabLock decides.
    SetIsLock(m_isLock);
}

// A request to light a locked tab is turned into switching the dot off. The request is not
// remembered, so after unlocking the caller has to set the dot again, as RefreshTabLock does.
void NSRSwitchTab::SetRedNote(bool show) { SwitchTabItem::SetRedNote(show && !m_isLock); }

void NSRSwitchTab::SetTabName(const std::string& name) {
    UpdateTabName(name, false);
    // The lock node carries a label of its own, so the name is written twice to read the same in
    // both states.
    ShopUi::SetText(m_lockText.get(), name);
}

void NSRSwitchTab::SetIsLock(bool isLock) {
    m_isLock = isLock;
    WidgetUtil::SetActive(m_lockNode.get(), isLock);
    // Locking clears a dot that is already lit; unlocking leaves the dot as it is.
    if (isLock) SwitchTabItem::SetRedNote(false);
}

// ---- task row

void NSRTaskItem::ScriptGenerator() {
    // Has to run before BindMemberProperty, which hides the reward template and hooks the buttons
    // found here. A button not found stays null and is simply left unhooked.
    m_sliderTask = FindChildComponent<Engine::Slider>("m_sliderTask");
    m_tfExclusiveContent = FindChild("m_tfExclusiveContent");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_tfExclusiveContent/m_itemReward"));
    m_imgGetFlag = ShopUi::ObjectOf(FindChild("m_imgGetFlag"));
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    m_btnGo = FindChildComponent<Engine::Button>("m_btnGo");
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
    m_textPro = FindChildComponent<Engine::Text>("m_textPro");
}

void NSRTaskItem::BindMemberProperty() {
    // The reward node is only the template from which FillRewards makes the icons, so it stays
    // hidden itself.
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
    if (m_btnGo) m_btnGo->onClick.AddListener([this] { OnClickGoBtn(); });
}

// Rows are reused: each refresh may bind the row to another task. m_cfg and m_maxPro have to be
// set before UpdataInfo, which reads both.
void NSRTaskItem::SetCfg(const net::CSSecondWeekActCfgEntry& cfg) {
    m_cfg = &cfg;
    ShopUi::SetText(m_textTitle.get(), cfg.TaskTitle);
    ShopUi::SetText(m_textDesc.get(), cfg.TaskDesc);
    m_maxPro = cfg.MaxProgress;
    m_nowPro = 0;
    FillRewards(*this, m_items, cfg.BootyAwardList, m_tfExclusiveContent.get(), m_itemReward.get());
    UpdataInfo();
}

// Derives the row's state from the task's progress record; a task without a record counts as 0
// progress, unfinished and unclaimed. Exactly one of the claim button, go button and claimed flag
// is visible afterwards. Completion is taken from CompleteTime and not from the numbers, so a row
// at 5/5 with CompleteTime 0 still shows the go button.
void NSRTaskItem::UpdataInfo() {
    if (m_cfg == nullptr) return;
    const net::CSSecondWeekActEntry* data = Rev().GetTaskDataByTaskId(m_cfg->TaskID);
    m_nowPro = data ? data->Progress : 0;
    IsComplete = data && data->CompleteTime != 0;
    IsGet = data && data->HaveDrawn == 1;
    SetSlider(m_sliderTask.get(), m_nowPro, m_maxPro);
    // The text is capped at the goal: progress 7 of 5 reads 5/5.
    ShopUi::SetText(m_textPro.get(), StringFormat::Format("{0}/{1}", std::min(m_nowPro, m_maxPro), m_maxPro));
    WidgetUtil::SetActive(m_btnGet.get(), IsComplete && !IsGet);
    WidgetUtil::SetActive(m_btnGo.get(), !IsComplete);
    WidgetUtil::SetActive(m_imgGetFlag.get(), IsComplete && IsGet);
}

void NSRTaskItem::OnClickGetBtn() {
    if (m_cfg) WelfareNetMgr::Instance().SendSecondWeekActTaskReq(m_cfg->TaskID);
}

void NSRTaskItem::OnClickGoBtn() {
    if (m_cfg == nullptr) return;
    // The target is read and the jump made before the window is closed, because the row belongs to
    // that window and must not be used once it is gone.
    UIJumpMgr::Instance().JumpUI(m_cfg->TaskJump);
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<NewServerRevelryUI>();
}

// ---- gift row

void NSRGiftItem::ScriptGenerator() {
    m_tfContent = FindChild("m_tfContent");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_tfContent/m_itemReward"));
    m_imgGetFlag = ShopUi::ObjectOf(FindChild("m_imgGetFlag"));
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_textLimitBuy = FindChildComponent<Engine::Text>("m_textLimitBuy");
    // Price, old price and buy button all hang below this node, so hiding it in SetCfg removes the
    // whole purchase part at once.
    m_goBuyGift = ShopUi::ObjectOf(FindChild("m_goBuyGift"));
    m_btnBuy = FindChildComponent<Engine::Button>("m_goBuyGift/m_btnBuy");
    m_textCostVal = FindChildComponent<Engine::Text>("m_goBuyGift/m_btnBuy/m_textCostVal");
    m_imgCostIcon = FindChildComponent<Engine::Image>("m_goBuyGift/m_btnBuy/m_imgCostIcon");
    m_textOldPrice = FindChildComponent<Engine::Text>("m_goBuyGift/m_textOldPrice");
}

void NSRGiftItem::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
}

// Binds the row to a gift and shows its purchase state. There is no separate progress update as
// for tasks: a changed purchase count appears when RefreshGiftList calls this again.
void NSRGiftItem::SetCfg(const net::CSSecondWeekActGiftCfgEntry& cfg) {
    m_cfg = &cfg;
    const net::CSSecondWeekActGiftEntry* data = Rev().GetTaskDataByGiftId(cfg.GiftID);
    ShopUi::SetText(m_textTitle.get(), cfg.GiftName);
    FillRewards(*this, m_items, cfg.BootyAwardList, m_tfContent.get(), m_itemReward.get());
    ShopUi::SetText(m_textCostVal.get(), std::to_string(cfg.MoneyCnt));
    ShopUi::SetSprite(m_imgCostIcon.get(), UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(cfg.MoneyType), false));
    ShopUi::SetText(m_textOldPrice.get(), TextConfigMgr::Instance().GetText(NewServerRevelryUI::kTextOldPrice, cfg.OriginalPrice));
    // No record means nothing bought yet.
    const uint32_t bought = data ? data->BuyCnt : 0;
    m_limitBuyCnt = cfg.LimitCnt;
    ShopUi::SetText(m_textLimitBuy.get(), TextConfigMgr::Instance().GetText(NewServerRevelryUI::kTextBought, bought, m_limitBuyCnt));
    // The flag and the purchase part exclude each other. With a limit of 2, one purchase keeps the
    // button, the second replaces it with the flag. A limit of 0 counts as used up from the start.
    WidgetUtil::SetActive(m_imgGetFlag.get(), bought >= m_limitBuyCnt);
    WidgetUtil::SetActive(m_goBuyGift.get(), bought < m_limitBuyCnt);
}

void NSRGiftItem::OnClickBuyBtn() {
    if (m_cfg == nullptr) return;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // Without player data the balance counts as 0, so any gift with a price takes the shortfall
    // branch.
    const uint32_t owned = player ? player->GetMoney(static_cast<int32_t>(m_cfg->MoneyType)) : 0;
    // At a price of 60, a balance of 50 gold opens the quick-buy window and sends nothing, while
    // exactly 60 sends the request. A shortfall in another currency is not held back here and
    // falls through to the request.
    if (owned < m_cfg->MoneyCnt) {
        if (m_cfg->MoneyType == kCurrencyGold) {
            if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<GoldQuickBuyUI>(nullptr, false, true);
            return;
        }
        if (m_cfg->MoneyType == kCurrencyDiamond) {
            if (auto* e = GameEvent::Get<IShopUI>()) e->ShowQuickBuyUI();
            return;
        }
    }
    WelfareNetMgr::Instance().SendBuyGift(m_cfg->GiftID);
}

// ---- day award

void DayAllRewardNodeItem::ScriptGenerator() {
    // As in the rows, these lookups must come before BindMemberProperty, which turns
    // m_itemAllReward into the icon widget.
    m_sliderDayAll = FindChildComponent<Engine::Slider>("m_sliderDayAll");
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
    m_textPro = FindChildComponent<Engine::Text>("m_textPro");
    m_itemAllReward = FindChild("m_itemAllReward");
    m_imgMask = ShopUi::ObjectOf(FindChild("m_imgMask"));
}

void DayAllRewardNodeItem::BindMemberProperty() {
    if (m_itemAllReward) m_item = CreateWidgetByType<RewardItemEx>(m_itemAllReward.get(), true);
    // The icon's own click action: filling the icon rebinds its item click.
    if (m_item) m_item->SetCallBack([this](RewardItemEx*) { OnClickFreeItem(); });
}

void DayAllRewardNodeItem::SetCfg(const net::CSSecondWeekActAwardCfgEntry& cfg) {
    // Set before SetPro runs, since SetPro looks up the claimed state by this day.
    m_day = cfg.TaskDay;
    const std::string title = DayName(m_day);
    ShopUi::SetText(m_textTitle.get(), title);
    ShopUi::SetText(m_textDesc.get(), TextConfigMgr::Instance().GetText(NewServerRevelryUI::kTextDayAwardDesc, title));
    // Only the first award item is shown. The pointer leads into the configuration entry; with an
    // empty list it is null, and a click that would show details does nothing.
    m_awardData = cfg.BootyAwardList.AwardItemCnt > 0 ? &cfg.BootyAwardList.AwardItem[0] : nullptr;
    if (m_awardData && m_item) m_item->InitItem(m_awardData, false);
}

// Takes finished and total tasks of the day and decides whether the award can be claimed: 2 of 3
// is not complete, 3 of 3 is. Finished tasks count whether or not their own rewards were claimed.
// The icon effect marks the claimable state only; the mask covers an award already taken.
void DayAllRewardNodeItem::SetPro(uint32_t now, uint32_t max) {
    SetSlider(m_sliderDayAll.get(), now, max);
    ShopUi::SetText(m_textPro.get(), StringFormat::Format("{0}/{1}", std::min(now, max), max));
    m_isComplete = now >= max;
    m_isGet = Rev().GetDayAwardIsGet(m_day);
    if (m_item) m_item->SetActiveQualityBoxEffect(m_isComplete && !m_isGet);
    WidgetUtil::SetActive(m_imgMask.get(), m_isGet);
}

// One icon serves two purposes: while the award is claimable a click claims it, before and after
// that it shows the item's details.
void DayAllRewardNodeItem::OnClickFreeItem() {
    if (!m_isComplete || m_isGet) {
        if (m_awardData) BootyHelper::ClickItemFunc(nullptr, m_awardData, 0);
        return;
    }
    WelfareNetMgr::Instance().SendSecondWeekActAwardReq(m_day);
}

// ---- window

void NewServerRevelryUI::ScriptGenerator() {
    m_textActivityTime = FindChildComponent<Engine::Text>("Top/m_textActivityTime");
    m_textAwardName = FindChildComponent<Engine::Text>("Top/m_textAwardName");
    m_sliderUltimateAward = FindChildComponent<Engine::Slider>("Top/m_sliderUltimateAward");
    m_btnGet = FindChildComponent<Engine::Button>("Top/m_btnGet");
    m_btnNGet = FindChildComponent<Engine::Button>("Top/m_btnNGet");
    m_textNGet = FindChildComponent<Engine::Text>("Top/m_btnNGet/m_textNGet");
    m_tfTabNode = FindChild("m_tfTabNode");
    // The tab and row nodes found here are templates for the lists; BindMemberProperty and the
    // refresh methods hide them and create the visible widgets from them.
    m_itemSwitchTab = ShopUi::ObjectOf(FindChild("m_tfTabNode/m_itemSwitchTab"));
    m_tfTypeTabNode = FindChild("m_tfTypeTabNode");
    m_itemTaskTypeTab = ShopUi::ObjectOf(FindChild("m_tfTypeTabNode/m_itemTaskTypeTab"));
    m_itemGiftTypeTab = ShopUi::ObjectOf(FindChild("m_tfTypeTabNode/m_itemGiftTypeTab"));
    m_goTaskNode = ShopUi::ObjectOf(FindChild("m_goTaskNode"));
    m_tfTaskContent = FindChild("m_goTaskNode/TaskScroll/m_tfTaskContent");
    m_itemTaskRow = ShopUi::ObjectOf(FindChild("m_goTaskNode/TaskScroll/m_tfTaskContent/m_itemTaskRow"));
    m_itemDayAllRewardNode = ShopUi::ObjectOf(FindChild("m_goTaskNode/m_itemDayAllRewardNode"));
    m_goGiftNode = ShopUi::ObjectOf(FindChild("m_goGiftNode"));
    m_tfGiftContent = FindChild("m_goGiftNode/GiftScroll/m_tfGiftContent");
    m_itemGiftRow = ShopUi::ObjectOf(FindChild("m_goGiftNode/GiftScroll/m_tfGiftContent/m_itemGiftRow"));
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_textCurLotteryNum = FindChildComponent<Engine::Text>("m_textCurLotteryNum");
    m_btnAddLottery = FindChildComponent<Engine::Button>("m_btnAddLottery");
    // Day 0 stands for the final award; the daily awards use the same request with their own day.
    if (m_btnGet) m_btnGet->onClick.AddListener([] { WelfareNetMgr::Instance().SendSecondWeekActAwardReq(0); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// Creates the day tabs, one for each entry in DayList, and wires both page tabs. The day tabs are
// built here and not in the refreshes, so the configuration must be in the manager before the
// window opens.
void NewServerRevelryUI::BindMemberProperty() {
    if (m_itemDayAllRewardNode) m_dayAllRewardItem = CreateWidget<DayAllRewardNodeItem>(m_itemDayAllRewardNode.get(), true);
    WidgetUtil::SetActive(m_itemSwitchTab.get(), false);
    for (uint32_t day : Rev().DayList()) {
        auto* tab = CreateWidgetByTemplate<NSRSwitchTab>(m_itemSwitchTab.get(), m_tfTabNode.get(), true);
        if (tab == nullptr) continue;
        // Lock, dot and selection all go by this day and not by the tab's position in the list.
        tab->SetDay(day);
        tab->SetTabName(DayName(day));
        tab->BindClickEvent([this](SwitchTabItem* item) { OnClickTabItem(item); });
        m_dayItemList.push_back(tab);
    }
    if (m_itemTaskTypeTab) m_taskTypeTabItem = CreateWidget<SwitchTabItem>(m_itemTaskTypeTab.get(), true);
    if (m_itemGiftTypeTab) m_giftTypeTabItem = CreateWidget<SwitchTabItem>(m_itemGiftTypeTab.get(), true);
    TextConfigMgr& t = TextConfigMgr::Instance();
    for (auto [tab, text] : {std::pair{m_taskTypeTabItem, kTextTaskTab}, std::pair{m_giftTypeTabItem, kTextGiftTab}}) {
        if (tab == nullptr) continue;
        tab->UpdateTabName(t.GetText(text), false);
        tab->BindClickEvent([this](SwitchTabItem* item) { OnClickTypeTabItem(item); });
    }
    // Opens on the task page through the same path as a click. It comes last because it sets the
    // state of both page tabs, and choosing tasks does not mark the gifts as seen.
    OnClickTypeTabItem(m_taskTypeTabItem);
}

void NewServerRevelryUI::RegisterEvent() {
    // Within this window, the event is how the result of a claim or purchase reaches the rows.
    AddUIEvent(IWelfareUI_Event::UpdateNewServerRevelryData(), this, &NewServerRevelryUI::OnUpdataNSRData);
}

void NewServerRevelryUI::OnCreate() {
    SetActivityTime();
    // The open day is read once and kept while the window lives; later refreshes lock tabs against
    // this value. An event opened 90000 seconds ago is on day 2, so day 2 is selected and day 3
    // locked.
    m_day = m_openDay = NewServerRevelryDataMgr::GetActivityDay();
    // From day 7 on the tab strip is placed at x -250; up to day 6 it keeps the position from the
    // layout.
    if (m_openDay > 6)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_tfTabNode.get())) rect->SetAnchoredPosition({-250, 0});
    OnUpdataNSRData();
    RefreshTab();
    RefreshTaskList();
    RefreshGiftList();
}

// The timer's callback captures this window, so it must not outlive it.
void NewServerRevelryUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

// Repaints everything, because one claim can change the row, the day award, the dots and the final
// award together. The selected day is kept.
void NewServerRevelryUI::OnUpdataNSRData() {
    RefreshUltimateAwardPro();
    RefreshTabLock();
    RefreshTab();
    RefreshTaskList();
    RefreshGiftList();
}

void NewServerRevelryUI::OnClickTypeTabItem(SwitchTabItem* item) {
    if (item == nullptr) return;
    // The tab is recognised by its pointer; anything other than the gift tab opens the task page.
    const bool gift = item == m_giftTypeTabItem;
    if (m_taskTypeTabItem) m_taskTypeTabItem->SetState(!gift);
    if (m_giftTypeTabItem) m_giftTypeTabItem->SetState(gift);
    WidgetUtil::SetActive(m_goTaskNode.get(), !gift);
    WidgetUtil::SetActive(m_goGiftNode.get(), gift);
    if (!gift) return;
    // Records that the gifts were seen. GetGiftRed answers false from then on, so later refreshes
    // leave the dot off; the next line clears it at once without waiting for one.
    WelfareDataMgr::Instance().SetWelfareClick(WelfareClick::NEW_SERVER_REVELRY_GIFT);
    if (m_giftTypeTabItem) m_giftTypeTabItem->SetRedNote(false);
}

void NewServerRevelryUI::OnClickTabItem(SwitchTabItem* item) {
    auto* tab = dynamic_cast<NSRSwitchTab*>(item);
    // A locked day cannot be selected, and the current selection stays.
    if (tab == nullptr || tab->IsLook()) return;
    m_day = tab->Day();
    // The final award and the locks do not depend on the selected day, so they are not repainted
    // here.
    RefreshTab();
    RefreshTaskList();
    RefreshGiftList();
}

void NewServerRevelryUI::RefreshUltimateAwardPro() {
    const uint32_t c = Rev().AllCompleteCount, t = Rev().AllTaskCount;
    SetSlider(m_sliderUltimateAward.get(), c, t);
    // Before any configuration both counts are 0, and 0 >= 0 would pass as finished; the check for
    // a nonzero count prevents that.
    const bool done = c != 0 && c >= t;
    // Leads to three displays: 5 of 5 unclaimed shows the claim button, 5 of 5 claimed the other
    // button with the claimed text, and 4 of 5 that button with the not-earned text.
    const bool canGet = done && !Rev().GetDayAwardIsGet(0);
    WidgetUtil::SetActive(m_btnGet.get(), canGet);
    WidgetUtil::SetActive(m_btnNGet.get(), !canGet);
    if (!canGet) ShopUi::SetText(m_textNGet.get(), TextConfigMgr::Instance().GetText(done ? kTextFinalClaimed : kTextFinalNotEarned));
}

// Each tab stands for the day it was made for, so days with gaps lock, light and select consistently.
void NewServerRevelryUI::RefreshTabLock() {
    for (NSRSwitchTab* tab : m_dayItemList) {
        // On open day 3, day 3 is usable and day 4 locked. The lock is set before the dot because
        // SetRedNote suppresses the dot while the old lock still holds.
        tab->SetIsLock(m_openDay < tab->Day());
        if (!tab->IsLook()) tab->SetRedNote(Rev().GetNewServerTabRed(tab->Day()));
    }
}

// Marks the selected day and sets the dots of the two page tabs for that day alone; the dots on
// the day tabs come from RefreshTabLock.
void NewServerRevelryUI::RefreshTab() {
    for (NSRSwitchTab* tab : m_dayItemList) tab->SetState(tab->Day() == m_day);
    if (m_taskTypeTabItem) m_taskTypeTabItem->SetRedNote(Rev().GetNewServerTabRed(m_day));
    if (m_giftTypeTabItem) m_giftTypeTabItem->SetRedNote(Rev().GetGiftRed(m_day));
}

void NewServerRevelryUI::RefreshTaskList() {
    NewServerRevelryDataMgr::TaskList* tasks = Rev().GetTaskCfgByDay(m_day);
    size_t n = 0, k = 0;
    WidgetUtil::SetActive(m_tfTaskContent.get(), tasks != nullptr);
    if (tasks != nullptr) {
        // Sorts claimable tasks first, then unfinished ones, then claimed ones, each group by id:
        // with 1 claimed, 2 unfinished and 3 claimable the order is 3, 2, 1. A task without a
        // record sorts as unfinished. The manager's own list is reordered, but only its
        // unique_ptrs move; the entries stay in place, so pointers held by rows remain valid.
        std::stable_sort(tasks->begin(), tasks->end(), [](const auto& a, const auto& b) {
            const net::CSSecondWeekActEntry* da = Rev().GetTaskDataByTaskId(a->TaskID);
            const net::CSSecondWeekActEntry* db = Rev().GetTaskDataByTaskId(b->TaskID);
            const bool ga = da && da->HaveDrawn != 0, gb = db && db->HaveDrawn != 0;
            if (ga != gb) return !ga;
            const bool ca = da && da->CompleteTime != 0, cb = db && db->CompleteTime != 0;
            if (ca != cb) return ca;
            return a->TaskID < b->TaskID;
        });
        n = tasks->size();
        WidgetUtil::SetActive(m_itemTaskRow.get(), false);
        AdjustIconNum<NSRTaskItem>(&m_taskList, static_cast<int>(n), m_tfTaskContent.get(), m_itemTaskRow.get());
        for (size_t i = 0; i < n && i < m_taskList.size(); ++i) {
            if (m_taskList[i] == nullptr) continue;
            m_taskList[i]->SetCfg(*(*tasks)[i]);
            // IsComplete is current only after SetCfg, which refreshes it. The sum k, claimed
            // tasks included, feeds the day award below.
            if (m_taskList[i]->IsComplete) ++k;
        }
    }
    const net::CSSecondWeekActAwardCfgEntry* award = Rev().GetDayAwardCfgByDay(m_day);
    WidgetUtil::SetActive(m_itemDayAllRewardNode.get(), award != nullptr);
    if (award != nullptr && m_dayAllRewardItem != nullptr) {
        m_dayAllRewardItem->SetCfg(*award);
        // Must follow SetCfg, which sets the day whose claimed state is looked up.
        m_dayAllRewardItem->SetPro(static_cast<uint32_t>(k), static_cast<uint32_t>(n));
    }
    // Day 0 holds the final award, whose first item gives the name at the top. If there is no
    // entry, item or display data, the text stays as it was.
    const net::CSSecondWeekActAwardCfgEntry* final = Rev().GetDayAwardCfgByDay(0);
    if (final != nullptr && final->BootyAwardList.AwardItemCnt > 0)
        if (auto show = BootyHelper::GetBaseShowData(final->BootyAwardList.AwardItem[0])) ShopUi::SetText(m_textAwardName.get(), show->ItemName);
}

void NewServerRevelryUI::RefreshGiftList() {
    const NewServerRevelryDataMgr::GiftList* gifts = Rev().GetGiftCfgByDay(m_day);
    WidgetUtil::SetActive(m_tfGiftContent.get(), gifts != nullptr);
    // With no gifts for the day the content is hidden and the existing rows are left untouched, to
    // be refilled for the next day that has some.
    if (gifts == nullptr) return;
    WidgetUtil::SetActive(m_itemGiftRow.get(), false);
    AdjustIconNum<NSRGiftItem>(&m_giftList, static_cast<int>(gifts->size()), m_tfGiftContent.get(), m_itemGiftRow.get());
    for (size_t i = 0; i < gifts->size() && i < m_giftList.size(); ++i)
        if (m_giftList[i]) m_giftList[i]->SetCfg(*(*gifts)[i]);
}

void NewServerRevelryUI::SetActivityTime() {
    const std::optional<uint32_t> left = WelfareCountdown::SecondsLeft(NewServerRevelryDataMgr::kActivityType, false);
    // Without a remaining time the text is blanked and no timer is started.
    if (!left) return ShopUi::SetText(m_textActivityTime.get(), "");
    m_timer = *left;
    RefreshTime();
    // The time is already written once above, so the text is right before the first tick. With 0
    // seconds left that single write is enough and no timer runs. The handle is kept for
    // OnDestroy.
    if (m_timer != 0) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("NewServerRevelryUITimer", 1.0f, [this] { RefreshTime(); });
}

void NewServerRevelryUI::RefreshTime() { WelfareCountdown::Write(m_textActivityTime.get(), m_timer); }

}  // namespace KyvGame
