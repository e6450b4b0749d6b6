/*
 * Runs the line-up window: a row of plan slots, a roster list below it and a filter by attribute.
 * ReadPlan copies the role's fight plan into a local list of hero numbers, where 0 is an empty
 * slot; clicks change that list, and Refresh then redraws the slots, plays the deploy sound,
 * rebuilds the roster and moves the pick. A slot's own entry mirrors the list, so code that
 * empties a slot changes both, which is what ClearSlot is for. OnCreate has to build the slots
 * before the plan is read into them.
 */
#include "features/stages/EmbattleUI.h"

#include <algorithm>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "config/schema/Model.h"
#include "core/events/schema/LogicEvents.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "features/guide/GuideHooks.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/shop/ShopUtil.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {
constexpr const char* kSameKindTip = "不能上阵相同的英雄";
}

// Returns a reference, so callers go straight to the roster without a null check.
HeroDataMgr& StagesHeroData() { return HeroRoleData::RosterOrEmpty(); }

// ---- a plan slot

void EmbattleHeroItem::ScriptGenerator() {
    m_btnSelf = OwnComponent<Engine::Button>();
    m_tfHero = FindChild("m_tfHero");
    m_gotaizi = WidgetUtil::ObjectAt(*this, "m_gotaizi");
    m_goAddtaizi = WidgetUtil::ObjectAt(*this, "m_goAddtaizi");
    m_goLight = WidgetUtil::ObjectAt(*this, "m_goLight");
    m_imgIcon = FindChildComponent<Engine::Image>("m_tfHero/m_imgIcon");
    m_tfAttr = FindChild("m_tfHero/m_tfAttr");
    m_imgTypeIcon = FindChildComponent<Engine::Image>("m_tfHero/m_tfAttr/m_imgTypeIcon");
    m_textlevel = FindChildComponent<Engine::Text>("m_tfHero/m_textlevel");
}

void EmbattleHeroItem::BindMemberProperty() {
    // The listener is added once and looks up m_onClick when the click comes. Refresh can
    // therefore set the callback again each time without piling up listeners.
    if (m_btnSelf) m_btnSelf->onClick.AddListener([this] {
        if (m_onClick) m_onClick(this);
    });
}

// Fills the slot for a hero; Refresh sends empty slots to SetVacancy and doesn't come here for
// them. Neighbours are staggered by index: slot 0 sits at y 10, slot 1 at -10, slot 2 at 10 again.
void EmbattleHeroItem::UpdateItem(const HeroDataEntryPtr& hero, int index) {
    if (m_tfHero) m_tfHero->SetLocalPosition(Engine::Vector3(0, index % 2 == 0 ? 10.0f : -10.0f, 0));
    if (m_imgIcon) m_imgIcon->transform()->SetLocalScale(Engine::Vector3(0.7f, 0.7f, 0.7f));
    m_entry = hero;
    if (hero) {
        if (const ResDef::ModelConfig* model = hero->ModelCfg()) UICommonCfg::SetSprite(m_imgIcon.get(), model->ImgName);
        if (const ResDef::HeroBaseConfig* base = hero->BaseCfg()) {
            // The profession id doubles as the attribute id here, the same match the roster filter
            // relies on.
            if (const ResDef::AttrDataConfig* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(static_cast<int32_t>(base->ProfessionID)))
                WukGame::UISpriteHelper::Instance().SetSprite(m_imgTypeIcon.get(), attr->smallIcon, true);
        }
        ShopUi::SetText(m_textlevel.get(), TextConfigMgr::Instance().GetText(kTextLevel, hero->HeroLv));
    }
    SetVacancy(false);
}

// Changes visibility only and leaves m_entry alone. Whether a slot counts as empty for the pick
// and the one-key buttons depends on m_entry, so whoever empties it has to clear that separately.
void EmbattleHeroItem::SetVacancy(bool v) {
    WidgetUtil::SetActive(m_imgIcon.get(), !v);
    WidgetUtil::SetActive(m_gotaizi.get(), !v);
    WidgetUtil::SetActive(m_tfAttr.get(), !v);
    WidgetUtil::SetActive(m_goAddtaizi.get(), v);
}

