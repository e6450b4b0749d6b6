/*
 * Lets the player fill a mission's hero slots and sends the team. RefreshConfig must come first:
 * it copies the mission, sizes the slots and counts how many heroes of each profession are wanted.
 * Clicks on grid cells and slots travel as UI events back to the window, which changes the choice
 * through AddHeroToSlot and RemoveSlotHero; these keep the slot list, the slot widgets and the
 * profession counts in step. Grid rows are recycled, so their marks are derived from the slot list
 * whenever they are drawn. The send button checks the team and the mission's state once more
 * before the request.
 */
#include "features/missions/MissionOfferRewardSelectHeroUI.h"

#include <algorithm>
#include <string>

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/Hero.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/screens/HeroPlanHeroItem.h"
#include "features/missions/MissionAchieveUI.h"
#include "features/missions/MissionDataMgr.h"
#include "features/missions/MissionNetMgr.h"
#include "protocol/schema/MailMission.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

constexpr int32_t kTextQualityLine = 20010119;
constexpr int32_t kTextStarLine = 20010120;
constexpr int32_t kTextProfessionLine = 21042635;

// Orders the weakest heroes first: a hero of quality 3 and star 5 comes before one of quality 4
// and star 1, because star counts only between equal qualities. The one-key fill relies on this to
// spend the least valuable heroes that qualify. The hero number at the end settles ties. Both
// pointers must be non-null.
bool SelectHeroSort(const std::shared_ptr<HeroDataEntry>& a, const std::shared_ptr<HeroDataEntry>& b) {
    if (a->Quality != b->Quality) return a->Quality < b->Quality;
    if (a->Star != b->Star) return a->Star < b->Star;
    if (a->HeroLv != b->HeroLv) return a->HeroLv < b->HeroLv;
    return a->HeroNO < b->HeroNO;
}

}  // namespace

// ---- widgets

void MissionOfferRewardSelectHeroItem::ScriptGenerator() {
    m_tfHeroItem = FindChild("m_tfHeroItem");
    m_goSelectMask = MissionObjectOf(FindChild("m_goSelectMask"));
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
}

void MissionOfferRewardSelectHeroItem::BindMemberProperty() {
    if (m_btnClick)
        m_btnClick->onClick.AddListener([this] {
            // The cell only reports the click; whether the hero is added or taken out is up to the
            // window. A cell that was never given a hero stays silent.
            if (m_entry)
                if (auto* e = GameEvent::Get<IMissionUI>()) e->TryRevertOfferRewardSelectHeroState(this);
        });
}

// Called again whenever a recycled row is drawn, so the mark is passed in each time; otherwise the
// cell would keep the mark of the hero it showed before.
void MissionOfferRewardSelectHeroItem::SetHero(const std::shared_ptr<HeroDataEntry>& hero, bool selected) {
    m_entry = hero;
    // The hero widget is built once for the cell and then only refilled.
    if (m_heroItem == nullptr && m_tfHeroItem) m_heroItem = CreateWidgetByType<HeroPlanHeroItem>(m_tfHeroItem.get());
    if (m_heroItem && hero) m_heroItem->RefreshData(hero);
    SetSelect(selected);
}

void MissionOfferRewardSelectHeroItem::SetSelect(bool selected) {
    m_isSelect = selected;
    if (m_goSelectMask) m_goSelectMask->SetActive(selected);
}

void MissionOfferRewardSelectHeroRowItem::ScriptGenerator() {
    m_cells.clear();
    Engine::Transform* root = transform();
    // Cells follow the order of the row's child objects, which therefore decides the column a hero
    // appears in. Children beyond COUNT_IN_GROUP are left alone.
    for (int i = 0; root && i < root->childCount() && m_cells.size() < static_cast<size_t>(COUNT_IN_GROUP); ++i)
        if (auto* cell = CreateWidget<MissionOfferRewardSelectHeroItem>(root->GetChild(i)->sceneObject(), false)) m_cells.push_back(cell);
}

void MissionOfferRewardDisaptchHeroItem::ScriptGenerator() {
    m_goNoSelect = MissionObjectOf(FindChild("m_goNoSelect"));
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
    m_tfHeroItem = FindChild("m_tfHeroItem");
}

