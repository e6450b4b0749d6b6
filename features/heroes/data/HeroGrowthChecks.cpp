// What a hero can do next, and where the hero red dots show.
#include <algorithm>
#include <cstdint>
#include <map>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/data/HeroRoleData.h"
#include "protocol/schema/HeroData.h"
#include "session/player/ActorHelper.h"

namespace KyvGame {

namespace {

constexpr int32_t kTipInFightPlan = 21042700;
constexpr int32_t kTipInGongMing = 21042701;
// At this level the resonance dot stays off, whatever the heroes' levels.
constexpr uint32_t kGongMingTopLevel = 40;
constexpr const char* kDynamicItem = "RedNoteDynamicItem";

std::shared_ptr<RedNoteItem> Note(RedNoteNotify id) { return RedNoteMgr::Instance().GetRedNoteItem(id); }

void SetChild(RedNoteNotify id, uint64_t key, bool on) { Note(id)->GetDynamicChild(key, kDynamicItem)->SelfNote(on); }

// Gathers the row's costs into one list, so that they are checked together.
bool LevelMoneyEnough(const ResDef::LevelUpConsumedConfig& cfg) {
    std::vector<ActorHelper::MoneyConsumed> costs;
    for (const ResDef::MoneyConsumed& m : cfg.MoneyConsumedList)
        costs.push_back({static_cast<int32_t>(m.ConsumedMoneyType), m.ConsumedNum});
    return ActorHelper::CheckMultiCurrencyEnough(costs, false);
}

// Both sides are widened to 64 bits: a negative bag count would otherwise turn into a huge
// unsigned one, and a large need into a negative one.
bool BagHolds(uint32_t itemId, uint32_t count) {
    return static_cast<int64_t>(ActorHelper::GetItemCountByItemId(itemId)) >= static_cast<int64_t>(count);
}

// Null without a base row or a grading row, so callers test the result before reading it.
const ResDef::HeroGradingConfig* GradingCfg(const HeroDataEntry& e) {
    const ResDef::HeroBaseConfig* base = e.BaseCfg();
    return base ? HeroConfigMgr::Instance().GetHeroGradingConfig(base->Grading) : nullptr;
}

}  // namespace

// ---- Entry checks ----

bool HeroDataEntry::CheckMaxLevel() const {
    // A hero without a base row is not reported as being at its limit. Without a star row the cap
    // is 0, which any level reaches, so that hero does count as being at its limit.
    if (BaseCfg() == nullptr) return false;
    uint32_t cap = m_starCfg ? m_starCfg->StarCanArrivalMaxLv : 0;
    // The resonance limit applies once the hero has reached the minimum level, and it can only
    // lower the cap. With a star cap of 100, a base of 60 and an allowed difference of 20, the cap
    // becomes min(100, 80) = 80.
    if (HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_HERO_GONGMING, false) &&
        HeroLv >= HeroUIntParam(ResDef::FuncIdDef::GongMingNeedMinLv)) {
        // Without any hero other than Sp ones there is no resonance limit.
        if (std::optional<uint32_t> base = HeroDataMgrOf().ResonanceLevelBase(HeroNO))
            cap = std::min(cap, *base + HeroUIntParam(ResDef::FuncIdDef::HeroMaxDiffLv));
    }
    // A hero may already stand above the cap, because the base follows the other heroes and can
    // fall; it then counts as at its limit.
    return HeroLv >= cap;
}

// The level of the next break row, held down by the star cap: a row at 40 with a star cap of 30
// gives 30. isNextLv is added to the hero's level before the search. Unlike CheckMaxLevel, this
// leaves the resonance limit out.
uint32_t HeroDataEntry::GetCurMaxLevel(int32_t isNextLv) const {
    const ResDef::LevelUpConsumedConfig* next =
        HeroConfigMgr::Instance().GetNextBreakLevelUpConsumedCfg(static_cast<int32_t>(HeroLv) + isNextLv);
    // With no further break row, the present level is the answer.
    if (next == nullptr || BaseCfg() == nullptr) return HeroLv;
    if (m_starCfg == nullptr) return next->Level;
    return std::min(next->Level, m_starCfg->StarCanArrivalMaxLv);
}

