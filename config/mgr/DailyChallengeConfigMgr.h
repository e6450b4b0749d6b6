#pragma once

#include <cstdint>
#include <vector>

#include "config/ResDictionary.h"
#include "config/schema/DailyEliteChallenge.h"
#include "config/schema/GamePlaySkill.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// The daily challenge tiers and the gameplay skill groups (a battle's buff and debuff pair).
class DailyChallengeConfigMgr : public Singleton<DailyChallengeConfigMgr> {
public:
    DailyChallengeConfigMgr();

    // The tier; null after the table's miss line.
    const ResDef::DailyChallengeCfg* GetDailyChallengeCfg(int32_t groupID);
    // The first tier (file order) of the level; null, silently.
    const ResDef::DailyChallengeCfg* GetDailyChallengeCfgByLvlID(int32_t levelID);
    // Null after the table's miss line.
    const ResDef::GamePlaySkillGroupCfg* GetGamePlaySkillGroupCfg(int32_t id);

private:
    ResDictionary<int32_t, ResDef::DailyChallengeCfg> m_dailyChallengeCfgDic;
    ResDictionary<int32_t, ResDef::GamePlaySkillGroupCfg> m_skillGropCfgDic;
};

// The elite challenge's star goals per chapter and its cumulative-star rewards.
class EliteChallengeConfigMgr : public Singleton<EliteChallengeConfigMgr> {
public:
    EliteChallengeConfigMgr();

    // Null after the table's miss line.
    const ResDef::EliteChallengeConfig* GetEliteChallengeConfig(int32_t chapterID);
    const ResDef::EliteChallengeBootyCfg* GetEliteChallengeBootyConfig(int32_t star);
    // The tables' own lists, in file order.
    const ResRowList<ResDef::EliteChallengeConfig>& GetEliteChallengeConfigList();
    const ResRowList<ResDef::EliteChallengeBootyCfg>& GetEliteChallengeBootyConfigList();
    // A new list with the same records.
    std::vector<const ResDef::EliteChallengeConfig*> GetEliteChallengeConfigListDeep();
    // Sorts rewards by ascending CumuStar (equal ones keep their order).
    static void SortBootyList(std::vector<const ResDef::EliteChallengeBootyCfg*>& list);
    // The number shown before a chapter's name: the id less a base fixed from the first id asked
    // (its leading digit at its own magnitude, 30005 gives 30000); the id itself while the list is empty.
    int32_t GetChapterNumByChapterID(int32_t chapterID);

    int32_t EliteChalengeChapterBase = 0;

private:
    ResDictionary<int32_t, ResDef::EliteChallengeConfig> m_eliteChallengeCfgDic;
    ResDictionary<int32_t, ResDef::EliteChallengeBootyCfg> m_eliteChallengeBootyCfgDic;
};

}  // namespace KyvGame
