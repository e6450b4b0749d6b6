/*
 * Runs the decompose window: a tab host, an equipment page that lists bag entries three to a row,
 * and a popup with the rules. The page holds one shared pick list; rows and cells read it to draw
 * their marks, while taps travel back up through a callback and only the page changes the list. A
 * filter change or an equipment data event rebuilds the list and drops the picks, and each change
 * of the picks sums the yield again. Confirming only sends the picked ids, so the screen changes
 * when the data event arrives, not on the click.
 */
#include "features/equipment/equip/EquipDecomposeUI.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Equip.h"
#include "config/schema/Item.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/LoopListView.h"
#include "features/equipment/EquipHooks.h"
#include "features/equipment/equip/EquipConfigMgr.h"
#include "features/equipment/equip/EquipNetMgr.h"
#include "features/equipment/equip/EquipWidgets.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using namespace ResDef;

namespace {

constexpr int32_t kEquipRuleText = 21042780;
constexpr int32_t kBadgeRuleText = 21042879;
constexpr int32_t kFuncBadge = 707;

// A hook that was not installed counts as open, so the tabs do not depend on the hook being set.
bool FuncOpenSilent(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

// Compares the entry pointers with ==, not their ids or other fields, so the picks must hold the
// same pointers as the listed entries.
bool Contains(const std::vector<EquipEntryPtr>& list, const EquipEntryPtr& e) { return std::find(list.begin(), list.end(), e) != list.end(); }

}  // namespace

// ---- item and row ----

void EquipDecomposeItem::ScriptGenerator() {
    m_tfEquipItem = FindChild("m_tfEquipItem");
    m_goSelect = HeroUi::ObjectAt(*this, "m_goSelect");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
}

// The item picture is a child widget built once here; SetData only refills it, so a reused cell
// keeps its widget and its single click listener.
void EquipDecomposeItem::OnCreate() {
    if (m_tfEquipItem) {
        m_equipItem = CreateWidgetByType<EquipItem>(m_tfEquipItem.get());
        if (m_equipItem) HeroUi::SetScale(m_equipItem->transform(), 0.8f);
    }
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { OnClickClickBtn(); });
}

// Overwrites the entry, the list and the callback because cells are reused for other entries. A
// null entry leaves the picture as it was, hides the mark and makes the cell ignore taps.
void EquipDecomposeItem::SetData(const EquipEntryPtr& entry, const EquipPickList& picked, std::function<void(const EquipEntryPtr&)> onClick) {
    m_equipEntry = entry;
    m_selectEquipLst = picked;
    m_clickAction = std::move(onClick);
    if (m_equipItem && entry) m_equipItem->SetData(*entry);
    // The mark is worked out from the shared picks each time instead of being remembered by the
    // cell, so a cell that is refilled after scrolling shows the state of its new entry.
    HeroUi::SetActive(m_goSelect.get(), entry && picked && Contains(*picked, entry));
}

void EquipDecomposeItem::OnClickClickBtn() {
    if (!m_equipEntry || !m_clickAction) return;
    // The cell flips its own mark and the page then toggles the same entry in the picks. Both
    // started from the same list in SetData, so they stay in step without a redraw.
    HeroUi::SetActive(m_goSelect.get(), !HeroUi::IsActive(m_goSelect.get()));
    m_clickAction(m_equipEntry);
}

// Answers from the visible mark, not from the pick list.
bool EquipDecomposeItem::Picked() const { return HeroUi::IsActive(m_goSelect.get()); }

void EquipDecomposeGroupItem::ScriptGenerator() {
    m_tfEquip = FindChild("m_tfEquip");
    m_itemEquipDecompose = HeroUi::ObjectAt(*this, "m_tfEquip/m_itemEquipDecompose");
    // The template stays hidden; SetData hands it to AdjustIconNum as the pattern for the visible
    // cells.
    HeroUi::SetActive(m_itemEquipDecompose.get(), false);
}

