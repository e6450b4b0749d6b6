/*
 * Builds the tabs of the daily activity centre from a table and decides which page shows first. On
 * creation each page type is checked against its function and activity; those that pass get a
 * page, a tab, icons and a red dot, and are then recorded in m_curShowTypes. That list decides
 * whether a requested page can be switched to. A request is held in m_targetPageType until a
 * switch uses it up, so it can arrive before the tabs exist. When the last main-level gift goes
 * while its page is showing, the tab is hidden and the gift page takes over.
 */
#include "features/activities/centre/DailyActCenterUI.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/schema/EventActivity.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/activities/centre/ActCenterPages.h"
#include "features/activities/centre/ActRankUI.h"
#include "features/activities/centre/MainLevelGiftDataMgr.h"
#include "features/activities/festival/login_charge/LoginChargePages.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

using P = DailyActCenterPageType;

constexpr int32_t kGoldAndDiamondMask = 24;
// Must equal the activity number in the MainLevelGift row, because PairOpen() picks the special
// rule by this number alone.
constexpr int32_t kActChapterGift = 84;
// Must equal the activity number in the LianXuGift row, for the same reason.
constexpr int32_t kActLianXu = 35;

// The function number serves twice: as a gate in PairOpen() and as the key for the tab's name and
// icons.
struct PageRow {
    P page;
    int32_t func;
    int32_t activity;
    RedNoteNotify dot;
};

// Row order does not set tab order; OnCreate() walks the enum values for that. Gift has zeros
// because its check uses kGiftKinds instead, and ChaoZhiYouHui has no row, so it gets no tab.
constexpr PageRow kPages[] = {
    {P::NewGift, 378, 43, RedNoteNotify::RedNewGift},
    {P::Gift, 0, 0, RedNoteNotify::RedGift},
    {P::DailyTeHui, 356, 25, RedNoteNotify::RedDailyTeHui},
    {P::LianXuGift, 375, 35, RedNoteNotify::RedLianXuGift},
    {P::ConsumeGift, 630, 7, RedNoteNotify::RedConsumeGift},
    {P::TotalRecharge, 373, 6, RedNoteNotify::RedTotalRecharge},
    {P::MainLevelGift, 391, 84, RedNoteNotify::RedMainLevelGiftPage},
};

// The gift page opens with any of its kinds: (function, activity) of daily, weekly, monthly.
constexpr std::pair<int32_t, int32_t> kGiftKinds[] = {{357, 8}, {371, 41}, {372, 42}};

// Returns a pointer into the static table, or null for a type without a row, which callers take as
// "no such tab".
const PageRow* RowOf(P page) {
    for (const PageRow& r : kPages)
        if (r.page == page) return &r;
    return nullptr;
}

// With no hook installed, functions count as open.
bool CentreFuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

bool PairOpen(int32_t func, int32_t act) {
    if (!CentreFuncOpen(func)) return false;
    // Main-level gifts need both a gift to show and an open activity. Returning here keeps them
    // away from the plain activity test below, which would open an empty page.
    if (act == kActChapterGift) return !MainLevelGiftDataMgr::Instance().GetAllShowGiftIds().empty() && ActivityDataMgr::Instance().IsActivtyOpen(act);
    if (ActivityDataMgr::Instance().IsActivtyOpen(act)) return true;
    // Consecutive charge stays while tiers are held, also after the activity closed.
    return act == kActLianXu && !WelfareDataMgr::Instance().GetLianXuChargeCfgDic().empty();
}

}  // namespace

void DailyActCenterUI::ScriptGenerator() {
    // The paths must match the names in the window's object tree; a renamed node breaks its lookup
    // here.
    const std::string scroll = "m_rectContent/TopContent/m_scrollTab";
    const std::string tabs = scroll + "/m_rectTabViewpoint/m_rectTabContent";
    m_rectContent = FindChild("m_rectContent");
    m_scrollTab = FindChildComponent<Engine::ScrollRect>(scroll);
    m_rectTabViewpoint = FindChild(scroll + "/m_rectTabViewpoint");
    m_rectTabContent = FindChild(tabs);
    m_itemTab = ShopUi::ObjectOf(FindChild(tabs + "/m_itemTab"));
    m_tfActivityNodeContent = FindChild("m_rectContent/m_tfActivityNodeContent");
    m_btnClose = FindChildComponent<Engine::Button>("Title/m_btnClose");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
}

// The template tab stays hidden; CreateTabByType() hands it to CreateSingleTab() as the source for
// the real ones.
void DailyActCenterUI::BindMemberProperty() { WidgetUtil::SetActive(m_itemTab.get(), false); }

// The data manager raises this event after a purchase-state push, not after a configuration push.
void DailyActCenterUI::RegisterEvent() { AddUIEvent(IWelfareUI_Event::OnMainLevelGiftDataUpdate(), this, &DailyActCenterUI::OnUpdateMainLevelGift); }

void DailyActCenterUI::OnCreate() {
    m_currencyDisplayBlock = CreateWidgetByType<CurrencyDisplayBlock>(transform(), true);
    if (m_currencyDisplayBlock) m_currencyDisplayBlock->SetShowType(kGoldAndDiamondMask);
    // Must come before the loop, since CreateTabByType() uses the manager without a null test.
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_rectTabContent.get(), m_tfActivityNodeContent.get(), this);
    // Covers the enum values between None and Max, and so fixes the tab order. Value 7 finds no
    // row and is skipped.
    for (int32_t t = 1; t <= 8; ++t) CreateTabByType(static_cast<P>(t));
    if (!m_curShowTypes.empty()) {
        P chosen = m_curShowTypes.front();
        // A request made before creation wins if its tab exists: with tabs {Gift, LianXuGift} and
        // LianXuGift requested, page 4 opens rather than 2. A request without a tab stays stored,
        // and the first tab opens.
        if (m_targetPageType != P::None && std::find(m_curShowTypes.begin(), m_curShowTypes.end(), m_targetPageType) != m_curShowTypes.end()) {
            chosen = m_targetPageType;
            m_targetPageType = P::None;
        }
        m_switchPageMgr->SwichPage(static_cast<int>(chosen));
    }
    CommonWidgetHooks::PlayUISound(kSoundActivity);
}

