/*
 * Draws the daily goods group and keeps the refresh area in step with the records held by
 * ShopDataMgr and AdDataMgr. Data events and a one-second timer lead to RefreshDaliyItem and
 * RefreshCostBtn, which read those records afresh; a click sends a request, opens an advert or
 * shows a tip, and leaves the redraw to a later event or tick. ScriptGenerator has to find the
 * widgets before BindMemberProperty can attach the clicks. OnCreate settles m_isHaveAd, which
 * decides whose cool-down the page counts.
 */
#include "features/shop/ShopMainSalePage.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Shop.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "session/player/ActorHelper.h"
#include "session/player/PrivilegeDataMgr.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

// The result can be null and has to be tested: RefreshCostBtn then hides the whole button node,
// while OnTimer and OnClickCostBtn just return.
const net::CSShopRefreshItemNumNotify* DailyRefreshRecord() { return ShopDataMgr::Instance().GetRefreshItemNum(ShopTypes::kDaily); }

// The advert's cool-down left now; 0 without its config or data.
int64_t AdCoolingLeft() {
    const AdDataMgr& ads = AdDataMgr::Instance();
    const net::CSAdConfigDataEntry* cfg = ads.GetAdCfg(ShopMainSaleSubPage::kAdRefresh);
    const net::CSAdTypeDataEntry* data = ads.GetAdData(ShopMainSaleSubPage::kAdRefresh);
    if (cfg == nullptr || data == nullptr) return 0;
    // Widened before adding so that the sum is made in 64 bits. Watched at 1000 with an interval
    // of 60, the result is 10 at server time 1050 and -10 at 1070.
    return static_cast<int64_t>(data->LastWatchTime) + cfg->WatchInterval - TimeUtil::GetServerSeconds();
}

}  // namespace

void ShopMainSaleSubPage::ScriptGenerator() {
    m_rectGroupRoot = FindChild("Viewport/m_rectGroupRoot");
    m_goEmpty = ShopUi::ObjectOf(FindChild("m_goEmpty"));
    m_scrollRect = OwnComponent<Engine::ScrollRect>();
    m_goBtnNode = ShopUi::ObjectOf(FindChild("m_goBtnNode"));
    m_btnAD = FindChildComponent<Engine::Button>("m_goBtnNode/m_btnAD");
    m_imgADBuyIcon = FindChildComponent<Engine::Image>("m_goBtnNode/m_btnAD/m_imgADBuyIcon");
    m_textADBuy = FindChildComponent<Engine::Text>("m_goBtnNode/m_btnAD/m_textADBuy");
    // Kept both as a transform and as an object: ShowCountdown rebuilds the layout through the
    // first, RefreshCostBtn switches the second on and off.
    m_goFreeCDRect = FindChild("m_goBtnNode/m_goFreeCD");
    m_goFreeCD = ShopUi::ObjectOf(m_goFreeCDRect.get());
    m_textTipText = FindChildComponent<Engine::Text>("m_goBtnNode/m_goFreeCD/m_textTipText");
    m_textFreeCD = FindChildComponent<Engine::Text>("m_goBtnNode/m_goFreeCD/m_textFreeCD");
    m_btnCost = FindChildComponent<Engine::Button>("m_goBtnNode/m_btnCost");
    m_goFree = ShopUi::ObjectOf(FindChild("m_goBtnNode/m_btnCost/m_goFree"));
    m_goCost = ShopUi::ObjectOf(FindChild("m_goBtnNode/m_btnCost/m_goCost"));
    m_goRefreshText = ShopUi::ObjectOf(FindChild("m_goBtnNode/m_btnCost/m_goCost/m_goRefreshText"));
    m_rectCost = FindChild("m_goBtnNode/m_btnCost/m_goCost/m_rectCost");
    m_imgCostType = FindChildComponent<Engine::Image>("m_goBtnNode/m_btnCost/m_goCost/m_rectCost/goCostType/m_imgCostType");
    m_textPrice = FindChildComponent<Engine::Text>("m_goBtnNode/m_btnCost/m_goCost/m_rectCost/m_textPrice");
    m_goBan = ShopUi::ObjectOf(FindChild("m_goBtnNode/m_btnCost/m_goBan"));
    m_btnOneKeyBuy = FindChildComponent<Engine::Button>("m_goBtnNode/m_btnOneKeyBuy");
}

