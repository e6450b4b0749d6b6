#pragma once

// The actor component through which every skill of the actor is cast. A request is refused, queued
// or started; an active skill occupies the actor (state Skill) during its front phase and later
// requests wait in a queue, while an attached skill starts with all its elements at once and runs
// beside everything until it is stopped. The caster keeps cooldowns, drives the running casts'
// trigger passes on every step and owns the actor's repeat manager.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/skill/SkillElementHandle.h"
#include "battle/skill/SkillPlayData.h"
#include "battle/skill/SkillRepeatMgr.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

struct SkillCDInfo {
    FP m_startTime = FP::Zero;
    FP m_cdTime = FP::Zero;
};

// A queued request of an active skill.
struct SkillPlayCmdData {
    void Clear() {
        m_skillId = 0;
        m_target = nullptr;
        m_skillForward = TSVector::zero;
        m_needSkillState = true;
    }
    uint32_t m_skillId = 0;
    ActorRef m_target;
    TSVector m_skillForward = TSVector::zero;
    bool m_needSkillState = true;
};

// Charges, and on release casts the full-charge skill or the other one.
class SkillEnergyStorageHandle : public SkillTemplateHandle<SkillElemEnergyStorage> {
public:
    enum class StorageState : int32_t { None = 0, Charging = 1, Charged = 2 };

    using SkillTemplateHandle::SkillTemplateHandle;
    const char* TypeName() const override { return "SkillEnergyStorageHandle"; }
    void OnInit() override {}
    void OnStart(SkillPlayData& playData, SkillTriggleEvent eventType) override;
    void OnDestroy() override;

    StorageState CurChargeState() const { return m_curChargeState; }
    void SetCurChargeState(StorageState value);
    void HandlePlaySkill(ActorEntity* targetEntity);
    void ProcessEnergyStorage();

    FP m_curEnergyStorageTime = FP::Zero;
    uint32_t m_chargeNotFinishSkillID = 0;
    uint32_t m_chargeFinishSkillID = 0;
    int32_t m_chargeNotFinishEventID = 0;
    int32_t m_chargeFinishEventID = 0;
    FTimerHandle m_timer;
    StorageState m_curChargeState = StorageState::None;

private:
    void OnChargeStateChange();
};

class SkillCaster : public ActorEntityCmpt {
public:
    SkillCaster();
    ~SkillCaster() override;

    // ActorEntityCmpt
    void Awake() override;
    void FixedUpdate(FP deltaTime) override;
    void OnDestroy() override;
    void OnVisualReady() override;

    // Casts, queues or refuses; cooldowns are the caller's to ask (CanPlaySkill).
    void PlaySkill(uint32_t skillId, ActorEntity* targetActor, bool needSkillState, bool forceCaster);
    bool CanPlaySkill(uint32_t skillId) const;
    bool IsSkillInCD(uint32_t skillId) const;
    // A current cast and a queued request, both.
    bool IsBusySkill() const { return m_currPlayData && !m_waitNextSkillPlayDataList.empty(); }
    bool IsHaveSkillToPlay() const { return m_currPlayData || !m_waitNextSkillPlayDataList.empty(); }
    bool HaveWaitingSkillPlay() const { return !m_waitNextSkillPlayDataList.empty(); }
    uint32_t GetCurrPlaySkillID() const { return CurrSkillId(); }
    uint32_t CurrSkillId() const { return m_currPlayData ? m_currPlayData->m_skillId : 0; }
    const SkillBaseConfg* CurrSkillConfig() const { return m_currPlayData ? m_currPlayData->m_baseConfig : nullptr; }
    SkillPlayData* FindAttachPlayData(uint32_t skillId) const;
    std::shared_ptr<const SkillDispData> GetSkillDispData(int32_t skillDispID) const;

    // Force-stop the current cast; the queue stays.
    void StopSkill();
    void CancelSkill() { StopSkill(); }
    void ClearNextSkill() { StopSkill(); }
    void StopAttachSkill(uint32_t skillId);
    void StopAllSkill();
    void ReloadSkillDisp(uint32_t skillId);
    void DestroyRepeatSkill(uint32_t skillId) { ReloadSkillDisp(skillId); }
    void CheckBulletDispSwitch() { m_repeatSkillMgr->CheckBulletDispSwitch(); }
    void TriggerOnHittedEvent(const DamageInfo& damageInfo) { m_repeatSkillMgr->TriggerOnHittedEvent(damageInfo); }

    // The trigger machinery of a cast.
    void TriggleEvent(SkillPlayData& playData, SkillTriggleEvent eventType) { DoTriggleEvent(playData, eventType); }
    void SetCurrPlayData(SkillPlayData* playData) {
        m_currPlayData = playData;
        if (playData) SetWantsUpdate(true);
    }
    void FinishCurrSkill();
    void BuildSkillElemHandle(SkillPlayData& playData, std::span<const SkillAttrDamageData> damageAttr);
    bool CheckElementCondition(const SkillElemData& elem) const;
    void StartAllAttachSkillElemHandle(SkillPlayData& playData);
    void DoTriggleEvent(SkillPlayData& playData, SkillTriggleEvent eventType);
    bool CheckTriggleEvent(const SkillPlayData& playData, const SkillTriggleParam* param, SkillTriggleEvent eventType,
                           FP runTime) const;
    int32_t GetRunningElemNum(const SkillPlayData& playData) const;
    void ForceStopSkill(SkillPlayData& playData);

    SkillRepeatMgr* RepeatTriggerMgr() const { return m_repeatSkillMgr.get(); }
    const std::vector<SkillPlayData*>& RunningPlays() const { return m_listRunPlay; }
    const std::vector<SkillPlayCmdData>& WaitingRequests() const { return m_waitNextSkillPlayDataList; }
    SkillPlayData* CurrPlayData() const { return m_currPlayData; }

    std::vector<SkillPlayData*> m_listRunPlay;
    SkillPlayData* m_currPlayData = nullptr;
    std::vector<SkillPlayCmdData> m_waitNextSkillPlayDataList;
    std::unique_ptr<SkillRepeatMgr> m_repeatSkillMgr;
    std::map<uint32_t, SkillCDInfo> m_skillCDMap;

private:
    SkillPlayData* AllocPlayData(uint32_t skillId, const SkillBaseConfg& baseConfig);
    void FreePlayData(SkillPlayData* playData);
    void SetSkillCDInfo(const SkillBaseConfg& baseConfig);
    void DoPlaySkill(SkillPlayData& playData, const SkillBaseConfg& baseConfig);
    void CheckRunningSkill();
    void CheckWaitRunSkill();
    void OnActorStateChange(ActorStateID oldState, ActorStateID newState);
    bool IsSecondSkill(uint32_t skillId) const;
};

}  // namespace BattleCore
