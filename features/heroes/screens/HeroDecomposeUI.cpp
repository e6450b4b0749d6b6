/*
 * Lets the player pick spare heroes, previews what they give back and sends the picks to be
 * decomposed. The window holds the candidates and the picked hero numbers; list rows are recycled
 * and refilled from these, so the pick list decides and a cell only mirrors it. A click asks
 * IsCurCanPick, flips the cell and reports to ItemAfterPick, which edits the list and rebuilds the
 * preview. Picks changed in any other way need Redraw for the cells as well as RefreshUI. Sending
 * removes no hero here: the roster's change event reloads the candidates.
 */
#include "features/heroes/screens/HeroDecomposeUI.h"

#include <algorithm>
#include <memory>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/text/TextConfigMgr.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroRebirthUI.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIJumpMgr.h"

namespace KyvGame {

enum class ShopSubPageType : int32_t;

namespace {

bool InResonance(const HeroDataMgr& roster, uint32_t heroNo) { return roster.IsHeroInGongMingList(heroNo); }

}  // namespace

// ---- cell ----

void HeroDecomposeHeroItem::ScriptGenerator() {
    m_tfHeroNode = FindChild("m_tfHeroNode");
    m_goInFightPlan = HeroUi::ObjectAt(*this, "m_goInFightPlan");
    m_goGongMingOrInTask = HeroUi::ObjectAt(*this, "m_goGongMingOrInTask");
    m_btnCurItem = OwnComponent<Engine::Button>();
}

void HeroDecomposeHeroItem::BindMemberProperty() {
    // The null check keeps a second call from creating another hero widget under the same node.
    if (m_tfHeroNode && m_itemHero == nullptr) m_itemHero = CreateWidgetByType<HeroItem>(m_tfHeroNode.get());
    if (m_btnCurItem) m_btnCurItem->onClick.AddListener([this] { OnClickToPick(); });
}

void HeroDecomposeHeroItem::InitHero(const HeroDataEntryPtr& entry, bool picked, std::function<bool(uint32_t, bool)> pickFunc,
                                     std::function<void(uint32_t, bool)> pickAct) {
    // Stored before the null check on purpose: a cell given no hero forgets its former one, and
    // OnClickToPick then ignores clicks on it.
    m_curEntry = entry;
    m_pickFunc = std::move(pickFunc);
    m_pickAct = std::move(pickAct);
    if (!entry) return;
    SetPicked(picked);
    const HeroDataMgr& roster = HeroRoleData::RosterOrEmpty();
    const bool inPlan = roster.CheckHeroIsInFightPlan(entry->HeroNO);
    const bool inResonance = InResonance(roster, entry->HeroNO);
    HeroUi::SetActive(m_goInFightPlan.get(), inPlan);
    // The plan mark wins: a hero in both the plan and the resonance list shows only the plan mark.
    // Either of the two is enough to grey the hero out.
    HeroUi::SetActive(m_goGongMingOrInTask.get(), inResonance && !inPlan);
    if (m_itemHero) {
        m_itemHero->RefreshData(entry);
        m_itemHero->SetGray(inPlan || inResonance);
    }
}

void HeroDecomposeHeroItem::SetPicked(bool picked) {
    m_isPicked = picked;
    if (m_itemHero) m_itemHero->SetPick(picked);
}

// Asks first, with tips on, and flips only afterwards. With 256 heroes picked the check refuses
// every hero, yet a click on a picked cell still goes through and frees a place.
void HeroDecomposeHeroItem::OnClickToPick() {
    if (!m_pickFunc || !m_curEntry) return;
    // A picked cell can always be unpicked.
    if (!m_pickFunc(m_curEntry->HeroNO, true) && !m_isPicked) return;
    SetPicked(!m_isPicked);
    // Called after the flip, so the receiver gets the new state. The window's answer to this does
    // not refill the rows, which is why the cell has to update its own mark.
    if (m_pickAct) m_pickAct(m_curEntry->HeroNO, m_isPicked);
}

// ---- row ----

void HeroDecomposeHeroItemGroup::ScriptGenerator() {
    m_tfHero = FindChild("m_tfHero");
    m_itemHeroMat = HeroUi::ObjectAt(*this, "m_tfHero/m_itemHeroMat");
    HeroUi::SetActive(m_itemHeroMat.get(), false);
}

void HeroDecomposeHeroItemGroup::BindMemberProperty() {
    // The four cells are made once per row; later the row is only refilled, with cells shown or
    // hidden as needed.
    AdjustIconNum(&m_heroPickItems, m_countInGroup, m_tfHero.get(), m_itemHeroMat.get());
}

HeroDecomposeHeroItem* HeroDecomposeHeroItemGroup::GetItem(int index) const {
    // An index outside the row gives null, so ShowItem and HideItem quietly do nothing for it.
    return index >= 0 && index < static_cast<int>(m_heroPickItems.size()) ? m_heroPickItems[static_cast<size_t>(index)] : nullptr;
}

void HeroDecomposeHeroItemGroup::ShowItem(int index) {
    if (HeroDecomposeHeroItem* item = GetItem(index)) item->Show(true);
}

void HeroDecomposeHeroItemGroup::HideItem(int index) {
    if (HeroDecomposeHeroItem* item = GetItem(index)) item->Show(false);
}

// ---- window ----

void HeroDecomposeUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
    m_btnChangeAuto = FindChildComponent<Engine::Button>("bg/m_btnChangeAuto");
    m_goIsAuto = HeroUi::ObjectAt(*this, "bg/m_btnChangeAuto/m_goIsAuto");
    m_textAuto = FindChildComponent<Engine::Text>("bg/m_btnChangeAuto/m_textAuto");
    m_scrollHeroRect = FindChild("bg/m_scrollHeroRect");
    m_itemHeroGroup = HeroUi::ObjectAt(*this, "bg/m_scrollHeroRect/Content/m_itemHeroGroup");
    // Rows are created from this object, so the original itself must not be seen in the list.
    HeroUi::SetActive(m_itemHeroGroup.get(), false);
    m_goNotSelect = HeroUi::ObjectAt(*this, "bg/m_goNotSelect");
    m_tfScrollView = HeroUi::ObjectAt(*this, "bg/m_tfScrollView");
    m_tfRewardNode = FindChild("bg/m_tfScrollView/m_tfRewardNode");
    m_btnOneKey = FindChildComponent<Engine::Button>("bg/m_btnOneKey");
    m_btnCanDecompose = FindChildComponent<Engine::Button>("bg/m_btnCanDecompose");
    m_btnCanNotDecompose = FindChildComponent<Engine::Button>("bg/m_btnCanNotDecompose");
    m_btnShop = FindChildComponent<Engine::Button>("bg/m_btnShop");
    m_goNoHero = HeroUi::ObjectAt(*this, "bg/m_goNoHero");
}