void ShopMainSaleSubPage::BindMemberProperty() {
    // Each button is tested on its own, so one that was not found does not stop the others from
    // being bound.
    if (m_btnCost) m_btnCost->onClick.AddListener([this] { OnClickCostBtn(); });
    if (m_btnAD) m_btnAD->onClick.AddListener([this] { OnClickADBtn(); });
    if (m_btnOneKeyBuy) m_btnOneKeyBuy->onClick.AddListener([this] { OnClickOneKeyBuyBtn(); });
}

void ShopMainSaleSubPage::RegisterEvent() {
    // CheckHasGroup comes last because it reads the count RefreshDaliyItem has just set. The
    // handlers below capture this lambda by copy, since the local is gone once RegisterEvent
    // returns.
    auto itemsChanged = [this] {
        RefreshDaliyItem();
        RefreshSort();
        CheckHasGroup();
    };
    AddUIEvent(IShopLogicEvent_Event::OnShopDataChange(), this, &ShopMainSaleSubPage::RefreshPage);
    // A null list, or one without kGateDailyShop, changes nothing on this page and is ignored.
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [itemsChanged](const std::shared_ptr<FuncOpenTypeList>& list) {
        if (list && list->ContainsKey(kGateDailyShop)) itemsChanged();
    });
    AddUIEvent(IShopLogicEvent_Event::OnShopItemChange(), [itemsChanged](const std::shared_ptr<net::CSGetShopItemRes>&) { itemsChanged(); });
    // These events leave the goods alone and touch only the inputs of the refresh area, so the
    // group is not rebuilt for them.
    AddUIEvent(IWelfareUI_Event::UpdatePrivilegeCard(), this, &ShopMainSaleSubPage::RefreshCostBtn);
    AddUIEvent(ICommUI_Event::AdCfgChg(), this, &ShopMainSaleSubPage::RefreshCostBtn);
    AddUIEvent(IADLogic_Event::OnADDataChange(), this, &ShopMainSaleSubPage::RefreshCostBtn);
    AddUIEvent(IShopLogicEvent_Event::OnRefreshDataChange(), this, &ShopMainSaleSubPage::RefreshCostBtn);
    AddUIEvent(IPrivilegeLogic_Event::OnPrivilegeDataChange(), this, &ShopMainSaleSubPage::RefreshCostBtn);
}

void ShopMainSaleSubPage::OnCreate() {
    const AdDataMgr& ads = AdDataMgr::Instance();
    const net::CSAdConfigDataEntry* cfg = ads.GetAdCfg(kAdRefresh);
    // Worked out here and then fixed for the page's life; CoolingLeft, ShowCountdown,
    // RefreshCostBtn and RefreshADBtn all branch on it.
    m_isHaveAd = cfg != nullptr && ads.CanShowAd(kAdRefresh) && cfg->MaxWatchNum > 0;
    m_dataFormatParam.mask = DateMask::DATE_MASK_HOUR | DateMask::DATE_MASK_MIN | DateMask::DATE_MASK_SEC;
    m_dataFormatParam.strHour = ":";
    m_dataFormatParam.strMin = ":";
    // The callback holds a bare this, so it tests the token first: a tick that arrives after the
    // page is gone finds it expired and does nothing.
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    m_gameTimer = ScopedGameTimer(timers, timers.CreateLoopTimer("ShopSpecialSubPage", 1.0f, [this, alive] {
        if (!alive.expired()) OnTimer();
    }));
}

