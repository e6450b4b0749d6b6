#pragma once

// The runtime half of one element of a cast: it keeps the element record, the caster and the skill
// id, and does the element's work when the cast's triggers start, stop and destroy it. This file holds
// the base, the generic bases and the handles whose work is short (animation, buff, clear, effect,
// line effect, sound, summon).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/Entity.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/frame/HostFailure.h"
#include "battle/schema/Skill.h"
#include "battle/skill/SkillPlayData.h"
#include "battle/skilldisp/SkillDispData.h"

namespace BattleCore {

class ActorEntity;
class SkillRepeatMgr;

enum class SkillElementStatus : int32_t { ELEM_STATUS_INIT = 0, ELEM_STATUS_RUN = 1, ELEM_STATUS_STOP = 2 };

// Where a bullet hit the scene, filled by the repeat manager for each hit-scene event.
struct HitWallTriggerData {
    int32_t shootId = 0;
    int32_t wallLayer = 0;
    TSVector hitPos = TSVector::zero;
    TSVector hitNormal = TSVector::zero;
    TSVector hitInDir = TSVector::zero;
};

// Where a bullet left the screen, filled by the repeat manager for each screen-edge event.
struct HitScreenEdgeTriggerData {
    int32_t shootId = 0;
    TSVector hitPos = TSVector::zero;
    TSVector hitNormal = TSVector::zero;
    TSVector hitInDir = TSVector::zero;
};

class SkillElementHandle : public IBattleContextHost {
public:
    ~SkillElementHandle() override = default;

    // Gives the handle its id, caster, skill id and damage rows; status INIT; then OnInit.
    void Init(SkillPlayData& playData, std::span<const SkillAttrDamageData> damageAttr);
    // Only from INIT: RUN, then OnStart.
    void Start(SkillPlayData& playData, SkillTriggleEvent eventType);
    // STOP; OnStop only when it was running.
    void Stop();
    // A running handle is stopped first; OnDestroy in every state.
    void Destroy();
    SkillRepeatMgr* GetRepeatTrigger() const;

    BattleContext& Context() const override;
    // The class name the cast's configuration warning shows.
    virtual const char* TypeName() const = 0;
    virtual void TriggerSelfEvent(int32_t /*eventId*/) {}
    virtual const SkillTriggleParam* GetStartTriggleParam() const { return nullptr; }
    virtual const SkillTriggleParam* GetStopTriggleParam() const { return nullptr; }
    // Empty: the configuration is accepted.
    virtual std::string CheckElementConfig(std::string& /*errField*/) { return {}; }
    virtual void OnInit() {}
    virtual void OnDestroy() {}
    virtual void OnStart(SkillPlayData& /*playData*/, SkillTriggleEvent /*eventType*/) {}
    virtual void OnStop() {}
    virtual void OnDrawGizmos() {}

    uint32_t m_handleGID = 0;
    SkillElementStatus Status = SkillElementStatus::ELEM_STATUS_INIT;
    ActorEntity* CasterActor = nullptr;
    uint32_t m_skillId = 0;
    std::span<const SkillAttrDamageData> m_damageAttr;
    SkillPlayData* m_playData = nullptr;

protected:
    // Calls a presentation action; a failure is reported and logged, and the battle goes on.
    template <class F>
    void CallVisual(const char* action, F&& call) const;
};

template <class T>
class SkillTemplateHandle : public SkillElementHandle {
public:
    explicit SkillTemplateHandle(const T& elem) : m_elemData(&elem) {}
    const T& ElemData() const { return *m_elemData; }
    const SkillTriggleParam* GetStartTriggleParam() const override { return &m_elemData->m_triggleStart; }
    const SkillTriggleParam* GetStopTriggleParam() const override { return &m_elemData->m_triggleStop; }

protected:
    const T* m_elemData;
};

// Handles whose work is all in the presentation.
template <class T>
class SkillVisualProxyHandle : public SkillTemplateHandle<T> {
public:
    using SkillTemplateHandle<T>::SkillTemplateHandle;
    void OnStart(SkillPlayData&, SkillTriggleEvent) override;
    void OnStop() override;
    void OnDestroy() override;
};

// The base of the handles that shoot.
template <class T>
class SkillShootBaseHandle : public SkillTemplateHandle<T> {
public:
    using SkillTemplateHandle<T>::SkillTemplateHandle;
};

class SkillAnimationHandle : public SkillTemplateHandle<SkillElemAnimation> {
public:
    explicit SkillAnimationHandle(const SkillElemAnimation& elem);
    const char* TypeName() const override { return "SkillAnimationHandle"; }
    const SkillTriggleParam* GetStartTriggleParam() const override { return &m_startTriggleParam; }
    const SkillTriggleParam* GetStopTriggleParam() const override { return &m_stopTriggleParma; }
    void OnInit() override;
    void OnStart(SkillPlayData& playData, SkillTriggleEvent eventType) override;
    void OnStop() override;
    void TriggerSelfEvent(int32_t eventId) override;
    void OnDestroy() override;
    // The skill's attack interval scaled by the caster's attack speeds; 1 s without a config.
    FP GetCurAttackIntervalTime();