// The button shown while nothing is picked gets no listener here, so pressing it has no effect.
void HeroDecomposeUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnChangeAuto) m_btnChangeAuto->onClick.AddListener([this] { OnClickChangeAutoBtn(); });
    if (m_btnOneKey) m_btnOneKey->onClick.AddListener([this] { OnClickOneKeyBtn(); });
    if (m_btnCanDecompose) m_btnCanDecompose->onClick.AddListener([this] { OnClickCanDecomposeBtn(); });
    if (m_btnShop) m_btnShop->onClick.AddListener([this] { OnClickShopBtn(); });
}

void HeroDecomposeUI::RegisterEvent() {
    // The roster may have lost heroes that are still picked, so the picks are dropped instead of
    // matched up. Candidates are reloaded first, because RefreshUI reads whether there are any and
    // Redraw passes their number to the list.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] {
        ReloadCandidates();
        m_tmpPickedHeroNo.clear();
        RefreshUI();
        Redraw();
    });
}

void HeroDecomposeUI::OnCreate() {
    // Must come before the list is set up, which takes its item count from the candidates and may
    // ask for rows at once.
    ReloadCandidates();
    if (m_scrollHeroRect) {
        m_list = CreateWidget<UIRecycleListViewWidget<HeroDecomposeHeroItemGroup>>(m_scrollHeroRect->sceneObject());
        if (m_list && m_list->LoopRectView())
            m_list->LoopRectView()->InitListView(static_cast<int>(m_allHeroList.size()),
                                                 [this](Engine::LoopListView*, int row) { return BuildRow(row); });
    }
    RefreshUI();
}

void HeroDecomposeUI::ReloadCandidates() { m_allHeroList = HeroRoleData::RosterOrEmpty().GetCanDecomposeList(); }