void EquipDecomposeGroupItem::SetData(const std::vector<EquipEntryPtr>& entries, const EquipPickList& picked,
                                      std::function<void(const EquipEntryPtr&)> onClick) {
    m_selectEntryLst = picked;
    // Brings the number of cells to the number of entries, so a reused row that had three cells
    // can become a last row with one.
    AdjustIconNum<EquipDecomposeItem>(&m_itemList, static_cast<int>(entries.size()), m_tfEquip.get(), m_itemEquipDecompose.get());
    // Bounded by both sizes, in case fewer cells exist than were asked for. The callback is passed
    // as a copy because each cell keeps its own.
    for (size_t i = 0; i < entries.size() && i < m_itemList.size(); ++i) m_itemList[i]->SetData(entries[i], m_selectEntryLst, onClick);
}

// ---- equipment page ----

void EquipDecomposePage::ScriptGenerator() {
    m_scrollViewEquipBag = FindChild("content/bagInfo/m_scrollViewEquipBag");
    m_itemBagEquipGroup = HeroUi::ObjectAt(*this, "content/bagInfo/m_scrollViewEquipBag/Viewport/m_tfEquipGroupItem/m_itemBagEquipGroup");
    // The row template is kept inactive and serves BuildRow as the source for CreateItem.
    HeroUi::SetActive(m_itemBagEquipGroup.get(), false);
    m_tfEquipPosDropDown = FindChild("content/bagInfo/m_tfEquipPosDropDown");
    m_tfEquipQualityDropDown = FindChild("content/bagInfo/m_tfEquipQualityDropDown");
    m_scrollViewReward = FindChild("content/rewardBg/m_scrollViewReward");
    m_tfRewardGroupItem = FindChild("content/rewardBg/m_scrollViewReward/Viewport/m_tfRewardGroupItem");
    m_itemReward = HeroUi::ObjectAt(*this, "content/rewardBg/m_scrollViewReward/Viewport/m_tfRewardGroupItem/m_itemReward");
    HeroUi::SetActive(m_itemReward.get(), false);
    m_btnOneKeySelect = FindChildComponent<Engine::Button>("content/btnBg/m_btnOneKeySelect");
    m_btnEnsureDecompose = FindChildComponent<Engine::Button>("content/btnBg/m_btnEnsureDecompose");
    if (m_tfEquipPosDropDown) m_decomposePosDropDown = ComponentOf<Engine::Dropdown>(m_tfEquipPosDropDown);
    if (m_tfEquipQualityDropDown) m_decomposeQualityDropDown = ComponentOf<Engine::Dropdown>(m_tfEquipQualityDropDown);
}

void EquipDecomposePage::BindMemberProperty() {
    if (m_btnOneKeySelect) m_btnOneKeySelect->onClick.AddListener([this] { OnClickOneKeySelect(); });
    if (m_btnEnsureDecompose) m_btnEnsureDecompose->onClick.AddListener([this] { OnClickEnsureDecompose(); });
}

void EquipDecomposePage::RegisterEvent() {
    // Entries may have left the bag, so the whole list is rebuilt; RefreshEquipList also empties
    // the picks, which could otherwise still name them.
    AddUIEvent(IEquipUI_Event::OnEquipDataUpdate(), [this] { RefreshEquipList(); });
}

