/*
 * Answers questions about challenge activities from five keyed tables, some by a plain look-up and
 * some by a scan of one chapter type's rows. Whether an activity is offered is decided by its own
 * flag, and in the full list also by a feature gate reached through a hook. The other look-ups
 * apply neither test, so a caller that needs an offered activity must check for itself.
 */
#include "config/mgr/ChallengeConfigMgr.h"

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;

ChallengeConfigMgr::ChallengeConfigMgr() {
    m_dicChallengeParamCfg.Init([](const ChallengeParamCfg& r) { return r.ChapterType; });
    m_dicBattleRuleCfg.Init([](const BattleRuleConfig& r) { return r.ChallengeID; });
    // Activities are indexed twice: here as lists per chapter type, and below as single rows by
    // ChallengeID.
    m_challengeDictionaryList.Init([](const ChallengeActivityCfg& r) { return r.ChapterType; });
    m_challengeDictionary.Init([](const ChallengeActivityCfg& r) { return r.ChallengeID; });
    m_challengeStyleCfg.Init([](const ChallengeStyleCfg& r) { return r.ChapterType; });
}

const ChallengeParamCfg* ChallengeConfigMgr::GetChallengeParamCfg(int32_t ChapterType, uint8_t funid) {
    if (const ResRowList<ChallengeParamCfg>* rows = GetChallengeParamCfgLis(ChapterType)) {
        for (const auto& row : *rows) {
            // A FuncID may repeat within a chapter type; the first row in list order wins.
            if (row->FuncID == funid) return row.get();
        }
    }
    return nullptr;
}

const ResRowList<ChallengeParamCfg>* ChallengeConfigMgr::GetChallengeParamCfgLis(int32_t chapterType) {
    return ConfigMgrUtil::FindList(m_dicChallengeParamCfg, chapterType);
}

std::vector<const ChallengeActivityCfg*> ChallengeConfigMgr::GetChallengeActCfgsByType(uint8_t type) {
    std::vector<const ChallengeActivityCfg*> list;
    if (const ResRowList<ChallengeActivityCfg>* rows =
            ConfigMgrUtil::FindList(m_challengeDictionaryList, int32_t{type})) {
        for (const auto& row : *rows) {
            // Only the exact value 1 counts as offered; a row with 2 is left out just like one
            // with 0.
            if (row->IsOpen == 1) list.push_back(row.get());
        }
    }
    return list;
}

std::vector<const ChallengeActivityCfg*> ChallengeConfigMgr::GetChallengeActCfgs() {
    std::vector<const ChallengeActivityCfg*> list;
    for (const auto& row : m_challengeDictionaryList.RawList()) {
        // Without a hook the answer is the fallback, false, so the list comes out empty.
        const bool open = CallConfigHook(ConfigHooks::CheckFuncOpen, false, row->SysOpenID, false);
        if (open && row->IsOpen == 1) list.push_back(row.get());
    }
    return list;
}

const ChallengeActivityCfg* ChallengeConfigMgr::GetChallengeActCfgsByID(uint8_t type) {
    // The argument is matched against ChallengeID, despite its name.
    return ConfigMgrUtil::Find(m_challengeDictionary, int32_t{type});
}

const ResRowList<BattleRuleConfig>* ChallengeConfigMgr::GetBattleRuleConfigList(int32_t ChallengeID) {
    return ConfigMgrUtil::FindList(m_dicBattleRuleCfg, ChallengeID);
}

bool ChallengeConfigMgr::TryGetChallengeID(int32_t type, int32_t sysOpenID, int32_t& ID) {
    // Cleared before the search, so a miss never leaves the caller's old value in place.
    ID = 0;
    if (const ResRowList<ChallengeActivityCfg>* rows = ConfigMgrUtil::FindList(m_challengeDictionaryList, type)) {
        for (const auto& row : *rows) {
            // IsOpen is not looked at, so an activity that is not offered can be found too.
            if (row->SysOpenID == sysOpenID) {
                ID = row->ChallengeID;
                return true;
            }
        }
    }
    return false;
}

const ChallengeStyleCfg* ChallengeConfigMgr::GetChallengeStyleCfgByType(int32_t type) {
    return ConfigMgrUtil::Find(m_challengeStyleCfg, type);
}

}  // namespace KyvGame
