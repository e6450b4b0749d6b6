/*
 * Turns skill requests into running casts and carries the casts through their phases. PlaySkill
 * starts an attached skill beside whatever runs, starts an active one when m_currPlayData is free,
 * and otherwise queues the request. DoPlaySkill builds the element handles and makes the first
 * trigger pass; after that FixedUpdate repeats the pass for active casts, and DoTriggleEvent moves
 * them from PlayingFront through PlayingBack to PlayingToFree. A record marked PlayingToFree stays
 * in m_listRunPlay until a later sweep unlinks it and hands it back to the pool. Awake has to come
 * first, because it creates the repeat manager that the other methods use without a check. The
 * energy store is itself an element of a cast and calls back into PlaySkill on release.
 */
#include "battle/skill/SkillCaster.h"

#include "battle/actor/ActorData.h"
#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/monster/EntitySelectTargetHelper.h"
#include "battle/player/HeroEntity.h"
#include "battle/skill/SkillBulletHandle.h"
#include "battle/skill/SkillChooseTargetHandle.h"
#include "battle/skill/SkillLightChainHandle.h"
#include "battle/skill/SkillRuleEventHandle.h"
#include "battle/skill/SkillShootPointHandle.h"
#include "battle/skill/SkillTranslateHandle.h"
#include "core/codec/ResBinReader.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

// ---- energy store -----------------------------------------------------------------------------

void SkillEnergyStorageHandle::OnStart(SkillPlayData&, SkillTriggleEvent) {
    const SkillElemEnergyStorage& elem = ElemData();
    m_chargeFinishSkillID = elem.m_completePowerSkillInfo.m_realSkillID;
    m_chargeFinishEventID = elem.m_completePowerSkillInfo.m_eventID;
    m_chargeNotFinishSkillID = elem.m_incompleteSkillInfo.m_realSkillID;
    m_chargeNotFinishEventID = elem.m_incompleteSkillInfo.m_eventID;
    // The callback captures this, so the timer must not outlive the handle; OnDestroy ends it.
    Context().timerMgr->CreateLoopFrameTimer(m_timer, "ProcessEnergyStorage", [this] { ProcessEnergyStorage(); });
    // The state is still None on a first start, so the setter sees a change and raises the
    // incomplete event at once, before any timer tick. The ids above must be filled in by then.
    SetCurChargeState(StorageState::Charging);
}

void SkillEnergyStorageHandle::OnDestroy() {
    if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_timer);
}

void SkillEnergyStorageHandle::SetCurChargeState(StorageState value) {
    // Setting the same state again is silent. A release during charging therefore resets the time
    // without raising the incomplete event a second time.
    if (value == m_curChargeState) return;
    m_curChargeState = value;
    OnChargeStateChange();
}

void SkillEnergyStorageHandle::OnChargeStateChange() {
    SkillRepeatMgr* mgr = GetRepeatTrigger();
    // Without a repeat manager the state still changes and charging goes on; just the events are
    // lost.
    if (!mgr) return;
    if (m_curChargeState == StorageState::Charged) {
        mgr->TriggerEnergyStorageEvent(m_skillId, m_chargeFinishEventID);
    } else if (m_curChargeState == StorageState::Charging) {
        mgr->TriggerEnergyStorageEvent(m_skillId, m_chargeNotFinishEventID);
    }
}

// Runs once per timer tick and adds the frame's delta. The limit must be exceeded, not reached:
// with a storage time of 0.2 and steps of 0.1, the ticks give 0.1, 0.2 and 0.3, and the third one
// completes the charge. That tick raises the incomplete event first and then, through the state
// change, the complete one.
void SkillEnergyStorageHandle::ProcessEnergyStorage() {
    if (m_curChargeState != StorageState::Charging) return;
    m_curEnergyStorageTime = m_curEnergyStorageTime + Context().deltaTime;
    if (SkillRepeatMgr* mgr = GetRepeatTrigger()) mgr->TriggerEnergyStorageEvent(m_skillId, m_chargeNotFinishEventID);
    if (m_curEnergyStorageTime > ElemData().m_energyStorageTime) SetCurChargeState(StorageState::Charged);
}

