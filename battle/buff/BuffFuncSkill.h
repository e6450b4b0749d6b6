/*
 * Ties battle effects to the life of a buff, starting in OnCreate, which every class here
 * overrides. From there a class acts at once, waits for an event through a private handler, or
 * answers a yes-or-no question such as IsCanDontConsumeBullets. Some effects stay when the buff is
 * removed, among them the granted revive and the second weapon skill, so removing the buff is not
 * a full undo.
 */
#pragma once

// Buff functions that act on skills, weapons and survival: casts and replaced skills, weapon
// skills and ammunition, surviving or dying, a granted revive, healing turned into shield, a
// linked attribute, and a shoot event fired at the holder's death.

#include <cstdint>
#include <vector>

#include "battle/buff/BuffBaseFunc.h"

namespace BattleCore {

class ActorAttrImpactMgr;
class HeroAttackCmpt;
struct SkillImpactData;
struct SkillImpactSource;

class BuffFuncNoDeath : public BuffBaseFunc {
public:
    void OnCreate() override;
    // The hold runs from the first death it refuses, not from the buff's arrival: with a duration
    // of 3, a death at 10 s is refused, so is one at 12.5 s, and one at 13.5 s goes through with
    // the buff gone.
    bool CanDied() override;

    FP m_durationTime = FP::Zero;
    int32_t m_buffId = 0;
    FP m_triggerTime = FP::Zero;
    bool isTrgger = false;
};

class BuffFuncTriggerShootEventOnDie : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDied() override;

    uint32_t m_skillId = 0;
    int32_t m_shootId = 0;
};

class BuffFuncReloadEndReplaceSkill : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<int32_t> m_skillIdList;
    int32_t m_attackCount = 0;
    HeroAttackCmpt* m_heroAttackCmpt = nullptr;
    HeroEntity* m_heroEntity = nullptr;

private:
    void OnReloadEnd();
    void OnPlaySkill();
    // With a count of 3, the replacement lasts through two casts and the third brings the composed
    // main skill back.
    void Restore();
};

class BuffFuncBeAttackTriggerSkill : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    FP m_triggerRate = FP::Zero;
    uint32_t m_triggerSkillId = 0;
    FP m_triggerIntervalTime = FP::Zero;
    FP m_lastTriggerTime = FP::Zero;

private:
    void OnSkillImpacted(ActorEntity* caster, DamageInfo* damage, SkillImpactData* impactData, SkillImpactSource* source);
};

class BuffFuncAttackingDontConsumeBullets : public BuffBaseFunc {
public:
    void OnCreate() override;
    // Each call costs one random draw whatever the chance, so an extra call shifts the results of
    // later rolls.
    bool IsCanDontConsumeBullets() override;

    int32_t m_triggerProbability = 0;
};

class BuffFuncImmediatelyAddBullets : public BuffBaseFunc {
public:
    void OnCreate() override;
};

class BuffFuncHeroLevelReplaceSkill : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    uint32_t m_level1SkillId = 0;
    uint32_t m_level2SkillId = 0;
    uint32_t m_level3SkillId = 0;
    uint32_t m_level4SkillId = 0;
    // Serves level 5 and up; level 0 has no skill and casts nothing.
    uint32_t m_level5OrUpSkillId = 0;
    std::vector<uint32_t> m_skillIdList;
    HeroEntity* m_heroEntity = nullptr;
    uint32_t m_curPlayingSkillId = 0;
    int32_t m_skillCount = 0;

private:
    void Apply();
    void OnHeroLevelChange(int32_t level);
};

class BuffRelive : public BuffBaseFunc {
public:
    void OnCreate() override;
};

class BuffFuncAddHeroSecondSkillBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<int32_t> skillIDList;
    HeroEntity* heroEntity = nullptr;

private:
    void Apply(int32_t level);
    void OnHeroLevelChange(int32_t level);
};

class BuffFuncDie : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    // The buff parameter counts ten-thousandths of a second: 50000 is a death after 5 s, and 100
    // is short enough to kill while the buff is being added.
    FP m_dieTime = FP::Zero;
    FTimerHandle m_dieTimer;

private:
    bool m_madeTimer = false;
    int32_t m_ownBuffId = 0;
    void Die();
    void OnStackNumChange(int32_t buffId);
};

class BuffFuncAddShieldByTreatBuff : public BuffBaseFunc {
public:
    void OnCreate() override;
    void OnDestroy() override;

    FP m_addShieldValue = FP::Zero;

private:
    // Healing only: with a share of one half, a rise from 500 to 801 adds 150 shield, the odd half
    // point dropped, and a later loss leaves the shield alone.
    void OnHpAdd(int32_t add);
};

class BuffForAttrExtraAddAttrFunc : public BuffBaseFunc {
public:
    void OnCreate() override;

    uint32_t m_attrId = 0;
    uint32_t m_attrType = 0;
    FP m_attrValue = FP::Zero;
    uint32_t m_addAttrId = 0;
    uint32_t m_addAttrType = 0;
    FP m_addAttrValue = FP::Zero;
    // Kept by the holder for the rest of the battle.
    ActorAttrImpactMgr* m_impactMgr = nullptr;
};

class BuffFuncGetBuffPlaySkill : public BuffBaseFunc {
public:
    void OnCreate() override;

    uint32_t m_skillId = 0;
};

// Casts so that an attached skill starts anew.
void BuffFuncCastSkill(ActorEntity* actor, uint32_t skillId);

}  // namespace BattleCore