// For the gift page the two numbers passed in are ignored: one open pair among daily, weekly and
// monthly is enough.
bool DailyActCenterUI::CheckPageOpen(int32_t funcType, int32_t activityType, P page) {
    if (page == P::Gift) {
        for (const auto& [func, act] : kGiftKinds)
            if (PairOpen(func, act)) return true;
        return false;
    }
    return PairOpen(funcType, activityType);
}

void DailyActCenterUI::CreateTabByType(P type) {
    const PageRow* row = RowOf(type);
    if (row == nullptr) return;
    if (!CheckPageOpen(row->func, row->activity, type)) return;
    // An extra condition for this page: once the new gifts are done it gets no tab, even while its
    // activity is open.
    if (type == P::NewGift && WelfareDataMgr::Instance().IsNeGiftDone()) return;
    std::string name;
    std::string iconOn;
    std::string iconOff;
    if (type == P::Gift) {
        name = TextConfigMgr::Instance().GetText(kTextGiftTab);
        iconOn = "lb_icon_libao1";
        iconOff = "lb_icon_libao2";
    } else if (const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(row->func))) {
        name = cfg->FuncName;
        // Other pages build both icon names from one configured stem: a stem "abc" gives
        // "abcliang" for the selected tab and "abcan" for the unselected one.
        iconOn = type == P::NewGift ? "lb_icon_libao5" : cfg->FuncIcon + "liang";
        iconOff = type == P::NewGift ? "lb_icon_libao6" : cfg->FuncIcon + "an";
    }
    const int id = static_cast<int>(type);
    // The page class is a template argument, so it cannot come from the table. A new page type
    // needs a row there and a case here; otherwise the default leaves before a tab is made.
    switch (type) {
        case P::NewGift: m_switchPageMgr->BindChildPage<NewGiftPage>(id, name); break;
        case P::Gift: m_switchPageMgr->BindChildPage<ActCenterGiftPage>(id, name); break;
        case P::DailyTeHui: m_switchPageMgr->BindChildPage<DailyTeHuiPage>(id, name); break;
        case P::LianXuGift: m_switchPageMgr->BindChildPage<DailyLianXuChargePage>(id, name); break;
        case P::ConsumeGift: m_switchPageMgr->BindChildPage<ConsumeGiftPage>(id, name); break;
        case P::MainLevelGift: m_switchPageMgr->BindChildPage<MainLevelGiftPage>(id, name); break;
        case P::TotalRecharge: m_switchPageMgr->BindChildPage<TotalRechargePage>(id, name); break;
        default: return;
    }
    m_switchPageMgr->CreateSingleTab<DailyActCenterTabItem>(id, m_itemTab.get(), type == P::Gift);
    m_switchPageMgr->SetTabIcon(id, iconOn, iconOff);
    m_switchPageMgr->SetTabNofityType(id, row->dot, false);
    // Recorded last, so the list holds only types whose page and tab were both set up.
    m_curShowTypes.push_back(type);
}

// The request is stored first and cleared only after a switch. If the window is not created yet,
// OnCreate() finds it there.
void DailyActCenterUI::SwitchPage(P type) {
    m_targetPageType = type;
    if (m_switchPageMgr && std::find(m_curShowTypes.begin(), m_curShowTypes.end(), type) != m_curShowTypes.end()) {
        m_switchPageMgr->SwichPage(static_cast<int>(type));
        m_targetPageType = P::None;
    }
}

// Does nothing before creation or when the manager returns no gift page, as when no gift kind is
// open.
void DailyActCenterUI::ShowDayGift(LevelLimitGiftType type) {
    if (!m_switchPageMgr) return;
    if (ActCenterGiftPage* page = m_switchPageMgr->GetChildPage<ActCenterGiftPage>()) page->ShowTabInfo(type);
}

// Acts only while the main-level page is showing and its last gift has gone; with gifts left, the
// page stays.
void DailyActCenterUI::OnUpdateMainLevelGift() {
    if (!m_switchPageMgr || m_switchPageMgr->GetCurShowType() != static_cast<int>(P::MainLevelGift)) return;
    if (!MainLevelGiftDataMgr::Instance().GetAllShowGiftIds().empty()) return;
    if (SwitchTabItem* tab = m_switchPageMgr->GetTabById(static_cast<int>(P::MainLevelGift))) WidgetUtil::SetActive(tab->gameObject(), false);
    // The switch needs an existing gift tab, which is missing when no gift kind was open at
    // creation.
    if (m_switchPageMgr->GetTabById(static_cast<int>(P::Gift)) != nullptr) m_switchPageMgr->SwichPage(static_cast<int>(P::Gift));
}

// ---- controller

void DailyActCenterUIController::ShowDailyActCenterUI(P type) {
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowFullWindowAsync<DailyActCenterUI>([type](DailyActCenterUI* w) {
            if (w) w->SwitchPage(type);
        });
}

void DailyActCenterUIController::ShowActRankUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowFullWindowAsync<ActRankUI>();
}

}  // namespace KyvGame
