/*
 * Keeps the picks of a material grid, draws the slot that shows them, and draws a skill slot for a
 * hero. An owner page or stage window binds a slot with SetItemParentUI and then RefreshItem;
 * Redraw shows the cost and picks, and RefreshBasicInfo asks the owner what its other grids hold
 * to find the candidates and whether the cost can be met. A click hands these to the picker window
 * along with the grid itself, so slot and picker work on the same pick list. DetailSkillItem
 * stands apart: it finds a skill by hero and index and opens its tips on a click.
 */
#include "features/heroes/screens/HeroStarUpMaterial.h"

#include <algorithm>

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/GameEnums.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Item.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroPickMaterialUI.h"
#include "features/heroes/screens/HeroSkillTips.h"
#include "features/heroes/screens/HeroSpSkillIconItem.h"
#include "features/heroes/screens/HeroSpUpdatePage.h"
#include "features/heroes/screens/HeroStarUpPage.h"
#include "features/heroes/screens/HeroStarUpStage.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "session/player/ActorHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/RedNoteIcon.h"
#include "protocol/schema/Result.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Layout.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// Candidates by quality, the hero being starred up left out; ties keep the roster's order.
void SortCandidates(std::vector<HeroDataEntryPtr>& list, uint32_t selfNo) {
    // Null entries have to go before the sort, whose comparison reads Quality from both sides.
    std::erase_if(list, [selfNo](const HeroDataEntryPtr& h) { return !h || h->HeroNO == selfNo; });
    std::stable_sort(list.begin(), list.end(),
                     [](const HeroDataEntryPtr& a, const HeroDataEntryPtr& b) { return a->Quality < b->Quality; });
}

}  // namespace

// The cost is copied field by field, so the grid carries its own and does not point into the
// config row.
HeroStarUpGridInfo::HeroStarUpGridInfo(int32_t gridIndex, const ResDef::HeroStarUpCostEntryCfg& costCfg) : m_gridIndex(gridIndex) {
    ResDef::HeroStarUpCostEntryCfg::VisitFieldPairs(m_costCfg, costCfg, [](auto, auto& to, const auto& from) { to = from; });
}

// Heroes and item units fill the same places: a cost of 3 with 2 heroes and 1 item leaves 0. The
// comparison comes before the subtraction because the unsigned result would wrap if there were
// more picks than places.
uint32_t HeroStarUpGridInfo::GetLeftSelectCount() const {
    const size_t picked = m_selectHeroNoList.size() + m_selectItemIDList.size();
    return picked >= m_costCfg.CostCnt ? 0 : m_costCfg.CostCnt - static_cast<uint32_t>(picked);
}

// A full grid refuses the pick, stays unchanged and returns false.
bool HeroStarUpGridInfo::AddHeroNo(uint32_t heroNo) {
    if (GetLeftSelectCount() == 0) return false;
    m_selectHeroNoList.push_back(heroNo);
    return true;
}

// The list holds one entry per unit, so the same id may stand in it several times: adding item 7
// twice takes two places.
bool HeroStarUpGridInfo::AddItem(uint32_t itemId) {
    if (GetLeftSelectCount() == 0) return false;
    m_selectItemIDList.push_back(itemId);
    return true;
}

void HeroStarUpGridInfo::RemoveSelectedHero(uint32_t heroNo) {
    if (auto it = std::find(m_selectHeroNoList.begin(), m_selectHeroNoList.end(), heroNo); it != m_selectHeroNoList.end()) m_selectHeroNoList.erase(it);
}

// Takes out a single unit: 7, 7, 9 without one 7 leaves 7, 9. An id that was not picked changes
// nothing.
void HeroStarUpGridInfo::RemoveSelectItem(uint32_t itemId) {
    if (auto it = std::find(m_selectItemIDList.begin(), m_selectItemIDList.end(), itemId); it != m_selectItemIDList.end()) m_selectItemIDList.erase(it);
}

bool HeroStarUpGridInfo::IsHeroSelected(uint32_t heroNo) const {
    return std::find(m_selectHeroNoList.begin(), m_selectHeroNoList.end(), heroNo) != m_selectHeroNoList.end();
}

bool HeroStarUpGridInfo::IsItemSelected(uint32_t itemId) const {
    return std::find(m_selectItemIDList.begin(), m_selectItemIDList.end(), itemId) != m_selectItemIDList.end();
}

