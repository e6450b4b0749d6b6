/*
 * Carries out what repeat elements do when an event reaches them, and runs the timers for their
 * battle-start firings. Init ties a handle to its context, play data and repeat manager and then
 * calls OnInit; Destroy cancels the timers before it calls OnDestroy. Between the two, the
 * overridden event methods read the element configuration and act through the context's services,
 * such as the damage helper, the level logic and the random generator. Effects on actors can
 * change the lists being walked, so the target loops work by index and re-read the size, or copy
 * the entry.
 */
#include "battle/skill/SkillElementRepeatHandle.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/buff/BuffManger.h"
#include "battle/buff/BufferItem.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/skill/DamageInfo.h"
#include "battle/skill/SkillDamageHelper.h"

namespace BattleCore {

// ---- base -------------------------------------------------------------------------------------

void SkillElementRepeatHandle::Init(BattleContext& context, SkillRepeatPlayData& playData, const SkillBaseConfg* baseConfig) {
    // The context's counter numbers repeat handles in the order they are initialised.
    m_handleGID = context.m_nextRepeatHandleGID++;
    m_context = &context;
    m_skillId = playData.m_skillId;
    // Only a view of the configuration's rows, so baseConfig must outlive the handle; a null
    // configuration leaves the view empty.
    m_damageAttr = baseConfig ? std::span<const SkillAttrDamageData>(baseConfig->AttrDamageData.data(),
                                                                     baseConfig->AttrDamageData.size())
                              : std::span<const SkillAttrDamageData>();
    m_repeatMgr = playData.m_repeatMgr;
    m_maxStartBattleCount = 0;
    m_currStartBattleCount = 0;
    m_currStartBattleTimer.Reset();
    m_ownPlayData = &playData;
    // Comes last because overrides already use the manager, the IDs and the context set above.
    OnInit();
}

void SkillElementRepeatHandle::Destroy() {
    // A handle that was never initialised has no context and skips this. For others the timers
    // must go first, because their callbacks hold a pointer to this handle.
    if (FTimerMgr* timers = m_context ? m_context->timerMgr : nullptr) {
        timers->DestroyTimer(m_currStartBattleTimer);
        for (FTimerHandle& t : m_startBattleTimers) timers->DestroyTimer(t);
    }
    m_startBattleTimers.clear();
    m_currStartBattleTimer.Reset();
    m_currStartBattleCount = 0;
    // Cleared before the hook, so an OnDestroy override cannot reach the play data through this
    // field.
    m_ownPlayData = nullptr;
    OnDestroy();
}

void SkillElementRepeatHandle::TriggerStartBattle(ActorEntity* caster, int32_t maxTriggerCount, int32_t hasTriggerSkillCount) {
    m_maxStartBattleCount = maxTriggerCount;
    // A skill cast twice before with a delay of 2 waits 2 * 3 = 6, and one not cast yet waits 2.
    StartBattleTimer(caster, GetStartBattleDelayTime() * FP(hasTriggerSkillCount + 1));
}

void SkillElementRepeatHandle::StartBattleTimer(ActorEntity* caster, FP delay) {
    // Drops the handles that have become null, so the list does not grow with each repeat.
    std::erase_if(m_startBattleTimers, [](const FTimerHandle& t) { return IsNull(t); });
    // The callback counts the firing, runs the hook and then schedules the next one. With a
    // maximum of 3, a first delay of 2 and a gap of 1 it fires at 2, 3 and 4. The count is
    // compared only after a firing, so a maximum of 0 still fires once.
    m_currStartBattleTimer = Context().timerMgr->CreateOnceTimer("RepeatStartBattle", delay, [this, caster] {
        // Reset before the hook and the rescheduling, so a new handle stored by the nested call is
        // not wiped.
        m_currStartBattleTimer.Reset();
        ++m_currStartBattleCount;
        OnStartBattle(caster);
        if (m_currStartBattleCount < m_maxStartBattleCount) StartBattleTimer(caster, GetStartBattleDurTime());
    });
    m_startBattleTimers.push_back(m_currStartBattleTimer);
}

// ---- animation --------------------------------------------------------------------------------

void SkillRepeatAnimationHandle::OnTranslateFinish(ActorEntity* caster, int32_t) {
    // Takes effect only for an active skill whose animator time has a positive duration; otherwise
    // the previous index stays.
    const SkillElemAnimation& elem = ElemData();
    if (elem.m_dispType != SkillDispType::SKILL_ACTIVE || !elem.m_animatorTime || elem.m_animatorTime->m_durTime <= FP::Zero) {
        return;
    }
    // The index is kept on the handle even when the caster is null-like and the write to its
    // visual state is skipped.
    m_animIndex = elem.m_prepareAnim ? 100 : elem.m_animatorId;
    if (!ActorEntity::IsNullLike(caster)) caster->VisualRuntime->SetSkillAnimIndex(m_animIndex);
}

void SkillRepeatAnimationHandle::OnSelfTrigger(ActorEntity* caster) {
    if (!ActorEntity::IsNullLike(caster)) caster->SendVisualEvent(EntityVisualEvent::ACTOR_SKILL_PLAY_ANIM, nullptr, false, false);
}

// ---- buff -------------------------------------------------------------------------------------

int32_t SkillRepeatBuffHandle::GetBuffId() const { return SkillBuffIdOf(Context(), ElemData(), m_skillId); }

int32_t SkillRepeatBuffHandle::GetBuffStackCount() const {
    // With m_canRepeatAddStack set the result is 0, whatever the play data holds. Otherwise a play
    // data count of 3 gives 3. A destroyed handle has no play data and also gives 0.
    if (ElemData().m_canRepeatAddStack || !m_ownPlayData) return 0;
    return m_ownPlayData->m_stackCount;
}

bool SkillRepeatBuffHandle::CheckConditionEnough(const ActorEntity* actor) const {
    const SkillTriggerConditionParam* c = ElemData().m_conditionParam.get();
    // A missing, disabled or different kind of condition lets every actor pass, a null one
    // included. Only an active NeedHasBuff condition looks at the actor.
    if (!c || !c->m_isUseTriggerCondition || c->m_triggerConditionType != SkillTriggerConditionType::NeedHasBuff) return true;
    return !ActorEntity::IsNullLike(actor) && actor->BuffMgr && actor->BuffMgr->IsBuffStateSet(c->m_buffType);
}

void SkillRepeatBuffHandle::AddTo(ActorEntity* receiver, ActorEntity* caster) {
    Context().damageHelper->AddBuff(receiver, caster, GetBuffId(), m_skillId, GetBuffStackCount());
}

void SkillRepeatBuffHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
    switch (ElemData().m_objectType) {
        case SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER:
            if (CheckConditionEnough(caster)) AddTo(caster, caster);
            break;
        case SkillBufferObjetType::SKILL_BUFF_OBJECT_TARGET: {
            // The size is fixed up front and checked again on each pass: adding a buff may change
            // the list, and targets appended meanwhile are not visited.
            const size_t n = shootData.m_listTarget.size();
            for (size_t i = 0; i < n && i < shootData.m_listTarget.size(); ++i) {
                ActorEntity* t = shootData.m_listTarget[i].m_target;
                if (CheckConditionEnough(t) && !ActorEntityHelper::IsDied(t)) AddTo(t, caster);
            }
            break;
        }
        case SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER_OWNER: {
            ActorEntity* owner = caster->GetOwnerEntity();
            if (CheckConditionEnough(owner)) AddTo(owner, caster);
            break;
        }
        case SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER_AND_OWNER: {
            if (CheckConditionEnough(caster)) AddTo(caster, caster);
            // The owner is judged on its own state, separately from the caster. The Equals check
            // keeps an actor that is its own owner from getting the buff twice.
            ActorEntity* owner = caster->GetOwnerEntity();
            if (!caster->Equals(owner) && CheckConditionEnough(owner)) AddTo(owner, caster);
            break;
        }
        default: break;
    }
}

