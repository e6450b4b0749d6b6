/*
 * Runs the hero draw window, with a tab and a page for each open pool, tied together by tab ID.
 * RefreshAll matches both lists to the open pools, ShowTab switches what is visible, and
 * m_curPoolID remembers the selection between refreshes. Purchases and level changes refresh
 * without opening a tab again. The two toggles live in the save data, and the no-red one is also
 * passed on to the tabs, the pages and an event.
 */
#include "features/summon/draw/DrawCardMainUI.h"

#include <algorithm>
#include <string>

#include "config/mgr/DrawCardConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/shop/ShopUtil.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardPageItem.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/kit/UIButton.h"

namespace KyvGame {

// Gives the tab's own node under the RedDrawCard root, keyed by tab ID, so tab 3 uses
// "DrawCardTab3". The result is null when the root is missing or the ID is not positive, so
// callers must check it.
std::shared_ptr<RedNoteBaseItem> DrawCardTabNode(int32_t tabID) {
    std::shared_ptr<RedNoteItem> root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedDrawCard);
    if (!root || tabID <= 0) return nullptr;
    return root->GetDynamicChild(static_cast<uint64_t>(tabID), "DrawCardTab" + std::to_string(tabID));
}

// ---- controller

void DrawCardUIController::RegUIMessage() {
    GameEvent::AddListener(IDrawCardUI_Event::ShowDrawCardMainUI(), this, &DrawCardUIController::ShowDrawCardMainUI);
}

void DrawCardUIController::ShowDrawCardMainUI(int32_t) {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<DrawCardMainUI>(nullptr, true, false);
}

// ---- tab

void DrawCardTabItem::ScriptGenerator() {
    ClickSoundName = kTabClickSound;
    m_imgOffBanner = FindChildComponent<Engine::Image>("m_imgOffBanner");
    m_imgOnBanner = FindChildComponent<Engine::Image>("m_imgOnBanner");
    m_tfRedNote = FindChild("m_tfRedNote");
    if (m_tfRedNote) m_tabRedNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNote.get(), true);
}

void DrawCardTabItem::RegisterEvent() {
    AddUIEvent(IDrawCardUI_Event::OnUnlockNewBootyPool(), this, &DrawCardTabItem::RefreshRedNote);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &DrawCardTabItem::RefreshRedNote);
}

uint32_t DrawCardTabItem::BootyPoolID() const { return m_cacheCfg ? m_cacheCfg->BootyPoolID : 0; }
int32_t DrawCardTabItem::TabID() const { return m_cacheCfg ? m_cacheCfg->TabID : 0; }

// Runs on every RefreshAll, also for tabs already in use, so a tab can change its pool here. The
// row is kept as a pointer and must outlive the tab. The red-note node has to be fetched before
// RefreshRedNote, which does nothing without it. A null row makes BootyPoolID and TabID report 0.
void DrawCardTabItem::InitItem(const ResDef::BootyPoolConfig* cfg, uint32_t selectBoxID) {
    m_cacheCfg = cfg;
    if (cfg == nullptr) return;
    m_tabRedNoteItem = DrawCardTabNode(cfg->TabID);
    if (m_tabRedNoteIcon && m_tabRedNoteItem) m_tabRedNoteIcon->Bind(m_tabRedNoteItem, RedNoteType::Note);
    ShopUi::SetSprite(m_imgOnBanner.get(), GetBanerName(cfg->TabIcon, true));
    ShopUi::SetSprite(m_imgOffBanner.get(), GetBanerName(cfg->TabIcon, false));
    ChangeSelectState(selectBoxID);
    RefreshRedNote();
}

// Sets only the flag, by comparing pool IDs; the banners do not change until ShowTab calls
// SetIsSelect.
void DrawCardTabItem::ChangeSelectState(uint32_t selectBoxID) { m_isSelect = m_cacheCfg && selectBoxID == m_cacheCfg->BootyPoolID; }

void DrawCardTabItem::SetIsSelect(bool isSelect) {
    m_isSelect = isSelect;
    WidgetUtil::SetActive(m_imgOnBanner.get(), isSelect);
    WidgetUtil::SetActive(m_imgOffBanner.get(), !isSelect);
}

// The unlocked list holds tab IDs, not pool IDs. The mark is on when this tab is in that list and
// the no-red option is off; IsRed reads the result back from the node.
void DrawCardTabItem::RefreshRedNote() {
    if (!m_tabRedNoteItem || m_cacheCfg == nullptr) return;
    const auto& unlocked = DrawCardDataMgr::Instance().NewUnlockBootyPool();
    const bool on = std::find(unlocked.begin(), unlocked.end(), m_cacheCfg->TabID) != unlocked.end() && !DrawCardDataMgr::NoRed();
    m_tabRedNoteItem->SelfNote(on);
}

bool DrawCardTabItem::IsRed() const { return m_tabRedNoteItem && m_tabRedNoteItem->SelfNote(); }

// ---- window