// Picks the skill by the state at the moment of release, so the reset has to follow the cast.
// PlaySkill reports nothing back: the charge is spent even if the cast is queued or refused, or if
// the actor has no caster.
void SkillEnergyStorageHandle::HandlePlaySkill(ActorEntity* targetEntity) {
    SkillCaster* caster = CasterActor->GetSkillCaster();
    if (caster && m_curChargeState == StorageState::Charged) {
        caster->PlaySkill(m_chargeFinishSkillID, targetEntity, true, false);
    } else if (caster && m_curChargeState == StorageState::Charging) {
        caster->PlaySkill(m_chargeNotFinishSkillID, targetEntity, true, false);
    }
    m_curEnergyStorageTime = FP::Zero;
    SetCurChargeState(StorageState::Charging);
}

// ---- caster -----------------------------------------------------------------------------------

SkillCaster::SkillCaster() = default;
SkillCaster::~SkillCaster() = default;

void SkillCaster::Awake() {
    m_repeatSkillMgr = std::make_unique<SkillRepeatMgr>(*m_actor);
    AddEventListener(ActorEntityEventType::ActorStateChanged, &SkillCaster::OnActorStateChange);
}

void SkillCaster::OnActorStateChange(ActorStateID /*oldState*/, ActorStateID newState) {
    // Death is the one state change that matters here; the other new states pass without effect.
    if (newState == ActorStateID::Die) m_repeatSkillMgr->TriggleKilledByOtherEvent();
}

void SkillCaster::OnVisualReady() { m_repeatSkillMgr->SendCreateVisualEvent(); }

void SkillCaster::OnDestroy() {
    // Casts are stopped while the repeat manager is still whole, since their handles can reach it
    // as the energy store does.
    StopAllSkill();
    m_repeatSkillMgr->DestoryFromActor();
    m_skillCDMap.clear();
}

std::shared_ptr<const SkillDispData> SkillCaster::GetSkillDispData(int32_t skillDispID) const {
    return Context().SkillDisp().GetSkillDispData(skillDispID);
}

// Ready when the remaining time is zero or less. With a start at 2 and a length of 1.5, the skill
// is ready from 3.5 on, that instant included. A skill without an entry has no cooldown. Expired
// entries stay in the map and are overwritten by the next cast.
bool SkillCaster::CanPlaySkill(uint32_t skillId) const {
    auto it = m_skillCDMap.find(skillId);
    if (it == m_skillCDMap.end()) return true;
    return it->second.m_cdTime - (Context().time - it->second.m_startTime) <= FP::Zero;
}

// Exact opposite of CanPlaySkill, missing entry included; change the comparison in both or they
// will disagree at the boundary.
bool SkillCaster::IsSkillInCD(uint32_t skillId) const {
    auto it = m_skillCDMap.find(skillId);
    if (it == m_skillCDMap.end()) return false;
    return it->second.m_cdTime - (Context().time - it->second.m_startTime) > FP::Zero;
}

SkillPlayData* SkillCaster::FindAttachPlayData(uint32_t skillId) const {
    for (SkillPlayData* p : m_listRunPlay) {
        // Records waiting to be freed are passed over, so an attached skill that was just stopped
        // can be started again before the sweep has removed the old record. The match is by id,
        // not by skill type.
        if (p->m_skillId == skillId && p->Status() != SkillPlayStatus::PlayingToFree) return p;
    }
    return nullptr;
}

bool SkillCaster::IsSecondSkill(uint32_t skillId) const {
    const HeroAttackCmpt* attack = m_actor->GetCmpt<HeroAttackCmpt>();
    // Actors without a HeroAttackCmpt have no second skill, so the state gate in PlaySkill holds
    // for all their skills.
    return attack && skillId == attack->SecondSkillID();
}