// Folds the unit list into counts: 7, 7, 9 becomes 7 with 2 and 9 with 1.
std::map<uint32_t, uint32_t> HeroStarUpGridInfo::GetSelectItemIdCount() const {
    std::map<uint32_t, uint32_t> out;
    for (uint32_t id : m_selectItemIDList) ++out[id];
    return out;
}

// Replaces both lists instead of adding to them. The vectors stay the same objects, so the list
// address a slot took in RefreshItem still identifies this grid.
void HeroStarUpGridInfo::AddRangeHeroListAndItemList(const std::vector<uint32_t>& heroes, const std::vector<uint32_t>& items) {
    m_selectHeroNoList = heroes;
    m_selectItemIDList = items;
}

// Collects the heroes picked in the grids other than the given one, so that a slot can leave them
// out of its own candidates.
std::vector<uint32_t> OtherGridsHeroNos(const std::vector<HeroStarUpGridPtr>& grids, int gridIndex) {
    std::vector<uint32_t> out;
    for (const HeroStarUpGridPtr& g : grids)
        if (g->m_gridIndex != gridIndex) out.insert(out.end(), g->m_selectHeroNoList.begin(), g->m_selectHeroNoList.end());
    return out;
}

// Sums units over the other grids: picks 7, 7 in one and 7 in another give 3 for item 7.
// RefreshBasicInfo subtracts this from the owned count.
std::map<uint32_t, uint32_t> OtherGridsItemUnits(const std::vector<HeroStarUpGridPtr>& grids, int gridIndex) {
    std::map<uint32_t, uint32_t> out;
    for (const HeroStarUpGridPtr& g : grids)
        if (g->m_gridIndex != gridIndex)
            for (uint32_t id : g->m_selectItemIDList) ++out[id];
    return out;
}

void HeroStarLvUpMtItem::ScriptGenerator() {
    m_tfHeroNode = FindChild("m_tfHeroNode");
    m_goRewardNode = HeroUi::ObjectAt(*this, "m_goRewardNode");
    m_tfRewardNode = FindChild("m_goRewardNode/m_tfRewardNode");
    m_tfItemRedNode = HeroUi::ObjectAt(*this, "m_tfItemRedNode");
    m_imgNoSelect = HeroUi::ObjectAt(*this, "m_imgNoSelect");
    m_goAdd = HeroUi::ObjectAt(*this, "m_goAdd");
    m_textCostNumInfo = FindChildComponent<Engine::Text>("m_textCostNumInfo");
    m_rectHeroNameBG = FindChild("m_rectHeroNameBG");
    m_textHeroName = FindChildComponent<Engine::Text>("m_rectHeroNameBG/m_textHeroName");
    m_btnCurItem = OwnComponent<Engine::Button>();
}

void HeroStarLvUpMtItem::BindMemberProperty() {
    // Remembered so that Redraw can notice that the current player has changed since the slot was
    // bound.
    m_pd = HeroCurPlayer();
    if (m_tfHeroNode) m_heroItem = CreateWidgetByType<HeroItem>(m_tfHeroNode.get());
    if (m_btnCurItem) m_btnCurItem->onClick.AddListener([this] { OnItemClick(); });
    // The item's dot is always on; the node's visibility decides.
    if (m_tfItemRedNode && (m_itemRedDot = CreateWidgetByType<RedNoteIcon>(m_tfItemRedNode->transform(), true)))
        m_itemRedDot->ShowRedNode(true);
}

void HeroStarLvUpMtItem::OnDestroy() { ClearTheList(); }

// The pick list pointer leads into the grid, so it is dropped together with the reference to that
// grid.
void HeroStarLvUpMtItem::ClearTheList() {
    m_curHeroMtList.clear();
    m_pickedList = nullptr;
    m_gridInfo.reset();
}

// Each overload clears the other two typed parents, so a reused slot keeps no trace of its former
// one. m_owner serves the questions common to the three. Call it before RefreshItem, as Redraw
// needs the owner.
void HeroStarLvUpMtItem::SetItemParentUI(const HeroStarUpPage* page) {
    m_heroStarUpPage = page;
    m_heroStarUpStageUI = nullptr;
    m_heroSpUpdatePage = nullptr;
    m_owner = page;
}

void HeroStarLvUpMtItem::SetItemParentUI(const HeroStarUpStageUI* stage) {
    m_heroStarUpPage = nullptr;
    m_heroStarUpStageUI = stage;
    m_heroSpUpdatePage = nullptr;
    m_owner = stage;
}