// Dropping the one-frame timer as well cancels a goods request that is still waiting for its
// frame.
void ShopMainSaleSubPage::OnDestroy() {
    m_gameTimer.Reset();
    m_onceGameTimer.Reset();
}

void ShopMainSaleSubPage::OnPageShowed(int, int) {
    if (ShopDataMgr::Instance().CheckGoodsData()) {
        RefreshPage();
    } else {
        MakeDataDirty();
    }
}

// A non-null m_onceGameTimer doubles as the "request pending" mark. Two calls in one frame
// therefore give one request, and once the callback has cleared the handle a later call can ask
// again.
void ShopMainSaleSubPage::MakeDataDirty() {
    // The goods table first: ask once, on the next frame; its answer refreshes the page.
    if (!m_onceGameTimer.IsNull()) return;
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    m_onceGameTimer = ScopedGameTimer(timers, timers.CreateOnceFrameTimer("ShopSpecialPageOnce", [this, alive] {
        if (alive.expired()) return;
        // The timer has fired: forget it without destroying it from inside its own action.
        m_onceGameTimer = ScopedGameTimer();
        ShopDataMgr::Instance().ReqUpdateGoodsInfoFromSrv();
    }));
}

// Null until RefreshDaliyItem has created the group. The cast is unchecked and relies on that
// method putting nothing but ShopGroupDaliyUI under kGroupDaily.
ShopGroupDaliyUI* ShopMainSaleSubPage::Group() const {
    auto it = m_dicAllGroup.find(kGroupDaily);
    return it == m_dicAllGroup.end() || it->second.empty() ? nullptr : static_cast<ShopGroupDaliyUI*>(it->second.front());
}

void ShopMainSaleSubPage::RefreshPage() {
    m_showGroupCnt = 0;
    RefreshDaliyItem();
    RefreshCostBtn();
    CheckHasGroup();
}

void ShopMainSaleSubPage::RefreshDaliyItem() {
    const auto list = ShopDataMgr::Instance().GetShopItemDataByShoptype(ShopTypes::kDaily);
    const ResDef::ShopTypeConfig* cfg = ShopConfigMgr::Instance().GetShopTypeConfig(ShopTypes::kDaily);
    // The group needs goods by both the count and the list itself, a shop type config, and its
    // function open; failing one of these, the page counts no group.
    const bool shown = list && list->ShopItemCount > 0 && !list->ShopItemList.empty() && cfg != nullptr && ShopFuncOpen(cfg->FuncID);
    std::vector<ShopGroupItemBase*>& groups = GetGroupListSafely(kGroupDaily);
    // Existing groups are hidden, not destroyed, so the next refresh with goods reuses the same
    // widget.
    for (ShopGroupItemBase* g : groups) g->Show(shown);
    m_showGroupCnt = 0;
    if (!shown) return;
    m_showGroupCnt = 1;
    std::vector<const net::CSOneShopItemData*> records = ShopRecords(*list);
    if (groups.empty()) {
        // The push goes through a reference into m_dicAllGroup, which is how Group() finds the new
        // widget just below. If creation fails the list stays empty and the next refresh tries
        // again.
        if (auto* g = CreateWidgetByType<ShopGroupDaliyUI>(m_rectGroupRoot.get(), true)) groups.push_back(g);
    }
    ShopGroupDaliyUI* group = Group();
    if (group == nullptr) return;
    group->Show(true);
    // The vector is a local passed by address, so the group must not hold on to that pointer after
    // UpdateUI returns.
    group->UpdateUI(&records, m_scrollRect.get());
}

void ShopMainSaleSubPage::RefreshSort() { SortShopGroups(m_dicAllGroup, {kGroupDaily}, m_rectGroupRoot.get()); }

void ShopMainSaleSubPage::CheckHasGroup() { WidgetUtil::SetActive(m_goEmpty.get(), m_showGroupCnt < 1); }