void SkillCaster::PlaySkill(uint32_t skillId, ActorEntity* targetActor, bool needSkillState, bool /*forceCaster*/) {
    BLogger::EditorAssert(skillId != 0, "ActorName: {0}", m_actor->GetActorName());
    BattleContext& context = Context();
    // The target is settled before the queue check, so a queued request carries the one chosen
    // when it was made. If that target counts as null when the request is taken up, the choice is
    // made again.
    if (ActorEntity::IsNullLike(targetActor)) {
        if (context.skillTargetSelector) {
            targetActor = context.skillTargetSelector(*m_actor, skillId);
        } else {
            // The skill's own rule picks a target; the caster does not use the rule's extra answers.
            bool needTarget = false;
            bool needRecordTarget = false;
            targetActor = EntitySelectTargetHelper::FindTarget(m_actor, skillId, needTarget, needRecordTarget);
        }
    }
    const SkillBaseConfg* cfg = context.Config<SkillConfigMgr>().GetSkillBaseConfig(skillId);
    if (!cfg) return;

    // Attached skills skip the queue, the state gate, the target lock and the cooldown. A second
    // request for one that still runs is ignored.
    if (static_cast<SkillType>(cfg->SkillType) != SkillType::ACTIVE_SKILL) {
        if (FindAttachPlayData(skillId)) return;
        SkillPlayData* playData = AllocPlayData(skillId, *cfg);
        if (!playData) {
            BLogger::Warning("play skill error: {0}", skillId);
            return;
        }
        DoPlaySkill(*playData, *cfg);
        return;
    }

    // The slot is taken, so the request is stored with the facing of this moment, which
    // CheckWaitRunSkill can restore. Repeated requests are not merged. Cooldowns are not looked
    // at, neither here nor when the request is taken up.
    if (m_currPlayData) {
        SkillPlayCmdData cmd;
        cmd.m_skillId = skillId;
        cmd.m_target = targetActor;
        cmd.m_skillForward = m_actor->Forward();
        cmd.m_needSkillState = needSkillState;
        m_waitNextSkillPlayDataList.push_back(cmd);
        SetWantsUpdate(true);
        return;
    }
    // The event asks the actor to enter the Skill state, and the next line reads whether it did,
    // so the two must stay in this order. A stunned actor stays in Stun and the cast is refused
    // before a record or a cooldown exists. The hero's second skill and calls with needSkillState
    // false go on regardless.
    ActorEntityEventHelper::SendStateEvent(m_actor, ActorStateEvent::Actor_Skill_Cast);
    if (needSkillState && m_actor->CurrState() != ActorStateID::Skill && !IsSecondSkill(skillId)) return;
    SkillPlayData* playData = AllocPlayData(skillId, *cfg);
    if (!playData) {
        BLogger::Warning("play skill error: {0}", skillId);
        return;
    }
    // With no target found, the cast still goes ahead and the actor keeps the target it had.
    if (!ActorEntity::IsNullLike(targetActor)) {
        playData->SetLockTarget(targetActor);
        playData->SetDestPosition(targetActor->Position());
        m_actor->SetTarget(targetActor);
    }
    // Set once nothing can refuse the cast any more, so a refused request costs no cooldown. A
    // queued skill starts its cooldown when it is cast, not when it was requested.
    SetSkillCDInfo(*cfg);
    DoPlaySkill(*playData, *cfg);
}

SkillPlayData* SkillCaster::AllocPlayData(uint32_t skillId, const SkillBaseConfg& baseConfig) {
    std::shared_ptr<const SkillDispData> disp = GetSkillDispData(static_cast<int32_t>(baseConfig.SkillDispID));
    // Checked before anything is taken, so a failure uses up neither a pool record nor a skill id.
    // It is the one reason for a null result.
    if (!disp) return nullptr;
    BattleContext& context = Context();
    SkillPlayData* p = context.Pools().GetPool<FMemPool<SkillPlayData>>().Alloc();
    p->m_skillGID = context.AllocNextSkillGID();
    p->SetCasterActor(m_actor);
    p->m_skillId = skillId;
    p->m_skillDispId = static_cast<int32_t>(baseConfig.SkillDispID);
    p->SetStatus(SkillPlayStatus::PlayInit);
    // The record shares ownership of the display data its handles are built from, while the base
    // config below is a plain pointer and has to outlive the cast.
    p->m_dispData = std::move(disp);
    p->m_baseConfig = &baseConfig;
    p->m_skillType = static_cast<SkillType>(baseConfig.SkillType);
    p->CreateVisualObject();
    return p;
}

