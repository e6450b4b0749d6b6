#pragma once

// The parameter records of visual events that the battle core defines. Senders take them from the
// parameter cache of their event id; a visual reads the one of the event it is handling and must not
// keep it, since it is reused for a later event of the same id.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/fixmath/EntityVisualEventParam.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"

namespace BattleCore {

struct SkillDispData;
class SkillPlayData;
class SkillRepeatVisualInterface;
class SkillEntityImpactVisualInter;
class BuffMangerVisualInter;
class RandomSkillData;

// ACTOR_SKILL_PLAY
struct EntityVisualSkillPlayParam : EntityVisualParamObject {
    uint32_t m_skillGID = 0;
    uint32_t m_skillId = 0;
    int32_t m_skillDispId = 0;
    std::shared_ptr<const SkillDispData> m_dispData;
    SkillPlayData* m_entityPlayData = nullptr;
};

// ACTOR_SKILL_DESTROY
struct EntityVisualSkillDestroyParam : EntityVisualParamObject {
    uint32_t m_skillGID = 0;
    uint32_t m_skillId = 0;
};

// ACTOR_SKILL_CREATE_REPEAT_MGR
struct EntityVisualSkillCreateRepeatMgrParam : EntityVisualParamObject {
    SkillRepeatVisualInterface* visualInter = nullptr;
};

// ACTOR_BIND_SKILLIMPACT
struct EntityBindSkillImpactParam : EntityVisualParamObject {
    SkillEntityImpactVisualInter* visualInter = nullptr;
};

// ACTOR_BUFF_STATE_CHANGE
struct EntityBuffStateChangeParam : EntityVisualParamObject {
    int32_t buffStateId = 0;
};

// ACTOR_BUFF_VISUAL_BIND
struct EntityBuffVisualBind : EntityVisualParamObject {
    BuffMangerVisualInter* visualInter = nullptr;
};

// LEVEL_SHOW_MONSTER_BRON_EFFECT
struct EntityVisualMonsterBronParam : EntityVisualParamObject {
    uint32_t m_monsterId = 0;
    TSVector m_bronPos = TSVector::zero;
};

// No sender in the core.
struct PlayerAddStepDisplayParam : EntityVisualParamObject {
    FP posX = FP::Zero;
    FP posY = FP::Zero;
    int32_t addStep = 0;
};

// LEVEL_SELECT_RANDOM_SKILL (not mergeable)
struct LevelSelectRandomSkill : EntityVisualParamObject {
    uint64_t playerId = 0;
    RandomSkillData* randomSkillData = nullptr;
    bool isReRand = false;
    // The copy randomSkillData points at: it lives until this parameter carries the next offer.
    std::shared_ptr<RandomSkillData> ownedData;
};

// LEVEL_SHOW_MONSTER_WAVE
struct LevelMonsterWaveParam : EntityVisualParamObject {
    uint32_t curLevel = 0;
    int32_t curWave = 0;
    int32_t waveCount = 0;
    FP refreshTime = FP::Zero;
    uint32_t waveType = 0;
};

// WORLD_BOSS_APPEAR_COUNTDOWN
struct WorldBossAppearParam : EntityVisualParamObject {
    int32_t countdown = 0;
};

// LEVEL_BOSS_ENTER_SHOW_HP_BAR
struct LevelBossEnterShowHpData : EntityVisualParamObject {
    int32_t AllBossCount = 0;
    std::vector<uint32_t> BossIdList;
};

struct LevelBoxSkillData {
    int32_t SkillID = 0;
    int32_t SkillLv = 0;
};

// Handed to the battle screens.
struct BattleRollSkillEventParam : EntityVisualParamObject {
    std::unique_ptr<BattleRollSkillEventParam> Clone() const {
        auto copy = std::make_unique<BattleRollSkillEventParam>();
        copy->RollSkillEventGID = RollSkillEventGID;
        copy->SkillList = SkillList;
        return copy;
    }
    uint32_t RollSkillEventGID = 0;
    std::vector<LevelBoxSkillData> SkillList;
};

// Handed to the battle debug screen.
struct HeroDamageStatisticsData {
    uint32_t HeroID = 0;
    int32_t Damage = 0;
    uint32_t SkillID = 0;
};

}  // namespace BattleCore