// The order matters: the list view is set up first, then the option labels and the quality table,
// and only then are values selected, since a selection can call a handler that reads the table and
// redraws the list.
void EquipDecomposePage::OnCreate() {
    if (m_scrollViewEquipBag) {
        m_list = CreateWidget<UIRecycleListViewWidget<EquipDecomposeGroupItem>>(m_scrollViewEquipBag->sceneObject());
        // Starts with zero rows; Redraw supplies the real count once the entries have been
        // filtered.
        if (m_list && m_list->LoopRectView())
            m_list->LoopRectView()->InitListView(0, [this](Engine::LoopListView*, int row) { return BuildRow(row); });
    }
    if (m_decomposePosDropDown) {
        m_decomposePosDropDown->onValueChanged.AddListener([this](int i) { OnPosValueChangedDropdown(i); });
        m_decomposePosDropDown->ClearOptions();
        // The first label is the one for all positions, which makes option 0 the unfiltered
        // choice.
        std::vector<std::string> names = {G::R(kAllPosText)};
        for (int32_t pos = 1; pos <= kEquipPosCount; ++pos)
            if (std::string n = UICommonCfg::GetEquipTypeName(pos); !n.empty()) names.push_back(n);
        m_decomposePosDropDown->AddOptions(names);
    }
    // Option i (from 1) stands for filter row i - 1, both in the labels and in the handler.
    m_qualityOfOption = {0};
    if (m_decomposeQualityDropDown) {
        m_decomposeQualityDropDown->onValueChanged.AddListener([this](int i) { OnQualityValueChangedDropdown(i); });
        m_decomposeQualityDropDown->ClearOptions();
        std::vector<std::string> names = {G::R(kAllQualityText)};
        for (const EquipDecomposeFilterConfig* row : EquipConfigMgr::Instance().GetEquipDecomposeQuality())
            if (std::string n = UICommonCfg::GetNoMoreQualityName(row->EquipQuality); !n.empty()) {
                // Label and value are added together, so a quality without a name is missing from
                // both and an option index still leads to its own quality.
                names.push_back(n);
                m_qualityOfOption.push_back(row->EquipQuality);
            }
        m_decomposeQualityDropDown->AddOptions(names);
    }
    if (m_decomposePosDropDown) m_decomposePosDropDown->SetValue(0);
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // Without player data the level counts as 0, and the configuration still gives a default
    // quality.
    const uint8_t quality = EquipConfigMgr::Instance().GetEquipDecomposeDefaultQuality(player ? static_cast<int32_t>(player->Level()) : 0);
    // The search skips slot 0, so only a real filter row can match. With the table {0, 2, 3, 4}
    // and a default of 3, the option is 2; a default that is not in the table falls back to option
    // 0, all qualities.
    auto option = std::find(m_qualityOfOption.begin() + 1, m_qualityOfOption.end(), quality);
    if (m_decomposeQualityDropDown)
        m_decomposeQualityDropDown->SetValue(option == m_qualityOfOption.end() ? 0 : static_cast<int>(option - m_qualityOfOption.begin()));
    // The list fills at opening even when no drop-down value changed.
    RefreshEquipList();
}

void EquipDecomposePage::OnPosValueChangedDropdown(int index) {
    // The option index itself serves as the position type, with 0 for all positions.
    m_curSelectPos = index;
    RefreshEquipList();
}

void EquipDecomposePage::OnQualityValueChangedDropdown(int index) {
    // Translates the option into a quality through the table: with {0, 2, 4}, option 2 gives 4.
    // Option 0 and an index outside the table both give 0, no filter.
    m_curSelectQuality = index >= 1 && static_cast<size_t>(index) < m_qualityOfOption.size() ? m_qualityOfOption[static_cast<size_t>(index)] : 0;
    RefreshEquipList();
}

