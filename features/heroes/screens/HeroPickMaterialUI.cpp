/*
 * Runs the pick window for one material slot, offering owned units of replacement items and
 * candidate heroes in rows of six cells. InitUI gathers the candidates and units, seeds the marks
 * from what the slot already holds and fills the list, and BuildRow then binds a cell to each list
 * position. A press on a cell asks the window whether the mark may change, flips it, and lets the
 * window update its counter or hero list. Both kinds of mark count against the same limit. Nothing
 * reaches the slot until confirm, so closing or cancelling drops the changes.
 */
#include "features/heroes/screens/HeroPickMaterialUI.h"

#include <algorithm>

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "session/player/ActorHelper.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"

namespace KyvGame {

namespace {

// {0} takes the marked count and {1} the slot's count, so two marks out of five end in 2/5, with
// the 2 coloured.
constexpr std::string_view kPickNumFormat = "已选择<color=#904444>{0}</color>/{1}";

}  // namespace

HeroPickItemInfo::HeroPickItemInfo(uint32_t itemNo, uint32_t itemId, bool selected)
    : m_itemNo(itemNo), m_itemID(itemId), m_isSelected(selected), m_goodsConfig(ItemConfigMgr::Instance().GetGoodsConfig(itemId)) {}

// ---- cell ----

void HeroPickMtItem::ScriptGenerator() {
    m_goHero = HeroUi::ObjectAt(*this, "m_goHero");
    m_tfHeroNode = FindChild("m_goHero/m_tfHeroNode");
    m_goImgNameBg = HeroUi::ObjectAt(*this, "m_goHero/m_goImgNameBg");
    m_textName = FindChildComponent<Engine::Text>("m_goHero/m_goImgNameBg/m_textName");
    m_btnInFightPlan = FindChildComponent<Engine::Button>("m_goHero/m_btnInFightPlan");
    m_goItem = HeroUi::ObjectAt(*this, "m_goItem");
    m_tfItemNode = FindChild("m_goItem/m_tfItemNode");
    m_goItemPick = HeroUi::ObjectAt(*this, "m_goItem/m_goItemPick");
    m_btnGetWay = FindChildComponent<Engine::Button>("m_goItem/m_btnGetWay");
    // The button sits on the cell's own object, so a press on the cell serves heroes and item
    // units alike; OnClickToPick tells them apart.
    m_btnCurItem = OwnComponent<Engine::Button>();
}

void HeroPickMtItem::BindMemberProperty() {
    // The null check keeps a second call from creating another head widget for the same node.
    if (m_tfHeroNode && m_itemHero == nullptr) {
        m_itemHero = CreateWidgetByType<HeroItem>(m_tfHeroNode.get());
        if (m_itemHero) m_itemHero->SetPick(false);
    }
    if (m_tfItemNode && m_RewardItem == nullptr) m_RewardItem = CreateWidgetByType<RewardItem>(m_tfItemNode.get());
    if (m_btnCurItem) m_btnCurItem->onClick.AddListener([this] { OnClickToPick(); });
    if (m_btnInFightPlan) m_btnInFightPlan->onClick.AddListener([] { CoreHooks::ShowTip(G::R(kInFightPlanText)); });
    HeroUi::SetActive(m_btnGetWay.get(), false);
    // The name text lies under this background, so the name InitHero writes stays hidden while it
    // is off.
    HeroUi::SetActive(m_goImgNameBg.get(), false);
}

// The active state of the hero node doubles as the cell's mode: InitHero turns it on and InitItem
// turns it off, and OnClickToPick branches on it.
bool HeroPickMtItem::ShowsHero() const { return HeroUi::IsActive(m_goHero.get()); }

void HeroPickMtItem::InitHero(const HeroDataEntryPtr& entry, std::function<bool(uint32_t)> pickFunc,
                              std::function<void(uint32_t, bool)> pickAct) {
    // A missing hero or a zero HeroId leaves the cell exactly as it was, including its earlier
    // binding and callbacks.
    if (!entry || entry->HeroId == 0) return;
    m_curEntry = entry;
    // Cells are reused for both kinds, so the data of the other kind is dropped here, and InitItem
    // does the reverse.
    m_pickItemInfo = nullptr;
    m_pickFunc = std::move(pickFunc);
    m_pickAct = std::move(pickAct);
    HeroUi::SetActive(m_goHero.get(), true);
    HeroUi::SetActive(m_goItem.get(), false);
    HeroUi::SetActive(m_btnGetWay.get(), false);
    // Clears the mark a reused cell may carry from its previous hero; the caller must set the real
    // mark after this call, as BuildRow does.
    SetPicked(false);
    if (m_itemHero) m_itemHero->RefreshData(entry);
    HeroUi::SetText(m_textName.get(), entry->Name);
    const bool inPlan = HeroRoleData::RosterOrEmpty().CheckHeroIsInFightPlan(entry->HeroNO);
    HeroUi::SetActive(m_btnInFightPlan.get(), inPlan);
    // A plan hero is still listed, but greyed and covered by the plan button, and OnClickToPick
    // refuses it.
    if (m_itemHero) m_itemHero->SetGray(inPlan);
}

void HeroPickMtItem::InitItem(HeroPickItemInfo* info, std::function<bool(HeroPickItemInfo&)> addOrReduce,
                              std::function<void()> refreshNum) {
    if (info == nullptr) return;
    // The cell borrows the unit and writes its mark through this pointer, so the window must keep
    // the unit alive while the cell can be pressed.
    m_pickItemInfo = info;
    m_curEntry = nullptr;
    m_addOrReduceItemFunc = std::move(addOrReduce);
    m_refreshNowPickNum = std::move(refreshNum);
    HeroUi::SetActive(m_goHero.get(), false);
    HeroUi::SetActive(m_goItem.get(), true);
    if (m_RewardItem) {
        // Each cell stands for one unit, so the icon data is built with a count of 1 and the
        // number is then hidden.
        std::unique_ptr<BootyBaseShowData> data = BootyHelper::GetBaseShowData(
            static_cast<int32_t>(info->m_itemID), 1, static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS));
        m_RewardItem->InitItem(data.get(), false);
        m_RewardItem->ActiveNum(false);
    }
    // The mark comes from the unit and not from the cell, so it survives scrolling and cell reuse.
    HeroUi::SetActive(m_goItemPick.get(), info->m_isSelected);
}

