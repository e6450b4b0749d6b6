#pragma once

// Rule events: an element that raises events instead of acting on actors itself. By its kind it
// raises a shoot event at the locked target, shoot events at nearby enemies (once or on a single-
// or double-layer timed loop), a self event chosen by chance, by weighted lot or in turn (once or on
// a per-frame loop), or scene hits at ground points. The events go to the caster's repeat manager;
// self events also go to the handles of the skill's attached cast.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/frame/Entity.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/skill/SkillElementHandle.h"
#include "battle/skill/SkillRepeatMgr.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class ActorEntity;
class SkillPlayData;

// The rule logic, shared by the cast element and the repeating one. Its timers hold it alive: a
// loop started by a repeating element keeps running after that element is gone.
// Counts one level of nested rule triggers for the life of the scope.
struct SkillRuleDepthScope {
    explicit SkillRuleDepthScope(int32_t& depth) : m_depth(depth) { ++m_depth; }
    ~SkillRuleDepthScope() { --m_depth; }
    SkillRuleDepthScope(const SkillRuleDepthScope&) = delete;
    SkillRuleDepthScope& operator=(const SkillRuleDepthScope&) = delete;
    int32_t& m_depth;
};

class SkillRuleEventHandleComm : public IBattleContextHost,
                                 public std::enable_shared_from_this<SkillRuleEventHandleComm> {
public:
    BattleContext& Context() const override { return *m_context; }

    void Init(BattleContext& context, uint32_t skillId);
    // Starts the rule: its loops, or one trigger.
    void TriggerStartEvent(ActorEntity* caster, SkillPlayData* playData, const SkillElemRuleEvent& elemData);
    // One trigger of the rule by its kind; false when nothing was triggered.
    bool Trigger(ActorEntity* caster, SkillPlayData* playData, const SkillElemRuleEvent& elemData);
    void OnStop() { StopTimer(); }
    void OnDetroy() { StopTimer(); }

    FP SkillAttackCD() const { return m_skillAttackCD; }

    BattleContext* m_context = nullptr;
    uint32_t m_skillId = 0;
    FP m_lastTriggerTime = FP::Zero;
    int32_t m_counterTriggerCnt = 0;
    int32_t m_RuleTriggerCnt = 0;
    FP m_skillAttackCD = FP::Zero;
    FTimerHandle m_timer;
    FTimerHandle m_delayTimer;
    int32_t m_triggerCount = 0;
    int32_t m_triggerMaxCount = 0;
    int32_t m_innerLayerCallCnt = 0;
    FP m_currInternalTime = FP::Zero;
    FP m_miniInternalTime = FP::Zero;
    FP m_startTimerTime = FP::Zero;
    FP m_oldSpeedRatio = FP::Zero;
    bool m_inCD = false;
    bool m_isReload = false;
    bool CanTrigger = false;
    const SkillElemRuleEvent* ElemData = nullptr;
    ActorRef CasterActor;
    SkillPlayData* m_playData = nullptr;
    std::vector<ActorEntity*> m_listTmpResult;
    std::unique_ptr<SkillTriggleShootData> m_selectShootData;

private:
    bool IsAttackGateOpen(const ActorEntity* caster) const;
    static bool IsCasterDead(const ActorEntity* caster);
    FP SpeedRate(const ActorEntity* caster, bool ignoreSpeedAdditive) const;
    SkillRepeatMgr* RepeatMgrOf(const ActorEntity* caster) const;

    void LockTargetHit(ActorEntity* caster, SkillPlayData* playData, const SkillElemRuleEvent& elemData);
    void SelectEnemies(ActorEntity* caster, const SkillElemRuleEvent& elemData);
    bool SelfEvent(ActorEntity* caster, const SkillElemRuleEvent& elemData);
    void GroundHits(ActorEntity* caster, SkillPlayData* playData, const SkillElemRuleEvent& elemData);
    // Raises a self event on the repeat manager and on the skill's attached cast; false when the
    // caster has no attached cast of the skill.
    bool RaiseSelfEvent(ActorEntity* caster, int32_t eventId);

    void StartLoopSelfTrigger();
    void SelfTrigger();
    bool CheckCanTrigger(FP t);
    void TriggerEvent();
    void RandomSelectEnemy();
    void RandomSelectEnemyByDouble();
    void StopTimer();

    // Nesting of Trigger: a rule whose events reach it again forever is cut off.
    int32_t m_triggerDepth = 0;
};

class SkillRuleEventHandle : public SkillTemplateHandle<SkillElemRuleEvent> {
public:
    explicit SkillRuleEventHandle(const SkillElemRuleEvent& elem)
        : SkillTemplateHandle(elem), m_comm(std::make_shared<SkillRuleEventHandleComm>()) {}
    const char* TypeName() const override { return "SkillRuleEventHandle"; }
    void OnInit() override { m_comm->Init(Context(), m_skillId); }
    void OnStart(SkillPlayData& playData, SkillTriggleEvent) override {
        m_comm->TriggerStartEvent(CasterActor, &playData, ElemData());
    }
    void OnStop() override { m_comm->OnStop(); }
    void OnDestroy() override { m_comm->OnDetroy(); }

    std::shared_ptr<SkillRuleEventHandleComm> m_comm;
};

}  // namespace BattleCore
