#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Skill.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// Gameplay skills (GamePlayGongFaCfg), skill functions (GamePlaySkillCfg), the heroes associated with
// a skill, and the random-skill chains of library 1.
class GamePlaySkillCfgMgr : public Singleton<GamePlaySkillCfgMgr> {
public:
    GamePlaySkillCfgMgr();

    // Logged look-ups: null after the table's miss line.
    const ResDef::GamePlayGongFaCfg* GetGongFaCfg(uint32_t gongfaID);
    const ResDef::GamePlaySkillCfg* GetSkillCfgList(uint32_t skillId);
    const ResDef::SkillAssociationHeroConfig* GetSkillAssociationHeroList(uint32_t skillId);
    // Silent look-ups. The gameplay skills of one profession and level, the table's own list, or null.
    const ResRowList<ResDef::GamePlayGongFaCfg>* GetGamePlayGongFaCfgs(uint32_t professionID, uint32_t lvl);
    const ResDef::SkillRandomConfig* GetSkillRandomConfig(uint32_t randomLibID, uint32_t randomID);
    // The library-1 record with the smallest BindID among those that grow from `preSkill`; null when
    // none. The map is built while it is empty, and the list asked for is left sorted by BindID.
    const ResDef::SkillRandomConfig* GetSkillRandomConfigByPreSkill(uint32_t preSkill);
    // Builds the library-1 records by PreSkill again, each list in file order.
    void InitSkillRandomByPreSkillDic();
    // The current list for `preSkill` (nothing is built here), or null.
    const std::vector<const ResDef::SkillRandomConfig*>* GetSkillRandomConfigLst(uint32_t preSkill) const;
    // For tests, which share the one manager: the random-skill records read their file again at their
    // next use.
    void ResetSkillRandomForTests();

private:
    ResDictionary<uint32_t, ResDef::GamePlaySkillCfg> m_dicSkillCfg;
    ResDictionary<uint32_t, ResDef::GamePlayGongFaCfg> m_dicGongFaCfg;
    ResDictionaryList<uint64_t, ResDef::GamePlayGongFaCfg> m_dicGamPlayGongFaCfgs;
    ResDictionary<uint32_t, ResDef::SkillAssociationHeroConfig> m_SkillAssociationHeroConfig;
    ResDictionary<uint64_t, ResDef::SkillRandomConfig> m_dicSkillRandomConfig;
    std::unordered_map<uint32_t, std::vector<const ResDef::SkillRandomConfig*>> m_skillRandomCfgsDicByPreSkill;
};

}  // namespace KyvGame
