/*
 * Serves the daily and elite challenge tables through two managers. Each constructor gives its
 * tables their key functions, and the look-ups by key go through ConfigMgrUtil::Get, which reports
 * a miss. The list methods hand out the tables' own rows, so their pointers depend on the
 * manager's tables. Only the chapter number keeps state between calls.
 */
#include "config/mgr/DailyChallengeConfigMgr.h"

#include <algorithm>

#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;

DailyChallengeConfigMgr::DailyChallengeConfigMgr() {
    m_dailyChallengeCfgDic.Init([](const DailyChallengeCfg& r) { return r.GroupID; });
    // The key is ID, not the record's GroupId, which is a separate field.
    m_skillGropCfgDic.Init([](const GamePlaySkillGroupCfg& r) { return r.ID; });
}

const DailyChallengeCfg* DailyChallengeConfigMgr::GetDailyChallengeCfg(int32_t groupID) {
    return ConfigMgrUtil::Get(m_dailyChallengeCfgDic, groupID);
}

// The level is not the table's key and several tiers may share one, so this walks the list and
// stops at the first match.
const DailyChallengeCfg* DailyChallengeConfigMgr::GetDailyChallengeCfgByLvlID(int32_t levelID) {
    for (const auto& row : m_dailyChallengeCfgDic.RawList()) {
        if (row->LevelID == levelID) return row.get();
    }
    return nullptr;
}

const GamePlaySkillGroupCfg* DailyChallengeConfigMgr::GetGamePlaySkillGroupCfg(int32_t id) {
    return ConfigMgrUtil::Get(m_skillGropCfgDic, id);
}

EliteChallengeConfigMgr::EliteChallengeConfigMgr() {
    m_eliteChallengeCfgDic.Init([](const EliteChallengeConfig& r) { return r.ChapterID; });
    m_eliteChallengeBootyCfgDic.Init([](const EliteChallengeBootyCfg& r) { return r.CumuStar; });
}

const EliteChallengeConfig* EliteChallengeConfigMgr::GetEliteChallengeConfig(int32_t chapterID) {
    return ConfigMgrUtil::Get(m_eliteChallengeCfgDic, chapterID);
}

const EliteChallengeBootyCfg* EliteChallengeConfigMgr::GetEliteChallengeBootyConfig(int32_t star) {
    return ConfigMgrUtil::Get(m_eliteChallengeBootyCfgDic, star);
}

const ResRowList<EliteChallengeConfig>& EliteChallengeConfigMgr::GetEliteChallengeConfigList() {
    return m_eliteChallengeCfgDic.RawList();
}

const ResRowList<EliteChallengeBootyCfg>& EliteChallengeConfigMgr::GetEliteChallengeBootyConfigList() {
    return m_eliteChallengeBootyCfgDic.RawList();
}

// Only the pointers are copied; the records still belong to the table.
std::vector<const EliteChallengeConfig*> EliteChallengeConfigMgr::GetEliteChallengeConfigListDeep() {
    return ConfigMgrUtil::Pointers(GetEliteChallengeConfigList());
}

// Reorders the caller's pointers and leaves the table's list in file order.
void EliteChallengeConfigMgr::SortBootyList(std::vector<const EliteChallengeBootyCfg*>& list) {
    std::stable_sort(list.begin(), list.end(), [](const EliteChallengeBootyCfg* a, const EliteChallengeBootyCfg* b) {
        return a->CumuStar < b->CumuStar;
    });
}

int32_t EliteChallengeConfigMgr::GetChapterNumByChapterID(int32_t chapterID) {
    // 0 means that no base is fixed yet. A derived base is at least 1, as it comes from a positive
    // id.
    if (EliteChalengeChapterBase != 0) return chapterID - EliteChalengeChapterBase;
    // This path leaves the base at 0, so a later call can still fix it.
    if (GetEliteChallengeConfigList().empty() || chapterID <= 0) return chapterID;
    // For 30005 the loop stops at 10000, and 30005 / 10000 * 10000 gives 30000, so the result is
    // 5. Later ids use the same base: 30012 gives 12 and 40001 gives 10001. The loop cannot
    // overflow, since an int32_t divided by 1000000000 is at most 2.
    int32_t base = 1;
    while (chapterID / base >= 10) base *= 10;
    EliteChalengeChapterBase = chapterID / base * base;
    return chapterID - EliteChalengeChapterBase;
}

}  // namespace KyvGame
