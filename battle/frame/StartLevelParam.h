#pragma once

// What the host passes to start a level.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/player/PlayerCreateParam.h"

namespace BattleCore {

// The parameters of a skill-editor battle.
struct SkillEditorRunParam {
    int32_t skillDispId = 0;
    // Whether a hero (true) or a monster casts the previewed skill.
    bool m_heroOrMonster = false;
};

// A limit on how often a priced battle action may be used.
struct BattleFreqLimitCfg {
    int32_t key = 0;
    int32_t maxValue = 0;
    int32_t priceLadderId = 0;
    uint8_t useStage = 0;
};

class StartLevelParam {
public:
    int32_t GetPlayerCnt() const { return static_cast<int32_t>(m_playerCreateParam.size()); }
    // Null outside the list.
    const PlayerCreateParam* GetPlayerParam(int32_t idx) const {
        if (idx < 0 || idx >= GetPlayerCnt()) return nullptr;
        return &m_playerCreateParam[static_cast<size_t>(idx)];
    }
    void AddPlayerCreateParam(PlayerCreateParam param) { m_playerCreateParam.push_back(std::move(param)); }
    void AddFreqLimitCfg(const BattleFreqLimitCfg& cfg) { m_freqLimitCfgList.push_back(cfg); }

    bool m_needRecordInputSet = false;
    bool IsGuide = false;
    // 99 skill editor, 2 world boss, anything else a normal level.
    int32_t m_levelLogicType = 0;
    uint32_t m_levelID = 0;
    int32_t m_difficult = 0;
    uint32_t m_mapID = 0;
    int32_t m_gameLevel = 0;
    int32_t m_gameExp = 0;
    // Raw Q32.32 values of FP ratios.
    int64_t m_monsterWeakenHpRatio = 0;
    int64_t m_worldBossHpRatio = 0;
    int32_t m_selectSkillID = 0;
    uint32_t m_lastOnlyBattleTime = 0;
    int32_t m_startStage = 0;
    int32_t m_mapWidth = 0;
    int32_t m_mapHeight = 0;
    // 1..3 selects a climb-tower buff; other values none.
    int32_t m_climbTowerBuffDay = 0;
    int32_t m_svrOpenTimeDay = 0;
    std::vector<PlayerCreateParam> m_playerCreateParam;
    std::vector<BattleFreqLimitCfg> m_freqLimitCfgList;
    SkillEditorRunParam SkillEditorParam;
};

}  // namespace BattleCore