void SkillCaster::FreePlayData(SkillPlayData* playData) { Context().Pools().GetPool<FMemPool<SkillPlayData>>().Free(playData); }

void SkillCaster::SetSkillCDInfo(const SkillBaseConfg& baseConfig) {
    // A config cooldown above zero wins; otherwise the attack speed attribute is taken as the
    // length in time. A config of 0 with an attack speed of 0.5 gives 0.5, and if both are 0 the
    // entry is over the moment it is written.
    const FP length = baseConfig.SkillCD > FP::Zero ? baseConfig.SkillCD : m_actor->ActorData_().AttrData().AtkSpeed();
    SkillCDInfo& info = m_skillCDMap[baseConfig.SkillID];
    info.m_startTime = Context().time;
    info.m_cdTime = length;
}

void SkillCaster::DoPlaySkill(SkillPlayData& playData, const SkillBaseConfg& baseConfig) {
    BattleContext& context = Context();
    // Handles come first, because the passes below walk them.
    BuildSkillElemHandle(playData, playData.DamageAttr());
    m_repeatSkillMgr->CreateRepeatSkill(playData.m_skillId, playData.m_skillDispId, *playData.m_dispData, &baseConfig);
    playData.m_startTime = context.time;
    const bool attached = playData.m_skillType != SkillType::ACTIVE_SKILL;
    if (attached) {
        // Attached casts start in the back phase and never take m_currPlayData, so they hold up no
        // active skill.
        playData.SetStatus(SkillPlayStatus::PlayingBack);
    } else {
        // Claimed before the events go out: a PlaySkill made from one of their listeners then
        // lands in the queue instead of starting a second active cast.
        m_currPlayData = &playData;
        playData.SetStatus(SkillPlayStatus::PlayingFront);
        m_repeatSkillMgr->TriggerPlaySkillEvent(playData);
        if (m_actor->BuffMgr) m_actor->BuffMgr->OnSkillCast(playData.m_skillId);
    }
    m_listRunPlay.push_back(&playData);
    SetWantsUpdate(true);
    if (attached) {
        StartAllAttachSkillElemHandle(playData);
    } else {
        // The first pass runs inside the PlaySkill call at run time 0, so elements with a start
        // time of 0 start without waiting for a step. A cast without handles is marked
        // PlayingToFree right here, yet the start events below are still sent for it.
        DoTriggleEvent(playData, SkillTriggleEvent::TimeEvent);
    }
    m_repeatSkillMgr->TriggerSkillStartEvent(m_actor, playData);
    if (context.logic) context.logic->TriggerSkillEvent(m_actor, playData.m_skillId);
    ActorEntityEventHelper::SendPlaySkillEvent(m_actor);
}

void SkillCaster::FixedUpdate(FP /*deltaTime*/) {
    // Running casts come before the queue, so a slot released in this step is filled in the same
    // step.
    CheckRunningSkill();
    CheckWaitRunSkill();
    // Idle until a skill plays or a request waits.
    if (!m_currPlayData && m_listRunPlay.empty() && m_waitNextSkillPlayDataList.empty()) SetWantsUpdate(false);
}

void SkillCaster::FinishCurrSkill() {
    // Cleared before the event, so a listener that plays a skill from it starts one instead of
    // queueing it.
    m_currPlayData = nullptr;
    ActorEntityEventHelper::SendStateEvent(m_actor, ActorStateEvent::Actor_Finish_Cast);
}