bool HeroDataEntry::MoneyEnough() const { return m_lvUpCfg != nullptr && LevelMoneyEnough(*m_lvUpCfg); }

bool HeroDataEntry::BreakItemEnough() const {
    return m_lvUpCfg != nullptr && BagHolds(m_lvUpCfg->BreakCostItemID, m_lvUpCfg->BreakCostItemNum);
}

bool HeroDataEntry::CheckCanUpLv() const {
    if (m_lvUpCfg == nullptr || CheckMaxLevel() || !MoneyEnough()) return false;
    // The break item matters just for rows that ask for a break; others need money alone.
    return m_lvUpCfg->NeedBreak == 0 || BreakItemEnough();
}

// The counterpart of CheckCanUpLv for break rows: a row without a break answers false here even if
// the hero could level up.
bool HeroDataEntry::CheckCanUpBreak() const {
    if (CheckMaxLevel() || m_lvUpCfg == nullptr || m_lvUpCfg->NeedBreak != 1 || !MoneyEnough()) return false;
    return BreakItemEnough();
}

bool HeroDataEntry::CheckUpLvCondition() const {
    if (m_lvUpCfg == nullptr || CheckMaxLevel() || !MoneyEnough()) return false;
    // The item is asked for whenever the row names one, whatever NeedBreak says; that is the
    // difference from CheckCanUpLv.
    return m_lvUpCfg->BreakCostItemID == 0 ||
           ActorHelper::CheckItemEnough(m_lvUpCfg->BreakCostItemID, m_lvUpCfg->BreakCostItemNum, false);
}

bool HeroDataEntry::CheckHasBreak() const {
    // Reaching the lowest break level is enough here, while the level check below needs a level
    // above the quality's minimum.
    return HeroLv >= HeroConfigMgr::Instance().GetLevelUpMinBreakLv(static_cast<uint32_t>(Quality));
}

bool HeroDataEntry::CheckHasLevelUp() const {
    return HeroLv > HeroConfigMgr::Instance().GetQualityMinLevel(static_cast<uint32_t>(Quality));
}

bool HeroDataEntry::CheckHasStarGrowUp() const {
    const ResDef::HeroGradingConfig* grading = GradingCfg(*this);
    // A hero still at its grading's first star has not grown; one star more makes this true.
    return BaseCfg() != nullptr && grading != nullptr && Star > grading->InitStar;
}

bool HeroDataEntry::HeroStarUpStageIsActivateAll() const {
    // Counts the activated stages without looking at which they are, and answers false while
    // nobody is logged in.
    return HeroCurPlayer() != nullptr && m_minStarList.size() >= HeroDataMgr::StarUpStageNum;
}

// ---- Roster checks ----

bool HeroDataMgr::StagedGrowth(const HeroDataEntry& hero) const {
    // A StartMinStar of 0 means the grading has no stages.
    const ResDef::HeroGradingConfig* grading = GradingCfg(hero);
    // With a StartMinStar of 5, a hero of star 4 grows star by star and one of star 5 grows by
    // stages.
    return grading != nullptr && grading->StartMinStar != 0 && hero.Star >= grading->StartMinStar;
}

// Answers whether one star-up step could be paid now, without spending anything. The step is a
// single stage if isHaveStage is set, otherwise a whole star, and stage is ignored then. Callers
// choose the mode by StagedGrowth.
bool HeroDataMgr::IsCanUpdateHeroStar(const HeroDataEntry& heroData, bool isHaveStage, uint32_t stage) const {
    const ResDef::HeroGradingConfig* grading = GradingCfg(heroData);
    if (grading == nullptr || heroData.Star >= grading->MaxStar) return false;
    const ResDef::HeroStarGrowUpConfig* req = nullptr;
    if (isHaveStage) {
        // A stage that is already active can't be bought again, so it gives no dot.
        if (heroData.HeroStarUpStageIsActivate(stage)) return false;
        req = HeroConfigMgr::Instance().GetHeroStarGrowUpConfig(heroData.HeroId, heroData.Star, stage);
    } else {
        // Without stages, the requirement is the row the entry itself supplies for its next star.
        req = heroData.HeroStarGrowUpNxtConfig();
    }
    if (req == nullptr) return false;
    // The item cost is tested first, being cheaper than matching heroes; a CostItemID of 0 means
    // there is none.
    if (req->CostItemID != 0 && !BagHolds(req->CostItemID, req->CostNum)) return false;
    return IsEnoughToUp(req->HeroStarUpCostList, heroData, true);
}