void DrawCardMainUI::ScriptGenerator() {
    m_tfSubPage = FindChild("m_tfSubPage");
    m_itemDrawCardPage = FindChild("m_tfSubPage/m_itemDrawCardPage");
    m_rectContent = FindChild("m_rectContent");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContent/title/m_btnClose");
    m_btnRule = FindChildComponent<Engine::Button>("m_rectContent/title/m_btnRule");
    m_rectTabContent = FindChild("m_rectContent/m_scrollTab/Viewport/m_rectTabContent");
    m_itemTab = FindChild("m_rectContent/m_scrollTab/Viewport/m_rectTabContent/m_itemTab");
    m_toggleSkipAnimation = FindChildComponent<Engine::Toggle>("m_rectContent/m_toggleSkipAnimation");
    m_toggleNoRed = FindChildComponent<Engine::Toggle>("m_rectContent/m_toggleNoRed");
}

void DrawCardMainUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnRule) m_btnRule->onClick.AddListener([this] { OnClickRule(); });
    if (m_toggleSkipAnimation) m_toggleSkipAnimation->onValueChanged.AddListener([this](bool on) { OnSkipAnimationChanged(on); });
    if (m_toggleNoRed) m_toggleNoRed->onValueChanged.AddListener([this](bool on) { OnNoRedChanged(on); });
}

void DrawCardMainUI::RegisterEvent() {
    AddUIEvent(IShopLogicEvent_Event::OnBuyBoxSrvDataChange(), [this] { RefreshAll(false); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange(), [this] { RefreshAll(false); });
}

void DrawCardMainUI::OnCreate() {
    DrawCardDataMgr::Instance().SetHasOpenUI(true);
    // The tab and page found in the layout serve as templates for the real ones, so they stay
    // hidden themselves.
    WidgetUtil::SetActive(m_itemTab.get(), false);
    WidgetUtil::SetActive(m_itemDrawCardPage.get(), false);
    const DrawCardSaveData& save = ClientSaveData::Instance().GetSaveData<DrawCardSaveData>();
    const bool skip = save.DrawCard_SkipAnimation > 0;
    const bool noRed = save.DrawCard_NoRed > 0;
    // Setting the toggles without notification keeps their listeners quiet; the two handlers are
    // then called once by hand with the saved values, before RefreshAll builds the tabs and pages.
    if (m_toggleSkipAnimation) m_toggleSkipAnimation->SetIsOnWithoutNotify(skip);
    if (m_toggleNoRed) m_toggleNoRed->SetIsOnWithoutNotify(noRed);
    OnSkipAnimationChanged(skip);
    OnNoRedChanged(noRed);
    if (m_toggleSkipAnimation) ShopUi::RebuildLayout(m_toggleSkipAnimation->transform()->parent());
    RefreshAll(true);
    SummonHooks::Sound(kSoundEnter);
}

// With isInit the first tab is opened and each page is initialised as new; otherwise the selection
// is kept and only pages created in this pass count as new.
void DrawCardMainUI::RefreshAll(bool isInit) {
    std::vector<const ResDef::BootyPoolConfig*> rows =
        DrawCardDataMgr::Instance().GetCurOpenBootyPoolConfigList(static_cast<int32_t>(DrawCardType::Hero));
    if (rows.empty()) return;
    // The stable sort keeps pools with equal BootyPoolSort in the order the data manager gave
    // them.
    if (rows.size() >= 2)
        std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->BootyPoolSort < b->BootyPoolSort; });
    m_bootyPoolCfgList = rows;
    // Zero means that nothing has been selected yet.
    if (m_curPoolID == 0) m_curPoolID = rows.front()->BootyPoolID;
    const int n = static_cast<int>(rows.size());
    // Tabs are reused by position, unlike pages, so each one is given its row again in the loop
    // below.
    AdjustIconNum<DrawCardTabItem>(&m_tabItemList, n, m_rectTabContent.get(), m_itemTab ? m_itemTab->sceneObject() : nullptr);
    for (int i = 0; i < n && i < static_cast<int>(m_tabItemList.size()); ++i) {
        DrawCardTabItem* tab = m_tabItemList[static_cast<size_t>(i)];
        if (tab == nullptr) continue;
        tab->InitItem(rows[static_cast<size_t>(i)], m_curPoolID);
        tab->BindClickEvent([this](DrawCardTabItem* t) { OnClickTabItem(t); });
        if (auto* button = tab->OwnComponent<WukGame::UIButton>()) button->ClickScale = false;
    }
    // Pages keep their pools: a page is matched to its tab, and a new one fills itself.
    std::vector<DrawCardPageItem*> pages;
    // Each page still needed is moved out of m_pageItemList, so that only pages of closed pools
    // stay behind. With pages for tabs 1, 2 and 3 and open tabs 1, 3 and 4, pages 1 and 3 are
    // moved, 4 is created and 2 is left over.
    for (int i = 0; i < n; ++i) {
        const ResDef::BootyPoolConfig* row = rows[static_cast<size_t>(i)];
        auto it = std::find_if(m_pageItemList.begin(), m_pageItemList.end(), [row](DrawCardPageItem* p) { return p && p->TabID() == row->TabID; });
        DrawCardPageItem* page = nullptr;
        bool fresh = false;
        if (it != m_pageItemList.end()) {
            page = *it;
            m_pageItemList.erase(it);
        } else if (m_itemDrawCardPage) {
            page = CreateWidgetByTemplate<DrawCardPageItem>(m_itemDrawCardPage->sceneObject(), m_tfSubPage.get(), true);
            fresh = true;
        }
        if (page == nullptr) continue;
        page->Init(row->BootyPoolID, isInit || fresh);
        page->gameObject()->SetName("DrawCardPage" + std::to_string(i));
        pages.push_back(page);
    }
    // Must run before the new list is moved in: at this point the old list holds just the
    // leftovers, afterwards it would hold the pages in use.
    RemoveUnuseItem<DrawCardPageItem>(&m_pageItemList, 0);
    m_pageItemList = std::move(pages);
    if (isInit && !m_tabItemList.empty()) {
        // Goes through the click path so that m_curPoolID is set and the first tab's new-unlock
        // mark is cleared, just as if the player had chosen it.
        OnClickTabItem(m_tabItemList.front());
        return;
    }
    // A refresh keeps the selected tab in view without opening it again.
    for (DrawCardTabItem* t : m_tabItemList)
        if (t && t->BootyPoolID() == m_curPoolID) ShowTab(t->TabID());
}

