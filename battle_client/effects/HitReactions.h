#pragma once

// What a skill hit shows on its actor: the material's hit sound, the model's hit effect, a short
// knock-back of the displayed model along x, a flash, and on a killing hit the dead flash and (for
// monsters) the soul-out effect; each hit also reaches the damage numbers and the damage events.

#include <cstdint>

#include "battle_client/actors/ActorCmpt.h"
#include "core/app/RoutineMgr.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace BattleCore {
class DamageInfo;
struct SkillImpactData;
struct SkillImpactSource;
}  // namespace BattleCore

namespace ResDef {
class ModelConfig;
class ModelEffectConfig;
}  // namespace ResDef

namespace KyvGame {

class SkillImpactCmptVisual : public ActorCmptOf<SkillImpactCmptVisual> {
public:
    static constexpr std::string_view kCmptName = "KyvGame.SkillImpactCmptVisual";
    static constexpr float HERO_HIT_BACK_DISTANCE = 0.15f;
    static constexpr float HERO_HIT_BACK_TIME = 0.1f;
    static constexpr float MONSTER_HIT_BACK_DISTANCE = 0.05f;
    static constexpr float MONSTER_HIT_BACK_TIME = 0.05f;

    void Awake() override;
    void OnDestroy() override;
    void InitMonster();
    void ProcessEntityImpact(uint32_t casterActorID, BattleCore::DamageInfo* damageInfo,
                             BattleCore::SkillImpactData* impactData, BattleCore::SkillImpactSource* source);

    // The material's hit sound, when the model has a material; nothing calls it.
    void StartPlayImpactAudio();
    // A sprite-frame monster's current clip back to its first frame; nothing calls it.
    void MonsterBeHitSetToFirstFrame();

    bool IsBeHitBacking() const { return m_isBeHitBacking; }
    bool IsFlashing() const { return m_flashRunning; }
    float HitBackTime() const { return m_hitBackTime; }
    float HitBackDistance() const { return m_hitBackDistance; }
    uint64_t LastHitEffect() const { return m_lastHitEffect; }
    uint64_t LastSoulOutEffect() const { return m_lastSoulOut; }

private:
    void OnBindSkillImpactVisual(int32_t eventId);
    void ProcessImpactEffect(const BattleCore::DamageInfo& damage, const BattleCore::SkillImpactData* impactData);
    void PlayMaterialSound();
    void ShowHitEffect();
    void BeHitBack(const BattleCore::DamageInfo& damage);
    void StartDisplayFlashEffect(int32_t damage);
    void StartDeadFlashEffect();
    void StartDisplayDeadEffect();
    const ResDef::ModelConfig* ModelCfg() const;
    Engine::Routine KnockbackEffect(bool isHero, bool isMonster);
    Engine::Routine DisplayFlashEffect();

    const ResDef::ModelEffectConfig* m_soulOutEffect = nullptr;
    int32_t m_targetAudioMatId = 0;
    float m_hitBackTime = 0;
    float m_hitBackDistance = 0;
    Engine::Vector3 m_actorStartPosCache;
    GameRoutine m_co;
    bool m_isBeHitBacking = false;
    bool m_selfModelFlash = false;
    GameRoutine m_flashCort;
    bool m_flashRunning = false;
    float FullFlashTime = 0.5f;
    float FlashTime = 0.2f;
    float CurFlashTime = 0;
    float FlashVal = 1;
    uint64_t m_lastHitEffect = 0;
    uint64_t m_lastSoulOut = 0;
};

}  // namespace KyvGame