Engine::LoopListViewItem* HeroDecomposeUI::BuildRow(int row) {
    const int count = static_cast<int>(m_allHeroList.size());
    // The list is given the number of heroes as its item count, so it can ask for rows beyond the
    // last hero. With 6 heroes, row 1 starts at position 4 and is built, while row 2 would start
    // at position 8 and gets null.
    if (row < 0 || m_countInGroup * row >= count || m_list == nullptr) return nullptr;
    HeroDecomposeHeroItemGroup* group = m_list->CreateItem(m_itemHeroGroup.get());
    if (group == nullptr) return nullptr;
    group->UpdateItem(row);
    for (int p = 0; p < m_countInGroup; ++p) {
        // Rows are filled left to right: cell 2 of row 1 is candidate 4 × 1 + 2 = 6.
        const int at = m_countInGroup * row + p;
        HeroDecomposeHeroItem* item = group->GetItem(p);
        if (item == nullptr) continue;
        // Leftover cells of a short last row are hidden, since a recycled row may still carry
        // heroes from its earlier use. ShowItem below turns a cell on again when the row is reused
        // for a full line.
        if (at >= count) {
            group->HideItem(p);
            continue;
        }
        const HeroDataEntryPtr& hero = m_allHeroList[static_cast<size_t>(at)];
        // The mark is read from the pick list each time, because the cell may have shown another
        // hero before it was recycled.
        const bool picked = std::find(m_tmpPickedHeroNo.begin(), m_tmpPickedHeroNo.end(), hero->HeroNO) != m_tmpPickedHeroNo.end();
        item->InitHero(hero, picked, [this](uint32_t no, bool tips) { return IsCurCanPick(no, tips); },
                       [this](uint32_t no, bool on) { ItemAfterPick(no, on); });
        group->ShowItem(p);
    }
    return group->LoopItem();
}

// Passes on the current number of candidates and refills the rows on screen, so changes not made
// by clicking a cell become visible. Does nothing while there is no list.
void HeroDecomposeUI::Redraw() {
    if (m_list == nullptr || m_list->LoopRectView() == nullptr) return;
    m_list->LoopRectView()->SetListItemCount(static_cast<int>(m_allHeroList.size()), false);
    m_list->LoopRectView()->RefreshAllShownItem();
}

// Searches only the rows the list holds at the moment, so a position scrolled out of reach gives
// null. Position 6 means row 6 / 4 = 1, cell 6 % 4 = 2.
HeroDecomposeHeroItem* HeroDecomposeUI::CellAt(int position) const {
    if (m_list == nullptr || position < 0) return nullptr;
    for (HeroDecomposeHeroItemGroup* g : m_list->GetItemList())
        if (g != nullptr && g->Index() == position / m_countInGroup) return g->GetItem(position % m_countInGroup);
    return nullptr;
}

bool HeroDecomposeUI::IsCurCanPick(uint32_t heroNo, bool showTips) const {
    // The limit comes before the roster's own check, so a full selection is refused silently even
    // when tips were asked for.
    if (static_cast<int>(m_tmpPickedHeroNo.size()) >= m_maxSelectNum) return false;
    return HeroRoleData::RosterOrEmpty().IsCurCanPick(heroNo, showTips);
}

// Keeps the pick list free of duplicates and within the limit on its own, whatever the caller
// checked. Unpicking a number that is not in the list changes nothing.
void HeroDecomposeUI::ItemAfterPick(uint32_t heroNo, bool picked) {
    auto it = std::find(m_tmpPickedHeroNo.begin(), m_tmpPickedHeroNo.end(), heroNo);
    if (picked) {
        if (static_cast<int>(m_tmpPickedHeroNo.size()) < m_maxSelectNum && it == m_tmpPickedHeroNo.end()) m_tmpPickedHeroNo.push_back(heroNo);
    } else if (it != m_tmpPickedHeroNo.end()) {
        m_tmpPickedHeroNo.erase(it);
    }
    RefreshUI();
}

// Asks the roster directly instead of this window's IsCurCanPick, so the present number of picks
// does not shrink the result. Tips are off, as one press would otherwise raise a tip for each
// refused hero.
std::vector<uint32_t> HeroDecomposeUI::GetCanSelectList() const {
    const HeroDataMgr& roster = HeroRoleData::RosterOrEmpty();
    std::vector<uint32_t> pickable;
    for (const HeroDataEntryPtr& h : m_allHeroList)
        if (roster.IsCurCanPick(h->HeroNO, false)) pickable.push_back(h->HeroNO);
    return pickable;
}

// Works as a toggle that compares only counts, not which heroes are picked. With 300 pickable
// heroes the presses give 256, 0 and 256 picks; with 2 pickable and both picked by hand, the first
// press clears them.
void HeroDecomposeUI::OnClickOneKeyBtn() {
    const std::vector<uint32_t> pickable = GetCanSelectList();
    const size_t n = std::min<size_t>(m_maxSelectNum, pickable.size());
    // Has to be read before the picks are cleared, or the toggle would always see zero.
    const size_t before = m_tmpPickedHeroNo.size();
    m_tmpPickedHeroNo.clear();
    // A second press, with the picks already at n, leaves them empty.
    if (n != before && n >= 1) m_tmpPickedHeroNo.assign(pickable.begin(), pickable.begin() + static_cast<std::ptrdiff_t>(n));
    // The picks changed without a click on a cell, so the rows on screen need refilling too.
    Redraw();
    RefreshUI();
}