void MissionOfferRewardDisaptchHeroItem::BindMemberProperty() {
    if (m_goNoSelect) m_goNoSelect->SetActive(true);
    if (m_btnClick)
        m_btnClick->onClick.AddListener([this] {
            // An empty slot has no hero to give back, so its click does nothing.
            if (m_heroDataEntry)
                if (auto* e = GameEvent::Get<IMissionUI>()) e->TryTakeOffSelectHeroState(m_heroDataEntry.get());
        });
}

// Null empties the slot: the placeholder returns and the hero widget is hidden but kept for the
// next hero.
void MissionOfferRewardDisaptchHeroItem::SetHero(const std::shared_ptr<HeroDataEntry>& hero) {
    m_heroDataEntry = hero;
    if (m_goNoSelect) m_goNoSelect->SetActive(hero == nullptr);
    if (m_heroItem == nullptr && m_tfHeroItem) m_heroItem = CreateWidgetByType<HeroPlanHeroItem>(m_tfHeroItem.get(), false);
    if (m_heroItem) {
        if (hero) m_heroItem->RefreshData(hero);
        m_heroItem->Show(hero != nullptr);
    }
}

void DispatchTextInfoItem::ScriptGenerator() {
    m_goArriveDispatch = MissionObjectOf(FindChild("m_goArriveDispatch"));
    m_textArriveInfo = FindChildComponent<Engine::Text>("m_goArriveDispatch/m_textArriveInfo");
    m_goNoArriveDispatch = MissionObjectOf(FindChild("m_goNoArriveDispatch"));
    m_textNoArriveInfo = FindChildComponent<Engine::Text>("m_goNoArriveDispatch/m_textNoArriveInfo");
}

// Both variants of the line get the text and only one is shown, so the met and unmet looks can
// differ without the text having to be set again.
void DispatchTextInfoItem::SetValue(const DispatchTextData& data) {
    if (m_goArriveDispatch) m_goArriveDispatch->SetActive(data.IsArrived);
    if (m_goNoArriveDispatch) m_goNoArriveDispatch->SetActive(!data.IsArrived);
    MissionSetText(m_textArriveInfo.get(), data.Desc);
    MissionSetText(m_textNoArriveInfo.get(), data.Desc);
}

// ---- window

void MissionOfferRewardSelectHeroUI::ScriptGenerator() {
    const std::string picker = "m_rectContainer/info/m_goSelectHeroWidget/";
    const std::string info = "m_rectContainer/info/CurSelctHeroInfo/";
    m_rectContainer = FindChild("m_rectContainer");
    m_tfCommonBg = FindChild("m_rectContainer/m_tfCommonBg");
    m_goSelectHeroWidget = FindChild("m_rectContainer/info/m_goSelectHeroWidget");
    m_rectHeroScroll = FindChild(picker + "m_rectHeroScroll");
    m_tfSelectHeroContent = FindChild(picker + "m_rectHeroScroll/Viewport/m_tfSelectHeroContent");
    m_itemSelectHeroList = MissionObjectOf(FindChild(picker + "m_rectHeroScroll/Viewport/m_tfSelectHeroContent/m_itemSelectHeroList"));
    m_tfRaceTabNode = FindChild(picker + "Filter/BG/Scroll View/Viewport/m_tfRaceTabNode");
    m_switchAll = FindChild(picker + "Filter/BG/Scroll View/Viewport/m_tfRaceTabNode/m_switchAll");
    m_itemRaceHeroTab = MissionObjectOf(FindChild(picker + "Filter/BG/Scroll View/Viewport/m_tfRaceTabNode/m_itemRaceHeroTab"));
    m_rectBg = FindChild(info + "m_rectBg");
    m_textBubble = FindChildComponent<Engine::Text>(info + "BG/m_imgNPC/imgBubble/m_textBubble");
    m_itemTaskReward = FindChild(info + "BG/Reward/m_itemTaskReward");
    m_tfDispatchHero = FindChild(info + "BG/m_tfDispatchHero");
    m_itemSelectHero = MissionObjectOf(FindChild(info + "BG/m_tfDispatchHero/m_itemSelectHero"));
    m_btnClose = FindChildComponent<Engine::Button>(info + "BG/m_btnClose");
    m_tfDispatchTextInfo = FindChild(info + "BG/DispatchTextInfo/m_tfDispatchTextInfo");
    m_itemDispatchText = MissionObjectOf(FindChild(info + "BG/DispatchTextInfo/m_tfDispatchTextInfo/m_itemDispatchText"));
    m_btnOneKeySend = FindChildComponent<Engine::Button>("m_rectContainer/info/Btn/m_btnOneKeySend");
    m_btnSend = FindChildComponent<Engine::Button>("m_rectContainer/info/Btn/m_btnSend");
}

