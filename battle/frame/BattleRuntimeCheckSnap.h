#pragma once

// What a battle reports at its end for the server's replay check, and the host's list of assets a
// battle needs loaded.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/fixmath/TSVector.h"
#include "battle/player/BattlePlayerData.h"

namespace BattleCore {

class Battle;
class BattlePlayer;

struct BattlePlayHeroRunData {
    int32_t m_heroID = 0;
    int64_t m_totalDamage = 0;
    int32_t m_hp = 0;
    int32_t m_shield = 0;
    int32_t ReliveCnt = 0;
};

struct BattleMonsterData {
    uint32_t m_actorID = 0;
    uint32_t m_resId = 0;
    int32_t m_hp = 0;
    int32_t m_shield = 0;
    TSVector m_pos = TSVector::zero;
};

class BattlePlayRuntimeData {
public:
    void Snap(BattlePlayer& player);
    void SnapTaskEventData(const BattleCore::TaskEventData& taskData);
    int32_t GetBootyCnt() const { return m_bootyAwardCfgs ? static_cast<int32_t>(m_bootyAwardCfgs->size()) : 0; }
    // Outputs zeroed first; true for 0 <= idx < count.
    bool GetBootyInfo(int32_t idx, int32_t& itemId, int32_t& itemCnt, int32_t& itemType,
                      const std::array<int32_t, 3>*& itemParam) const;

    uint64_t m_roleID = 0;
    int32_t m_playerLv = 0;
    int32_t m_autoReliveNum = 0;
    int32_t m_totalReliveNum = 0;
    int32_t m_collectScrollNum = 0;
    // Shared with the player; none when it has no booty.
    std::optional<BootyConfigList> m_bootyAwardCfgs;
    std::vector<BattlePlayHeroRunData> m_heroRunData;
    std::vector<BattleSkillData> m_skillList;
    // The player's own records.
    std::vector<std::shared_ptr<BattleDropItemData>> m_dropItemDataList;
    std::vector<StarMissionData> m_starMissionList;
    BattleCore::TaskEventData TaskEventData;
};

class BattleRuntimeCheckSnap {
public:
    // Rebuilt in place from the battle.
    void Snap(Battle& battle);

    int32_t Level = 0;
    int32_t Exp = 0;
    uint32_t OnlyBattleUseTime = 0;
    std::vector<BattlePlayRuntimeData> m_listPlayerData;
    std::vector<BattleMonsterData> m_listMonsterData;
};

class BattleCacheMetaData {
public:
    void AddTemplatePath(const std::string& path);
    void AddSound(int32_t soundId);
    void AddIconName(const std::string& name);

    std::vector<std::string> m_templateList;
    std::vector<int32_t> m_soundList;
    std::vector<std::string> m_iconList;
};

}  // namespace BattleCore