// Pages and tabs are both matched by tab ID, so an ID that no page has hides them all.
void DrawCardMainUI::ShowTab(int32_t tabID) {
    for (DrawCardPageItem* page : m_pageItemList)
        if (page) page->gameObject()->SetActive(page->TabID() == tabID);
    for (DrawCardTabItem* t : m_tabItemList)
        if (t) t->SetIsSelect(t->TabID() == tabID);
}

// Opening a tab counts as having seen its new pool: the tab is taken off the unlocked list, and
// its mark is recomputed only when that call reports true.
void DrawCardMainUI::OnClickTabItem(DrawCardTabItem* tab) {
    if (tab == nullptr) return;
    m_curPoolID = tab->BootyPoolID();
    ShowTab(tab->TabID());
    if (DrawCardDataMgr::Instance().RemoveNewUnlockTab(tab->TabID())) tab->RefreshRedNote();
}

// Looks for a free pool on one side of curIndex and leaves curIndex itself out. With five pools
// and curIndex 2, pre checks 0 and 1, otherwise 3 and 4 are checked. The min keeps an index past
// the end inside the list, and an empty list gives false.
bool DrawCardMainUI::CheckHasFreeBox(int curIndex, bool pre) const {
    const int n = static_cast<int>(m_bootyPoolCfgList.size());
    for (int i = pre ? 0 : curIndex + 1; i < (pre ? std::min(curIndex, n) : n); ++i)
        if (DrawCardDataMgr::Instance().IsBootyPoolFree(m_bootyPoolCfgList[static_cast<size_t>(i)]->BootyPoolID)) return true;
    return false;
}

void DrawCardMainUI::OnSkipAnimationChanged(bool isOn) {
    DrawCardSaveData& save = ClientSaveData::Instance().GetSaveData<DrawCardSaveData>();
    save.DrawCard_SkipAnimation = isOn ? 1 : 0;
    save.Save();
}

// The value is saved before the marks are recomputed, because tabs and pages are not handed the
// new state; a tab asks DrawCardDataMgr::NoRed for it.
void DrawCardMainUI::OnNoRedChanged(bool isOn) {
    DrawCardSaveData& save = ClientSaveData::Instance().GetSaveData<DrawCardSaveData>();
    save.DrawCard_NoRed = isOn ? 1 : 0;
    save.Save();
    for (DrawCardTabItem* t : m_tabItemList)
        if (t) t->RefreshRedNote();
    for (DrawCardPageItem* p : m_pageItemList)
        if (p) p->RefreshRedNote();
    if (auto* ev = GameEvent::Get<IDrawCardUI>()) ev->OnDrawCardNoRedChange();
}

void DrawCardMainUI::OnClickRule() {
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(m_curPoolID);
    if (row == nullptr || UISys::Mgr() == nullptr) return;
    // The window opens asynchronously, so the row is captured at the click: the rules shown belong
    // to the pool selected then, even if the tab changes meanwhile.
    UISys::Mgr()->ShowWindowAsync<DrawCardRuleUI>([row](DrawCardRuleUI* w) {
        if (w) w->InitUI(row);
    }, false, true);
}

// ---- rule window

void DrawCardRuleUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("Bg/m_btnClose");
    m_textTitle = FindChildComponent<Engine::Text>("Bg/m_rectRule/img/m_textTitle");
    m_textDesc = FindChildComponent<Engine::Text>("Bg/m_rectRule/img/m_textDesc");
}

void DrawCardRuleUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// A null row leaves both texts as they are in the layout; otherwise the title is the pool's name
// with kRuleSuffix added.
void DrawCardRuleUI::InitUI(const ResDef::BootyPoolConfig* boxCfg) {
    if (boxCfg == nullptr) return;
    ShopUi::SetText(m_textDesc.get(), boxCfg->RuleDesc);
    ShopUi::SetText(m_textTitle.get(), boxCfg->BootyPoolName + kRuleSuffix);
}

}  // namespace KyvGame