void HeroPickMtItem::SetPicked(bool picked) {
    m_isPicked = picked;
    if (m_itemHero) m_itemHero->SetPick(picked);
}

void HeroPickMtItem::OnClickToPick() {
    if (ShowsHero()) {
        if (!m_curEntry || !m_pickFunc) return;
        // A hero in a fight plan is never material: the press only explains why.
        if (HeroRoleData::RosterOrEmpty().CheckHeroIsInFightPlan(m_curEntry->HeroNO)) {
            CoreHooks::ShowTip(G::R(kInFightPlanText));
            return;
        }
        // The check takes the hero's state before the press, and through IsCurCanPick it also
        // updates the counter; the mark flips only once it has agreed.
        if (!m_pickFunc(m_curEntry->HeroNO)) return;
        SetPicked(!m_isPicked);
        // Passes the state after the flip, which is what ItemAfterPick needs to add or remove the
        // hero.
        if (m_pickAct) m_pickAct(m_curEntry->HeroNO, m_isPicked);
        return;
    }
    if (m_pickItemInfo == nullptr || !m_addOrReduceItemFunc) return;
    // Unlike the hero check, this one leaves the counter alone, which is why the refresh below has
    // to come after the flip: it counts the marks anew.
    if (!m_addOrReduceItemFunc(*m_pickItemInfo)) return;
    m_pickItemInfo->m_isSelected = !m_pickItemInfo->m_isSelected;
    HeroUi::SetActive(m_goItemPick.get(), m_pickItemInfo->m_isSelected);
    if (m_refreshNowPickNum) m_refreshNowPickNum();
}

// ---- row ----

void HeroPickMtItemGroup::ScriptGenerator() { m_itemRoot = FindChild("itemRoot"); }

void HeroPickMtItemGroup::BindMemberProperty() {
    if (!m_itemRoot) return;
    // Cells are taken in child order, which fixes their order within the row. A child that yields
    // no widget is skipped, and the later ones move up.
    for (int i = 0; i < m_itemRoot->childCount(); ++i)
        if (Engine::Transform* child = m_itemRoot->GetChild(i))
            if (auto* cell = CreateWidget<HeroPickMtItem>(child->sceneObject(), true)) m_items.push_back(cell);
}

