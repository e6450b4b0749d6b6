/*
 * Fills shop pages that sell items for score currencies, with one exchange group per page taken
 * from the shop data held by ShopDataMgr. Showing a page or receiving one of the subscribed events
 * leads to RefreshPage, which fetches the list, checks the gate, lets the subclass order or filter
 * the records and hands them to the group widget. Group widgets are kept in m_dicAllGroup under
 * their group type and reused on later refreshes, while a loop timer passes ticks to them. The
 * draw card page adds profession tabs, whose selection in m_CurAttrType decides which records
 * survive its Order step.
 */
#include "features/shop/ShopScorePages.h"

#include <algorithm>
#include <string>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "core/events/schema/LogicEvents.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

constexpr int kRaceTabClickSound = 5;

// A gate of 0 means the page has no unlock condition; other values are looked up through
// ShopFuncOpen.
bool ScoreGateOpen(int32_t gate) { return gate == 0 || ShopFuncOpen(gate); }

}  // namespace

void ShopScoreSubPageBase::ScriptGenerator() {
    m_rectGroupRoot = FindChild("Viewport/m_rectGroupRoot");
    m_goEmpty = ShopUi::ObjectOf(FindChild("m_goEmpty"));
    m_scrollRect = OwnComponent<Engine::ScrollRect>();
}

void ShopScoreSubPageBase::RegisterEvent() {
    AddUIEvent(IShopLogicEvent_Event::OnShopDataChange(), this, &ShopScoreSubPageBase::RefreshPage);
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [this](const std::shared_ptr<FuncOpenTypeList>&) { RefreshPage(); });
    AddUIEvent(IShopLogicEvent_Event::OnShopItemChange(), [this](const std::shared_ptr<net::CSGetShopItemRes>&) { RefreshPage(); });
    AddUIEvent(IActorLogicEvent_Event::OnPlayerOtherCurrencyChange(), [this](ResDef::CurrencyType, uint32_t) { RefreshPage(); });
}

void ShopScoreSubPageBase::OnCreate() {
    // The timer callback captures a raw this, so it checks this weak token first and does nothing
    // once the page has expired.
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    m_gameTimer = ScopedGameTimer(timers, timers.CreateLoopTimer(TimerName(), 1.0f, [this, alive] {
        if (!alive.expired()) OnTimer();
    }));
}

void ShopScoreSubPageBase::OnDestroy() { m_gameTimer.Reset(); }

void ShopScoreSubPageBase::OnPageShowed(int, int) { RefreshPage(); }

// Returns null until FillGroup has created the widget. The static_cast holds because FillGroup
// stores a ShopGroupExchangeUI under this key.
ShopGroupExchangeUI* ShopScoreSubPageBase::Group() const {
    auto it = m_dicAllGroup.find(GroupType());
    return it == m_dicAllGroup.end() || it->second.empty() ? nullptr : static_cast<ShopGroupExchangeUI*>(it->second.front());
}

void ShopScoreSubPageBase::RefreshPage() {
    // Must be cleared before FillGroup, which only ever raises the flag; otherwise the empty
    // notice would stay hidden after the list runs out.
    m_bShowAny = false;
    FillGroup();
    RefreshSort();
    WidgetUtil::SetActive(m_goEmpty.get(), !m_bShowAny);
}

void ShopScoreSubPageBase::FillGroup() {
    const auto list = ShopDataMgr::Instance().GetShopItemDataByShoptype(ShopType());
    const bool shown = list && list->ShopItemCount > 0 && ScoreGateOpen(Gate());
    // Bound by reference so that the push_back below stores the new widget for the next refresh
    // instead of in a local copy.
    std::vector<ShopGroupItemBase*>& groups = GetGroupListSafely(GroupType());
    for (ShopGroupItemBase* g : groups) g->Show(shown);
    if (!shown) return;
    // Raised before Order runs, so the empty notice depends on the server list and the gate, not
    // on how many records a subclass filter leaves.
    m_bShowAny = true;
    std::vector<const net::CSOneShopItemData*> records = ShopRecords(*list);
    Order(records);
    if (groups.empty()) {
        if (auto* g = CreateWidgetByType<ShopGroupExchangeUI>(m_rectGroupRoot.get(), true)) groups.push_back(g);
    }
    auto* group = static_cast<ShopGroupExchangeUI*>(groups.empty() ? nullptr : groups.front());
    if (group == nullptr) return;
    group->Show(true);
    group->UpdateUI(&records, m_scrollRect.get(), GroupType());
    AfterFill(*group);
}

void ShopScoreSubPageBase::RefreshSort() {
    auto it = m_dicAllGroup.find(ShopExchangeGroupType::TYPE_HERO_DECOMPOSE);
    if (it != m_dicAllGroup.end()) {
        // The index advances only for groups that have a transform, so positions stay contiguous:
        // with three groups and the second lacking one, the others get 0 and 1.
        int index = 0;
        for (ShopGroupItemBase* g : it->second)
            if (g->transform()) g->transform()->SetSiblingIndex(index++);
    }
    ShopUi::RebuildLayout(m_rectGroupRoot.get());
}