// Serves the cost entries in order, first with heroes and then with replacement items. Candidates
// are taken from a local copy of the list, so no hero pays for two entries and the roster stays as
// it is. An earlier entry has first pick, and its choice is not revisited.
bool HeroDataMgr::IsEnoughToUp(std::span<const ResDef::HeroStarUpCostEntryCfg> costHero, const HeroDataEntry& heroData,
                               bool isFilterSp) const {
    std::vector<HeroDataEntryPtr> candidates = GetAllNoPlanHeroList(isFilterSp);
    const ResDef::HeroBaseConfig* own = heroData.BaseCfg();
    // Replacement items are counted once and shared by all entries.
    std::map<uint32_t, uint32_t> items;
    for (const ResDef::HeroStarUpCostEntryCfg& cost : costHero) {
        if (cost.Type == 0) continue;
        uint32_t need = cost.CostCnt;
        // Walking from the back lets the erase below leave the indexes still to be visited
        // unchanged. It also means that the last heroes in the list are used up first.
        for (size_t i = candidates.size(); i-- > 0 && need > 0;) {
            const HeroDataEntry& c = *candidates[i];
            // The hero is left out by address, so callers must pass the roster's own entry; a copy
            // would let it count as its own material.
            if (&c == &heroData) continue;
            // A Star or Grading of 0 in the cost puts no condition on the material.
            if (cost.Star != 0 && cost.Star != c.Star) continue;
            const ResDef::HeroBaseConfig* cb = c.BaseCfg();
            // A candidate without a base row gets grading 0 and so fits just those entries that
            // ask for no grading.
            const uint32_t grading = cb ? cb->Grading : 0;
            if (cost.Grading != 0 && cost.Grading != grading) continue;
            bool fits = false;
            // Type 1 wants the same hero id, type 2 the same profession and type 3 takes anyone.
            // An unknown type matches no hero, which leaves its need to the replacement items.
            switch (cost.Type) {
                case 1: fits = c.HeroId == heroData.HeroId; break;
                case 2: fits = cb != nullptr && own != nullptr && cb->ProfessionID == own->ProfessionID; break;
                case 3: fits = true; break;
                default: break;
            }
            if (!fits) continue;
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
            --need;
        }
        if (need > 0) {
            for (uint32_t itemId : cost.ReplaceItemIDList) {
                if (itemId == 0 || need == 0) continue;
                // The bag is read when an item first comes up; later entries see what is left.
                // With 5 held and 3 needed, 3 are taken and the next entry finds 2.
                auto [it, fresh] = items.try_emplace(itemId, 0u);
                if (fresh) it->second = static_cast<uint32_t>(std::max(0, ActorHelper::GetItemCountByItemId(itemId)));
                const uint32_t take = std::min(it->second, need);
                it->second -= take;
                need -= take;
            }
        }
        if (need > 0) return false;
    }
    return true;
}

bool HeroDataMgr::IsCanUpdateSpSkill(const HeroDataEntry& heroData) const {
    if (!heroData.IsSp()) return false;
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    // No row for the following stage means that the skill is at its top.
    if (cfg.GetHeroSpSkillCfgByStage(heroData.HeroId, heroData.HeroSpSkillLv + 1) == nullptr) return false;
    // The price of the step stands in the row of the present stage, not in that of the next one.
    const ResDef::SPHeroConfig* cur = cfg.GetHeroSpSkillCfgByStage(heroData.HeroId, heroData.HeroSpSkillLv);
    if (cur == nullptr) return false;
    return IsEnoughToUp(cur->CostHero, heroData, false);
}

