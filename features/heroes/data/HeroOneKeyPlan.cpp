// One-key star-up planning: for every green hero that could be starred up now, the owned heroes each
// cost entry of its next star would consume; a hero consumed by one plan serves no other.
#include <algorithm>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "core/util/RedNoteMgr.h"
#include "features/heroes/data/HeroDataMgr.h"

namespace KyvGame {

namespace {

// Used both as the key of the grading config lookup and as the grading a candidate's base config
// must have, so the star cap and the filter always speak of the same grading.
constexpr uint32_t kGreenGrading = 2;

// A hero without a base config counts as grading 0, so it fails any cost that names a grading and
// passes only those that leave it at 0.
uint32_t GradingOfEntry(const HeroDataEntry& e) {
    const ResDef::HeroBaseConfig* cfg = e.BaseCfg();
    return cfg ? cfg->Grading : 0;
}

// Takes from the pool, in its order, while `need` lasts; the taken leave the pool.
void TakeFrom(std::vector<HeroDataEntryPtr>& pool, const ResDef::HeroStarUpCostEntryCfg& cost, bool checkGrading,
              uint32_t& need, std::vector<uint32_t>& taken) {
    // Stops as soon as `need` is 0, so the pool's order decides who is spent. `need` and `taken`
    // carry over between calls, letting one cost entry draw on several pools in turn.
    for (auto it = pool.begin(); it != pool.end() && need > 0;) {
        const HeroDataEntry& h = **it;
        // A cost star or grading of 0 accepts any value; otherwise it must match exactly, so a
        // cost of star 3 does not take a star 4 hero.
        const bool starFits = cost.Star == 0 || cost.Star == h.Star;
        const bool gradingFits = !checkGrading || cost.Grading == 0 || cost.Grading == GradingOfEntry(h);
        if (starFits && gradingFits) {
            taken.push_back(h.HeroNO);
            --need;
            it = pool.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

// Rebuilds everything from scratch: the reservation sets must be empty before the first plan,
// since each plan made below adds to them and narrows what later ones may use.
void HeroDataMgr::ComputeOneKeyList() {
    if (!m_isSelfData) return;
    m_heroOneKeyStarUpDatas.clear();
    m_canOneKeyStarList.clear();
    m_asOneKeyMaterialHeroNo.clear();
    m_oneKeyReserved.clear();
    m_oneKeyTargets.clear();
    const ResDef::HeroGradingConfig* green = HeroConfigMgr::Instance().GetHeroGradingConfig(kGreenGrading);
    if (green != nullptr) {
        for (const HeroDataEntryPtr& e : m_heroDataList) {
            const ResDef::HeroBaseConfig* cfg = e->BaseCfg();
            // Without the grading config there is no star cap to compare with, so the candidate
            // list stays empty and no plan is made.
            if (cfg != nullptr && cfg->Grading == kGreenGrading && e->Star < green->MaxStar) m_canOneKeyStarList.push_back(e);
        }
    }
    // Puts copies of one hero together, highest level first, so that of copies at level 30 and 10
    // the level 30 one is planned first and may consume the other. Ties keep the roster's order.
    std::stable_sort(m_canOneKeyStarList.begin(), m_canOneKeyStarList.end(), [](const auto& a, const auto& b) {
        if (a->HeroId != b->HeroId) return a->HeroId < b->HeroId;
        return a->HeroLv > b->HeroLv;
    });
    // The material order is sorted once per rebuild and filtered per target.
    const std::vector<HeroDataEntryPtr> materials = GetAllHeroMaterialList();
    const std::vector<HeroDataEntryPtr> candidates = m_canOneKeyStarList;
    for (const HeroDataEntryPtr& c : candidates) {
        // A candidate spent by an earlier plan can no longer be a target itself.
        if (m_oneKeyReserved.contains(c->HeroNO) || m_oneKeyTargets.contains(c->HeroNO)) continue;
        ComputeHeroCanUpStar(c, materials);
    }
    RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroOneKeyUpStar)->SelfNote(!m_heroOneKeyStarUpDatas.empty());
}

void HeroDataMgr::ComputeHeroCanUpStar(const HeroDataEntryPtr& selfDataEntry) {
    ComputeHeroCanUpStar(selfDataEntry, GetAllHeroMaterialList());
}

// Builds the plan in local pools and publishes it only once each cost entry is met, so an early
// return leaves the reservations and the plan list untouched.
void HeroDataMgr::ComputeHeroCanUpStar(const HeroDataEntryPtr& selfDataEntry, const std::vector<HeroDataEntryPtr>& materials) {
    if (!selfDataEntry) return;
    const ResDef::HeroStarGrowUpConfig* req = selfDataEntry->HeroStarGrowUpNxtConfig();
    if (req == nullptr) return;
    const ResDef::HeroBaseConfig* own = selfDataEntry->BaseCfg();
    std::vector<HeroDataEntryPtr> sameId, sameProfession, others;
    for (const HeroDataEntryPtr& h : materials) {
        // Neither the target itself, a hero in a fight, nor one that an earlier plan spends or
        // stars up may serve as material.
        if (h == selfDataEntry || h->IsFight) continue;
        if (m_oneKeyReserved.contains(h->HeroNO) || m_oneKeyTargets.contains(h->HeroNO)) continue;
        const ResDef::HeroBaseConfig* cfg = h->BaseCfg();
        if (h->HeroId == selfDataEntry->HeroId) {
            sameId.push_back(h);
        } else if (cfg != nullptr && own != nullptr && cfg->ProfessionID == own->ProfessionID) {
            sameProfession.push_back(h);
        } else {
            others.push_back(h);
        }
    }
    auto plan = std::make_shared<HeroOneKeyStarUpData>(selfDataEntry);
    for (const ResDef::HeroStarUpCostEntryCfg& cost : req->HeroStarUpCostList) {
        // The first entry of type 0 ends the cost list.
        if (cost.Type == 0) break;
        uint32_t need = cost.CostCnt;
        std::vector<uint32_t> taken;
        // Type 1 takes only copies of the same hero, type 2 adds the same profession, other types
        // add the rest. With type 2, a count of 3 and one fitting copy, it takes that copy and
        // then two of the same profession. Copies are checked for star but not for grading.
        TakeFrom(sameId, cost, false, need, taken);
        if (cost.Type != 1 && need > 0) TakeFrom(sameProfession, cost, true, need, taken);
        if (cost.Type != 1 && cost.Type != 2 && need > 0) TakeFrom(others, cost, true, need, taken);
        // One entry short drops the whole plan. Heroes taken for an entry have left the pools, so
        // two entries of one plan never count the same hero twice.
        if (need > 0) return;
        plan->AddUserHeroNo(std::move(taken));
    }
    for (uint32_t no : plan->GetAllUseHeroNo()) {
        m_asOneKeyMaterialHeroNo.push_back(no);
        m_oneKeyReserved.insert(no);
    }
    // Keeps later plans from consuming the hero this one stars up.
    m_oneKeyTargets.insert(selfDataEntry->HeroNO);
    m_heroOneKeyStarUpDatas.push_back(std::move(plan));
}

}  // namespace KyvGame