void MissionOfferRewardSelectHeroUI::BindMemberProperty() {
    // The picker keeps its share of the screen's height on any canvas.
    if (auto* picker = dynamic_cast<Engine::RectTransform*>(m_goSelectHeroWidget.get()))
        if (UIManager* mgr = UISys::Mgr()) {
            // The laid-out height is read before it is overwritten. A picker that takes half of
            // kDesignHeight ends up at half of the canvas height.
            const float height = picker->rect().height;
            picker->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                              mgr->GetCanvasRectTransformWidthAndHeight().y * (height / kDesignHeight));
        }
    if (m_rectHeroScroll)
        m_recycleListViewWidget = CreateWidget<UIRecycleListViewWidget<MissionOfferRewardSelectHeroRowItem>>(m_rectHeroScroll->sceneObject());
    // The list starts with a count of 1 before any hero is known. GetListItemByIndex answers null
    // while m_heroList is empty, and UpdateSelectHeroData sets the real count later.
    if (Engine::LoopListView* view = ListView())
        view->InitListView(1, [this](Engine::LoopListView* v, int row) { return GetListItemByIndex(v, row); });
    if (m_itemTaskReward) m_taskRewardItem = CreateWidgetByType<RewardItem>(m_itemTaskReward.get());
    if (m_tfCommonBg) m_popUpBg = CreateWidget<CommonPopUpWindowBG>(m_tfCommonBg->sceneObject());
    if (m_popUpBg) m_popUpBg->Init(std::string("派遣"), [this] { Close(); }, CommonPopWindowType::Big, true);
    MissionSetActive(m_goSelectHeroWidget.get(), true);
    // -1 means that no slot is targeted. Between clicks the value is either that or the index of
    // an empty slot, and AddHeroToSlot depends on it.
    m_curSelectSlot = -1;
    // These objects are patterns for the copies made later, so they must not show themselves.
    for (Engine::SceneObject* t : {m_itemRaceHeroTab.get(), m_itemSelectHero.get(), m_itemSelectHeroList.get(), m_itemDispatchText.get()})
        if (t) t->SetActive(false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnOneKeySend) m_btnOneKeySend->onClick.AddListener([this] { OnClickOneKeySendBtn(); });
    if (m_btnSend) m_btnSend->onClick.AddListener([this] { OnClickSendBtn(); });
    if (m_switchAll) m_allTab = CreateWidget<SwitchTabItem>(m_switchAll->sceneObject());
}

void MissionOfferRewardSelectHeroUI::RegisterEvent() {
    AddUIEvent(IMissionUI_Event::TryRevertOfferRewardSelectHeroState(), this, &MissionOfferRewardSelectHeroUI::TryRevertSelectHeroState);
    AddUIEvent(IMissionUI_Event::TryTakeOffSelectHeroState(), this, &MissionOfferRewardSelectHeroUI::TryTakeOffSelectHeroState);
}

// A hero without a base config gets profession 0, the same value that m_CurAttrType uses for no
// filter.
int32_t MissionOfferRewardSelectHeroUI::ProfessionOf(const HeroDataEntry& hero) {
    const ResDef::HeroBaseConfig* base = hero.BaseCfg();
    return base ? static_cast<int32_t>(base->ProfessionID) : 0;
}

