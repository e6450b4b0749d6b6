#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "config/ResDictionary.h"
#include "config/schema/PlayerLevel.h"
#include "config/schema/Rank.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// Per-level data of the player: experience, stamina cap, level rewards.
class PlayerExpConfigMgr : public Singleton<PlayerExpConfigMgr> {
public:
    PlayerExpConfigMgr();

    // The row of the level; a miss logs "get player exp config failed, lv {0}" and gives null.
    const ResDef::PlayerExpConfig* GetPlayerExpConfig(uint32_t level);
    // The row of the highest level from `level` down to 1 that has one; null for level 0 or when
    // none has. Never logs.
    const ResDef::PlayerExpConfig* GetPlayerExpConfigSafely(uint32_t level);
    // True when the level has no row (the miss is logged).
    bool IsPlayerLvMax(uint32_t level) { return GetPlayerExpConfig(level) == nullptr; }
    // Whether the current player's stamina has reached its cap: the level's MaxStma (or the level
    // below's) plus the stamina-cap privilege, or 30 when neither level has a row. False without a
    // player.
    bool IsHeroStmaMax();

private:
    ResDictionary<uint32_t, ResDef::PlayerExpConfig> m_dicExpConfig;
    // The rows of levels 1 and up, ascending, for the safe look-up.
    std::vector<std::pair<uint32_t, const ResDef::PlayerExpConfig*>> m_sortedLevels;
    bool m_sortedBuilt = false;
};

// The description of each privilege (PrivilegeType).
class PowerConfigMgr : public Singleton<PowerConfigMgr> {
public:
    PowerConfigMgr();

    // Null after the table's miss line.
    const ResDef::PowerConfig* GetPowerConfig(uint32_t powerId);

private:
    ResDictionary<uint32_t, ResDef::PowerConfig> m_dictPowerCfg;
};

// The ranking boards and the ones the ranking screen shows.
class RankConfigMgr : public Singleton<RankConfigMgr> {
public:
    RankConfigMgr();

    // Null after the table's miss line.
    const ResDef::RankConfig* GetRankCfgById(uint32_t id);
    // The boards to show, in file order. In the WeChat build a board's WeChatIsShow alone decides;
    // otherwise it must be shown, its feature (if any) open, and it must be an activity board whose
    // activity ranking is open (showActivityRank) or not an activity board. The list is the
    // manager's own and is refilled by the next call, so a caller uses it (or copies it) first.
    const std::vector<const ResDef::RankConfig*>& GetShowRankCfgList(bool showActivityRank, bool isWechat);
    // Whether the first row of the id is a cross-server board; false when no row has it.
    bool CheckRankIsZhanQu(int32_t rankID);
    // Whether some row of the id may open (see the rules in GetShowRankCfgList, without the activity
    // test).
    bool CheckRankIsOpen(int32_t rankID, bool isWechat);
    // A new list of the boards under `id`, in file order.
    std::vector<const ResDef::RankConfig*> GetSubRankCfgById(uint32_t id);

private:
    ResDictionary<uint32_t, ResDef::RankConfig> m_rankConfigs;
    std::vector<const ResDef::RankConfig*> m_tempCfgList;
};

}  // namespace KyvGame
