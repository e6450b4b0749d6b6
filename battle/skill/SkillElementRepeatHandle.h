/*
 * Lets a repeat manager drive different elements through one interface of event methods whose
 * defaults do nothing. A handle is constructed with its element configuration, bound to a battle
 * by Init, and from then on reacts only to the events it overrides. SkillTemplateRepeatHandle
 * answers questions about trigger, level and timing from the configuration, and
 * SkillRepeatVisualProxyHandle turns events into optional presentation callbacks. Those callbacks
 * run through CallVisual, so an exception in them becomes a report and does not break the battle
 * logic. Handles point to their configuration, play data and manager without owning them.
 */
#pragma once

// The runtime half of one repeat element: built once when its skill is first cast, it does the
// element's work again for every event the repeat manager hands it. This file holds the base with its
// battle-start firing, the generic bases and the short handles (animation, buff, clear, effect, hide
// object, sound, summon, buff transfer, instant kill).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/frame/Entity.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/frame/HostFailure.h"
#include "battle/skill/SkillElementHandle.h"
#include "battle/skill/SkillRepeatMgr.h"
#include "battle/skill/SkillShootUtil.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

// Init must run before the other calls: Context dereferences m_context, and the visual handles
// dereference m_repeatMgr without a check.
class SkillElementRepeatHandle : public IBattleContextHost {
public:
    ~SkillElementRepeatHandle() override = default;

    // Keeps the address of playData until Destroy and takes the manager from it, so m_repeatMgr
    // must already be set there.
    void Init(BattleContext& context, SkillRepeatPlayData& playData, const SkillBaseConfg* baseConfig);
    // Ends the handle's work without freeing it. The context, manager, skill ID and configuration
    // stay set, and only the timers, the firing count and the play data link are cleared.
    void Destroy();
    // Schedules the battle-start firings: the first after the delay × (hasTriggerSkillCount + 1),
    // the rest one duration apart, maxTriggerCount in all (at least one).
    void TriggerStartBattle(ActorEntity* caster, int32_t maxTriggerCount, int32_t hasTriggerSkillCount);
    void Start(ActorEntity* caster, SkillPlayData& playData) { OnStart(caster, playData); }

    BattleContext& Context() const override { return *m_context; }
    virtual const char* TypeName() const = 0;
    // Fallback for handles without element data; SkillTemplateRepeatHandle returns the configured
    // type instead.
    virtual SkillElemTriggerType GetTriggerType() const { return SkillElemTriggerType::TriggerTypeRepeat; }
    // Null here, so a caller holding only the base type has to check it. The template version
    // returns the address of the element's own parameters.
    virtual const SkillRepeatTriggleParam* GetRepeatTriggleParam() const { return nullptr; }
    // The base refuses every level, so a handle passes a switch level check only through an
    // override.
    virtual bool CheckSkillDispEnough(int32_t /*switchLv*/) const { return false; }
    virtual std::string CheckElementConfig(std::string& /*errField*/) { return {}; }
    virtual void OnInit() {}
    virtual void OnDestroy() {}
    virtual void OnShootTarget(ActorEntity* /*caster*/, SkillTriggleShootData& /*shootData*/) {}
    virtual void OnKillTarget(ActorEntity* /*caster*/, ActorEntity* /*target*/) {}
    virtual void OnKilled(ActorEntity* /*target*/) {}
    virtual void OnTransferBuff(SkillTriggleShootData& /*shootData*/) {}
    virtual void OnTranslateStart(ActorEntity* /*caster*/, int32_t /*transId*/) {}
    virtual void OnTranslateFinish(ActorEntity* /*caster*/, int32_t /*transId*/) {}
    virtual void OnHitScene(ActorEntity* /*caster*/, const HitWallTriggerData& /*triggerData*/) {}
    virtual void OnSelfTrigger(ActorEntity* /*caster*/) {}
    virtual void OnScreenEdgeTrigger(ActorEntity* /*caster*/, const HitScreenEdgeTriggerData& /*data*/) {}
    virtual void OnTriggerMustProfoundMeaning(bool /*isMustProfoundMeaning*/) {}
    virtual void OnEnergyStorageTrigger(ActorEntity* /*caster*/) {}
    virtual void OnPlaySkill(ActorEntity* /*caster*/, SkillPlayData& /*playData*/) {}
    virtual void OnHitted(ActorEntity* /*caster*/) {}
    // The default delay and gap are zero; the template reads both from the element's repeat
    // parameters.
    virtual FP GetStartBattleDelayTime() const { return FP::Zero; }
    virtual FP GetStartBattleDurTime() const { return FP::Zero; }
    // Called once per battle-start firing, after the count has gone up, so the first call sees
    // m_currStartBattleCount at 1.
    virtual void OnStartBattle(ActorEntity* /*caster*/) {}
    virtual void OnDrawGizmos() {}
    virtual void CheckSwitchSubElemBullet(const SkillDispData& /*subSkillDisp*/, int32_t /*switchLevel*/) {}
    virtual void OnStart(ActorEntity* /*caster*/, SkillPlayData& /*playData*/) {}