void SkillCaster::CheckRunningSkill() {
    // Looks at the status left by earlier passes and drops the current pointer before the loop can
    // free that same record. A front phase that ends in the pass of frame 5 is therefore noticed
    // in frame 6.
    if (m_currPlayData && m_currPlayData->Status() != SkillPlayStatus::PlayingFront) FinishCurrSkill();
    const size_t n = m_listRunPlay.size();
    size_t i = 0;
    // Each turn handles one record and n is fixed beforehand, so casts added while a pass runs
    // wait for the next step. Erasing leaves i where it is, as the next record moves into that
    // place.
    for (size_t visited = 0; visited < n && i < m_listRunPlay.size(); ++visited) {
        SkillPlayData* p = m_listRunPlay[i];
        if (p->Status() == SkillPlayStatus::PlayingToFree) {
            m_listRunPlay.erase(m_listRunPlay.begin() + static_cast<std::ptrdiff_t>(i));
            FreePlayData(p);
            continue;
        }
        // Attached casts get no time passes, so the stop times of their elements are not tested
        // here.
        if (p->m_skillType == SkillType::ACTIVE_SKILL) DoTriggleEvent(*p, SkillTriggleEvent::TimeEvent);
        ++i;
    }
}

void SkillCaster::CheckWaitRunSkill() {
    if (m_currPlayData || m_waitNextSkillPlayDataList.empty()) return;
    // Copied and removed from the list before PlaySkill runs, because that call may append to the
    // same vector. One request is taken per step; if it is refused it is gone, and the next one
    // waits for the following step.
    SkillPlayCmdData cmd = m_waitNextSkillPlayDataList.front();
    // Heroes turn back to the facing they had at the request, other actors keep their present one.
    // A zero vector means no facing to restore.
    if (cmd.m_skillForward != TSVector::zero && m_actor->ActorType() == ActorEntityType::eHero) {
        m_actor->SetForward(cmd.m_skillForward);
    }
    m_waitNextSkillPlayDataList.front().Clear();
    m_waitNextSkillPlayDataList.erase(m_waitNextSkillPlayDataList.begin());
    PlaySkill(cmd.m_skillId, cmd.m_target, cmd.m_needSkillState, false);
}

// Stops every handle, but OnStop is called just for those that were running; waiting ones go
// straight to STOP. The status is changed before OnStop, so code called from there already sees
// the handle as stopped. The record is marked, not freed, so a caller in the middle of a pass can
// still use it. On a cast that is no longer running the call does nothing.
void SkillCaster::ForceStopSkill(SkillPlayData& playData) {
    if (!playData.IsRunningStatus()) return;
    for (size_t i = 0; i < playData.m_handleList.size(); ++i) {
        SkillElementHandle& h = *playData.m_handleList[i];
        if (h.Status == SkillElementStatus::ELEM_STATUS_STOP) continue;
        const bool wasRunning = h.Status == SkillElementStatus::ELEM_STATUS_RUN;
        h.Status = SkillElementStatus::ELEM_STATUS_STOP;
        if (wasRunning) h.OnStop();
    }
    playData.SetStatus(SkillPlayStatus::PlayingToFree);
}

void SkillCaster::StopSkill() {
    if (m_currPlayData) ForceStopSkill(*m_currPlayData);
}

void SkillCaster::StopAttachSkill(uint32_t skillId) {
    if (SkillPlayData* p = FindAttachPlayData(skillId)) ForceStopSkill(*p);
}

void SkillCaster::StopAllSkill() {
    if (m_currPlayData) ForceStopSkill(*m_currPlayData);
    for (size_t i = 0; i < m_listRunPlay.size(); ++i) {
        ForceStopSkill(*m_listRunPlay[i]);
        FreePlayData(m_listRunPlay[i]);
    }
    m_listRunPlay.clear();
}

void SkillCaster::ReloadSkillDisp(uint32_t skillId) { m_repeatSkillMgr->DestroyRepeatSkill(skillId); }

// ---- the cast's handles and trigger passes ----------------------------------------------------

bool SkillCaster::CheckElementCondition(const SkillElemData& elem) const {
    if (elem.m_isUseSwitchLevel && !elem.m_switchParam.CheckSwitchEnough(m_actor->SkillDispSwitchLevel)) return false;
    return elem.m_triggerType == SkillElemTriggerType::TriggerTypeRange;
}