int64_t ShopMainSaleSubPage::PaidLeft(const net::CSShopRefreshItemNumNotify& r) {
    const PrivilegeDataMgr& privileges = PrivilegeDataMgr::Instance();
    const int64_t extra = privileges.HasPrivilege(kPrivilegeRefreshCnt, false) ? privileges.GetPrivilegeUIntVal(kPrivilegeRefreshCnt) : 0;
    // Signed 64-bit arithmetic lets an overrun go below zero and be clamped. With 5 configured, 2
    // from the privilege and 4 used, 3 are left; with 9 used the sum is -2 and the result 0.
    return std::max<int64_t>(0, static_cast<int64_t>(r.CfgDailyRefreshCnt) + extra - static_cast<int64_t>(r.Count));
}

int64_t ShopMainSaleSubPage::FreeLeft(const net::CSShopRefreshItemNumNotify& r) {
    return std::max<int64_t>(0, static_cast<int64_t>(r.CfgDailyFreeRefreshCnt) - r.TodayUseFreeRefreshCnt);
}

int64_t ShopMainSaleSubPage::CoolingLeft(const net::CSShopRefreshItemNumNotify& r) const {
    // With adverts on, the free refresh record is not consulted at all, and missing advert data
    // gives 0, which callers treat as due.
    if (m_isHaveAd) return AdCoolingLeft();
    return static_cast<int64_t>(r.LastFreeRefreshTime) + r.CfgFreeRefreshInterval - TimeUtil::GetServerSeconds();
}

void ShopMainSaleSubPage::ShowCountdown(int64_t left) {
    ShopUi::SetText(m_textTipText.get(), TextConfigMgr::Instance().GetText(m_isHaveAd ? kTextAdCooling : kTextFreeCooling));
    // Clamped before the cast: an overdue -5 would otherwise turn into 4294967291 seconds. The
    // layout is rebuilt last, once both texts have their new widths.
    const uint32_t shown = static_cast<uint32_t>(std::clamp<int64_t>(left, 0, UINT32_MAX));
    ShopUi::SetText(m_textFreeCD.get(), TimeUtil::GetTimeLeftFormat(shown, m_dataFormatParam, {}, true));
    ShopUi::RebuildLayout(m_goFreeCDRect.get());
}

void ShopMainSaleSubPage::OnTimer() {
    for (auto& [type, groups] : m_dicAllGroup)
        for (ShopGroupItemBase* g : groups) g->OnTimer();
    const net::CSShopRefreshItemNumNotify* record = DailyRefreshRecord();
    if (record == nullptr) return;
    const int64_t left = CoolingLeft(*record);
    ShowCountdown(left);
    // The end of a cool-down raises no event by itself, so this tick is what switches the buttons
    // over. It repeats every second for as long as the time is due.
    if (left < 1) RefreshCostBtn();
}