// Rebuilds everything that depends on the bag or the filters: entries, picks, rows and yield. The
// picks do not survive, so no entry hidden by a new filter can stay picked unseen.
void EquipDecomposePage::RefreshEquipList() {
    m_equipEntryLst.clear();
    // Emptied in place. The cells hold the same shared vector, and giving the page a new one would
    // leave them reading the old picks.
    m_selectEquipEntryLst->clear();
    EquipConfigMgr& cfg = EquipConfigMgr::Instance();
    for (const EquipEntryPtr& e : EquipDataMgr::Instance().GetAllEquipBagEntryLst()) {
        const EquipBaseConfig* base = cfg.GetEquipBaseConfig(e->EquipID);
        // Position and quality are known only from the base row, so an entry without one cannot be
        // filtered and is left out.
        if (base == nullptr) continue;
        if (m_curSelectPos != 0 && base->EquipPosType != m_curSelectPos) continue;
        // The quality is an upper bound, unlike the exact match on position: choosing 3 lists
        // qualities 1, 2 and 3 and leaves out 4.
        if (m_curSelectQuality != 0 && base->EquipQuality > m_curSelectQuality) continue;
        m_equipEntryLst.push_back(e);
    }
    // A negative comparison puts the first entry ahead. The sort is stable, so entries that
    // compare equal keep their bag order and do not swap places between refreshes.
    std::stable_sort(m_equipEntryLst.begin(), m_equipEntryLst.end(),
                     [&cfg](const EquipEntryPtr& a, const EquipEntryPtr& b) { return cfg.CompareEquipEntry(*a, *b) < 0; });
    // A rebuilt list starts again from the top.
    Redraw(true);
    // The picks are empty by now, so this clears the yield and its icons.
    RefreshCostLst();
}

// Rounds up so that a partly filled last row counts: 7 entries give (7 + 2) / 3 = 3 rows, and none
// give 2 / 3 = 0.
int EquipDecomposePage::RowCount() const { return (static_cast<int>(m_equipEntryLst.size()) + m_equipGroupCount - 1) / m_equipGroupCount; }

void EquipDecomposePage::Redraw(bool resetPosition) {
    if (m_list == nullptr || m_list->LoopRectView() == nullptr) return;
    m_list->LoopRectView()->SetListItemCount(RowCount(), resetPosition);
    // After selecting all, the count is the same as before, so the shown rows need this explicit
    // refresh to take on the new marks.
    m_list->LoopRectView()->RefreshAllShownItem();
}

EquipDecomposeGroupItem* EquipDecomposePage::Row(int index) const {
    if (m_list == nullptr) return nullptr;
    // An inactive row is passed over even if its index matches, so the result is null for a row
    // that is not on show.
    for (EquipDecomposeGroupItem* row : m_list->GetItemList())
        if (row->Index() == index && row->LoopItem() && row->LoopItem()->sceneObject()->activeSelf()) return row;
    return nullptr;
}

Engine::LoopListViewItem* EquipDecomposePage::BuildRow(int index) {
    const int count = static_cast<int>(m_equipEntryLst.size());
    // Refuses an index past the data: with 7 entries, row 2 starts at 6 and is built, while row 3
    // would start at 9 and gives null.
    if (index < 0 || m_list == nullptr || index * m_equipGroupCount >= count) return nullptr;
    EquipDecomposeGroupItem* row = m_list->CreateItem(m_itemBagEquipGroup.get());
    if (row == nullptr) return nullptr;
    // Records the index on the reused row; Row finds rows by it.
    row->UpdateItem(index);
    // Cuts the last row short: for row 2 of 7 entries the end is min(9, 7) = 7, so it holds just
    // entry 6.
    const int end = std::min(index * m_equipGroupCount + m_equipGroupCount, count);
    std::vector<EquipEntryPtr> entries(m_equipEntryLst.begin() + index * m_equipGroupCount, m_equipEntryLst.begin() + end);
    // Hands over the shared list, not a copy, so the cells see later changes to the picks. The
    // callback holds a plain pointer to this page, so the rows must not outlive it.
    row->SetData(entries, m_selectEquipEntryLst, [this](const EquipEntryPtr& e) { OnItemClick(e); });
    return row->LoopItem();
}

// Toggles one entry in the picks. No redraw is needed because the tapped cell has already flipped
// its mark; only the yield changes.
void EquipDecomposePage::OnItemClick(const EquipEntryPtr& entry) {
    auto it = std::find(m_selectEquipEntryLst->begin(), m_selectEquipEntryLst->end(), entry);
    if (it != m_selectEquipEntryLst->end()) {
        m_selectEquipEntryLst->erase(it);
    } else {
        m_selectEquipEntryLst->push_back(entry);
    }
    RefreshCostLst();
}