std::vector<HeroDataEntryPtr> HeroDataMgr::GetAllCanBeLinkHeroList(uint32_t profession) const {
    std::vector<HeroDataEntryPtr> out;
    for (const HeroDataEntryPtr& e : m_heroDataList) {
        const ResDef::HeroBaseConfig* cfg = e->BaseCfg();
        if (cfg == nullptr || cfg->ProfessionID != profession) continue;
        // Sp heroes, heroes already linked and those of star 4 or less can't be linked, so star 5
        // is the lowest that qualifies.
        if (e->IsSp() || e->IsLinkTarget || e->Star <= 4) continue;
        out.push_back(e);
    }
    return out;
}

bool HeroDataMgr::IsLinkTargetRed(const HeroDataEntry& heroData) const {
    if (!heroData.IsSp()) return false;
    const ResDef::HeroBaseConfig* base = heroData.BaseCfg();
    const bool free = CheckHeroIsInFightPlan(heroData.HeroNO) && heroData.SpLinkHeroNo == 0 &&
                      !GetAllCanBeLinkHeroList(base->ProfessionID).empty();
    HeroDataEntryPtr linked = heroData.SpLinkHeroNo != 0 ? GetDataEntry(heroData.SpLinkHeroNo) : nullptr;
    // A link number whose hero is not in the roster ends here too; free is false then, because it
    // needs a link number of 0.
    if (!linked) return free;
    const bool grow = linked->CheckCanUpLv() || linked->CheckCanUpBreak();
    // A linked hero that does not grow by stages is judged by its next whole star.
    if (!StagedGrowth(*linked)) return free || grow || IsCanUpdateHeroStar(*linked, false, 0);
    if (free || grow) return true;
    if (HeroCurPlayer() != nullptr) {
        for (uint32_t s = 1; s <= StarUpStageNum; ++s)
            if (IsCanUpdateHeroStar(*linked, true, s)) return true;
    }
    // With all stages active no single stage can be bought, but the hero is ready for its next
    // step, so the dot shows.
    return linked->HeroStarUpStageIsActivateAll();
}

std::vector<HeroDataEntryPtr> HeroDataMgr::GetCanDecomposeList() const {
    std::vector<HeroDataEntryPtr> out;
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    for (const HeroDataEntryPtr& e : m_heroDataList) {
        // Fighting heroes are left out altogether, while resonance heroes stay in the list and are
        // moved behind the pickable ones below.
        if (CheckHeroIsInFightPlan(e->HeroNO)) continue;
        if (cfg.GetHeroDecomposeConfig(e->HeroId, e->Star) != nullptr) out.push_back(e);
    }
    // The stable form keeps the roster order within both groups.
    std::stable_partition(out.begin(), out.end(), [this](const HeroDataEntryPtr& e) { return IsCurCanPick(e->HeroNO, false); });
    return out;
}

bool HeroDataMgr::IsCurCanPick(uint32_t curPickHeroNo, bool isShowTips) const {
    // The plan is tested first, so a hero in both lists gets the plan's tip alone.
    if (CheckHeroIsInFightPlan(curPickHeroNo)) {
        if (isShowTips) CoreHooks::ShowTip(G::R(kTipInFightPlan));
        return false;
    }
    if (IsHeroInGongMingList(curPickHeroNo)) {
        if (isShowTips) CoreHooks::ShowTip(G::R(kTipInGongMing));
        return false;
    }
    return true;
}

// ---- Red-dot passes ----