// The grading comes from the base config and is what the mission's minimum is held against;
// HeroDataEntry's own Quality serves only the sorting. Without a config it is 0 and fails any
// minimum above that.
uint32_t MissionOfferRewardSelectHeroUI::GradingOf(const HeroDataEntry& hero) {
    const ResDef::HeroBaseConfig* base = hero.BaseCfg();
    return base ? base->Grading : 0;
}

std::shared_ptr<HeroDataEntry> MissionOfferRewardSelectHeroUI::HeroByNo(uint32_t heroNo) const {
    return heroNo == 0 ? nullptr : MissionDataMgr::Roster().GetDataEntry(heroNo);
}

int MissionOfferRewardSelectHeroUI::SlotOf(uint32_t heroNo) const {
    // 0 marks an empty slot in the list, so a hero number of 0 must not match, or an empty slot
    // would pass for a chosen hero.
    for (size_t i = 0; i < m_curSelecHeroList.size(); ++i)
        if (heroNo != 0 && m_curSelecHeroList[i] == heroNo) return static_cast<int>(i);
    return -1;
}

void MissionOfferRewardSelectHeroUI::RefreshConfig(const net::CSRewardMissionConfigEntry* config) {
    if (config == nullptr) return;
    if (!m_config) m_config = std::make_unique<net::CSRewardMissionConfigEntry>();
    // The window works on its own copy, so the caller's entry may be replaced or freed while the
    // window is open.
    config->CopyTo(*m_config);
    MissionSetText(m_textBubble.get(), std::string(m_config->MissionDesc));
    m_configAttrRequire.clear();
    m_curAttrMap.clear();
    // Slots exist only as far as the profession list reaches. With RequiredHeroNum 3 and
    // professions 2, 2, 5 there are three slots, the wanted counts are 2 for profession 2 and 1
    // for profession 5, and the current counts start at 0.
    const size_t need = std::min<size_t>(m_config->RequiredHeroNum, m_config->HeroProfessionIDList.size());
    for (size_t i = 0; i < need; ++i) {
        const int32_t p = m_config->HeroProfessionIDList[i];
        ++m_configAttrRequire[p];
        m_curAttrMap[p] = 0;
    }
    // Setting a mission drops any earlier choice; the counts above were cleared with it and the
    // slot widgets are emptied below.
    m_curSelecHeroList.assign(need, 0);
    // The first reward row of the mission's first booty.
    const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<int32_t>(m_config->BootyIdList[0]));
    const bool hasReward = rows && !rows->empty();
    if (m_taskRewardItem) {
        if (hasReward) m_taskRewardItem->InitItem(rows->front(), true, true);
        m_taskRewardItem->Show(hasReward);
    }
    AdjustIconNum<MissionOfferRewardDisaptchHeroItem>(&m_dispatchHeroList, static_cast<int>(need), m_tfDispatchHero.get(), m_itemSelectHero.get());
    for (size_t i = 0; i < m_dispatchHeroList.size(); ++i) {
        m_dispatchHeroList[i]->Init(this, static_cast<int>(i));
        m_dispatchHeroList[i]->SetHero(nullptr);
    }
    if (m_allTab) {
        m_allTab->ClickSoundName = kTabClickSound;
        m_allTab->BindClickEvent([this](SwitchTabItem*) { OnClickSwitchRaceTab(nullptr); });
        m_allTab->SetState(m_curSelectRace == nullptr);
    }
    const auto& professions = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    AdjustIconNum<SwitchTabItem>(&m_raceabList, static_cast<int>(professions.size()), m_tfRaceTabNode.get(), m_itemRaceHeroTab.get());
    for (size_t i = 0; i < m_raceabList.size() && i < professions.size(); ++i) {
        SwitchTabItem* tab = m_raceabList[i];
        if (tab == nullptr) continue;
        // The row's address is the identity of the filter: it is stored in m_curSelectRace and
        // compared when a tab is clicked. The profession table's rows must therefore stay in place
        // while the window lives.
        const ResDef::HeroProfessionConfig* row = professions[i].get();
        tab->ClickSoundName = kTabClickSound;
        if (auto* icon = tab->FindChildComponent<Engine::Image>("m_icon"))
            UICommonCfg::SetSprite(icon, UICommonCfg::GetHeroProfessionIcon(row->ProfessionID));
        tab->SetRedNote(false);
        tab->SetState(row == m_curSelectRace);
        tab->BindClickEvent([this, row](SwitchTabItem*) { OnClickSwitchRaceTab(row); }, row);
    }
    // Comes after the slots were reset, because drawing the grid asks SlotOf which heroes are
    // chosen.
    UpdateSelectHeroData();
    RefreshDispatchTextInfo();
}