// Replaces the picks with every entry that passes the filters, including rows not scrolled into
// view, which get their marks when they are built. The assignment goes through the pointer, so the
// vector shared with the cells stays the same.
void EquipDecomposePage::OnClickOneKeySelect() {
    *m_selectEquipEntryLst = m_equipEntryLst;
    // Only the marks change: the view stays.
    Redraw(false);
    RefreshCostLst();
}

void EquipDecomposePage::OnClickEnsureDecompose() {
    // With nothing picked, no request is sent.
    if (m_selectEquipEntryLst->empty()) return;
    std::vector<uint32_t> gids;
    for (const EquipEntryPtr& e : *m_selectEquipEntryLst) gids.push_back(e->EquipGID);
    // The picks are left alone here; they are cleared when the data event rebuilds the list.
    EquipNetMgr::Instance().EquipDecomposeReq(gids);
}

// Sums the yield from nothing on each call, so removing a pick needs no subtraction. Two picks
// that give 100 and 50 of one currency become a single entry of 150, and currencies appear in the
// order they are first met.
void EquipDecomposePage::RefreshCostLst() {
    m_costEntryLst.clear();
    EquipConfigMgr& cfg = EquipConfigMgr::Instance();
    for (const EquipEntryPtr& e : *m_selectEquipEntryLst) {
        const EquipBaseConfig* base = cfg.GetEquipBaseConfig(e->EquipID);
        if (base == nullptr) continue;
        const EquipDecomposeConfig* row = cfg.GetEquipDecomposeConfig(base->EquipQuality, base->EquipStar);
        // The yield depends on quality and star together. A pick without such a row adds nothing
        // to the sum but remains picked.
        if (row == nullptr) continue;
        for (const CurrencyCostEntry& c : row->CurrencyList) {
            // An entry with no type or no amount is skipped, so it does not become an empty icon.
            if (c.CurrencyType == 0 || c.CurrencyCnt == 0) continue;
            auto sum = std::find_if(m_costEntryLst.begin(), m_costEntryLst.end(), [&c](const EquipCost& s) { return s.CurrencyType == c.CurrencyType; });
            if (sum != m_costEntryLst.end()) {
                sum->CurrencyCnt += c.CurrencyCnt;
            } else {
                m_costEntryLst.push_back({c.CurrencyType, c.CurrencyCnt});
            }
        }
    }
    // Also called for an empty sum, so that icons of an earlier selection go away.
    AdjustIconNum<RewardItemEx>(&m_decomposeItemLst, static_cast<int>(m_costEntryLst.size()), m_tfRewardGroupItem.get(), m_itemReward.get());
    for (size_t i = 0; i < m_decomposeItemLst.size() && i < m_costEntryLst.size(); ++i) {
        // The icon is drawn by item id, which the currency configuration supplies for the currency
        // type.
        const CurrencyTypeConfig* c = ItemConfigMgr::Instance().GetCurrencyTypeCfg(m_costEntryLst[i].CurrencyType);
        if (c != nullptr) m_decomposeItemLst[i]->InitItem(c->ItemId, m_costEntryLst[i].CurrencyCnt, static_cast<int32_t>(c->BootyType), true);
    }
}

// ---- window ----

void EquipDecomposeUI::Open(DecomposeTabType tab) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The window is shown asynchronously, so the tab is captured by value and chosen in the
    // callback, once there is a window to switch.
    mgr->ShowWindowAsync<EquipDecomposeUI>([tab](EquipDecomposeUI* w) {
        if (w) w->SwitchTab(tab);
    });
}

void EquipDecomposeUI::ScriptGenerator() {
    m_tfCommon = FindChild("content/m_tfCommon");
    m_tfTapParent = FindChild("content/info/m_tfTapParent");
    m_itemTap = HeroUi::ObjectAt(*this, "content/info/m_tfTapParent/m_itemTap");
    HeroUi::SetActive(m_itemTap.get(), false);
    m_tfPage = FindChild("content/info/m_tfPage");
    m_goRule = FindChild("content/info/m_goRule");
}