// Only this overload sets m_heroSpUpdatePage, the pointer by which RefreshBasicInfo decides
// whether Sp heroes count as material.
void HeroStarLvUpMtItem::SetItemParentUI(const HeroSpUpdatePage* spPage) {
    m_heroStarUpPage = nullptr;
    m_heroStarUpStageUI = nullptr;
    m_heroSpUpdatePage = spPage;
    m_owner = spPage;
}

void HeroStarLvUpMtItem::SetItemScale(float scale) { HeroUi::SetScale(transform(), scale); }

// Binds the slot to the grid and then draws it. The slot refers to the grid without keeping it
// alive; the page that built it owns it. A null grid leaves the former binding.
void HeroStarLvUpMtItem::RefreshItem(const HeroDataEntryPtr& hero, const HeroStarUpGridPtr& grid,
                                     const ResDef::HeroStarGrowUpConfig* growCfg) {
    if (!grid) return;
    m_gridInfo = grid;
    m_pickedList = &grid->m_selectHeroNoList;
    Redraw(hero, *grid, growCfg);
}

// Redraws without binding anew. The address of the pick list is what identifies the grid, so a
// copy with equal picks does not pass.
void HeroStarLvUpMtItem::RefreshItem(const HeroDataEntryPtr& hero, const HeroStarUpGridInfo& grid,
                                     const ResDef::HeroStarGrowUpConfig* growCfg) {
    // Only the bound grid brings its pick list; any other leaves the slot as it is.
    if (PickedList() != &grid.m_selectHeroNoList) return;
    Redraw(hero, grid, growCfg);
}

void HeroStarLvUpMtItem::OnItemClick() {
    // A handler set from outside replaces the picker altogether and learns only the grid's index.
    if (m_onClick) {
        m_onClick(m_gridIndex);
        return;
    }
    HeroStarUpGridPtr grid = m_gridInfo.lock();
    UIManager* mgr = UISys::Mgr();
    if (!grid || !m_curStarUpHeroEntry || mgr == nullptr) return;
    // The window opens later, when the slot may have been redrawn or destroyed, so the callback
    // takes copies and does not capture the slot. The grid goes in weakly: if the page has rebuilt
    // its grids by then, the picker is not filled with a dropped one.
    HeroDataEntryPtr hero = m_curStarUpHeroEntry;
    std::vector<HeroDataEntryPtr> candidates = m_curHeroMtList;
    std::map<uint32_t, uint32_t> others = m_selectItemList;
    std::weak_ptr<HeroStarUpGridInfo> weak = grid;
    mgr->ShowWindowAsync<HeroPickMaterialUI>([hero, candidates, weak, others](HeroPickMaterialUI* w) {
        HeroStarUpGridPtr g = weak.lock();
        if (w == nullptr || !g) return;
        w->InitUI(g, hero, &candidates, &g->m_selectHeroNoList, others);
        if (hero->IsSp()) w->HideTips();
    }, false, true);
}