void HeroDecomposeUI::RefreshUI() {
    // Only the value 1 counts as on; any other saved value shows as off.
    const int32_t autoFlag = ClientSaveData::Instance().GetSaveData<ActorSaveData>().IsAutoDecompose;
    HeroUi::SetActive(m_goNoHero.get(), m_allHeroList.empty());
    HeroUi::SetActive(m_goIsAuto.get(), autoFlag == 1);
    HeroUi::SetActive(m_btnCanDecompose.get(), !m_tmpPickedHeroNo.empty());
    HeroUi::SetActive(m_btnCanNotDecompose.get(), m_tmpPickedHeroNo.empty());
    HeroUi::SetText(m_textAuto.get(), G::R(autoFlag == 1 ? kAutoOnText : kAutoOffText));
    RefreshMaterial();
}

// A linear search over pairs keeps the order in which ids first appear, and the icons follow that
// order.
void HeroDecomposeUI::Add(uint32_t id, uint32_t amount) {
    auto it = std::find_if(m_dic.begin(), m_dic.end(), [id](const auto& e) { return e.first == id; });
    // Sums wrap as the unsigned amounts of the tables do.
    if (it != m_dic.end()) {
        it->second += amount;
    } else {
        m_dic.emplace_back(id, amount);
    }
}

void HeroDecomposeUI::RefreshMaterial() {
    HeroUi::SetActive(m_goNotSelect.get(), m_tmpPickedHeroNo.empty());
    HeroUi::SetActive(m_tfScrollView.get(), !m_tmpPickedHeroNo.empty());
    // Must run before the icons are adjusted, because their number is the number of summed ids.
    ComputeMaterial();
    AdjustIconNum(&m_rewardItems, static_cast<int>(m_dic.size()), m_tfRewardNode.get());
    // Icon and entry are paired by index; the double bound covers the case that fewer icons exist
    // than entries.
    for (size_t i = 0; i < m_rewardItems.size() && i < m_dic.size(); ++i) ShowRefundIcons(*m_rewardItems[i], m_dic[i].first, m_dic[i].second);
}

// Rebuilt from nothing on each call, so unpicking needs no subtraction. Two star 2 heroes that
// each pay 500 of item 10 end as one entry of 1000.
void HeroDecomposeUI::ComputeMaterial() {
    m_dic.clear();
    const HeroDataMgr& roster = HeroRoleData::RosterOrEmpty();
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    for (uint32_t no : m_tmpPickedHeroNo) {
        HeroDataEntryPtr hero = roster.GetDataEntry(no);
        // A picked number that the roster no longer knows adds nothing to the preview.
        if (!hero) continue;
        // Items for the hero's level are counted only for heroes in the resonance list; the others
        // add just the amount from the decompose config.
        if (InResonance(roster, no))
            for (const auto& [id, amount] : GetClearHeroLevelItem(hero->HeroLv)) Add(id, amount);
        if (const ResDef::HeroDecomposeConfig* dec = cfg.GetHeroDecomposeConfig(hero->HeroId, hero->Star)) Add(dec->MoneyType, dec->MoneyNum);
    }
    // Entries with id 0 name no item and would otherwise get an icon of their own.
    std::erase_if(m_dic, [](const auto& e) { return e.first == 0; });
}

void HeroDecomposeUI::OnClickCanDecomposeBtn() {
    if (static_cast<int>(m_tmpPickedHeroNo.size()) > m_maxSelectNum || m_tmpPickedHeroNo.empty()) return;
    // The request gets its own copy, so emptying the picks below cannot change it. The copy ends
    // with this method.
    const std::vector<uint32_t> list = m_tmpPickedHeroNo;
    HeroNetMgr::Instance().ReqHeroDecompose(&list);
    // Cleared right after sending, so a second press finds nothing to send. The heroes stay listed
    // until the roster changes; after a refusal they are still there but no longer picked.
    m_tmpPickedHeroNo.clear();
    Redraw();
    RefreshUI();
}

void HeroDecomposeUI::OnClickChangeAutoBtn() {
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    // Any value other than 1 turns into 1, so after one press the flag is either 0 or 1.
    save.IsAutoDecompose = save.IsAutoDecompose == 1 ? 0 : 1;
    save.Save();
    RefreshUI();
}

void HeroDecomposeUI::OnClickShopBtn() {
    Close();
    // Straight to the score tab: the shop's own function gate is not asked on this way in.
    const uint32_t params[] = {0, kShopScoreTab};
    // The shop page is opened by name with two parameters; the second one selects the tab.
    UIJumpTargets::Open("ShopPage", params);
}

}  // namespace KyvGame