void EquipDecomposeUI::OnCreate() {
    if (m_tfCommon)
        if (auto* bg = CreateWidgetByType<CommonPopUpWindowBG>(m_tfCommon.get(), true)) {
            bg->Init(kTitleText, [this] { Close(); }, CommonPopWindowType::Middle, false);
            bg->BindRuleClickAction([this] { OpenRule(); });
        }
    // Takes the tab and page nodes found in ScriptGenerator, so that must have run before.
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfTapParent.get(), m_tfPage.get(), this);
    // Attached before the tabs are created, so a switch made during their creation also reaches
    // m_curTabType.
    m_switchPageMgr->AddSwitchAction([this](int oldId, int newId) { OnSwitchPage(oldId, newId); });
    const int equipTab = static_cast<int>(DecomposeTabType::Equip);
    const int badgeTab = static_cast<int>(DecomposeTabType::BadGe);
    bool first = true;
    int initial = equipTab;
    if (FuncOpenSilent(EquipDataMgr::kFuncEquip)) {
        m_switchPageMgr->BindChildPage<EquipDecomposePage>(equipTab, EquipDecomposePage::kTabText);
        first = false;
    }
    // The badge tab needs both an open function and the installed hook, which binds the page under
    // the given id.
    if (FuncOpenSilent(kFuncBadge) && EquipHooks::BindBadgeDecomposePage) {
        EquipHooks::BindBadgeDecomposePage(*m_switchPageMgr, badgeTab);
        // Only when the equipment tab is absent does the badge tab become the first one shown.
        if (first) initial = badgeTab;
        first = false;
    }
    // With neither page bound, no tabs are created and the window shows just its frame.
    if (!first && m_itemTap) m_switchPageMgr->CreatTab<SwitchTabItem>(initial, m_itemTap.get(), true, true);
}

void EquipDecomposeUI::SwitchTab(DecomposeTabType tab) {
    // A tab whose page was not bound is ignored, and the current one stays.
    if (m_switchPageMgr && m_switchPageMgr->ContainsChildPage(static_cast<int>(tab))) m_switchPageMgr->SwichPage(static_cast<int>(tab));
}

void EquipDecomposeUI::OnSwitchPage(int, int newTab) { m_curTabType = static_cast<DecomposeTabType>(newTab); }

void EquipDecomposeUI::OpenRule() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // Position and text are read now and captured by value, since the tab may change before the
    // rule window appears. Without the anchor node the window goes to the origin.
    const Engine::Vector3 at = m_goRule ? m_goRule->position() : Engine::Vector3{};
    const int32_t content = m_curTabType == DecomposeTabType::Equip ? kEquipRuleText : kBadgeRuleText;
    mgr->ShowWindowAsync<EquipRuleTipsUI>([at, content](EquipRuleTipsUI* w) {
        if (w) w->InitUI(at.x, at.y, at.z, kTitleText, content);
    });
}

// ---- rule window ----

void EquipRuleTipsUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_rectContent = FindChild("m_rectContent");
    m_textTitle = FindChildComponent<Engine::Text>("m_rectContent/ruleBg/textBg/m_textTitle");
    m_textContent = FindChildComponent<Engine::Text>("m_rectContent/ruleBg/m_textContent");
}

void EquipRuleTipsUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void EquipRuleTipsUI::InitUI(float x, float y, float z, int32_t titleTextId, int32_t contentTextId) {
    // The position comes first from the caller's anchor; the texts are ids that are resolved here.
    if (m_rectContent) m_rectContent->SetPosition({x, y, z});
    HeroUi::SetText(m_textTitle.get(), G::R(titleTextId));
    HeroUi::SetText(m_textContent.get(), G::R(contentTextId));
}

}  // namespace KyvGame