void ShopScoreSubPageBase::OnTimer() {
    for (auto& [type, groups] : m_dicAllGroup)
        for (ShopGroupItemBase* g : groups) g->OnTimer();
}

// Stable sorts: equal keys keep the server's order.
void ShopScoreExchangeSubPage::Order(std::vector<const net::CSOneShopItemData*>& records) const {
    std::stable_sort(records.begin(), records.end(), [](const auto* a, const auto* b) { return a->BootyID < b->BootyID; });
}

void ShopBossScoreExchangeSubPage::Order(std::vector<const net::CSOneShopItemData*>& records) const {
    std::stable_sort(records.begin(), records.end(), [](const auto* a, const auto* b) { return a->ShopID < b->ShopID; });
}

void ShopDrawCardScoreExchangeSubPage::Order(std::vector<const net::CSOneShopItemData*>& records) const {
    const uint32_t profession = m_CurAttrType;
    // Filtering comes first, so only the selected profession is sorted, dearest first: CurrencyNum
    // 30, 50, 50 becomes 50, 50, 30.
    std::erase_if(records, [profession](const auto* r) { return static_cast<uint32_t>(r->HeroProfession) != profession; });
    std::stable_sort(records.begin(), records.end(), [](const auto* a, const auto* b) { return a->CurrencyNum > b->CurrencyNum; });
}

void ShopDrawCardScoreExchangeSubPage::AfterFill(ShopGroupExchangeUI& group) {
    // Room for the profession tabs.
    group.SetScrollViewPos(25, -42);
    group.SetScrollViewHeight(560);
    group.SetTimePos(-21, -24);
}

void ShopDrawCardScoreExchangeSubPage::ScriptGenerator() {
    ShopScoreSubPageBase::ScriptGenerator();
    m_tfRaceTabNode = FindChild("m_tfRaceTabNode");
    m_itemRaceHeroTab = ShopUi::ObjectOf(FindChild("m_tfRaceTabNode/m_itemRaceHeroTab"));
    if (m_itemRaceHeroTab) m_itemRaceHeroTab->SetActive(false);
}

// Builds the tabs before the base class starts the timer. m_tabProfession is filled in the same
// order as m_raceabList, so a tab's index also finds its profession; the first profession starts
// selected, or 0 if none are configured.
void ShopDrawCardScoreExchangeSubPage::OnCreate() {
    const auto& professions = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    AdjustIconNum<SwitchTabItem>(&m_raceabList, static_cast<int>(professions.size()), m_tfRaceTabNode.get(), m_itemRaceHeroTab.get());
    m_tabProfession.clear();
    for (const auto& row : professions) m_tabProfession.push_back(row->ProfessionID);
    m_CurAttrType = m_tabProfession.empty() ? 0 : m_tabProfession.front();
    for (size_t i = 0; i < m_raceabList.size() && i < professions.size(); ++i) {
        SwitchTabItem* tab = m_raceabList[i];
        const ResDef::HeroProfessionConfig& row = *professions[i];
        tab->ClickSoundName = kRaceTabClickSound;
        if (auto* icon = tab->FindChildComponent<Engine::Image>("m_icon")) ShopUi::SetSprite(icon, UICommonCfg::GetHeroProfessionIcon(row.ProfessionID));
        // The first tab has no neighbour before it, so its line is hidden.
        if (Engine::Transform* line = tab->FindChild("line")) WidgetUtil::SetActive(line, i != 0);
        tab->SetRedNote(false);
        tab->BindClickEvent([this](SwitchTabItem* t) { OnClickSwitchRaceTab(t); }, static_cast<int32_t>(i));
        tab->SetState(row.ProfessionID == m_CurAttrType);
        tab->UpdateTabName(TextConfigMgr::Instance().GetText(kTextRaceTab, std::string(row.ProfessionName)), true);
    }
    ShopScoreSubPageBase::OnCreate();
}

void ShopDrawCardScoreExchangeSubPage::OnClickSwitchRaceTab(SwitchTabItem* tab) {
    const auto it = std::find(m_raceabList.begin(), m_raceabList.end(), tab);
    const size_t i = static_cast<size_t>(it - m_raceabList.begin());
    // A tab that isn't in the list makes it equal end(), and the selection falls back to 0.
    m_CurAttrType = it != m_raceabList.end() && i < m_tabProfession.size() ? m_tabProfession[i] : 0;
    for (SwitchTabItem* t : m_raceabList) t->SetState(t == tab);
    // Only the group is refilled; sibling order and the empty notice stay as the last RefreshPage
    // left them.
    FillGroup();
}

}  // namespace KyvGame