void HeroDataMgr::CheckHeroRedNoteState() {
    if (!m_isSelfData) return;
    for (const HeroDataEntryPtr& hero : m_heroDataMapOrder) {
        bool on = false;
        const ResDef::HeroBaseConfig* base = hero->BaseCfg();
        // Without a base row, or with nobody of that profession in the plan, there is no fighter
        // to compare with and the dot goes off.
        HeroDataEntryPtr fighter = base ? GetFightHeroDataByProfession(base->ProfessionID) : nullptr;
        if (fighter) {
            const bool staged = StagedGrowth(*hero);
            const bool link = IsLinkTargetRed(*hero);
            const bool inPlan = CheckHeroIsInFightPlan(hero->HeroNO);
            const bool sp = hero->IsSp() && inPlan && IsCanUpdateSpSkill(*hero);
            bool grow = false;
            if (!inPlan && !hero->IsLinkTarget) {
                // A hero on the bench gets a dot if it would be a stronger choice. Against a
                // fighter of 500, a value of 500 gives none and 501 does.
                grow = fighter->FightVal < hero->FightVal;
            } else if (!hero->IsSp()) {
                const bool lv = hero->CheckCanUpLv() || hero->CheckCanUpBreak();
                if (staged && HeroCurPlayer() != nullptr) {
                    grow = lv || hero->HeroStarUpStageIsActivateAll();
                    // The loop ends at the first stage that can be bought, or does not start if
                    // the dot is already due.
                    for (uint32_t s = 1; !grow && s <= StarUpStageNum; ++s) grow = IsCanUpdateHeroStar(*hero, true, s);
                } else {
                    grow = lv || IsCanUpdateHeroStar(*hero, false, 0);
                }
            }
            on = sp || grow || link;
        }
        // Written for off as well, which clears a dot left from an earlier pass.
        SetChild(RedNoteNotify::RedHeroPlanPageItem, hero->HeroNO, on);
    }
    // A hero that left the roster (sold, decomposed, not in the server's last whole list) takes its
    // dot with it: the node keeps one child per hero held, not one per hero ever seen.
    Note(RedNoteNotify::RedHeroPlanPageItem)->RemoveDynamicChildren([this](uint64_t heroNo) {
        // The range test must come before the cast: a key of 2^32 + 5 would otherwise shrink to 5
        // and pass for hero 5.
        return heroNo > UINT32_MAX || m_heroDataDic.count(static_cast<uint32_t>(heroNo)) == 0;
    });
    CheckCanShowZhenRongRed();
    CheckGongMingCanUp();
    CheckCanDecomposeRed();
}

// Sets the detail dots for the one hero being looked at. It returns early, leaving the notes as
// they were, without a hero, a base row or a planned hero of the same profession.
void HeroDataMgr::CheckSelectHeroRed(const HeroDataEntry* heroData) {
    if (heroData == nullptr) return;
    const ResDef::HeroBaseConfig* base = heroData->BaseCfg();
    if (base == nullptr || !GetFightHeroDataByProfession(base->ProfessionID)) return;
    const bool inPlan = CheckHeroIsInFightPlan(heroData->HeroNO);
    // Growth dots are meant for heroes in use, either fighting or linked to an Sp hero.
    const bool active = inPlan || heroData->IsLinkTarget;
    const bool isSp = heroData->IsSp();
    Note(RedNoteNotify::RedHeroCanUpdateLvOrBreak)
        ->SelfNote((heroData->CheckCanUpLv() || heroData->CheckCanUpBreak()) && !isSp && active);
    const bool canLink = inPlan && heroData->SpLinkHeroNo == 0 && !GetAllCanBeLinkHeroList(base->ProfessionID).empty();
    Note(RedNoteNotify::RedSpHeroCanLink)->SelfNote(isSp && (canLink || IsLinkTargetRed(*heroData)));
    Note(RedNoteNotify::RedSpHeroCanUpdateSkill)->SelfNote(IsCanUpdateSpSkill(*heroData));
    const bool staged = StagedGrowth(*heroData);
    Note(RedNoteNotify::RedHeroStarUp)->SelfNote(!staged && !isSp && IsCanUpdateHeroStar(*heroData, false, 0) && active);
    if (HeroCurPlayer() != nullptr && !isSp) {
        for (uint32_t s = 1; s <= StarUpStageNum; ++s)
            SetChild(RedNoteNotify::RedHeroStarUp, s, staged && IsCanUpdateHeroStar(*heroData, true, s) && active);
    }
    if (staged) {
        // The line for whole stars wrote false for a staged hero. This sets the note again once
        // all stages are active, a state the stage children can't show because active stages
        // answer false.
        Note(RedNoteNotify::RedHeroStarUp)->SelfNote(heroData->HeroStarUpStageIsActivateAll());
        CheckHeroRedNoteState();
    }
    const bool equip = HeroHooks::UpdateProfessionEquipRed && HeroHooks::UpdateProfessionEquipRed(base->ProfessionID);
    Note(RedNoteNotify::RedHeroDetail)->SelfNote(equip);
}