// Finds the heroes that fit the cost and whether they, with the replacement items, can cover it.
// Both results are reset before the checks, so an early return cannot leave another hero's
// candidates behind.
void HeroStarLvUpMtItem::RefreshBasicInfo(const HeroDataEntryPtr& hero, const HeroStarUpGridInfo& grid) {
    m_curStarUpHeroEntry = hero;
    m_curHeroMtList.clear();
    m_isHaveMtToStarUp = false;
    if (m_owner == nullptr || !hero || m_heroItem == nullptr) return;
    const HeroDataMgr& roster = HeroRoleData::RosterOrEmpty();
    const std::vector<uint32_t> otherHeroes = m_owner->GetCurTypeNeedFilterHeroMts(grid.m_gridIndex);
    m_selectItemList = m_owner->GetCurTypeNeedFilterItemId(grid.m_gridIndex);
    // Sp heroes may serve as material only for the Sp skill upgrade.
    const bool filterSp = m_heroSpUpdatePage == nullptr;
    // A hero picked in another grid is out for every cost kind that lists heroes. Those reported
    // by CheckHeroIsFight are dropped only with dropPlan, which the COST_SELF case alone passes.
    auto excluded = [&](const HeroDataEntryPtr& h, bool dropPlan) {
        if (!h) return true;
        if (std::find(otherHeroes.begin(), otherHeroes.end(), h->HeroNO) != otherHeroes.end()) return true;
        if (filterSp && h->IsSp()) return true;
        return dropPlan && roster.CheckHeroIsFight(h->HeroNO);
    };
    // Counts the item units that may stand in for heroes, less those picked in other grids: 5
    // owned and 2 used elsewhere leave 3. For COST_SELF it stays 0, as that cost is met by heroes
    // alone. The sum is signed so that a difference below zero does not wrap.
    int64_t spare = 0;
    if (grid.CostType() != HeroCostMtType::COST_SELF) {
        for (uint32_t id : grid.m_costCfg.ReplaceItemIDList) {
            if (id == 0) continue;
            auto used = m_selectItemList.find(id);
            spare += ActorHelper::GetItemCountByItemId(id) - (used != m_selectItemList.end() ? static_cast<int64_t>(used->second) : 0);
        }
    }
    const ResDef::HeroBaseConfig* base = hero->BaseCfg();
    switch (grid.CostType()) {
        case HeroCostMtType::COST_SELF:
            m_curHeroMtList = roster.GetEntryByStarLvAndHeroIdAndGrading(hero->HeroId, grid.m_costCfg.Star, grid.m_costCfg.Grading);
            std::erase_if(m_curHeroMtList, [&](const HeroDataEntryPtr& h) { return excluded(h, true); });
            break;
        case HeroCostMtType::COST_THOMOLOGY:
            m_curHeroMtList = roster.GetHomologyHeroEntryList(hero->HeroId, grid.m_costCfg.Star, grid.m_costCfg.Grading);
            std::erase_if(m_curHeroMtList, [&](const HeroDataEntryPtr& h) { return excluded(h, false); });
            break;
        case HeroCostMtType::COST_NOPROFESSION:
            m_curHeroMtList = roster.GetEntryByStarLvAndGrading(grid.m_costCfg.Star, grid.m_costCfg.Grading);
            std::erase_if(m_curHeroMtList, [&](const HeroDataEntryPtr& h) { return excluded(h, false); });
            break;
        default: break;
    }
    SortCandidates(m_curHeroMtList, hero->HeroNO);
    // Counted after SortCandidates, which also removes the hero being raised: three matches
    // including that hero make 2.
    const int64_t candidates = static_cast<int64_t>(m_curHeroMtList.size());
    switch (grid.CostType()) {
        case HeroCostMtType::COST_SELF:
            // Items do not help here: for a cost of 2, one candidate and one spare unit are too
            // few, while the two kinds below accept them.
            m_isHaveMtToStarUp = candidates >= grid.m_costCfg.CostCnt;
            HeroUi::SetText(m_textHeroName.get(), G::R(kSelfNameText, grid.m_costCfg.Star, hero->Name));
            break;
        case HeroCostMtType::COST_THOMOLOGY:
            m_isHaveMtToStarUp = candidates + spare >= grid.m_costCfg.CostCnt;
            HeroUi::SetText(m_textHeroName.get(),
                            G::R(kSameProfessionNameText, grid.m_costCfg.Star, base ? HeroConfigMgr::Instance().GetHeroProfessionName(static_cast<int32_t>(base->ProfessionID)) : std::string()));
            break;
        case HeroCostMtType::COST_NOPROFESSION:
            m_isHaveMtToStarUp = candidates + spare >= grid.m_costCfg.CostCnt;
            HeroUi::SetText(m_textHeroName.get(), G::R(kAnyHeroNameText, grid.m_costCfg.Star));
            break;
        case HeroCostMtType::COST_ITEM:
            m_isHaveMtToStarUp = ActorHelper::GetItemCountByItemId(grid.m_costCfg.ReplaceItemIDList[0]) >= static_cast<int64_t>(grid.m_costCfg.CostCnt);
            if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(grid.m_costCfg.ReplaceItemIDList[0]))
                HeroUi::SetText(m_textHeroName.get(), goods->Name);
            break;
        default: break;
    }
}