// Slots are not tied to a profession; a hero fits any slot as long as the mission still wants one
// of that kind. If profession 2 is wanted twice and two are placed, a third is refused as full,
// and a profession that is not in the map is refused outright.
bool MissionOfferRewardSelectHeroUI::CheckAttrSlotCondition(int32_t profession, bool showTips) const {
    auto need = m_configAttrRequire.find(profession);
    if (need == m_configAttrRequire.end()) {
        if (showTips) MissionTip(kTextProfessionUnwanted);
        return false;
    }
    auto have = m_curAttrMap.find(profession);
    if (have != m_curAttrMap.end() && have->second >= need->second) {
        if (showTips) MissionTip(kTextProfessionFull);
        return false;
    }
    return true;
}

// Both minimums are inclusive and must be met by each hero. m_config is read unchecked, so callers
// make sure of it first, as AddHeroToSlot does.
bool MissionOfferRewardSelectHeroUI::CheckQualityAndStarCondition(const HeroDataEntry& hero) const {
    return GradingOf(hero) >= m_config->HeroQualityMin && hero.Star >= m_config->HeroStarMin;
}

// All checks run before the first write, so false means nothing changed. The slot has to be empty:
// occupancy is not tested, and overwriting a hero would leave its profession counted. A slot of
// -1, as when the team is full, is turned away by the range check. Only the profession refusals
// can show a tip.
bool MissionOfferRewardSelectHeroUI::AddHeroToSlot(int slot, const std::shared_ptr<HeroDataEntry>& hero, bool showTips,
                                                   MissionOfferRewardSelectHeroItem* cell) {
    if (!m_config || !hero || slot < 0 || slot >= static_cast<int>(m_curSelecHeroList.size())) return false;
    if (!CheckAttrSlotCondition(ProfessionOf(*hero), showTips)) return false;
    if (!CheckQualityAndStarCondition(*hero)) return false;
    // The lists offered to the player may be older than the last push, so a hero who has meanwhile
    // gone on another mission is turned away here.
    if (MissionDataMgr::Instance().CheckHeroHasSend(hero->HeroNO)) return false;
    // From here on the number in the list, the slot's widget and the profession count change
    // together; RemoveSlotHero undoes the same three.
    m_curSelecHeroList[static_cast<size_t>(slot)] = hero->HeroNO;
    if (static_cast<size_t>(slot) < m_dispatchHeroList.size()) m_dispatchHeroList[static_cast<size_t>(slot)]->SetHero(hero);
    ++m_curAttrMap[ProfessionOf(*hero)];
    if (cell) cell->SetSelect(true);
    return true;
}

// The hero is passed along because the slot stores only a number and the count to lower is found
// by profession. With a null hero the slot is cleared and the count stays.
void MissionOfferRewardSelectHeroUI::RemoveSlotHero(int slot, const std::shared_ptr<HeroDataEntry>& hero, MissionOfferRewardSelectHeroItem* cell) {
    if (slot < 0 || slot >= static_cast<int>(m_curSelecHeroList.size())) return;
    m_curSelecHeroList[static_cast<size_t>(slot)] = 0;
    if (static_cast<size_t>(slot) < m_dispatchHeroList.size()) m_dispatchHeroList[static_cast<size_t>(slot)]->SetHero(nullptr);
    if (hero) --m_curAttrMap[ProfessionOf(*hero)];
    if (cell) cell->SetSelect(false);
}