// Knows nothing of the other slots; that just one is picked is kept by the callers, which walk
// over all of them.
void EmbattleHeroItem::Pick(bool isPick) {
    IsPick = isPick;
    WidgetUtil::SetActive(m_goLight.get(), isPick);
}

// ---- window

void EmbattleUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_tfHeroContent = FindChild("m_tfHeroContent");
    m_scrollRect = WidgetUtil::ObjectAt(*this, "m_scrollRect");
    m_tfItemRoot = FindChild("m_scrollRect/m_tfItemRoot");
    m_itemGroup = WidgetUtil::ObjectAt(*this, "m_scrollRect/m_tfItemRoot/m_itemGroup");
    m_btnSaveHeroGroup = FindChildComponent<Engine::Button>("m_btnSaveHeroGroup");
    m_textSaveHero = FindChildComponent<Engine::Text>("m_btnSaveHeroGroup/m_textSaveHero");
    m_tfRaceTabNode = FindChild("m_tfRaceTabNode");
    m_itemRaceHeroTab = WidgetUtil::ObjectAt(*this, "m_tfRaceTabNode/m_itemRaceHeroTab");
    m_btnOnekeyUp = FindChildComponent<Engine::Button>("m_btnOnekeyUp");
    m_btnOnekeyDown = FindChildComponent<Engine::Button>("m_btnOnekeyDown");
    // The row and the tab are templates that the list and OnCreate make their copies from, so the
    // originals stay hidden.
    WidgetUtil::SetActive(m_itemGroup.get(), false);
    WidgetUtil::SetActive(m_itemRaceHeroTab.get(), false);
}

void EmbattleUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    // Only sends the request and leaves the local list as it is. The slots change when the
    // hero-change event has the plan read again.
    if (m_btnOnekeyUp) m_btnOnekeyUp->onClick.AddListener([this] { HeroNetMgr::Instance().OneKeyFightPlanEnterReq(m_curPlanIndex); });
    // Clears all the slots first and refreshes once, so emptying a full line-up gives one retire
    // sound and not one per slot.
    if (m_btnOnekeyDown) m_btnOnekeyDown->onClick.AddListener([this] {
        for (size_t i = 0; i < m_curplanEntryList.size(); ++i) ClearSlot(i);
        Refresh(true);
    });
    if (m_btnSaveHeroGroup) m_btnSaveHeroGroup->onClick.AddListener([this] {
        // One 0 in the list is enough for the not-full tip.
        const bool gap = std::find(m_curplanEntryList.begin(), m_curplanEntryList.end(), 0u) != m_curplanEntryList.end();
        ShopUi::ShowTipText(gap ? kTextNotFull : kTextSaved);
    });
}

void EmbattleUI::RegisterEvent() {
    // The plan is read before the redraw, so the window takes over the role's current plan and
    // drops what was only in the local list.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] {
        ReadPlan();
        Refresh(true);
    });
}

void EmbattleUI::OnCreate() {
    if (m_scrollRect) m_recycleListViewWidget = CreateWidget<UIRecycleListViewWidget<HeroItemGroup>>(m_scrollRect.get());
    // Unbounded until the first refresh sets the real count.
    if (Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr)
        view->InitListView(kUnboundRows, [this](Engine::LoopListView*, int row) { return OnGetItemByIndex(row); });
    for (int i = 0; i < kSlots; ++i) {
        EmbattleHeroItem* slot = CreateWidgetByType<EmbattleHeroItem>(m_tfHeroContent.get());
        // Pushed even when creation gave null, so that a position in this list stays the slot's
        // number in the plan; the loops over it skip nulls.
        m_planItemList.push_back(slot);
    }
    // Gives the first roster click a visible target before any refresh has placed the pick.
    if (!m_planItemList.empty() && m_planItemList[0]) m_planItemList[0]->Pick(true);
    if (Engine::Transform* all = FindChild("m_tfRaceTabNode/m_switchAll")) {
        m_switchAll = CreateWidget<SwitchTabItem>(all->sceneObject());
        if (m_switchAll) {
            m_switchAll->ClickSoundName = kTabSound;
            // The null tab and the 0 are what OnClickTab takes as no filter.
            m_switchAll->BindClickEvent([this](SwitchTabItem*) { OnClickTab(nullptr, 0); });
            m_switchAll->SetState(true);
        }
    }
    for (const ResDef::AttrDataConfig* attr : AttrDataConfigMgr::Instance().GetShowAttrCfg()) {
        if (attr == nullptr || !m_itemRaceHeroTab) continue;
        SwitchTabItem* tab = CreateWidgetByTemplate<SwitchTabItem>(m_itemRaceHeroTab.get(), m_tfRaceTabNode.get(), true);
        if (tab == nullptr) continue;
        tab->ClickSoundName = kTabSound;
        WukGame::UISpriteHelper::Instance().SetSprite(tab->FindChildComponent<Engine::Image>("m_icon"), attr->smallIcon, true);
        tab->SetRedNote(false);
        // Copied out, so the callback carries the plain id and not the loop's config pointer.
        const int32_t attrId = attr->AttrID;
        tab->BindClickEvent([this, attrId](SwitchTabItem* t) { OnClickTab(t, attrId); });
        tab->SetState(false);
        m_raceabList.push_back(tab);
    }
}

