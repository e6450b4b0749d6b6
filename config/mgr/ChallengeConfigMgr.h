#pragma once

#include <cstdint>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/ChallengeActivity.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// The challenge activities, their rule texts, parameters per chapter type and list styles. No look-up
// logs: an absent key gives the empty result. Arguments typed uint8_t find no key above 255.
class ChallengeConfigMgr : public Singleton<ChallengeConfigMgr> {
public:
    ChallengeConfigMgr();

    // The first parameter of the chapter type with the FuncID, or null.
    const ResDef::ChallengeParamCfg* GetChallengeParamCfg(int32_t ChapterType, uint8_t funid);
    // The chapter type's parameters, the table's own list, or null.
    const ResRowList<ResDef::ChallengeParamCfg>* GetChallengeParamCfgLis(int32_t chapterType);
    // A new list of the offered (IsOpen 1) activities of the chapter type.
    std::vector<const ResDef::ChallengeActivityCfg*> GetChallengeActCfgsByType(uint8_t type);
    // A new list of the offered activities whose feature gate is open; the gate is asked for every
    // record, first.
    std::vector<const ResDef::ChallengeActivityCfg*> GetChallengeActCfgs();
    const ResDef::ChallengeActivityCfg* GetChallengeActCfgsByID(uint8_t type);
    // The challenge's rules, the table's own list in file order, or null.
    const ResRowList<ResDef::BattleRuleConfig>* GetBattleRuleConfigList(int32_t ChallengeID);
    // The ChallengeID of the first activity of the chapter type with the gate `sysOpenID`; false and 0
    // without one.
    bool TryGetChallengeID(int32_t type, int32_t sysOpenID, int32_t& ID);
    const ResDef::ChallengeStyleCfg* GetChallengeStyleCfgByType(int32_t type);

private:
    ResDictionaryList<int32_t, ResDef::ChallengeParamCfg> m_dicChallengeParamCfg;
    ResDictionaryList<int32_t, ResDef::BattleRuleConfig> m_dicBattleRuleCfg;
    ResDictionaryList<int32_t, ResDef::ChallengeActivityCfg> m_challengeDictionaryList;
    ResDictionary<int32_t, ResDef::ChallengeActivityCfg> m_challengeDictionary;
    ResDictionary<int32_t, ResDef::ChallengeStyleCfg> m_challengeStyleCfg;
};

}  // namespace KyvGame