// Looks for an empty slot after the current one first, then from the start. With four slots, the
// current one 1 and only 0 and 3 empty, it picks 3; once 3 is filled, it wraps around to 0. When
// no slot is empty the result is -1.
void MissionOfferRewardSelectHeroUI::AutoSelectNextSlot() {
    const int n = static_cast<int>(m_curSelecHeroList.size());
    for (int i = m_curSelectSlot + 1; i < n; ++i)
        if (m_curSelecHeroList[static_cast<size_t>(i)] == 0) {
            m_curSelectSlot = i;
            return;
        }
    for (int i = 0; i < n; ++i)
        if (m_curSelecHeroList[static_cast<size_t>(i)] == 0) {
            m_curSelectSlot = i;
            return;
        }
    m_curSelectSlot = -1;
}

void MissionOfferRewardSelectHeroUI::UpdateSelectHeroData() {
    m_heroList.clear();
    for (const auto& hero : MissionDataMgr::Roster().GetAllTaskNoPlanHeroList()) {
        // Null entries are dropped here, which the sort below depends on, since its comparison
        // reads both heroes.
        if (!hero || MissionDataMgr::Instance().CheckHeroHasSend(hero->HeroNO)) continue;
        if (m_CurAttrType != 0 && ProfessionOf(*hero) != m_CurAttrType) continue;
        m_heroList.push_back(hero);
    }
    std::stable_sort(m_heroList.begin(), m_heroList.end(), SelectHeroSort);
    // Rounds up so that a partly filled last row still counts: with 5 cells to a row, 11 heroes
    // give (11 + 4) / 5 = 3 rows.
    const int rows = static_cast<int>((m_heroList.size() + MissionOfferRewardSelectHeroRowItem::COUNT_IN_GROUP - 1) /
                                      MissionOfferRewardSelectHeroRowItem::COUNT_IN_GROUP);
    if (Engine::LoopListView* view = ListView()) {
        // The count is set first, then the visible rows are redrawn, because the same row numbers
        // may now stand for other heroes.
        view->SetListItemCount(rows, true);
        view->RefreshAllShownItem();
    }
}

void MissionOfferRewardSelectHeroUI::RedrawGrid() {
    if (Engine::LoopListView* view = ListView()) view->RefreshAllShownItem();
}

Engine::LoopListView* MissionOfferRewardSelectHeroUI::ListView() const {
    return m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr;
}

// Builds one grid row on demand. A row whose first hero would lie past the end gives null, which
// also covers an empty list.
Engine::LoopListViewItem* MissionOfferRewardSelectHeroUI::GetListItemByIndex(Engine::LoopListView* /*view*/, int row) {
    constexpr int kCells = MissionOfferRewardSelectHeroRowItem::COUNT_IN_GROUP;
    if (row < 0 || static_cast<size_t>(row) * kCells >= m_heroList.size() || m_recycleListViewWidget == nullptr) return nullptr;
    MissionOfferRewardSelectHeroRowItem* item = m_recycleListViewWidget->CreateItem(m_itemSelectHeroList.get());
    if (item == nullptr) return nullptr;
    for (int c = 0; c < kCells; ++c) {
        MissionOfferRewardSelectHeroItem* cell = item->Cell(c);
        if (cell == nullptr) continue;
        const size_t i = static_cast<size_t>(row) * kCells + static_cast<size_t>(c);
        const bool shown = i < m_heroList.size();
        // The mark comes from the slot list and not from the cell, so a chosen hero is still
        // marked after scrolling or a change of tab. Cells past the last hero are hidden: with 5
        // to a row and 11 heroes, row 2 shows only its first.
        if (shown) cell->SetHero(m_heroList[i], SlotOf(m_heroList[i]->HeroNO) >= 0);
        cell->Show(shown);
    }
    return item->LoopItem();
}

// Gives only the rows the list shows at the moment, not one for each group of heroes.
std::vector<MissionOfferRewardSelectHeroRowItem*> MissionOfferRewardSelectHeroUI::Rows() const {
    std::vector<MissionOfferRewardSelectHeroRowItem*> rows;
    Engine::LoopListView* view = ListView();
    if (view == nullptr) return rows;
    for (int index : view->ShownItemIndexes())
        if (Engine::LoopListViewItem* item = view->GetShownItemByItemIndex(index))
            if (auto* row = m_recycleListViewWidget->GetItem(item->ItemId())) rows.push_back(row);
    return rows;
}