    SkillTriggleParam m_startTriggleParam;
    SkillTriggleParam m_stopTriggleParma;
    std::string m_animName;
    const SkillBaseConfg* m_skillConfig = nullptr;
    bool m_skillConfigLooked = false;
    FP m_curAddRate = FP(1);
    FP m_animIntervalTime = FP::Zero;
    FP m_animTime = FP::Zero;
    std::string m_curRepeatAnimName;
    FTimerHandle m_repeatAnimTimer;

private:
    struct AnimInfo {
        const std::string* name;
        int32_t triggerId;
    };
    bool IsActiveWithTime() const;
    // The selected animation infos whose trigger id is negative (start) or not (repeat), in order.
    std::vector<AnimInfo> SelectedInfos(bool repeat) const;
    void PlayAnim(const std::string& name);

    bool m_startListBuilt = false;
    bool m_repeatListBuilt = false;
    std::vector<AnimInfo> m_startAnimInfoList;
    std::vector<AnimInfo> m_repeatAnimInfoList;
};

class SkillBuffHandle : public SkillTemplateHandle<SkillElemBuff> {
public:
    using SkillTemplateHandle::SkillTemplateHandle;
    const char* TypeName() const override { return "SkillBuffHandle"; }
    void OnStart(SkillPlayData& playData, SkillTriggleEvent eventType) override;
};

// The clear work, shared with the repeating clear element.
class SkillClearComm {
public:
    void Init(BattleContext& context, const SkillElemClear& elem) {
        m_context = &context;
        m_elemData = &elem;
    }
    // Ends every enemy fly bullet aimed at the caster's side.
    void Trigger(ActorEntity* caster);

    BattleContext* m_context = nullptr;
    const SkillElemClear* m_elemData = nullptr;
};

class SkillClearHandle : public SkillTemplateHandle<SkillElemClear> {
public:
    using SkillTemplateHandle::SkillTemplateHandle;
    const char* TypeName() const override { return "SkillClearHandle"; }
    void OnInit() override { m_clearComm.Init(Context(), ElemData()); }
    void OnStart(SkillPlayData&, SkillTriggleEvent) override { m_clearComm.Trigger(CasterActor); }

    SkillClearComm m_clearComm;
};

class SkillSummonNpcHandle : public SkillShootBaseHandle<SkillElemSummonNpc> {
public:
    using SkillShootBaseHandle::SkillShootBaseHandle;
    const char* TypeName() const override { return "SkillSummonNpcHandle"; }
    void OnStart(SkillPlayData& playData, SkillTriggleEvent eventType) override;
    // Creates the element's monsters around the caster.
    static void SummonNpc(BattleContext& context, const SkillElemSummonNpc& elem, ActorEntity* caster,
                          bool isDieBySummoner);
};

class SkillEffectHandle : public SkillVisualProxyHandle<SkillElemEffect> {
public:
    using SkillVisualProxyHandle::SkillVisualProxyHandle;
    const char* TypeName() const override { return "SkillEffectHandle"; }
    void OnInit() override;
};

class SkillLineEffectHandle : public SkillVisualProxyHandle<SkillElemLineEffect> {
public:
    using SkillVisualProxyHandle::SkillVisualProxyHandle;
    const char* TypeName() const override { return "SkillLineEffectHandle"; }
    void OnInit() override;
};

class SkillSoundHandle : public SkillVisualProxyHandle<SkillElemSound> {
public:
    using SkillVisualProxyHandle::SkillVisualProxyHandle;
    const char* TypeName() const override { return "SkillSoundHandle"; }
    void OnInit() override;
};

// The buff a buff element names: its own id, or an entry of the skill config's buff list (0 when
// the index is outside it or there is no config).
int32_t SkillBuffIdOf(BattleContext& context, const SkillElemBuff& elem, uint32_t skillId);

template <class F>
void SkillElementHandle::CallVisual(const char* action, F&& call) const {
    try {
        call();
    } catch (...) {
        ReportVisualFailure(Context(),
                            std::string("[Exception]SkillPlayVisualInterface.") + action + ". skillId:" +
                                std::to_string(m_skillId) + ".",
                            CurrentExceptionText());
    }
}

template <class T>
void SkillVisualProxyHandle<T>::OnStart(SkillPlayData&, SkillTriggleEvent) {
    const auto& fn = this->m_playData->VisualInterface->OnHandleStart;
    if (fn) this->CallVisual("OnHandleStart", [&] { fn(this->m_handleGID); });
}

template <class T>
void SkillVisualProxyHandle<T>::OnStop() {
    const auto& fn = this->m_playData->VisualInterface->OnHandleStop;
    if (fn) this->CallVisual("OnHandleStop", [&] { fn(this->m_handleGID); });
}

template <class T>
void SkillVisualProxyHandle<T>::OnDestroy() {
    const auto& fn = this->m_playData->VisualInterface->OnHandleDestroy;
    if (fn) this->CallVisual("OnHandleDestroy", [&] { fn(this->m_handleGID); });
}

}  // namespace BattleCore