void SkillRepeatBuffHandle::OnHitScene(ActorEntity* caster, const HitWallTriggerData&) { OnSelfTrigger(caster); }

// Ignores m_objectType and buffs the caster; scene hits and finished movements end up here too.
void SkillRepeatBuffHandle::OnSelfTrigger(ActorEntity* caster) {
    if (CheckConditionEnough(caster)) AddTo(caster, caster);
}

// ---- visual proxies ---------------------------------------------------------------------------

void SkillRepeatEffectHandle::OnInit() {
    // A null callback means that the presentation does not listen. The text passed along must name
    // the same callback, since it becomes the title of a failure report.
    const auto& fn = m_repeatMgr->VisualInter->OnCreateEffectHandle;
    if (fn) CallVisual("OnCreateEffectHandle", [&] { fn(m_handleGID, m_skillId, ElemData()); });
}

void SkillRepeatHideObjHandle::OnInit() {
    const auto& fn = m_repeatMgr->VisualInter->OnCreateHideObjHandle;
    if (fn) CallVisual("OnCreateHideObjHandle", [&] { fn(m_handleGID, m_skillId, ElemData()); });
}

void SkillRepeatSoundHandle::OnInit() {
    const auto& fn = m_repeatMgr->VisualInter->OnCreateSoundHandle;
    if (fn) CallVisual("OnCreateSoundHandle", [&] { fn(m_handleGID, m_skillId, ElemData()); });
}