// A click on a grid cell toggles: a chosen hero leaves its slot, any other is put into the
// targeted one. The cell is handed on so its mark changes directly, without redrawing the grid.
void MissionOfferRewardSelectHeroUI::TryRevertSelectHeroState(MissionOfferRewardSelectHeroItem* cell) {
    if (cell == nullptr || !cell->Entry()) return;
    const std::shared_ptr<HeroDataEntry> hero = cell->Entry();
    const int slot = SlotOf(hero->HeroNO);
    if (slot >= 0) {
        RemoveSlotHero(slot, hero, cell);
    } else {
        // A full team has no target, yet taking a hero off at the slots frees one without choosing
        // it, so the search is repeated here. If the team is still full, the slot stays -1 and the
        // add is refused.
        if (m_curSelectSlot == -1) AutoSelectNextSlot();
        AddHeroToSlot(m_curSelectSlot, hero, true, cell);
    }
    AutoSelectNextSlot();
    RefreshDispatchTextInfo();
}

// The click came from a slot, so the hero's grid cell is unknown and may not even be visible; the
// whole grid is redrawn to clear its mark. The target slot is left as it is, because it is still
// empty or -1.
void MissionOfferRewardSelectHeroUI::TryTakeOffSelectHeroState(HeroDataEntry* hero) {
    if (hero == nullptr) return;
    const int slot = SlotOf(hero->HeroNO);
    if (slot < 0) return;
    RemoveSlotHero(slot, HeroByNo(hero->HeroNO), nullptr);
    RedrawGrid();
    RefreshDispatchTextInfo();
}

void MissionOfferRewardSelectHeroUI::OnClickSwitchRaceTab(const ResDef::HeroProfessionConfig* row) {
    const bool changed = row != m_curSelectRace;
    if (m_allTab) m_allTab->SetState(row == nullptr);
    // The type must be set before UpdateSelectHeroData runs, as it filters by it. Chosen heroes
    // stay in their slots even when the new tab hides them from the grid.
    m_CurAttrType = row ? static_cast<int32_t>(row->ProfessionID) : 0;
    m_curSelectRace = row;
    const auto& professions = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    for (size_t i = 0; i < m_raceabList.size() && i < professions.size(); ++i)
        if (m_raceabList[i]) m_raceabList[i]->SetState(professions[i].get() == row);
    // Clicking the active tab again only resets the tab looks and spares the rebuild of the list.
    if (changed) UpdateSelectHeroData();
}

void MissionOfferRewardSelectHeroUI::OnClickOneKeySendBtn() {
    if (!m_config) return;
    if (!m_oneKeyMade) {
        // The sorted list is made at the first use and kept. It ignores the profession tab, so
        // heroes hidden in the grid can be picked too. Its age does no harm to the choice, because
        // AddHeroToSlot checks for dispatched heroes each time.
        m_heroListForOneKeySend = MissionDataMgr::Roster().GetAllTaskNoPlanHeroList();
        std::stable_sort(m_heroListForOneKeySend.begin(), m_heroListForOneKeySend.end(),
                         [](const auto& a, const auto& b) { return a && b && SelectHeroSort(a, b); });
        m_oneKeyMade = true;
    }
    m_curSelectSlot = -1;
    for (size_t s = 0; s < m_curSelecHeroList.size(); ++s) {
        // Heroes placed by hand stay; only empty slots are filled.
        if (m_curSelecHeroList[s] != 0) continue;
        bool filled = false;
        for (const auto& hero : m_heroListForOneKeySend) {
            // Each slot starts from the weakest hero again and skips those already placed. If
            // professions 2 and 5 are wanted once each and the list holds A and B of profession 2,
            // then C of 5, slot 0 takes A; for slot 1 A is skipped, B is refused as full and C is
            // taken.
            if (!hero || SlotOf(hero->HeroNO) >= 0) continue;
            if (AddHeroToSlot(static_cast<int>(s), hero, false, nullptr)) {
                filled = true;
                break;
            }
        }
        // The checks do not depend on which slot is filled, so if one slot finds nobody, the later
        // ones would not either. One tip is enough, and the heroes placed so far remain.
        if (!filled) {
            MissionTip(kTextNoCandidate);
            break;
        }
    }
    AutoSelectNextSlot();
    RedrawGrid();
    RefreshDispatchTextInfo();
}