    BattleContext* m_context = nullptr;
    // Null before Init and again after Destroy, so code that can run late must test it.
    SkillRepeatPlayData* m_ownPlayData = nullptr;
    SkillRepeatMgr* m_repeatMgr = nullptr;
    uint32_t m_skillId = 0;
    // Does not own its rows; they live in the skill configuration.
    std::span<const SkillAttrDamageData> m_damageAttr;
    uint32_t m_handleGID = 0;
    int32_t m_maxStartBattleCount = 0;
    // Zeroed by Init and Destroy, and raised before OnStartBattle is called.
    int32_t m_currStartBattleCount = 0;
    // Names only the timer scheduled last and is empty while that timer's callback begins.
    // Scheduling again overwrites it, which is why the list below is needed to cancel the earlier
    // ones.
    FTimerHandle m_currStartBattleTimer;

protected:
    // Calls a presentation callback; a failure is reported under the callback's title.
    template <class F>
    void CallVisual(const char* callback, F&& call) const;

private:
    // Schedules one firing, whose callback calls this again with the configured gap until the
    // maximum is reached.
    void StartBattleTimer(ActorEntity* caster, FP delay);
    // Every battle-start timer still pending, the untracked earlier ones included.
    std::vector<FTimerHandle> m_startBattleTimers;
};

// Binds a handle to one element type T, which must offer m_triggerType, m_triggleRepeat,
// m_isUseSwitchLevel and m_switchParam.
template <class T>
class SkillTemplateRepeatHandle : public SkillElementRepeatHandle {
public:
    // Stores the address and not a copy, so the element must stay at the same place for as long as
    // the handle lives.
    explicit SkillTemplateRepeatHandle(const T& elem) : m_elemData(&elem) {}
    const T& ElemData() const { return *m_elemData; }
    SkillElemTriggerType GetTriggerType() const override { return m_elemData->m_triggerType; }
    const SkillRepeatTriggleParam* GetRepeatTriggleParam() const override { return &m_elemData->m_triggleRepeat; }
    // An element that does not use switch levels passes at every level; the others leave the
    // decision to their switch parameter.
    bool CheckSkillDispEnough(int32_t switchLv) const override {
        return !m_elemData->m_isUseSwitchLevel || m_elemData->m_switchParam.CheckSwitchEnough(switchLv);
    }
    FP GetStartBattleDelayTime() const override { return m_elemData->m_triggleRepeat.m_startBattleDelayTime; }
    FP GetStartBattleDurTime() const override { return m_elemData->m_triggleRepeat.m_startBattleDurTime; }

protected:
    const T* m_elemData;
};

// Forwards events to the owner's presentation record.
template <class T>
class SkillRepeatVisualProxyHandle : public SkillTemplateRepeatHandle<T> {
public:
    using SkillTemplateRepeatHandle<T>::SkillTemplateRepeatHandle;
    // Reports target by target, unlike the simpler events, and leaves out those the repeat
    // parameters reject.
    void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
    void OnTranslateStart(ActorEntity*, int32_t) override { Forward("OnTranslateStart", &Visual::OnTranslateStart); }
    void OnTranslateFinish(ActorEntity*, int32_t) override { Forward("OnTranslateFinish", &Visual::OnTranslateFinish); }
    void OnSelfTrigger(ActorEntity*) override { Forward("OnSelfTrigger", &Visual::OnSelfTrigger); }
    void OnEnergyStorageTrigger(ActorEntity*) override {
        Forward("OnEnergyStorageTrigger", &Visual::OnEnergyStorageTrigger);
    }
    // Has its own body because the callback takes the hit data, which Forward's two-argument form
    // cannot pass.
    void OnHitScene(ActorEntity*, const HitWallTriggerData& data) override;
    void OnScreenEdgeTrigger(ActorEntity*, const HitScreenEdgeTriggerData& data) override;

protected:
    using Visual = SkillRepeatVisualInterface;
    // Takes a pointer to the callback member, so the callback is looked up at the time of the
    // event and one that is not set is skipped. The name is used only for the failure report.
    void Forward(const char* name, std::function<void(uint32_t, uint32_t)> Visual::*field) {
        const auto& fn = this->m_repeatMgr->VisualInter.get()->*field;
        if (fn) this->CallVisual(name, [&] { fn(this->m_handleGID, this->m_skillId); });
    }
};

