/*
 * Answers skill look-ups by a single id or by two 32-bit values packed into one 64-bit key. The
 * growth chains are a second index over the random-skill table: one pass groups the library-1 rows
 * by PreSkill, and a search then sorts the group it needs and returns the front. That index holds
 * plain pointers to rows the table owns, so the two must be reset together.
 */
#include "config/mgr/GamePlaySkillCfgMgr.h"

#include <algorithm>

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;

namespace {
// The random library whose records form the growth chains of skills.
constexpr uint32_t kGrowthLibrary = 1;
}  // namespace

GamePlaySkillCfgMgr::GamePlaySkillCfgMgr() {
    m_dicSkillCfg.Init([](const GamePlaySkillCfg& r) { return r.SkillId; });
    m_dicGongFaCfg.Init([](const GamePlayGongFaCfg& r) { return r.GongFaID; });
    // Several skills can share a profession and level, so this table keeps a list per key. The
    // casts keep the bits of a signed field: profession -1 is found under 4294967295.
    m_dicGamPlayGongFaCfgs.Init([](const GamePlayGongFaCfg& r) {
        return ResBinUtil::Make64Key(static_cast<uint32_t>(r.GongFaBelongProfession),
                                     static_cast<uint32_t>(r.GongFaLevel));
    });
    m_SkillAssociationHeroConfig.Init([](const SkillAssociationHeroConfig& r) { return r.SkillID; });
    // Library goes first in the key, and look-ups must pass the same order: (1, 2) and (2, 1) are
    // different records.
    m_dicSkillRandomConfig.Init(
        [](const SkillRandomConfig& r) { return ResBinUtil::Make64Key(r.RandomLibID, r.RandomID); });
}

const GamePlayGongFaCfg* GamePlaySkillCfgMgr::GetGongFaCfg(uint32_t gongfaID) {
    return ConfigMgrUtil::Get(m_dicGongFaCfg, gongfaID);
}

const GamePlaySkillCfg* GamePlaySkillCfgMgr::GetSkillCfgList(uint32_t skillId) {
    return ConfigMgrUtil::Get(m_dicSkillCfg, skillId);
}

const SkillAssociationHeroConfig* GamePlaySkillCfgMgr::GetSkillAssociationHeroList(uint32_t skillId) {
    return ConfigMgrUtil::Get(m_SkillAssociationHeroConfig, skillId);
}

const ResRowList<GamePlayGongFaCfg>* GamePlaySkillCfgMgr::GetGamePlayGongFaCfgs(uint32_t professionID, uint32_t lvl) {
    return ConfigMgrUtil::FindList(m_dicGamPlayGongFaCfgs, ResBinUtil::Make64Key(professionID, lvl));
}

const SkillRandomConfig* GamePlaySkillCfgMgr::GetSkillRandomConfig(uint32_t randomLibID, uint32_t randomID) {
    return ConfigMgrUtil::Find(m_dicSkillRandomConfig, ResBinUtil::Make64Key(randomLibID, randomID));
}

void GamePlaySkillCfgMgr::InitSkillRandomByPreSkillDic() {
    // Without this, a second call would add each row again. It also ends the life of any list
    // pointer handed out earlier.
    m_skillRandomCfgsDicByPreSkill.clear();
    for (const auto& [key, row] : m_dicSkillRandomConfig.Data()) {
        if (row->RandomLibID != kGrowthLibrary) continue;
        m_skillRandomCfgsDicByPreSkill[row->PreSkill].push_back(row.get());
    }
}

const SkillRandomConfig* GamePlaySkillCfgMgr::GetSkillRandomConfigByPreSkill(uint32_t preSkill) {
    // Empty stands for "not built", so with no library-1 rows each search repeats the pass over
    // the table.
    if (m_skillRandomCfgsDicByPreSkill.empty()) InitSkillRandomByPreSkillDic();
    auto it = m_skillRandomCfgsDicByPreSkill.find(preSkill);
    if (it == m_skillRandomCfgsDicByPreSkill.end() || it->second.empty()) return nullptr;
    std::vector<const SkillRandomConfig*>& list = it->second;
    // Sorted in place: later callers of the list see it by BindID.
    std::stable_sort(list.begin(), list.end(),
                     [](const SkillRandomConfig* a, const SkillRandomConfig* b) { return a->BindID < b->BindID; });
    // Equal BindIDs keep their earlier order: for 7, 3, 3 the first of the two 3s is returned.
    return list.front();
}

const std::vector<const SkillRandomConfig*>* GamePlaySkillCfgMgr::GetSkillRandomConfigLst(uint32_t preSkill) const {
    auto it = m_skillRandomCfgsDicByPreSkill.find(preSkill);
    return it == m_skillRandomCfgsDicByPreSkill.end() ? nullptr : &it->second;
}

void GamePlaySkillCfgMgr::ResetSkillRandomForTests() {
    m_dicSkillRandomConfig.Clear();
    // Left filled, the index would not be rebuilt by the next search and would go on pointing at
    // the old rows.
    m_skillRandomCfgsDicByPreSkill.clear();
}

}  // namespace KyvGame
