#pragma once

// The records a battle player keeps for the stage result: task counters, star missions, props
// gained, selected skills and booty.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/schema/Monster.h"

namespace BattleCore {

struct HeroMergeLvData {
    int32_t HeroID = 0;
    int32_t MaxComposeLevel = 0;
};

struct TaskEventData {
    void AddKillEntityNum() { ++KillEntityNum; }
    void AddKillBossNum() { ++KillBossNum; }

    int32_t KillEntityNum = 0;
    int32_t KillBossNum = 0;
    int32_t OpenPurpleBoxCnt = 0;
    // Pairwise: compose level and count.
    std::vector<int32_t> HeroComposeLv;
    std::vector<int32_t> HeroComposeCount;
    std::vector<HeroMergeLvData> HeroMergeLvDataList;
};

struct StarMissionData {
    int32_t starType = 0;
    int32_t starParam1 = 0;
    int32_t starParam2 = 0;
    int32_t starParam3 = 0;
    uint8_t isFin = 0;
};

struct BattleSkillData {
    uint8_t RandomType = 0;
    uint32_t BindID = 0;
    uint32_t PreSkill = 0;
};

// A prop gained through a gameplay skill.
struct BattleDropItemData {
    uint32_t ItemId = 0;
    uint8_t ItemType = 0;
    uint32_t ItemCnt = 0;
};

using BootyConfigList = std::vector<std::shared_ptr<const BootyConfig>>;

}  // namespace BattleCore
