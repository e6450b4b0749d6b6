#pragma once

// One running cast of a skill: its ids, display tree and config, its phase, the times of its phases,
// the target it was locked on, a destination, and the element handles built for it. Casts come from
// the battle's pool; the skill caster owns one from allocation until it gives it back.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "battle/fixmath/FMemPool.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/Entity.h"
#include "battle/schema/Skill.h"
#include "battle/skilldisp/SkillDispData.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class ActorEntity;
class SkillAnimationHandle;
class SkillCaster;
class SkillElementHandle;

enum class SkillPlayStatus : int32_t { PlayInit = 0, PlayingFront = 1, PlayingBack = 2, PlayingToFree = 3 };

// The presentation's callbacks for the handles of one cast; each may be empty.
class SkillPlayVisualInterface {
public:
    std::function<void(uint32_t, const SkillElemEffect&)> OnCreateEffectHandle;
    std::function<void(uint32_t, const SkillElemLineEffect&)> OnCreateLineEffectHandle;
    std::function<void(uint32_t, const SkillElemSound&)> OnCreateSoundHandle;
    std::function<void(uint32_t)> OnHandleStart;
    std::function<void(uint32_t)> OnHandleStop;
    std::function<void(uint32_t)> OnHandleDestroy;

    void Clear() { *this = SkillPlayVisualInterface(); }
};

class SkillPlayData : public FMemPoolObject, public IBattleContextHost {
public:
    SkillPlayData();
    ~SkillPlayData() override;

    // FMemPoolObject
    void InitFromPool() override;
    void Destroy() override;
    // The caster's battle context.
    BattleContext& Context() const override { return *m_context; }

    SkillPlayStatus Status() const { return m_status; }
    // Entering PlayingBack records the battle time.
    void SetStatus(SkillPlayStatus value);
    bool IsRunningStatus() const {
        return m_status == SkillPlayStatus::PlayingFront || m_status == SkillPlayStatus::PlayingBack;
    }
    bool IsFrontStatus() const { return m_status == SkillPlayStatus::PlayingFront; }

    ActorEntity* CasterActor() const { return m_casterActor; }
    // Also takes the actor's skill caster and battle context.
    void SetCasterActor(ActorEntity* actor);
    SkillCaster* GetSkillCaster() const { return m_skillCaster; }
    uint32_t CasterId() const;

    void SetLockTarget(ActorEntity* target);
    void SetDestPosition(const TSVector& pos) {
        m_hasDestPos = true;
        m_destPos = pos;
    }
    bool TryGetFireTargetPos(TSVector& pos) const {
        pos = m_haveLockTargetPos ? m_lockTargetPos : TSVector::zero;
        return m_haveLockTargetPos;
    }
    bool TryGetDestPosition(TSVector& pos) const {
        pos = m_hasDestPos ? m_destPos : TSVector::zero;
        return m_hasDestPos;
    }

    // Takes the handle unless its element configuration is refused (then a warning, false, and the
    // handle stays with the caller).
    bool AddElementHandle(std::unique_ptr<SkillElementHandle>& handle);
    // The main animation handle stays with the cast even when AddElementHandle refused it.
    void KeepAnimHandle(std::unique_ptr<SkillElementHandle> handle);
    void TriggerSelfEvent(int32_t eventId);

    void CreateVisualObject();
    void DestroyVisualObject();

    std::span<const SkillAttrDamageData> DamageAttr() const;

    uint32_t m_skillGID = 0;
    uint32_t m_skillId = 0;
    int32_t m_skillDispId = 0;
    uint32_t m_skillLevel = 1;
    ActorRef m_targetActor;
    SkillType m_skillType = SkillType::ACTIVE_SKILL;
    SkillPlayStatus m_status = SkillPlayStatus::PlayInit;
    bool m_hasVisualPlayData = false;
    std::shared_ptr<const SkillDispData> m_dispData;
    const SkillBaseConfg* m_baseConfig = nullptr;
    FP m_startTime = FP::Zero;
    FP m_startBackTime = FP::Zero;
    SkillAnimationHandle* m_animHandle = nullptr;
    std::vector<std::unique_ptr<SkillElementHandle>> m_handleList;
    int32_t m_killNum = 0;
    ActorRef m_casterActor;
    SkillCaster* m_skillCaster = nullptr;
    bool m_haveLockTargetPos = false;
    TSVector m_lockTargetPos = TSVector::zero;
    bool m_hasDestPos = false;
    TSVector m_destPos = TSVector::zero;
    std::unique_ptr<SkillPlayVisualInterface> VisualInterface;

private:
    BattleContext* m_context = nullptr;
    std::vector<std::unique_ptr<SkillElementHandle>> m_keptHandles;
};

// Plain records of the battle core.
struct SKillParam {
    TSVector m_skillForward = TSVector::zero;
};
struct TargetHitInfo {
    uint32_t actorGID = 0;
};
struct ImpactInfo {
    int32_t m_nImpactTimes = 0;
    FP m_fLatestImpactTime = FP::Zero;
};

}  // namespace BattleCore