HeroPickMtItem* HeroPickMtItemGroup::GetItem(int index) const {
    return index >= 0 && index < Count() ? m_items[static_cast<size_t>(index)] : nullptr;
}

// ---- window ----

void HeroPickMaterialUI::ScriptGenerator() {
    m_scrollPickNode = FindChild("bg/m_scrollPickNode");
    m_itemGroup = HeroUi::ObjectAt(*this, "bg/m_scrollPickNode/Content/m_itemGroup");
    // This object is the template BuildRow hands to CreateItem, so it is itself kept out of sight.
    HeroUi::SetActive(m_itemGroup.get(), false);
    m_textPickNum = FindChildComponent<Engine::Text>("bg/m_textPickNum");
    m_goTips = HeroUi::ObjectAt(*this, "bg/m_goTips");
    m_goNoHero = HeroUi::ObjectAt(*this, "bg/m_goNoHero");
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
    m_btnCancel = FindChildComponent<Engine::Button>("bg/m_btnCancel");
    m_btnConfirm = FindChildComponent<Engine::Button>("bg/m_btnConfirm");
}

void HeroPickMaterialUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnCancel) m_btnCancel->onClick.AddListener([this] { Close(); });
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirmBtn(); });
}

void HeroPickMaterialUI::RegisterEvent() {
    AddUIEvent(IHeroUI_Event::OnCloseAllHeroRelevantPage(), [this] { Close(); });
}

void HeroPickMaterialUI::OnCreate() {
    if (m_scrollPickNode) m_list = CreateWidget<UIRecycleListViewWidget<HeroPickMtItemGroup>>(m_scrollPickNode->sceneObject());
}

void HeroPickMaterialUI::OnDestroy() {
    m_tmpPickedHeroNo.clear();
    m_tmpPickItemInfo.clear();
    m_allMatDatas.clear();
}

void HeroPickMaterialUI::InitUI(const HeroStarUpGridPtr& gridInfo, const HeroDataEntryPtr& selectEntry,
                                const std::vector<HeroDataEntryPtr>* candidates, const std::vector<uint32_t>* alreadyPicked,
                                const std::map<uint32_t, uint32_t>& selectItems) {
    // Any missing argument leaves the window as it was. Empty candidate or picked lists are valid,
    // only null pointers are refused.
    if (!gridInfo || !selectEntry || candidates == nullptr || alreadyPicked == nullptr) return;
    m_gridInfo = gridInfo;
    CurPickCostType = gridInfo->CostType();
    m_allMatDatas.clear();
    // An item-only slot offers no heroes, a COST_SELF slot offers no item units, and the other
    // cost types offer both.
    if (CurPickCostType != HeroCostMtType::COST_ITEM) {
        m_allMatDatas = *candidates;
        // Null entries must go before the sort, since its comparison reads through both pointers.
        std::erase_if(m_allMatDatas, [](const HeroDataEntryPtr& h) { return !h; });
        // Heroes not in a fight come first, then lower HeroId; the stable sort keeps the given
        // order among copies of the same hero.
        std::stable_sort(m_allMatDatas.begin(), m_allMatDatas.end(), [](const HeroDataEntryPtr& a, const HeroDataEntryPtr& b) {
            if (a->IsFight != b->IsFight) return !a->IsFight;
            return a->HeroId < b->HeroId;
        });
    }
    m_alreadyPicked = *alreadyPicked;
    // Edits go to this working copy, so the caller's list stays unchanged.
    m_tmpPickedHeroNo = m_alreadyPicked;
    m_selectEntry = selectEntry;
    m_heroBaseCfg = selectEntry->BaseCfg();
    m_totalCanPickCnt = gridInfo->m_costCfg.CostCnt;
    m_tmpPickItemInfo.clear();
    uint32_t pickedItems = 0;
    if (CurPickCostType != HeroCostMtType::COST_SELF) {
        // The counts this slot itself already holds, used below to mark its units again when the
        // window is reopened.
        const std::map<uint32_t, uint32_t> held = gridInfo->GetSelectItemIdCount();
        for (uint32_t id : gridInfo->m_costCfg.ReplaceItemIDList) {
            if (id == 0) continue;
            // Units the other slots hold are not offered, and no more than the slot's count can ever
            // be marked, so no more cells are made.
            int64_t owned = ActorHelper::GetItemCountByItemId(id);
            // The count is signed so that this subtraction can drop below zero; the clamp then
            // turns the result into no units.
            if (auto other = selectItems.find(id); other != selectItems.end()) owned -= other->second;
            // With 5 owned, 2 held elsewhere and a slot count of 4, n is 3. If this slot holds 2
            // of them, k is 2, so units 0 and 1 start marked and unit 2 does not.
            const uint32_t n = static_cast<uint32_t>(std::clamp<int64_t>(owned, 0, m_totalCanPickCnt));
            auto it = held.find(id);
            const uint32_t k = std::min(n, it != held.end() ? it->second : 0u);
            for (uint32_t i = 0; i < n; ++i) m_tmpPickItemInfo.push_back(std::make_unique<HeroPickItemInfo>(i, id, i < k));
            pickedItems += k;
        }
    }
    // Must follow the assignments of the selected hero, its config and the total, because
    // RefreshPickNum reads all three.
    RefreshPickNum(static_cast<uint32_t>(m_tmpPickedHeroNo.size()) + pickedItems);
    HeroUi::SetActive(m_goNoHero.get(), m_allMatDatas.empty() && m_tmpPickItemInfo.empty());
    if (m_list && m_list->LoopRectView()) {
        const int count = static_cast<int>(m_allMatDatas.size() + m_tmpPickItemInfo.size());
        // The list is initialised once per window; a later InitUI only changes the data and goes
        // through Redraw.
        if (!m_listReady) {
            m_list->LoopRectView()->InitListView(count, [this](Engine::LoopListView*, int row) { return BuildRow(row); });
            m_listReady = true;
        }
        // Rebinds the shown cells, whose unit pointers were left dangling when the old units were
        // cleared above.
        Redraw();
    }
}