// The type is not used: whichever is passed, the window shows the current fight plan.
void EmbattleUI::InitUIType(EmbattleType) {
    ReadPlan();
    Refresh(true);
}

// Rebuilds the local list from the role's plan. A null hero in the plan becomes 0 and keeps its
// place, so the later heroes don't move up a slot.
void EmbattleUI::ReadPlan() {
    m_curplanEntryList.clear();
    const HeroDataMgr& heroes = StagesHeroData();
    const std::vector<HeroDataEntryPtr>& plan = heroes.GetCurFightPlanList();
    if (plan.empty()) {
        for (EmbattleHeroItem* slot : m_planItemList)
            if (slot) slot->m_entry = nullptr;
        // Filled with zeros and not left empty, because a hero can only be placed at an index the
        // list already has.
        m_curplanEntryList.assign(kSlots, 0);
        return;
    }
    for (const HeroDataEntryPtr& hero : plan) m_curplanEntryList.push_back(hero ? hero->HeroNO : 0);
}

// Empties slot i in the list and in the widget together. The bounds are tested apart since the two
// can differ in length. Nothing is redrawn, so a Refresh has to follow.
void EmbattleUI::ClearSlot(size_t i) {
    if (i < m_curplanEntryList.size()) m_curplanEntryList[i] = 0;
    if (i < m_planItemList.size() && m_planItemList[i]) m_planItemList[i]->m_entry = nullptr;
}

// Gives -1 when no slot is picked; were several picked, the last would win.
int EmbattleUI::PickedSlot() const {
    int picked = -1;
    for (size_t i = 0; i < m_planItemList.size(); ++i)
        if (m_planItemList[i] && m_planItemList[i]->IsPick) picked = static_cast<int>(i);
    return picked;
}

void EmbattleUI::PlaySound(uint32_t id) {
    // Recorded whether or not a player is hooked up, so the sequence of sounds can be read without
    // audio.
    sounds.push_back(id);
    if (GuideHooks::PlayUISoundEffect) GuideHooks::PlayUISoundEffect(id);
}