void HeroDataMgr::CheckCanShowZhenRongRed() {
    if (!m_isSelfData) return;
    std::shared_ptr<RedNoteItem> note = Note(RedNoteNotify::RedHeroZhenRong);
    // The children stay (badges follow them); their own notes are recomputed.
    for (const auto& child : note->GetChildrenDict()) child.item->SelfNote(false);
    bool any = false;
    for (const ResDef::HeroZhenRongConfig* cfg : HeroConfigMgr::Instance().GetAllZhenRongCfgs()) {
        // A claimed prize turns the dot off before any slot is examined.
        bool on = !IsGainZhenRongPrize(cfg->ZhenRongID);
        for (const ResDef::ZhenRongHeroEntryCfg& slot : cfg->HeroList) {
            if (!on) break;
            if (slot.HeroID == 0) continue;
            // Without the hook the best star is 0, so a slot that asks for star 1 or more keeps
            // the dot off.
            const uint32_t maxStar = HeroHooks::TuJianMaxStar ? HeroHooks::TuJianMaxStar(slot.HeroID) : 0;
            on = maxStar >= slot.Star;
        }
        note->GetDynamicChild(cfg->ZhenRongID, kDynamicItem)->SelfNote(on);
        any = any || on;
    }
    note->SelfNote(any);
}

void HeroDataMgr::CheckGongMingCanUp() {
    if (!m_isSelfData) return;
    bool on = false;
    if (HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_HERO_GONGMING, false) && m_hasGongMingData) {
        if (const ResDef::HeroGongMingConfig* cfg = HeroConfigMgr::Instance().GetHeroLvByHeroGongMingLv(m_gongMingData->GongMingLv)) {
            const size_t n = m_heroGongMingDataList.size();
            // Reads the fifth hero of the list, or the last if there are fewer: index 4 of 8
            // heroes, index 2 of 3. The test for an empty list keeps n - 1 from wrapping around.
            const uint32_t lowest = n == 0 ? 0 : m_heroGongMingDataList[std::min<size_t>(n - 1, 4)]->HeroLv;
            on = lowest >= cfg->UpNeedHeroLv && m_gongMingData->GongMingLv < kGongMingTopLevel;
        }
    }
    Note(RedNoteNotify::RedHeroGongMing)->SelfNote(on);
}

void HeroDataMgr::CheckCanDecomposeRed() {
    const size_t count = GetCanDecomposeList().size();
    // Resonance heroes count too, since the list keeps them. A tuning value of 0 would light the
    // dot even for an empty list.
    Note(RedNoteNotify::RedCanDecomposeHero)->SelfNote(count >= HeroUIntParam(ResDef::FuncIdDef::HeroDecomposeRedNeedNum));
}

// Turns the dots off without checking the heroes again; the next CheckHeroRedNoteState may light
// them once more.
void HeroDataMgr::ClearHeroRedByHeroNoList(std::span<const uint32_t> heroNoList) {
    for (uint32_t no : heroNoList) SetChild(RedNoteNotify::RedHeroPlanPageItem, no, false);
}

// One hero that is not Sp is enough for a base to exist. The empty result lets CheckMaxLevel skip
// the limit instead of taking a made-up level for it.
std::optional<uint32_t> HeroDataMgr::ResonanceLevelBase(uint32_t heroNo) const {
    for (const HeroDataEntryPtr& e : m_heroDataList)
        if (!e->IsSp()) return GetMinLvFormGongMingListExpect(heroNo);
    return std::nullopt;
}

}  // namespace KyvGame