void HeroPickMaterialUI::Redraw() {
    if (m_list == nullptr || m_list->LoopRectView() == nullptr) return;
    m_list->LoopRectView()->SetListItemCount(static_cast<int>(m_allMatDatas.size() + m_tmpPickItemInfo.size()), false);
    m_list->LoopRectView()->RefreshAllShownItem();
}

Engine::LoopListViewItem* HeroPickMaterialUI::BuildRow(int row) {
    const int items = static_cast<int>(m_tmpPickItemInfo.size());
    const int count = items + static_cast<int>(m_allMatDatas.size());
    // The list is sized by cells and not by rows, so a row index past the last filled row can be
    // asked for and gets null.
    if (row < 0 || COUNT_IN_GROUP * row >= count || m_list == nullptr) return nullptr;
    HeroPickMtItemGroup* group = m_list->CreateItem(m_itemGroup.get());
    if (group == nullptr) return nullptr;
    group->UpdateItem(row);
    for (int p = 0; p < group->Count(); ++p) {
        HeroPickMtItem* cell = group->GetItem(p);
        // With 4 units and 5 heroes, row 0 shows the 4 units and heroes 0 and 1, and row 1 shows
        // heroes 2 to 4 and hides its last three cells.
        const int at = COUNT_IN_GROUP * row + p;
        if (at >= count) {
            cell->Show(false);
            continue;
        }
        cell->Show(true);
        if (at < items) {
            cell->InitItem(m_tmpPickItemInfo[static_cast<size_t>(at)].get(),
                           [this](HeroPickItemInfo& info) { return AddOrReduceItem(info); }, [this] { RefreshNowPickNum(); });
            continue;
        }
        const HeroDataEntryPtr& hero = m_allMatDatas[static_cast<size_t>(at - items)];
        cell->InitHero(hero, [this](uint32_t no) { return IsCurCanPick(no); },
                       [this](uint32_t no, bool picked) { ItemAfterPick(no, picked); });
        // Has to come after InitHero, which clears the mark.
        cell->SetPicked(std::find(m_tmpPickedHeroNo.begin(), m_tmpPickedHeroNo.end(), hero->HeroNO) != m_tmpPickedHeroNo.end());
    }
    return group->LoopItem();
}