void HeroStarLvUpMtItem::Redraw(const HeroDataEntryPtr& hero, const HeroStarUpGridInfo& grid,
                                const ResDef::HeroStarGrowUpConfig* growCfg) {
    // Index and cost are taken over before the checks that can stop the drawing, so a click
    // handler already gets the new index.
    m_gridIndex = grid.m_gridIndex;
    m_curCostType = grid.CostType();
    ResDef::HeroStarUpCostEntryCfg::VisitFieldPairs(m_costEntryCfg, grid.m_costCfg, [](auto, auto& to, const auto& from) { to = from; });
    m_starLvUpCfg = growCfg;
    if (m_heroItem == nullptr && m_tfHeroNode) m_heroItem = CreateWidgetByType<HeroItem>(m_tfHeroNode.get());
    // The reward widget is created on the first draw and kept for later ones, unlike the hero
    // icon, which BindMemberProperty tries to create first.
    if (m_rewardItem == nullptr && m_tfRewardNode) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfRewardNode.get());
    // Without the player data it was bound with (none, or another role's since), a pick list or the hero
    // icon, the slot stays as it is.
    if (m_pd == nullptr || m_pd != HeroCurPlayer() || PickedList() == nullptr || m_heroItem == nullptr) return;
    const bool item = grid.CostType() == HeroCostMtType::COST_ITEM;
    HeroUi::SetActive(m_tfHeroNode.get(), !item);
    HeroUi::SetActive(m_goRewardNode.get(), item);
    if (item) {
        if (m_rewardItem && !grid.m_costCfg.ReplaceItemIDList.empty()) {
            // The number on the reward icon is switched off because the slot's own text shows the
            // picked and needed counts.
            m_rewardItem->InitItem(grid.m_costCfg.ReplaceItemIDList[0], 0, static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOODS));
            m_rewardItem->ActiveNum(false);
        }
    } else if (m_heroItem != nullptr && hero) {
        const int32_t star = static_cast<int32_t>(grid.m_costCfg.Star);
        // The icon shows the star and grading that the cost asks for, not those the hero has.
        m_heroItem->RefreshData(hero->HeroId, star, std::string(), true, 1.0f, grid.m_costCfg.Grading);
        m_heroItem->ShowOrHideGrading(grid.m_costCfg.Grading != 0, grid.m_costCfg.Grading);
        if (grid.CostType() != HeroCostMtType::COST_SELF) {
            // Any hero of the profession, or any hero at all: the generic portrait.
            m_heroItem->ShowOrHideProfessionIcon(grid.CostType() == HeroCostMtType::COST_THOMOLOGY);
            m_heroItem->ShowHeroNoProfessionIcon();
            m_heroItem->RefreshStar(star);
            m_heroItem->SetShadowMaskOn(false);
        } else {
            m_heroItem->ShowOrHideProfessionIcon(true);
        }
    }
    const size_t picked = grid.m_selectHeroNoList.size() + grid.m_selectItemIDList.size();
    HeroUi::SetText(m_textCostNumInfo.get(), StringFormat::Format("{0}/{1}", picked, grid.m_costCfg.CostCnt));
    // Without an owner the counter is still drawn, but nothing is known of the other grids, so
    // candidates, dots and marks stay as they were.
    if (m_owner == nullptr) return;
    // Must come before the lines below, which read m_isHaveMtToStarUp from it.
    RefreshBasicInfo(hero, grid);
    // The dots mean that the cost can be met but is not yet filled: at 1/2 with enough material a
    // dot is on, at 2/2 it goes off.
    const bool full = picked >= grid.m_costCfg.CostCnt;
    const bool heroKind = grid.CostType() == HeroCostMtType::COST_SELF || grid.CostType() == HeroCostMtType::COST_THOMOLOGY ||
                          grid.CostType() == HeroCostMtType::COST_NOPROFESSION;
    if (m_heroItem) {
        m_heroItem->SetRedNodeActive(heroKind && m_isHaveMtToStarUp && !full);
        m_heroItem->HideSpState();
    }
    HeroUi::SetActive(m_tfItemRedNode.get(), item && m_isHaveMtToStarUp && !full);
    HeroUi::SetActive(m_goAdd.get(), (grid.CostType() == HeroCostMtType::COST_THOMOLOGY || grid.CostType() == HeroCostMtType::COST_NOPROFESSION) && !full);
    HeroUi::SetActive(m_imgNoSelect.get(), !full);
    // Red while places are open; a full slot turns green or white depending on
    // m_costTextNumColorisGreen.
    if (m_textCostNumInfo)
        m_textCostNumInfo->SetColor(!full ? Engine::Color(1, 0, 0, 1)
                                          : m_costTextNumColorisGreen ? UICommonCfg::ParseColor(kGreenColor) : Engine::Color::white());
    // RefreshBasicInfo may have changed the name's length, so the background is laid out again at
    // once instead of waiting for the next layout pass.
    if (auto* rect = Engine::RectTransform::Of(m_rectHeroNameBG.get())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

namespace {
// Lets the enum be compared with the plain type number that RefreshData derives from its index.
constexpr uint32_t SkillTypeOf(SkillLvUpSkillType t) { return static_cast<uint32_t>(t); }
}  // namespace

void DetailSkillItem::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_imgMask = FindChildComponent<Engine::Image>("m_imgMask");
    m_goLock = HeroUi::ObjectAt(*this, "m_goLock");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textLv = FindChildComponent<Engine::Text>("m_textLv");
    m_tfSpSkillIcon = FindChild("m_tfSpSkillIcon");
}