namespace {

template <class Handle, class Elem>
void AddHandles(SkillCaster& caster, SkillPlayData& playData, const std::optional<std::vector<Elem>>& list) {
    if (!list) return;
    for (const Elem& elem : *list) {
        if (!caster.CheckElementCondition(elem)) continue;
        std::unique_ptr<SkillElementHandle> handle = std::make_unique<Handle>(elem);
        // A refused handle stays in the local pointer and is destroyed at the end of the turn.
        playData.AddElementHandle(handle);
    }
}

}  // namespace

// The order of the blocks is the order of the handle list, and passes walk that list. Of elements
// due in the same pass, rule events and target choices thus start before shoot points, and these
// before bullets. Attached casts get no animation handles.
void SkillCaster::BuildSkillElemHandle(SkillPlayData& playData, std::span<const SkillAttrDamageData> damageAttr) {
    if (!playData.m_dispData) return;
    const SkillDispData& disp = *playData.m_dispData;
    if (playData.m_skillType == SkillType::ACTIVE_SKILL && disp.m_allElemAnimation) {
        for (const SkillElemAnimation& elem : *disp.m_allElemAnimation) {
            if (!CheckElementCondition(elem)) continue;
            auto anim = std::make_unique<SkillAnimationHandle>(elem);
            // Taken before the move below empties anim.
            SkillAnimationHandle* raw = anim.get();
            std::unique_ptr<SkillElementHandle> handle = std::move(anim);
            const bool kept = playData.AddElementHandle(handle);
            // Prepare animations play but do not decide when the front phase ends. With several
            // main animations the last one does.
            if (!elem.m_prepareAnim) {
                playData.m_animHandle = raw;
                // A refused main animation is never started, so the front phase never ends through it.
                if (!kept) playData.KeepAnimHandle(std::move(handle));
            }
        }
    }
    AddHandles<SkillRuleEventHandle>(*this, playData, disp.m_allRuleEvent);
    AddHandles<SkillChooseTargetHandle>(*this, playData, disp.m_allChooseTargetEvent);
    AddHandles<SkillShootPointHandle>(*this, playData, disp.m_allElemShootPoint);
    AddHandles<SkillBulletHandle>(*this, playData, disp.m_allElemBullet);
    AddHandles<SkillTranslateHandle>(*this, playData, disp.m_allElemTranslate);
    AddHandles<SkillBuffHandle>(*this, playData, disp.m_allElemBuff);
    AddHandles<SkillSummonNpcHandle>(*this, playData, disp.m_allElemSummonNpc);
    AddHandles<SkillLightChainHandle>(*this, playData, disp.m_allElemLightChain);
    AddHandles<SkillEffectHandle>(*this, playData, disp.m_allElemEffect);
    AddHandles<SkillLineEffectHandle>(*this, playData, disp.m_allElemLineEffect);
    AddHandles<SkillSoundHandle>(*this, playData, disp.m_allElemSound);
    AddHandles<SkillEnergyStorageHandle>(*this, playData, disp.m_allElemEnergyStorage);
    AddHandles<SkillClearHandle>(*this, playData, disp.m_allElemClear);

    if (playData.m_skillType == SkillType::ACTIVE_SKILL && !playData.m_animHandle) {
        BLogger::Warning("skill {0} has no main animation: its front phase lasts while any element lives",
                         playData.m_skillId);
    }
    // Init waits until the list is complete and m_animHandle is set, so a handle can rely on both.
    for (size_t i = 0; i < playData.m_handleList.size(); ++i) playData.m_handleList[i]->Init(playData, damageAttr);
}

// Ignores the start triggers of the elements: one due at 5 s starts now as well. The status test
// leaves out handles that an earlier Start may have stopped, for example by stopping the whole
// cast.
void SkillCaster::StartAllAttachSkillElemHandle(SkillPlayData& playData) {
    const size_t n = playData.m_handleList.size();
    for (size_t i = 0; i < n && i < playData.m_handleList.size(); ++i) {
        SkillElementHandle& h = *playData.m_handleList[i];
        if (h.Status == SkillElementStatus::ELEM_STATUS_INIT) h.Start(playData, SkillTriggleEvent::TimeEvent);
    }
}

