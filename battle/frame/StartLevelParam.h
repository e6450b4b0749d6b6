#pragma once

// What the host passes to start a level.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/player/PlayerCreateParam.h"

namespace BattleCore {

// The parameters of a skill-editor battle.
struct SkillEditorRunParam {
    int32_t skillDispId = 0;
    // Whether a hero (true) or a monster casts the previewed skill.
    bool m_heroOrMonster = false;

    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("skillDispId", a.skillDispId, b.skillDispId);
        v("m_heroOrMonster", a.m_heroOrMonster, b.m_heroOrMonster);
    }
};

// A limit on how often a priced battle action may be used.
struct BattleFreqLimitCfg {
    int32_t key = 0;
    int32_t maxValue = 0;
    int32_t priceLadderId = 0;
    uint8_t useStage = 0;

    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("key", a.key, b.key);
        v("maxValue", a.maxValue, b.maxValue);
        v("priceLadderId", a.priceLadderId, b.priceLadderId);
        v("useStage", a.useStage, b.useStage);
    }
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
    // Only skill-editor battles carry it; without it their level does not start.
    std::optional<SkillEditorRunParam> SkillEditorParam;

    // The fields in declaration order, for the step debugger's comparison of rebuilt parameters.
    template <class A, class B, class V>
    static void VisitFieldPairs(A& a, B& b, V&& v) {
        v("m_needRecordInputSet", a.m_needRecordInputSet, b.m_needRecordInputSet);
        v("IsGuide", a.IsGuide, b.IsGuide);
        v("m_levelLogicType", a.m_levelLogicType, b.m_levelLogicType);
        v("m_levelID", a.m_levelID, b.m_levelID);
        v("m_difficult", a.m_difficult, b.m_difficult);
        v("m_mapID", a.m_mapID, b.m_mapID);
        v("m_gameLevel", a.m_gameLevel, b.m_gameLevel);
        v("m_gameExp", a.m_gameExp, b.m_gameExp);
        v("m_monsterWeakenHpRatio", a.m_monsterWeakenHpRatio, b.m_monsterWeakenHpRatio);
        v("m_worldBossHpRatio", a.m_worldBossHpRatio, b.m_worldBossHpRatio);
        v("m_selectSkillID", a.m_selectSkillID, b.m_selectSkillID);
        v("m_lastOnlyBattleTime", a.m_lastOnlyBattleTime, b.m_lastOnlyBattleTime);
        v("m_startStage", a.m_startStage, b.m_startStage);
        v("m_mapWidth", a.m_mapWidth, b.m_mapWidth);
        v("m_mapHeight", a.m_mapHeight, b.m_mapHeight);
        v("m_climbTowerBuffDay", a.m_climbTowerBuffDay, b.m_climbTowerBuffDay);
        v("m_svrOpenTimeDay", a.m_svrOpenTimeDay, b.m_svrOpenTimeDay);
        v("m_playerCreateParam", a.m_playerCreateParam, b.m_playerCreateParam);
        v("m_freqLimitCfgList", a.m_freqLimitCfgList, b.m_freqLimitCfgList);
        v("SkillEditorParam", a.SkillEditorParam, b.SkillEditorParam);
    }
};

}  // namespace BattleCore