// Reacts to two events: a finished movement selects the animation index, and a self trigger sends
// the play event.
class SkillRepeatAnimationHandle : public SkillTemplateRepeatHandle<SkillElemAnimation> {
public:
    using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
    const char* TypeName() const override { return "SkillRepeatAnimationHandle"; }
    void OnTranslateFinish(ActorEntity* caster, int32_t transId) override;
    void OnSelfTrigger(ActorEntity* caster) override;

    // Last index chosen by OnTranslateFinish; it stays 0 until an event passes that method's
    // checks.
    int32_t m_animIndex = 0;
};

// Only shoot events honour the element's receiver type. The other three events put the buff on the
// caster.
class SkillRepeatBuffHandle : public SkillTemplateRepeatHandle<SkillElemBuff> {
public:
    using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
    const char* TypeName() const override { return "SkillRepeatBuffHandle"; }
    void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
    void OnTranslateFinish(ActorEntity* caster, int32_t) override { OnSelfTrigger(caster); }
    void OnHitScene(ActorEntity* caster, const HitWallTriggerData&) override;
    void OnSelfTrigger(ActorEntity* caster) override;

    // Resolved from the element and the skill ID on each use, through the helper SkillBuffIdOf.
    int32_t GetBuffId() const;
    int32_t GetBuffStackCount() const;
    // True means that the actor may receive the buff, which is also the answer when the element
    // has no active condition.
    bool CheckConditionEnough(const ActorEntity* actor) const;

private:
    void AddTo(ActorEntity* receiver, ActorEntity* caster);
};

// Four different events lead to the same clear. The shoot data is not read, so a shot with many
// targets still triggers it once.
class SkillRepeatClearHandle : public SkillTemplateRepeatHandle<SkillElemClear> {
public:
    using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
    const char* TypeName() const override { return "SkillRepeatClearHandle"; }
    // Prepares m_clearComm with the context and element, and so has to happen before the first
    // Trigger.
    void OnInit() override { m_clearComm.Init(Context(), ElemData()); }
    void OnShootTarget(ActorEntity* caster, SkillTriggleShootData&) override { m_clearComm.Trigger(caster); }
    void OnTranslateFinish(ActorEntity* caster, int32_t) override { OnSelfTrigger(caster); }
    void OnHitScene(ActorEntity* caster, const HitWallTriggerData&) override { m_clearComm.Trigger(caster); }
    void OnSelfTrigger(ActorEntity* caster) override { m_clearComm.Trigger(caster); }

    SkillClearComm m_clearComm;
};

// The events come from the proxy base. What this class and the two after it add is the creation
// callback, sent from OnInit so that the presentation knows the handle ID before events refer to
// it.
class SkillRepeatEffectHandle : public SkillRepeatVisualProxyHandle<SkillElemEffect> {
public:
    using SkillRepeatVisualProxyHandle::SkillRepeatVisualProxyHandle;
    const char* TypeName() const override { return "SkillRepeatEffectHandle"; }
    void OnInit() override;
};

class SkillRepeatHideObjHandle : public SkillRepeatVisualProxyHandle<SkillElemHideObj> {
public:
    using SkillRepeatVisualProxyHandle::SkillRepeatVisualProxyHandle;
    const char* TypeName() const override { return "SkillRepeatHideObjHandle"; }
    void OnInit() override;
};

class SkillRepeatSoundHandle : public SkillRepeatVisualProxyHandle<SkillElemSound> {
public:
    using SkillRepeatVisualProxyHandle::SkillRepeatVisualProxyHandle;
    const char* TypeName() const override { return "SkillRepeatSoundHandle"; }
    void OnInit() override;
};

// A shoot event summons once per target, whereas a scene hit or a self trigger summons once.
class SkillRepeatSummonNpcHandle : public SkillTemplateRepeatHandle<SkillElemSummonNpc> {
public:
    using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
    const char* TypeName() const override { return "SkillRepeatSummonNpcHandle"; }
    void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
    void OnHitScene(ActorEntity* caster, const HitWallTriggerData&) override { SummonNpc(caster); }
    void OnSelfTrigger(ActorEntity* caster) override { SummonNpc(caster); }
    // Either asks the level for a wave or makes the monsters directly, depending on the element's
    // type; other types do nothing.
    void SummonNpc(ActorEntity* caster);
};