// ---- summon -----------------------------------------------------------------------------------

void SkillRepeatSummonNpcHandle::SummonNpc(ActorEntity* caster) {
    const SkillElemSummonNpc& elem = ElemData();
    if (elem.m_type == SkillElemSummonNpcType::SPAWN_MONSTER) {
        // The level logic is optional; without it the wave request is dropped.
        if (Context().logic) Context().logic->SummonWave(elem.m_spawnWaveID);
    } else if (elem.m_type == SkillElemSummonNpcType::SUMMON_NPC) {
        // Shares the static routine of the ordinary skill handle, so count and placement follow
        // the same rules in both.
        SkillSummonNpcHandle::SummonNpc(Context(), elem, caster, elem.m_dieBySummoner);
    }
}

void SkillRepeatSummonNpcHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
    // Summons once per target without reading the entries: 3 targets and an element count of 2 ask
    // for 6 monsters. A list that changes meanwhile does not alter the number of calls.
    const size_t n = shootData.m_listTarget.size();
    for (size_t i = 0; i < n; ++i) SummonNpc(caster);
}

// ---- buff transfer ----------------------------------------------------------------------------

void SkillRepeatTransferBuffHandle::OnTransferBuff(SkillTriggleShootData& shootData) {
    const SkillElemTransferBuff& elem = ElemData();
    if (shootData.m_shootId != elem.m_triggerID && shootData.m_shootId != elem.m_transferBuffTriggerID) return;
    // The first shot only remembers its first target as the source. The return keeps that same
    // shot from also handing out buffs.
    if (shootData.m_shootId == elem.m_triggerID && shootData.IsHaveTargetData()) {
        m_hasBuffTarget = shootData.m_listTarget[0].m_target;
        return;
    }
    if (!m_hasBuffTarget) return;
    for (size_t i = 0; i < shootData.m_listTarget.size(); ++i) {
        if (shootData.m_listTarget[i].m_target) TransferBuff(shootData.m_listTarget[i].m_target);
    }
    // One remembered source serves one transfer event; it is used up even if that event had no
    // targets.
    m_hasBuffTarget = nullptr;
}