void DetailSkillItem::BindMemberProperty() {
    // The badge is created once; RefreshData shows or hides it through this parent node.
    if (m_tfSpSkillIcon) m_spBadge = CreateWidgetByType<HeroSpSkillIconItem>(m_tfSpSkillIcon.get());
    if (m_spBadge) m_spBadge->SetScale(kSpBadgeScale);
    ClickSoundName = kClickSound;
    BindClickEvent([](DetailSkillItem* item) { item->ShowDescTipsUI(); });
}

// Opens nothing until RefreshData has found a skill, or while tips are off. The position is read
// at the click, so the tips appear where the slot is at that moment.
void DetailSkillItem::ShowDescTipsUI() {
    if (!m_tipsOn || m_skill == nullptr || !m_hero || transform() == nullptr) return;
    OpenHeroSkillTips(*m_hero, transform()->position(), m_skill);
}

// Indexes count from 0 and types from 1, so index 3 means type 4. A null hero leaves the slot as
// it was. If no skill is found, the level text is already new but the icons stay, and a click
// opens nothing because m_skill is null.
void DetailSkillItem::RefreshData(const HeroDataEntryPtr& hero, int32_t skillIndex, bool graySkill, bool showName,
                                  bool isShowSpIcon) {
    if (!hero) return;
    m_hero = hero;
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    const uint32_t type = static_cast<uint32_t>(skillIndex + 1);
    m_skill = cfg.GetUnlockSkillInfoBySkillType(hero->HeroId, type);
    // Only talents and awakenings grow in levels; the text is written for every type.
    HeroUi::SetActive(m_textLv.get(), type == SkillTypeOf(SkillLvUpSkillType::Genius) ||
                                          type == SkillTypeOf(SkillLvUpSkillType::Arousal));
    HeroUi::SetText(m_textLv.get(), StringFormat::Format(kLevelFormat, cfg.GetSkillLevel(hero->HeroId, hero->Star, type),
                                                          cfg.GetSkillMaxLevel(hero->HeroId, type)));
    if (m_skill == nullptr) return;
    // Reset for each refresh because the slot is reused: the branch for the special skill sets no
    // lock, and an earlier one would otherwise stay.
    m_locked = false;
    if (type == SkillTypeOf(SkillLvUpSkillType::SpGenius)) {
        HeroUi::SetActive(m_tfSpSkillIcon.get(), isShowSpIcon);
        // Updated even when its node is hidden. The false makes the badge not clickable, which
        // leaves the click to the skill slot.
        if (m_spBadge) m_spBadge->UpdateData(hero, static_cast<int32_t>(hero->HeroSpSkillLv), false);
    } else {
        HeroUi::SetActive(m_tfSpSkillIcon.get(), false);
        const uint32_t byStar = static_cast<uint32_t>(ResDef::SkillUnlockType::Star);
        const uint32_t byLevel = static_cast<uint32_t>(ResDef::SkillUnlockType::Level);
        // A skill that needs star 5 is locked at star 4 and open at 5; the level rule works the
        // same way. With an unlock type other than these two, the skill counts as open.
        m_locked = (m_skill->SkillUnlockType == byStar && hero->Star < m_skill->SkillUnlockNeed) ||
                   (m_skill->SkillUnlockType == byLevel && hero->HeroLv < m_skill->SkillUnlockNeed);
    }
    // A lock shows only as the gray of the whole slot.
    m_grayed = m_locked || graySkill;
    // Called with false as well, so that a slot grayed for an earlier skill gets its colours back.
    if (gameObject()) WukGame::UISpriteHelper::SetGray(gameObject(), m_grayed);
    HeroUi::SetActive(m_goLock.get(), false);
    const int skillType = static_cast<int>(type);
    HeroUi::SetSprite(m_imgBg.get(), UICommonCfg::GetSkillBgKuang(skillType), true);
    HeroUi::SetSprite(m_imgIcon.get(), m_skill->SkillIconName);
    HeroUi::SetSprite(m_imgMask.get(), UICommonCfg::GetSkillBgMask(skillType), true);
    // Written even when the name is not wanted, so that the name of an earlier skill does not
    // remain.
    HeroUi::SetText(m_textName.get(), showName ? cfg.GetSkillLvUpSkillTypeName(m_skill->SkillType) : std::string());
}

}  // namespace KyvGame
