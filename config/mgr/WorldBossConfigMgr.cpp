/*
 * Serves the world boss rows from four tables, each given its key function in the constructor.
 * Look-ups by key go through ConfigMgrUtil, while a rank's band and a level's boss are found by a
 * linear scan that stops at the first match. The row pointers handed out are non-owning, so
 * callers must not delete them.
 */
#include "config/mgr/WorldBossConfigMgr.h"

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;

WorldBossConfigMgr::WorldBossConfigMgr() {
    m_dicWorldBossRankAwardCfg.Init([](const WorldBossRankAwardCfg& r) { return r.MaxRank; });
    m_dicWorldBossProgressAwardCfg.Init([](const WorldBossProgressAwardCfg& r) { return r.ProgressID; });
    // GetWorldBossBuffCfgList must build this joint key in the same way, cast included, or its
    // look-ups miss.
    m_dicWorldBossBuffCfg.Init(
        [](const WorldBossBuffCfg& r) { return ResBinUtil::Make64Key(static_cast<uint32_t>(r.ProgressID), r.UpType); });
    m_dicWorldBossConfig.Init([](const WorldBossConfig& r) { return r.BossChallengeID; });
}

void WorldBossConfigMgr::ResetForTests() {
    m_dicWorldBossRankAwardCfg.Clear();
    m_dicWorldBossProgressAwardCfg.Clear();
    m_dicWorldBossBuffCfg.Clear();
    m_dicWorldBossConfig.Clear();
}

std::vector<const WorldBossRankAwardCfg*> WorldBossConfigMgr::GetWorldBossRankAwardCfgList() {
    std::vector<const WorldBossRankAwardCfg*> list;
    for (const auto& [key, band] : m_dicWorldBossRankAwardCfg.Data()) list.push_back(band.get());
    return list;
}

const WorldBossRankAwardCfg* WorldBossConfigMgr::GetWorldBossRankAwardCfg(int32_t rank) {
    for (const auto& [key, band] : m_dicWorldBossRankAwardCfg.Data()) {
        // MaxRank is the best place, so the smaller number: a band with MaxRank 4 and MinRank 10
        // holds rank 10 but not 11.
        if (band->MaxRank <= rank && rank <= band->MinRank) return band.get();
    }
    return nullptr;
}

const ResRowList<WorldBossProgressAwardCfg>* WorldBossConfigMgr::GetWorldBossProgressAwardCfgList(int32_t progressID) {
    return ConfigMgrUtil::FindList(m_dicWorldBossProgressAwardCfg, progressID);
}

const WorldBossConfig* WorldBossConfigMgr::GetWorldBossConfig(int32_t challengeID) {
    return ConfigMgrUtil::Get(m_dicWorldBossConfig, challengeID);
}

const WorldBossConfig* WorldBossConfigMgr::GetWorldBossConfigByLevelID(uint32_t levelID) {
    for (const auto& row : m_dicWorldBossConfig.RawList()) {
        // Widened to 64 bits, a LevelID of -1 stays different from 4294967295; as 32-bit unsigned
        // values they would be equal.
        if (static_cast<int64_t>(row->LevelID) == static_cast<int64_t>(levelID)) return row.get();
    }
    return nullptr;
}

const ResRowList<WorldBossBuffCfg>* WorldBossConfigMgr::GetWorldBossBuffCfgList(int32_t progressID, uint8_t upType) {
    return ConfigMgrUtil::FindList(m_dicWorldBossBuffCfg,
                                   ResBinUtil::Make64Key(static_cast<uint32_t>(progressID), upType));
}

}  // namespace KyvGame