void SkillRepeatTransferBuffHandle::TransferBuff(ActorEntity* receiver) {
    ActorEntity* source = m_hasBuffTarget;
    if (!source || !source->BuffMgr || !receiver->BuffMgr) return;
    const std::vector<BufferItem*>& buffs = source->BuffMgr->GetAllBuffItem();
    for (size_t i = 0; i < buffs.size(); ++i) {
        const BufferItem& b = *buffs[i];
        if (static_cast<int32_t>(b.StateID) != ElemData().m_transferBuffType) continue;
        // The receiver gets the buff with its original caster, skill and stack count, so a buff at
        // 3 stacks arrives with 3. Nothing is taken from the source.
        receiver->BuffMgr->AddBuff(b.BuffID, b.m_caster, b.m_fromSkillId, 0, b.BuffStackNum);
    }
}

// ---- instant kill -----------------------------------------------------------------------------

bool SkillRepeatSeckillHandle::CheckCanSeckill(const SkillShootTargetData& targetData, FP ratio, FP hpAdd) {
    // Expects a target that is not null. The checks run from fixed conditions to chance, so a
    // random number is drawn only for a target that passed the rest.
    const SkillElemSeckill& elem = ElemData();
    ActorEntity* a = targetData.m_target;
    if (targetData.m_isDead || ActorEntityHelper::IsDied(a)) return false;
    if (a->IsBoss() && !elem.m_canSeckillBoss) return false;
    // A threshold of zero or less switches the HP check off. With a threshold of 20 and hpAdd of
    // 5, a target at 24 passes and one at 30 does not.
    if (elem.m_triggerNeedTargeHpPercent > FP::Zero &&
        a->ActorData_().HpPercent() > elem.m_triggerNeedTargeHpPercent + hpAdd) {
        return false;
    }
    if (elem.m_triggerNeedBuffType > 0 && !(a->BuffMgr && a->BuffMgr->IsBuffStateSet(elem.m_triggerNeedBuffType))) {
        return false;
    }
    if (elem.m_triggerNeedBuffId > 0 && !(a->BuffMgr && a->BuffMgr->CheckHasBuffID(elem.m_triggerNeedBuffId))) {
        return false;
    }
    // A base rate of 1 or more draws nothing. A rate of 0.3 with a ratio of 0.2 succeeds on draws
    // up to 0.5.
    if (elem.m_randomRate < FP(1) && Context().random.Next01() > elem.m_randomRate + ratio) return false;
    return true;
}

void SkillRepeatSeckillHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
    if (ActorEntityHelper::IsDied(caster)) return;
    const SkillElemSeckill& elem = ElemData();
    const FP now = Context().time;
    const BattleGlobalAttrData& global = caster->ActorData_().GlobalAttrData();
    const FP ratio = global.GetAttrValue(BattleGlobalAttrType::SeckillRatio);
    const FP hpAdd = global.GetAttrValue(BattleGlobalAttrType::SeckillNeedHpPercent);
    for (size_t i = 0; i < shootData.m_listTarget.size(); ++i) {
        // Copied, since an impact sent further down may change the list.
        const SkillShootTargetData targetData = shootData.m_listTarget[i];
        if (!targetData.m_target) continue;
        // With a cooldown of 5 and a last kill at 10, the next is possible at 15. Within one shot
        // a real cooldown therefore allows one kill, while a cooldown of 0.001 or less allows
        // several.
        const bool cooled = elem.m_coolTime <= FP::EN3 || m_lastTriggerTime + elem.m_coolTime <= now;
        if (!cooled || !CheckCanSeckill(targetData, ratio, hpAdd)) continue;
        // Set only after the checks pass, so a failed roll costs no cooldown, and before the
        // impact is sent, so events raised by the kill already see it.
        m_lastTriggerTime = now;
        SkillImpactData impact;
        SkillImpactSource source;
        source.m_skillId = m_skillId;
        DamageInfo damage;
        damage.isHeadShot = true;
        // The damage equals the target's HP at this moment.
        damage.damage = targetData.m_target->ActorData_().HP();
        ActorEntityEventHelper::SendSkillImpacted(targetData.m_target, caster, &damage, &impact, &source);
    }
}

}  // namespace BattleCore
