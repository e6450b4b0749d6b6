/*
 * Builds the pool of rows a player may be offered, draws an offer from it and caches the offer
 * under a new gid until it is taken or rerolled. A request runs UpdateRandomLib, RandomSkill and
 * OpenOffer in that order; a reroll also strikes the old offer's rows from the pool before
 * drawing. m_tempLib carries the pool between these steps, so it has to be rebuilt for the right
 * type first. AutoRandomSelectHero uses neither pool nor offers and hands heroes straight to the
 * hero manager.
 */
#include "battle/player/RandomSkillCtrl.h"

#include <algorithm>

#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/level/BattleDropItemMgr.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/GamePlaySkillCtrl.h"
#include "battle/player/HeroEntity.h"

namespace BattleCore {

namespace {

constexpr uint8_t kTypeHero = 1;
constexpr uint8_t kTypeSkill = 2;

}  // namespace

RandomSkillCtrl::RandomSkillCtrl(BattlePlayer& ownPlayer) : m_ownPlayer(&ownPlayer) {
    BattleContext& context = Context();
    if (context.logic && context.logic->GetLevelBaseCfg()) {
        m_randomLibID = static_cast<uint32_t>(context.logic->GetLevelBaseCfg()->RandomLibId);
    }
    m_cacheDataIdList.clear();
    m_baseLibCache.clear();
    for (const SkillRandomConfig* row : context.Config<GamePlaySkillCfgMgr>().GetSkillRandomConfigList(m_ownPlayer, m_randomLibID)) {
        if (row->RandomType == kTypeHero) {
            m_heroRandomLibrary.push_back(row);
        } else if (row->RandomType == kTypeSkill) {
            m_skillRandomLibrary.push_back(row);
            if (row->PreSkill == 0) m_oneStageLibrary.push_back(row);
        }
        // A prerequisite is stored once, however many rows build on it.
        if (row->PreSkill != 0 && std::find(m_preSkillLib.begin(), m_preSkillLib.end(), row->PreSkill) == m_preSkillLib.end()) {
            m_preSkillLib.push_back(row->PreSkill);
        }
    }
}

BattleContext& RandomSkillCtrl::Context() const { return m_ownPlayer->Context(); }

// Without a level the answer is 0, which counts as not 4 and so leaves hero rows in feather pools.
uint8_t RandomSkillCtrl::LevelLogicType() const {
    const BattleLevelLogic* logic = Context().logic;
    return logic && logic->GetLevelBaseCfg() ? logic->GetLevelBaseCfg()->LogicType : 0;
}

bool RandomSkillCtrl::HeroOnGrid(uint32_t heroId) const {
    for (const HeroEntity* hero : m_ownPlayer->GetHeroList()) {
        if (hero->ActorConfigId() == heroId) return true;
    }
    return false;
}

uint32_t RandomSkillCtrl::GetSkillWeight(const SkillRandomConfig* cfg) { return cfg->Weights; }

bool RandomSkillCtrl::IsOwnOneStageEquip() const {
    const GamePlaySkillCtrl* gp = m_ownPlayer->GPSkillCtrl.get();
    if (!gp) return false;
    for (const SkillRandomConfig* row : m_oneStageLibrary) {
        if (gp->HasSelectedSkill(row->BindID)) return true;
    }
    return false;
}

// Only a gate: it is true even if the follow-up is already learned, and UpdateRandomLib then
// filters the rows one by one.
bool RandomSkillCtrl::IsHaveEquipCanLvUp() const {
    const GamePlaySkillCtrl* gp = m_ownPlayer->GPSkillCtrl.get();
    if (!gp) return false;
    for (uint32_t id : gp->LearnedSkill()) {
        if (std::find(m_preSkillLib.begin(), m_preSkillLib.end(), id) != m_preSkillLib.end()) return true;
    }
    return false;
}

// Also true when no row names skillID as its prerequisite, so a first-stage skill without
// follow-ups never enters the pool.
bool RandomSkillCtrl::IsHaveLearnedAllHigherLvEquip(uint32_t skillID) const {
    const GamePlaySkillCtrl* gp = m_ownPlayer->GPSkillCtrl.get();
    for (const SkillRandomConfig* row : m_skillRandomLibrary) {
        if (row->PreSkill == skillID && !(gp && gp->IsHaveLearnSkill(row->BindID))) return false;
    }
    return true;
}

void RandomSkillCtrl::UpdateRandomLib(RandomItemEventType randomType) {
    m_tempLib.clear();
    const GamePlaySkillCtrl* gp = m_ownPlayer->GPSkillCtrl.get();
    auto holds = [gp](uint32_t id) { return gp && gp->HasSelectedSkill(id); };
    auto learned = [gp](uint32_t id) { return gp && gp->IsHaveLearnSkill(id); };
    if (randomType == RandomItemEventType::RANDOM_TYPE_FEATHER) {
        // Below six skills, new first-stage rows and follow-ups may both appear; from six on, only
        // follow-ups of held skills do.
        if ((gp ? gp->SkillCount() : 0) < 6) {
            const bool ownOneStage = IsOwnOneStageEquip();
            for (const SkillRandomConfig* row : m_skillRandomLibrary) {
                if (row->PreSkill == 0) {
                    // Holding any first-stage skill shuts out all first-stage rows, not just its
                    // own.
                    if (!ownOneStage && !IsHaveLearnedAllHigherLvEquip(row->BindID)) m_tempLib.push_back(row);
                } else if (holds(row->PreSkill) && !learned(row->BindID)) {
                    m_tempLib.push_back(row);
                }
            }
        } else if (IsHaveEquipCanLvUp()) {
            for (const SkillRandomConfig* row :
                 Context().Config<GamePlaySkillCfgMgr>().GetSkillRandomConfigList(m_ownPlayer, m_randomLibID)) {
                if (row->PreSkill != 0 && holds(row->PreSkill) && !learned(row->BindID)) m_tempLib.push_back(row);
            }
        }
        if (LevelLogicType() != 4) {
            BattleHeroMgr* heroes = m_ownPlayer->HeroMgr();
            for (const SkillRandomConfig* row : m_heroRandomLibrary) {
                if (!HeroOnGrid(row->BindID) || !heroes) continue;
                const HeroEntity* hero = heroes->GetHeroEntityByHeroID(row->BindID);
                // A feather offers a hero already on the grid, to be raised until its compose
                // level is at the maximum; an egg offers only heroes not there.
                if (hero && !hero->IsMaxComposeLv()) m_tempLib.push_back(row);
            }
        }
    } else if (randomType == RandomItemEventType::RANDOM_TYPE_EGG) {
        for (const SkillRandomConfig* row : m_heroRandomLibrary) {
            if (!HeroOnGrid(row->BindID)) m_tempLib.push_back(row);
        }
    }
}

std::vector<const SkillRandomConfig*> RandomSkillCtrl::RandomSkill(RandomItemEventType randomType) {
    size_t allBelow = 0;
    int32_t drawn = 0;
    if (randomType == RandomItemEventType::RANDOM_TYPE_FEATHER) {
        allBelow = 4;
        drawn = 3;
    } else if (randomType == RandomItemEventType::RANDOM_TYPE_EGG) {
        allBelow = 6;
        drawn = 5;
    } else {
        return {};
    }
    // A small pool is returned whole, in library order, without spending random numbers. For a
    // feather, 3 rows give all 3, while 4 or more give a weighted draw of 3; for an egg, 5 give
    // all 5 and 6 or more a draw of 5.
    if (m_tempLib.size() < allBelow) return m_tempLib;
    std::vector<const SkillRandomConfig*> result;
    BattleContext& context = Context();
    context.randomUtil.RandomItem<const SkillRandomConfig*>(context.random, m_tempLib, drawn, &GetSkillWeight,
                                                           &SkillIsPutBack, result, true);
    return result;
}

void RandomSkillCtrl::OpenOffer(RandomItemEventType randomType, const std::vector<const SkillRandomConfig*>& rows,
                                bool isReRand) {
    auto offer = std::make_unique<RandomSkillData>();
    offer->GID = ++m_gid;
    offer->RandomType = static_cast<uint8_t>(randomType);
    for (const SkillRandomConfig* row : rows) offer->SkillList.push_back(BattleSkillData{row->RandomType, row->BindID, row->PreSkill});
    // Taken before the move; it stays valid because moving the unique_ptr does not move the offer
    // itself.
    RandomSkillData& stored = *offer;
    m_cacheRandomSkillDatas[offer->GID] = std::move(offer);
    BattleLevelLogic* logic = Context().logic;
    if (!logic) return;
    auto* param = Context().EventParamCache().CreateEventParam<LevelSelectRandomSkill>(
        static_cast<int32_t>(EntityVisualEvent::LEVEL_SELECT_RANDOM_SKILL));
    param->playerId = m_ownPlayer->PlayerID();
    // The event gets its own clone, so taking or rerolling the cached offer cannot leave it with a
    // dangling pointer.
    param->ownedData = stored.Clone();
    param->randomSkillData = param->ownedData.get();
    param->isReRand = isReRand;
    logic->SendVisualEvent(EntityVisualEvent::LEVEL_SELECT_RANDOM_SKILL, param, false, false);
}

void RandomSkillCtrl::RequestRandomSkill(RandomItemEventType randomType) {
    UpdateRandomLib(randomType);
    if (m_tempLib.empty()) return;
    const std::vector<const SkillRandomConfig*> rows = RandomSkill(randomType);
    if (!rows.empty()) {
        OpenOffer(randomType, rows, false);
        return;
    }
    // Reached only when the pool had rows but the draw returned none; the next pending drop is
    // then clicked so that the queue goes on.
    BattleDropItemMgr* drops = m_ownPlayer->m_dropItemMgr.get();
    if (drops && drops->HasPendingClickItem()) drops->ClickDropItem();
}

void RandomSkillCtrl::RequestReRandSkill(ReRandSkillType reRandType, uint32_t gid) {
    // Ad rerolls skip the limit and do not raise RerandSkillCnt.
    if (reRandType != ReRandSkillType::AD_TYPE && m_ownPlayer->RerandSkillCnt >= m_ownPlayer->GetMaxRerandSkillCnt()) return;
    auto it = m_cacheRandomSkillDatas.find(gid);
    // An unknown gid returns before anything is charged.
    if (it == m_cacheRandomSkillDatas.end()) return;
    const auto type = static_cast<RandomItemEventType>(it->second->RandomType);
    UpdateRandomLib(type);
    if (reRandType == ReRandSkillType::AD_TYPE) {
        m_ownPlayer->UseAdRedRandSkill();
    } else {
        ++m_ownPlayer->RerandSkillCnt;
    }
    // The old offer is moved out first, since its list is still needed to trim the pool and its
    // cache entry is about to go.
    std::unique_ptr<RandomSkillData> old = std::move(it->second);
    RemoveSkillFromLib(*old);
    m_cacheRandomSkillDatas.erase(gid);
    OpenOffer(type, RandomSkill(type), true);
}

void RandomSkillCtrl::RemoveSkillFromLib(const RandomSkillData& removeData) {
    for (const BattleSkillData& entry : removeData.SkillList) {
        for (size_t i = 0; i < m_tempLib.size(); ++i) {
            if (m_tempLib[i]->BindID != entry.BindID) continue;
            // Ends the whole removal, so trimming never takes the pool below three rows. With 5
            // rows and an old offer of 3, two are removed and the third stays, so it can be
            // offered again.
            if (m_tempLib.size() < 4) return;
            // The row moving into this place is not compared in this walk.
            m_tempLib.erase(m_tempLib.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Hands the offer to the caller and forgets it, so a gid can be used once. A bad index returns
// null and leaves the offer cached for another try.
std::unique_ptr<RandomSkillData> RandomSkillCtrl::CheckAndRmvSkill(uint32_t gid, int32_t skillIdx) {
    auto it = m_cacheRandomSkillDatas.find(gid);
    if (it == m_cacheRandomSkillDatas.end()) return nullptr;
    if (skillIdx < 0 || static_cast<size_t>(skillIdx) >= it->second->SkillList.size()) return nullptr;
    std::unique_ptr<RandomSkillData> offer = std::move(it->second);
    m_cacheRandomSkillDatas.erase(it);
    return offer;
}

void RandomSkillCtrl::AutoRandomSelectHero() {
    std::vector<uint32_t> candidates;
    // The list is complete before any hero is placed, so placements cannot change it midway.
    for (const SkillRandomConfig* row : m_heroRandomLibrary) {
        if (!HeroOnGrid(row->BindID)) candidates.push_back(row->BindID);
    }
    BattleHeroMgr* heroes = m_ownPlayer->HeroMgr();
    if (candidates.empty() || !heroes) return;
    // A single candidate is placed without touching the random stream.
    if (candidates.size() == 1) {
        heroes->OnSelectHero(candidates.front());
        return;
    }
    std::vector<uint32_t> drawn;
    BattleContext& context = Context();
    context.randomUtil.RandomItem<uint32_t>(
        context.random, candidates, static_cast<int32_t>(candidates.size()), [](const uint32_t&) { return 100u; },
        [](const uint32_t&) { return false; }, drawn, true);
    // The draw only spends numbers; placement follows the library order.
    for (size_t i = 0; i < drawn.size(); ++i) heroes->OnSelectHero(candidates[i]);
}

}  // namespace BattleCore
