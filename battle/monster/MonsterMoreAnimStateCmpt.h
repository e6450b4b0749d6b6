#pragma once

// Stage changes of monsters with several animation sets: up from the normal stage to a second and
// a third on the config's rules (HP, hits, casts, revival, an enemy nearby, the summoner's casts),
// and back by one on the return rules. Each change sends one visual event and may add a buff.

#include <array>
#include <cstdint>

#include "battle/actor/ActorEntity.h"
#include "battle/fixmath/EntityVisualEventParam.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/schema/Monster.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

enum class AnimStageEnum : int32_t { Normal = 0, Stage2 = 1, Stage3 = 2 };

// ACTOR_ANIM_STAGE_CHANGE
struct MonsterAnimChangeData : EntityVisualParamObject {
    AnimStageEnum AnimStage = AnimStageEnum::Normal;
    FP TransitionTime = FP::Zero;
    bool IsImmediatelyPlayNewStateAnim = false;
};

class MonsterMoreAnimStateCmpt : public ActorEntityCmpt {
public:
    static constexpr size_t kSummonerSlots = 10;

    void Awake() override;
    void FixedUpdate(FP deltaTime) override;
    void OnDestroy() override;

    void InitData();
    void ChangeToNextAnimState();
    void TriggerMoreState(const MonsterAnimationChangeType& rule);
    static FP GetDistance(const ActorEntity* a, const ActorEntity* b);

    void OnBeAttack(ActorEntity* caster);
    void OnPlaySkill();
    void OnActorStateChange(ActorStateID oldState, ActorStateID newState);
    void OnSummonPlaySkill();

    AnimStageEnum Stage() const { return static_cast<AnimStageEnum>(m_curStageEnum); }
    // The data of the last change, as the event carried it.
    const MonsterAnimChangeData& LastChange() const { return m_animChangeData; }

    int32_t m_curStageEnum = 0;
    int32_t m_curBeAttackCount = 0;
    int32_t m_curPlaySkillCount = 0;

private:
    // The rule that leaves the current stage, or none in the third stage or without a config.
    const MonsterAnimationChangeType* CurRule() const;
    bool CanChange() const;
    void Advance(const MonsterAnimationChangeType& rule);
    void Return(const MonsterAnimationChangeType& rule);
    void CheckDisTargetNearly();

    MonsterAnimChangeData m_animChangeData;
    const MonsterCfg* m_cfg = nullptr;
    FTimerHandle m_changeTimer;
    ActorRef m_summoner;
    bool m_hasSummonerCounts = false;
    std::array<int32_t, kSummonerSlots> m_summonerSkillIndexCountArr{};
};

}  // namespace BattleCore