HeroPickMtItem* HeroPickMaterialUI::CellAt(int position) const {
    if (m_list == nullptr || position < 0) return nullptr;
    // Only rows the list currently holds are searched. Position 8 means row 1, cell 2, and gives
    // null while that row is scrolled out.
    for (HeroPickMtItemGroup* g : m_list->GetItemList())
        if (g != nullptr && g->Index() == position / COUNT_IN_GROUP) return g->GetItem(position % COUNT_IN_GROUP);
    return nullptr;
}

void HeroPickMaterialUI::HideTips() { HeroUi::SetActive(m_goTips.get(), false); }

uint32_t HeroPickMaterialUI::GetNowSelectNum() const {
    const auto items = std::count_if(m_tmpPickItemInfo.begin(), m_tmpPickItemInfo.end(), [](const auto& i) { return i->m_isSelected; });
    return static_cast<uint32_t>(m_tmpPickedHeroNo.size() + static_cast<size_t>(items));
}

void HeroPickMaterialUI::RefreshPickNum(uint32_t count) {
    // Without a selected hero and its base config the counter text stays untouched.
    if (!m_selectEntry || m_heroBaseCfg == nullptr) return;
    HeroUi::SetText(m_textPickNum.get(), StringFormat::Format(kPickNumFormat, count, m_totalCanPickCnt));
}

void HeroPickMaterialUI::RefreshNowPickNum() { RefreshPickNum(GetNowSelectNum()); }

// Judges a press by the count it would lead to and shows that count at once, before ItemAfterPick
// has changed the list. It therefore must be followed by the change when it returns true.
bool HeroPickMaterialUI::IsCurCanPick(uint32_t heroNo) {
    const bool marked = std::find(m_tmpPickedHeroNo.begin(), m_tmpPickedHeroNo.end(), heroNo) != m_tmpPickedHeroNo.end();
    const uint32_t now = GetNowSelectNum();
    // A marked hero is itself part of the count, so now is at least 1 here and the subtraction
    // cannot wrap.
    const uint32_t next = marked ? now - 1 : now + 1;
    // With a limit of 3 and 3 marks, pressing an unmarked hero gives 4 and is refused with a tip,
    // while pressing a marked one gives 2 and passes.
    if (next > m_totalCanPickCnt) {
        CoreHooks::ShowTip(G::R(kOverLimitText));
        return false;
    }
    RefreshPickNum(next);
    return true;
}

void HeroPickMaterialUI::ItemAfterPick(uint32_t heroNo, bool picked) {
    auto it = std::find(m_tmpPickedHeroNo.begin(), m_tmpPickedHeroNo.end(), heroNo);
    if (picked) {
        // The check keeps a hero from being listed, and so counted, twice.
        if (it == m_tmpPickedHeroNo.end()) m_tmpPickedHeroNo.push_back(heroNo);
    } else if (it != m_tmpPickedHeroNo.end()) {
        m_tmpPickedHeroNo.erase(it);
    }
}

bool HeroPickMaterialUI::AddOrReduceItem(HeroPickItemInfo& info) {
    // Called before the flip, so a marked unit is about to be released, which is allowed even at
    // the limit.
    if (info.m_isSelected) return true;
    if (GetNowSelectNum() < m_totalCanPickCnt) return true;
    CoreHooks::ShowTip(G::R(kOverLimitText));
    return false;
}

void HeroPickMaterialUI::OnClickConfirmBtn() {
    // The slot is held weakly; if it is gone, the marks are dropped and the window just closes.
    if (HeroStarUpGridPtr grid = m_gridInfo.lock()) {
        std::vector<uint32_t> items;
        // An item id is added once per marked unit, so two marked units of one item appear as two
        // equal entries.
        for (const auto& info : m_tmpPickItemInfo)
            if (info->m_isSelected) items.push_back(info->m_itemID);
        grid->AddRangeHeroListAndItemList(m_tmpPickedHeroNo, items);
        // Sent after the slot has been written, so listeners that read it find the new material.
        if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnSelectMaterial();
    }
    Close();
}

}  // namespace KyvGame