// Brings the window in line with the local list. With autoPick the pick jumps to the first empty
// slot; without it the pick stays where it is, which lets a slot just emptied by a click be filled
// next.
void EmbattleUI::Refresh(bool autoPick) {
    const HeroDataMgr& heroes = StagesHeroData();
    for (size_t i = 0; i < m_planItemList.size(); ++i) {
        EmbattleHeroItem* slot = m_planItemList[i];
        if (slot == nullptr) continue;
        // The list may be shorter than the row of slots; those beyond its end are drawn vacant.
        HeroDataEntryPtr hero = i < m_curplanEntryList.size() ? heroes.GetDataEntry(m_curplanEntryList[i]) : nullptr;
        if (hero == nullptr) {
            slot->SetVacancy(true);
            continue;
        }
        slot->UpdateItem(hero, static_cast<int>(i));
        slot->SetOnClick([this](EmbattleHeroItem* s) { OnClickPickHero(s); });
    }
    // Deploy sounds: nothing at the first refresh; later the first changed slot tells.
    if (m_isInitPlayAudio) {
        m_isInitPlayAudio = false;
    } else if (m_oldCurplanEntryList.size() != m_curplanEntryList.size()) {
        PlaySound(kSoundRetire);
    } else {
        for (size_t i = 0; i < m_curplanEntryList.size(); ++i) {
            if (m_curplanEntryList[i] == m_oldCurplanEntryList[i]) continue;
            PlaySound(m_curplanEntryList[i] != 0 ? kSoundDeploy : kSoundRetire);
            break;
        }
    }
    // Taken after the sounds; any earlier and the comparison would never find a change.
    m_oldCurplanEntryList = m_curplanEntryList;
    RebuildRoster();
    // Read from the slots' entries, so it has to come after the loop that updates them.
    bool full = true;
    for (size_t i = 0; i < m_planItemList.size(); ++i)
        if (m_planItemList[i] && m_planItemList[i]->m_entry == nullptr) full = false;
    if (autoPick && !full) {
        bool done = false;
        for (EmbattleHeroItem* slot : m_planItemList) {
            if (slot == nullptr) continue;
            // True for the first empty slot alone; the remaining ones get false, which also takes
            // the pick off its former slot.
            const bool pick = !done && slot->m_entry == nullptr;
            slot->Pick(pick);
            done = done || pick;
        }
    }
    WidgetUtil::SetActive(m_btnOnekeyUp.get(), !full);
    WidgetUtil::SetActive(m_btnOnekeyDown.get(), full);
}

// Heroes of the role's plan come first, then those not in it. The order follows the stored plan
// and not the local list, so a hero keeps his place in the roster while he is being moved in or
// out of a slot.
void EmbattleUI::RebuildRoster() {
    const HeroDataMgr& heroes = StagesHeroData();
    m_HeroList.clear();
    for (const HeroDataEntryPtr& hero : heroes.GetCurFightPlanList())
        if (hero) m_HeroList.push_back(hero);
    for (const HeroDataEntryPtr& hero : heroes.GetNoFightHeroList())
        if (hero) m_HeroList.push_back(hero);
    if (m_CurAttrType > 0) {
        // Heroes without a base config drop out only while a filter is on, as their attribute
        // can't be known.
        std::erase_if(m_HeroList, [this](const HeroDataEntryPtr& h) {
            const ResDef::HeroBaseConfig* base = h->BaseCfg();
            return base == nullptr || static_cast<int32_t>(base->ProfessionID) != m_CurAttrType;
        });
    }
    Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr;
    if (view == nullptr) return;
    constexpr size_t kInRow = HeroItemGroup::m_groupMaxItemCnt;
    // Rounds up so that a part-filled last row is counted: with rows of 4, 9 heroes give (9 + 3) /
    // 4 = 3 rows.
    view->SetListItemCount(static_cast<int>((m_HeroList.size() + kInRow - 1) / kInRow), true);
    // The row count is often the same as before, yet the heroes or their marks may have changed,
    // so the visible rows are drawn again.
    view->RefreshAllShownItem();
}

Engine::LoopListViewItem* EmbattleUI::OnGetItemByIndex(int row) {
    constexpr int kInRow = HeroItemGroup::m_groupMaxItemCnt;
    const int count = static_cast<int>(m_HeroList.size());
    // Null tells the list that there is no such row. This also keeps it empty while its count is
    // still unbounded: without heroes, row 0 already fails the test.
    if (row < 0 || row * kInRow >= count || m_recycleListViewWidget == nullptr || !m_itemGroup) return nullptr;
    HeroItemGroup* group = m_recycleListViewWidget->CreateItem(m_itemGroup.get());
    if (group == nullptr) return nullptr;
    group->UpdateItem(row);
    group->FillRow(m_HeroList, row);
    for (int k = 0; k < kInRow; ++k) {
        const int at = row * kInRow + k;
        HeroItem* item = group->GetItem(k);
        // The last row may have fewer heroes than places; without this the index would run past
        // the roster.
        if (item == nullptr || at >= count) continue;
        const HeroDataEntryPtr hero = m_HeroList[static_cast<size_t>(at)];
        item->UpdateItem(at);
        // Placing or removing a hero already sounds through Refresh, so the item's own click sound
        // is off.
        item->IsClickSound = false;
        // Marked from the local list, so the roster shows the line-up as it stands in the window.
        item->SetPick(std::find(m_curplanEntryList.begin(), m_curplanEntryList.end(), hero->HeroNO) != m_curplanEntryList.end());
        // Holds the hero and not his index, because a rebuild can put another hero at that index.
        item->SetCallBack([this, hero](HeroItem*) { OnChangHeroLick(hero); });
    }
    return group->LoopItem();
}

