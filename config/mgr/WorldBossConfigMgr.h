#pragma once

#include <cstdint>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/WorldBoss.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// The world boss: rank bands, damage progress rewards, buffs and boss challenges.
class WorldBossConfigMgr : public Singleton<WorldBossConfigMgr> {
public:
    WorldBossConfigMgr();

    // A new list of every rank band, in file order.
    std::vector<const ResDef::WorldBossRankAwardCfg*> GetWorldBossRankAwardCfgList();
    // The first band (file order) with MaxRank <= rank <= MinRank, or null.
    const ResDef::WorldBossRankAwardCfg* GetWorldBossRankAwardCfg(int32_t rank);
    // The progress set's rewards, the table's own list, or null.
    const ResRowList<ResDef::WorldBossProgressAwardCfg>* GetWorldBossProgressAwardCfgList(int32_t progressID);
    // Null after the table's miss line.
    const ResDef::WorldBossConfig* GetWorldBossConfig(int32_t challengeID);
    // The first boss (file order) of the level, or null; silent.
    const ResDef::WorldBossConfig* GetWorldBossConfigByLevelID(uint32_t levelID);
    // The buffs of the progress set and kind, the table's own list, or null.
    const ResRowList<ResDef::WorldBossBuffCfg>* GetWorldBossBuffCfgList(int32_t progressID, uint8_t upType);
    // The tables are read again at the next look-up.
    void ResetForTests();

private:
    ResDictionary<int32_t, ResDef::WorldBossRankAwardCfg> m_dicWorldBossRankAwardCfg;
    ResDictionaryList<int32_t, ResDef::WorldBossProgressAwardCfg> m_dicWorldBossProgressAwardCfg;
    ResDictionaryList<uint64_t, ResDef::WorldBossBuffCfg> m_dicWorldBossBuffCfg;
    ResDictionary<int32_t, ResDef::WorldBossConfig> m_dicWorldBossConfig;
};

}  // namespace KyvGame