void ShopMainSaleSubPage::RefreshCostBtn() {
    const net::CSShopRefreshItemNumNotify* record = DailyRefreshRecord();
    WidgetUtil::SetActive(m_goBtnNode.get(), record != nullptr);
    if (record == nullptr) return;
    const net::CSShopRefreshItemNumNotify& r = *record;
    const int64_t paidLeft = PaidLeft(r);
    const int64_t freeLeft = FreeLeft(r);
    const int32_t adLeft = AdDataMgr::Instance().GetADRemainCnt(kAdRefresh);
    // Cleared first, so that a cool-down from an earlier call cannot linger when neither adverts
    // nor free refreshes are left. It must be settled before RefreshADBtn reads it.
    m_isFreeAdInCd = false;
    bool freeCooling = false;
    if (adLeft > 0 || freeLeft > 0) {
        const int64_t d = CoolingLeft(r);
        if (m_isHaveAd) {
            m_isFreeAdInCd = d > 0;
        } else {
            freeCooling = d > 0;
        }
        ShowCountdown(d);
    }
    // With 1 free refresh, a price of 50 and no cool-down this is true and the price is hidden.
    // With 30 seconds still to go it is false, and 2 paid refreshes left would show the price
    // beside the countdown.
    const bool freeNow = freeLeft >= 1 && r.NextMoney != 0 && !freeCooling;
    // No paid refresh left and a free one still cooling also counts as grey. The flag only drives
    // the look; OnClickCostBtn judges the record again.
    m_costGrey = paidLeft == 0 && !freeNow;
    ShopUi::SetButtonGrey(m_btnCost.get(), m_costGrey);
    WidgetUtil::SetActive(m_goBan.get(), m_costGrey);
    WidgetUtil::SetActive(m_goCost.get(), paidLeft > 0 && !freeNow);
    WidgetUtil::SetActive(m_goFree.get(), (freeNow || (r.NextMoney == 0 && paidLeft > 0)) && !m_isHaveAd);
    WidgetUtil::SetActive(m_goFreeCD.get(), (freeLeft > 0 && r.NextMoney != 0 && freeCooling) || m_isFreeAdInCd);
    RefreshADBtn(adLeft);
    // With none left the price keeps its old text, which is not seen because m_goCost was switched
    // off above.
    if (paidLeft > 0) {
        ShopUi::SetText(m_textPrice.get(), std::to_string(r.NextMoney));
        ShopUi::SetSprite(m_imgCostType.get(), UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(r.NextMoneyType), false));
    }
    ShopUi::RebuildLayout(m_rectCost.get());
}

void ShopMainSaleSubPage::RefreshADBtn(int32_t adLeft) {
    // Exactly one of the two buttons is active. While the advert cools down, the cost button takes
    // its place.
    const bool ad = adLeft > 0 && m_isHaveAd && !m_isFreeAdInCd;
    WidgetUtil::SetActive(m_btnAD.get(), ad);
    WidgetUtil::SetActive(m_btnCost.get(), !ad);
}

void ShopMainSaleSubPage::OnClickCostBtn() {
    const net::CSShopRefreshItemNumNotify* record = DailyRefreshRecord();
    if (record == nullptr) return;
    const net::CSShopRefreshItemNumNotify& r = *record;
    // Judged by the same clock as the button's label: the time of the last sync alone lags behind
    // every free refresh made since, so the label would say free while the tap paid or did nothing.
    const bool freeUsable = FreeLeft(r) > 0 && static_cast<int64_t>(TimeUtil::GetServerSeconds()) - r.LastFreeRefreshTime >=
                                                   static_cast<int64_t>(r.CfgFreeRefreshInterval);
    if (freeUsable) {
        ShopNetMgr::Instance().ReflashShopItemReq(ShopTypes::kDaily);
        return;
    }
    // The currency check runs only if a paid refresh is left, so a used-up limit never reaches it.
    // The request is the same as for a free refresh and does not say which kind is meant.
    if (PaidLeft(r) > 0 && ActorHelper::CheckCurrencyEnough(static_cast<int32_t>(r.NextMoneyType), r.NextMoney, true))
        ShopNetMgr::Instance().ReflashShopItemReq(ShopTypes::kDaily);
}

void ShopMainSaleSubPage::OnClickADBtn() {
    AdDataMgr& ads = AdDataMgr::Instance();
    // Nothing is redrawn here; the buttons change when a registered event or a due tick runs
    // RefreshCostBtn.
    if (ads.GetHasWatchNum(kAdRefresh)) {
        ads.ShowAd(kAdRefresh, R"({"Extra":"16"})", false);
    } else {
        ShopUi::ShowTipText(kTextNoAdLeft);
    }
}

void ShopMainSaleSubPage::OnClickOneKeyBuyBtn() {
    // Without the privilege the request is not sent.
    if (PrivilegeDataMgr::Instance().HasPrivilege(kPrivilegeOneKeyBuy, true)) ShopNetMgr::Instance().OneKeyBuyShopItemReq(ShopTypes::kDaily);
}

}  // namespace KyvGame