void MissionOfferRewardSelectHeroUI::OnClickSendBtn() {
    if (!m_config) return;
    const size_t need = std::min<size_t>(m_curSelecHeroList.size(), m_config->RequiredHeroNum);
    bool full = true;
    for (size_t i = 0; i < need; ++i) full = full && m_curSelecHeroList[i] != 0;
    // The mission's state is asked again because it may have changed while the window was open. An
    // incomplete team and a mission that can no longer be sent give the same tip.
    if (!MissionDataMgr::Instance().CheckRewardMissionCanSend(m_config->MissionID) || !full) {
        MissionTip(kTextCannotSend);
        return;
    }
    // The slot list travels in slot order. The window closes without waiting for the answer.
    MissionNetMgr::Instance().StartRewardMissionReq(m_config->MissionID, m_curSelecHeroList);
    Close();
}

// Rebuilds the requirement lines from the placed heroes, so it has to be called after each change
// of the slots. Empty slots drop out because HeroByNo gives null for 0.
void MissionOfferRewardSelectHeroUI::RefreshDispatchTextInfo() {
    if (!m_config) return;
    std::vector<std::shared_ptr<HeroDataEntry>> placed;
    for (uint32_t no : m_curSelecHeroList)
        if (auto hero = HeroByNo(no)) placed.push_back(hero);
    auto any = [&](auto test) { return std::any_of(placed.begin(), placed.end(), [&](const auto& h) { return test(*h); }); };
    m_lines.clear();
    // Kept in a named local because the argument only views the string; the text has to outlive
    // the formatting call. The star and profession texts below follow the same pattern.
    const std::string title = UICommonCfg::GetHeroQualityTitle(m_config->HeroQualityMin);
    std::vector<FormatArg> args{std::string_view(title)};
    m_lines.push_back({G::R(kTextQualityLine, std::span<const FormatArg>(args)),
                       any([&](const HeroDataEntry& h) { return GradingOf(h) >= m_config->HeroQualityMin; })});
    const std::string star = std::to_string(m_config->HeroStarMin);
    std::vector<FormatArg> starArgs{std::string_view(star)};
    m_lines.push_back({G::R(kTextStarLine, std::span<const FormatArg>(starArgs)), any([&](const HeroDataEntry& h) { return h.Star >= m_config->HeroStarMin; })});
    for (size_t i = 0; i < std::min<size_t>(m_config->RequiredHeroNum, m_config->HeroProfessionIDList.size()); ++i) {
        const int32_t p = m_config->HeroProfessionIDList[i];
        if (p == 0) continue;
        const std::string name = HeroConfigMgr::Instance().GetHeroProfessionName(p);
        std::vector<FormatArg> pArgs{std::string_view(name)};
        m_lines.push_back({G::R(kTextProfessionLine, std::span<const FormatArg>(pArgs)), any([&](const HeroDataEntry& h) { return ProfessionOf(h) == p; })});
    }
    // Quality and star always take two lines, so the panel grows from the fourth listed profession
    // on: 2 + 4 = 6. With three it is 5 and the height stays.
    if (m_lines.size() > 5)
        if (auto* bg = dynamic_cast<Engine::RectTransform*>(m_rectBg.get())) {
            Engine::Vector2 size = bg->sizeDelta();
            size.y = kTallPanel;
            bg->SetSizeDelta(size);
        }
    AdjustIconNum<DispatchTextInfoItem>(&m_textInfoItemList, static_cast<int>(m_lines.size()), m_tfDispatchTextInfo.get(), m_itemDispatchText.get());
    for (size_t i = 0; i < m_lines.size() && i < m_textInfoItemList.size(); ++i) m_textInfoItemList[i]->SetValue(m_lines[i]);
}

}  // namespace KyvGame