// Gives the rows on screen at the moment. The list reuses its rows, so the result should not be
// kept over a scroll or a refresh.
std::vector<HeroItemGroup*> EmbattleUI::Rows() const {
    std::vector<HeroItemGroup*> rows;
    Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr;
    if (view == nullptr) return rows;
    for (int index : view->ShownItemIndexes())
        if (Engine::LoopListViewItem* shown = view->GetShownItemByItemIndex(index))
            if (HeroItemGroup* row = m_recycleListViewWidget->GetItem(shown->ItemId())) rows.push_back(row);
    return rows;
}

void EmbattleUI::OnClickPickHero(EmbattleHeroItem* slot) {
    if (slot == nullptr) return;
    const auto it = std::find(m_planItemList.begin(), m_planItemList.end(), slot);
    if (it == m_planItemList.end()) return;
    const auto i = static_cast<size_t>(it - m_planItemList.begin());
    // A click on the slot already picked takes its hero out. Refresh gets false so that the pick
    // doesn't jump to an earlier empty slot.
    if (slot->IsPick) {
        // Emptied, and still picked.
        ClearSlot(i);
        Refresh(false);
        return;
    }
    // Only the pick moves and the line-up is unchanged, so no refresh is needed.
    for (EmbattleHeroItem* s : m_planItemList)
        if (s) s->Pick(s == slot);
    PlaySound(kSoundClick);
}

// A click on a hero in the line-up takes him out, and one on another hero puts him into the picked
// slot. The first test has to come before the check for the same kind: a placed hero shares his
// own HeroId and could otherwise never be removed.
void EmbattleUI::OnChangHeroLick(const HeroDataEntryPtr& hero) {
    if (hero == nullptr) return;
    for (size_t i = 0; i < m_curplanEntryList.size(); ++i) {
        if (m_curplanEntryList[i] == hero->HeroNO) {
            ClearSlot(i);
            Refresh(true);
            return;
        }
    }
    const int picked = PickedSlot();
    // Falls back to the first slot when none is picked.
    const size_t target = picked < 0 ? 0 : static_cast<size_t>(picked);
    const HeroDataMgr& heroes = StagesHeroData();
    for (uint32_t no : m_curplanEntryList) {
        const HeroDataEntryPtr other = no != 0 ? heroes.GetDataEntry(no) : nullptr;
        // HeroNO names one owned hero, HeroId his kind: two different numbers with one id are
        // refused. The hero in the target slot is compared too, so he isn't replaced by another of
        // his kind.
        if (other && other->HeroId == hero->HeroId) {
            ShopUi::ShowTip(kSameKindTip);
            return;
        }
    }
    if (target >= m_curplanEntryList.size()) return;
    // Overwrites what the slot held, so with a full line-up the picked hero is swapped out
    // directly.
    m_curplanEntryList[target] = hero->HeroNO;
    Refresh(true);
}

// A tab with a positive attribute turns the filter on; a null tab or 0 goes back to all heroes.
void EmbattleUI::OnClickTab(SwitchTabItem* tab, int32_t attrType) {
    if (tab != nullptr && attrType > 0) {
        if (m_switchAll) m_switchAll->SetState(false);
        m_CurAttrType = attrType;
    } else {
        m_CurAttrType = 0;
        if (m_switchAll) m_switchAll->SetState(true);
    }
    // With a null tab no entry matches, so all the attribute tabs go off.
    for (SwitchTabItem* t : m_raceabList)
        if (t) t->SetState(t == tab);
    // The plan hasn't changed, so the roster alone is rebuilt; pick, slots and sounds are left
    // out.
    RebuildRoster();
}

}  // namespace KyvGame