// Tells whether the trigger fires in this pass. Its kind must equal the pass's kind; a time
// trigger fires from its exact time onwards, so a step that jumps past it still catches it. The
// warning needs a trigger and a pass that share a kind the switch does not handle.
bool SkillCaster::CheckTriggleEvent(const SkillPlayData& playData, const SkillTriggleParam* param,
                                    SkillTriggleEvent eventType, FP runTime) const {
    if (!param || param->m_eventType != eventType) return false;
    switch (eventType) {
        case SkillTriggleEvent::AnimStopEvent: return true;
        case SkillTriggleEvent::TimeEvent: return runTime >= param->m_eventTime;
        default:
            BLogger::Warning("invalid skill triggle event type: {0} SkillId[{1}]", ProtoBase::ResKeyText(eventType),
                             playData.m_skillId);
            return false;
    }
}

void SkillCaster::DoTriggleEvent(SkillPlayData& playData, SkillTriggleEvent eventType) {
    if (!playData.IsRunningStatus()) return;
    const FP runTime = eventType == SkillTriggleEvent::TimeEvent ? Context().time - playData.m_startTime : FP::Zero;
    // Handles added during the pass wait for the next one.
    const size_t n = playData.m_handleList.size();
    int32_t alive = 0;
    for (size_t i = 0; i < n && i < playData.m_handleList.size(); ++i) {
        SkillElementHandle& h = *playData.m_handleList[i];
        if (h.Status == SkillElementStatus::ELEM_STATUS_RUN) {
            const SkillTriggleParam* stop = h.GetStopTriggleParam();
            // A running handle without a stop trigger, or with NoneEvent, ends in the first pass
            // after the one that started it, so it lives for one pass.
            if (!stop || stop->m_eventType == SkillTriggleEvent::NoneEvent ||
                CheckTriggleEvent(playData, stop, eventType, runTime)) {
                h.Stop();
            } else {
                ++alive;
            }
        } else if (h.Status == SkillElementStatus::ELEM_STATUS_INIT) {
            // Counted as alive whether it starts now or goes on waiting; a handle that waits for
            // the animation's end thus keeps the cast from being freed. Its stop trigger is first
            // looked at in the next pass.
            if (CheckTriggleEvent(playData, h.GetStartTriggleParam(), eventType, runTime)) h.Start(playData, eventType);
            ++alive;
        }
    }
    if (alive == 0) {
        playData.SetStatus(SkillPlayStatus::PlayingToFree);
        return;
    }
    // The front phase ends with the main animation, and elements bound to its end start in the
    // nested pass, in the same step. Nesting stops at one level because that pass is not a
    // TimeEvent. If the animation was the last handle alive, the return above has already ended
    // the cast without a back phase.
    if (eventType == SkillTriggleEvent::TimeEvent && playData.IsFrontStatus() && playData.m_animHandle &&
        playData.m_animHandle->Status == SkillElementStatus::ELEM_STATUS_STOP) {
        playData.SetStatus(SkillPlayStatus::PlayingBack);
        DoTriggleEvent(playData, SkillTriggleEvent::AnimStopEvent);
    }
}

// Narrower than the alive count of a pass: a waiting handle without a usable start trigger is left
// out here but counts there.
int32_t SkillCaster::GetRunningElemNum(const SkillPlayData& playData) const {
    int32_t n = 0;
    for (const auto& h : playData.m_handleList) {
        if (h->Status == SkillElementStatus::ELEM_STATUS_RUN) {
            ++n;
        } else if (h->Status == SkillElementStatus::ELEM_STATUS_INIT) {
            const SkillTriggleParam* start = h->GetStartTriggleParam();
            if (start && start->m_eventType != SkillTriggleEvent::NoneEvent) ++n;
        }
    }
    return n;
}

}  // namespace BattleCore