// Works across two shoot IDs: one event picks the actor to copy from, a later one names the
// receivers. The state between them is m_hasBuffTarget.
class SkillRepeatTransferBuffHandle : public SkillTemplateRepeatHandle<SkillElemTransferBuff> {
public:
    using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
    const char* TypeName() const override { return "SkillRepeatTransferBuffHandle"; }
    void OnTransferBuff(SkillTriggleShootData& shootData) override;
    // Copies only the buffs whose StateID equals the configured type, and does nothing if either
    // actor has no buff manager.
    void TransferBuff(ActorEntity* receiver);

    // Source actor waiting for the transfer event. It is empty at first and emptied again after
    // use, and a transfer event that finds it empty is ignored.
    ActorRef m_hasBuffTarget;
};

// Kills by sending an impact whose damage equals the target's HP, with the cooldown shared by all
// targets of this handle.
class SkillRepeatSeckillHandle : public SkillTemplateRepeatHandle<SkillElemSeckill> {
public:
    using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
    const char* TypeName() const override { return "SkillRepeatSeckillHandle"; }
    // Installed only when it listens to shoot events.
    bool CheckIsLegal() const { return ElemData().m_triggleRepeat.m_eventType == SkillRepeatTriggleEvent::ShootEvent; }
    void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
    // The ratio raises the element's success rate and hpAdd raises its HP threshold. It is not
    // const in effect: it may advance the battle's random generator, so an extra call changes
    // later draws.
    bool CheckCanSeckill(const SkillShootTargetData& targetData, FP ratio, FP hpAdd);

    // Starts at zero battle time, so an element with a cooldown of 5 cannot kill before time 5.
    FP m_lastTriggerTime = FP::Zero;
};

// Catches everything, including exceptions not derived from std::exception. For a callback named
// OnHitScene and skill 7 the title reads "[Exception]SkillRepeatVisualInterface.OnHitScene.
// skillId:7."
template <class F>
void SkillElementRepeatHandle::CallVisual(const char* callback, F&& call) const {
    try {
        call();
    } catch (...) {
        ReportVisualFailure(Context(),
                            std::string("[Exception]SkillRepeatVisualInterface.") + callback + ". skillId:" +
                                std::to_string(m_skillId) + ".",
                            CurrentExceptionText());
    }
}

// Does nothing at all when no callback is set, which also saves the filtering.
template <class T>
void SkillRepeatVisualProxyHandle<T>::OnShootTarget(ActorEntity*, SkillTriggleShootData& shootData) {
    const auto& fn = this->m_repeatMgr->VisualInter->OnShootTarget;
    if (!fn) return;
    const SkillRepeatTriggleParam& param = *this->GetRepeatTriggleParam();
    for (size_t i = 0; i < shootData.m_listTarget.size(); ++i) {
        // A copy, so the callback still has valid data if the list changes during the call.
        const SkillShootTargetData target = shootData.m_listTarget[i];
        if (!SkillShootUtil::CanTriggerTarget(param, target)) continue;
        // Wrapped separately for each target, so a failure on one is reported and the next is
        // still told.
        this->CallVisual("OnShootTarget", [&] { fn(this->m_handleGID, this->m_skillId, target); });
    }
}

// The data goes on by reference, and no target filter applies because a scene hit carries no
// target list here.
template <class T>
void SkillRepeatVisualProxyHandle<T>::OnHitScene(ActorEntity*, const HitWallTriggerData& data) {
    const auto& fn = this->m_repeatMgr->VisualInter->OnHitScene;
    if (fn) this->CallVisual("OnHitScene", [&] { fn(this->m_handleGID, this->m_skillId, data); });
}

// Follows the same pattern as the scene hit: handle ID, skill ID, then the event's data.
template <class T>
void SkillRepeatVisualProxyHandle<T>::OnScreenEdgeTrigger(ActorEntity*, const HitScreenEdgeTriggerData& data) {
    const auto& fn = this->m_repeatMgr->VisualInter->OnScreenEdgeTrigger;
    if (fn) this->CallVisual("OnScreenEdgeTrigger", [&] { fn(this->m_handleGID, this->m_skillId, data); });
}

}  // namespace BattleCore
