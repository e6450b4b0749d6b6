/*
 * Runs the short-lived work of a cast's elements: playing animations, adding buffs, clearing
 * bullets, summoning monsters and passing effects and sounds on to the presentation. The base
 * handle moves through INIT, RUN and STOP and calls the subclass hooks from those transitions, so
 * a hook can rely on the fields that Init filled. Battle state such as timers, random numbers,
 * configs and managers is reached through the caster's context, which is why the caster has to be
 * set first. The presentation callbacks know a handle by the id it draws in Init.
 */
#include "battle/skill/SkillElementHandle.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/buff/BuffManger.h"
#include "battle/bullet/BulletMgr.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillDamageHelper.h"
#include "core/app/BLogger.h"

namespace BattleCore {

// ---- base -------------------------------------------------------------------------------------

BattleContext& SkillElementHandle::Context() const { return CasterActor->Context(); }

// CasterActor must be assigned first, because Context() goes through it and the next line takes
// the handle id from there. OnInit runs last, so overrides can use the skill id, play data and
// damage rows. The damage rows are a span, not a copy: their storage has to outlive the handle's
// use of them.
void SkillElementHandle::Init(SkillPlayData& playData, std::span<const SkillAttrDamageData> damageAttr) {
    CasterActor = playData.CasterActor();
    m_handleGID = Context().m_nextHandleGID++;
    m_skillId = playData.m_skillId;
    m_playData = &playData;
    m_damageAttr = damageAttr;
    Status = SkillElementStatus::ELEM_STATUS_INIT;
    OnInit();
}

void SkillElementHandle::Start(SkillPlayData& playData, SkillTriggleEvent eventType) {
    // A second Start while running, or one after Stop, does nothing. Only another Init makes the
    // handle startable again.
    if (Status != SkillElementStatus::ELEM_STATUS_INIT) return;
    Status = SkillElementStatus::ELEM_STATUS_RUN;
    OnStart(playData, eventType);
}

void SkillElementHandle::Stop() {
    if (Status == SkillElementStatus::ELEM_STATUS_STOP) return;
    // Stopping a handle that was never started still moves it to STOP, which blocks any later
    // Start, but OnStop is skipped because OnStart had nothing to undo.
    const bool wasRunning = Status == SkillElementStatus::ELEM_STATUS_RUN;
    Status = SkillElementStatus::ELEM_STATUS_STOP;
    if (wasRunning) OnStop();
}

void SkillElementHandle::Destroy() {
    if (Status == SkillElementStatus::ELEM_STATUS_RUN) {
        // The status changes before the hook runs, so a Stop call made from inside OnStop returns
        // at once instead of recursing.
        Status = SkillElementStatus::ELEM_STATUS_STOP;
        OnStop();
    }
    OnDestroy();
}

// Returns null when there is no caster, or when the caster has no skill caster, so callers must
// check the result.
SkillRepeatMgr* SkillElementHandle::GetRepeatTrigger() const {
    SkillCaster* caster = CasterActor ? CasterActor->GetSkillCaster() : nullptr;
    return caster ? caster->RepeatTriggerMgr() : nullptr;
}

// ---- animation --------------------------------------------------------------------------------

SkillAnimationHandle::SkillAnimationHandle(const SkillElemAnimation& elem) : SkillTemplateHandle(elem) {}

// m_animTime stays zero until OnInit computes it for an active element, so this is also false for
// passive elements and for those with no clip length.
bool SkillAnimationHandle::IsActiveWithTime() const {
    return ElemData().m_dispType == SkillDispType::SKILL_ACTIVE && m_animTime > FP::Zero;
}

FP SkillAnimationHandle::GetCurAttackIntervalTime() {
    // A separate flag records the lookup, so a skill without a config is not searched for again on
    // each call.
    if (!m_skillConfigLooked) {
        m_skillConfig = Context().Config<SkillConfigMgr>().GetSkillBaseConfig(m_skillId);
        m_skillConfigLooked = true;
    }
    if (!m_skillConfig) return FP(1);
    const ActorAttrData& attr = CasterActor->ActorData_().AttrData();
    // Both speeds shorten the interval, and the FP::EN2 floor keeps the divisors positive even at
    // a speed of -1 or lower. With a cooldown of 2, AtkSpeed 1 and InitAtkSpeed 0.25, a is 0.5, b
    // is 0.8 and the result is 0.8.
    const FP a = FP(1) / std::max(FP::EN2, FP(1) + attr.AtkSpeed());
    const FP b = FP(1) / std::max(FP::EN2, FP(1) + FP(attr.InitAtkSpeed));
    return m_skillConfig->skillAttackCD * (a * b);
}

void SkillAnimationHandle::OnInit() {
    const SkillElemAnimation& elem = ElemData();
    m_startTriggleParam.m_eventType = SkillTriggleEvent::TimeEvent;
    // Elements that are not active start at time zero and keep their configured stop trigger.
    // m_animTime is left at zero, which turns off the start, stop and repeat animation code below.
    if (elem.m_dispType != SkillDispType::SKILL_ACTIVE) {
        m_startTriggleParam.m_eventTime = FP::Zero;
        m_stopTriggleParma.m_eventType = elem.m_triggleStop.m_eventType;
        m_stopTriggleParma.m_eventTime = elem.m_triggleStop.m_eventTime;
        return;
    }
    const FP startTime =
        elem.m_triggleStart.m_eventType == SkillTriggleEvent::TimeEvent ? elem.m_triggleStart.m_eventTime : FP::Zero;
    m_startTriggleParam.m_eventTime = startTime;
    // Attack speed is sampled here, so a speed change after Init does not alter this handle's rate
    // or stop time.
    m_animIntervalTime = GetCurAttackIntervalTime();
    const FP clip = elem.m_animatorTime ? elem.m_animatorTime->m_durTime : FP::Zero;
    m_curAddRate = clip / m_animIntervalTime;
    // A clip is sped up to fit the interval but never slowed down to fill it. A clip of 1.5 in an
    // interval of 1 plays at rate 1.5 for 1 second; a clip of 0.6 keeps rate 1 and ends after 0.6.
    if (m_curAddRate < FP(1)) {
        m_curAddRate = FP(1);
        m_animTime = clip;
    } else {
        m_animTime = m_animIntervalTime;
    }
    // For active elements the computed end replaces the configured stop trigger: a start at 0.2
    // with an animation time of 1 stops at 1.2.
    m_stopTriggleParma.m_eventType = SkillTriggleEvent::TimeEvent;
    m_stopTriggleParma.m_eventTime = startTime + m_animTime;
    if (!elem.m_isKeepLastAnimation && elem.m_triggleStart.m_eventTime > FP::Zero) {
        CasterActor->VisualRuntime->SetSkillAnimIndex(0);
    }
}

// The returned names point into the element record, so the cached lists are valid only while that
// record lives. The order matters too, because a random index picks from the list.
std::vector<SkillAnimationHandle::AnimInfo> SkillAnimationHandle::SelectedInfos(bool repeat) const {
    const SkillElemAnimation& e = ElemData();
    const struct {
        const std::string* name;
        bool select;
        int32_t triggerId;
    } all[] = {{&e.m_skill1AnimInfo.m_skillName, e.m_skill1AnimInfo.m_isSelect, e.m_skill1AnimInfo.m_triggerId},
               {&e.m_skill2AnimInfo.m_skillName, e.m_skill2AnimInfo.m_isSelect, e.m_skill2AnimInfo.m_triggerId},
               {&e.m_skill3AnimInfo.m_skillName, e.m_skill3AnimInfo.m_isSelect, e.m_skill3AnimInfo.m_triggerId},
               {&e.m_skill_xuliAnimInfo.m_skillName, e.m_skill_xuliAnimInfo.m_isSelect,
                e.m_skill_xuliAnimInfo.m_triggerId}};
    std::vector<AnimInfo> out;
    for (const auto& info : all) {
        if (info.select && (repeat ? info.triggerId >= 0 : info.triggerId < 0)) out.push_back({info.name, info.triggerId});
    }
    return out;
}

void SkillAnimationHandle::PlayAnim(const std::string& name) {
    // The rate is stored first, so it is already in place when the name is set.
    CasterActor->VisualRuntime->AnimAddRate = m_curAddRate;
    CasterActor->VisualRuntime->SetSkillAnimName(name);
}

void SkillAnimationHandle::OnStart(SkillPlayData&, SkillTriggleEvent) {
    if (!IsActiveWithTime()) return;
    if (!m_startListBuilt) {
        m_startAnimInfoList = SelectedInfos(false);
        m_startListBuilt = true;
    }
    if (m_startAnimInfoList.empty()) return;
    // The index is used directly, so Next must exclude its upper bound. The generator belongs to
    // the context, so adding or removing a draw can change what later users of it get.
    const int32_t index = Context().random.Next(0, static_cast<int32_t>(m_startAnimInfoList.size()));
    m_animName = *m_startAnimInfoList[static_cast<size_t>(index)].name;
    PlayAnim(m_animName);
}

void SkillAnimationHandle::OnStop() {
    if (!IsActiveWithTime()) return;
    const std::string& current = CasterActor->VisualRuntime->SkillAnimName();
    // Clears the name only if it is still the one this handle started, so an animation set by
    // someone else in the meantime keeps playing.
    if (!current.empty() && current == m_animName) CasterActor->VisualRuntime->SetSkillAnimName({});
}

void SkillAnimationHandle::TriggerSelfEvent(int32_t eventId) {
    if (m_animTime <= FP::Zero) return;
    if (!m_repeatListBuilt) {
        m_repeatAnimInfoList = SelectedInfos(true);
        m_repeatListBuilt = true;
    }
    if (m_repeatAnimInfoList.empty()) return;
    std::vector<const std::string*> names;
    for (const AnimInfo& info : m_repeatAnimInfoList) {
        if (info.triggerId == eventId) names.push_back(info.name);
    }
    // Forgetting the old name when no animation matches keeps it from being taken for the current
    // repeat animation.
    if (names.empty()) {
        m_curRepeatAnimName.clear();
        return;
    }
    const int32_t index = Context().random.Next(0, static_cast<int32_t>(names.size()));
    m_curRepeatAnimName = *names[static_cast<size_t>(index)];
    PlayAnim(m_curRepeatAnimName);
    FTimerMgr& timers = *Context().timerMgr;
    // The previous timer has to go first, or it could cut the new animation short. With an
    // animation time of 0.8 and events at 0 and 0.5, the name is cleared at 1.3, not at 0.8.
    timers.DestroyTimer(m_repeatAnimTimer);
    m_repeatAnimTimer = timers.CreateOnceTimer("SkillAnimationHandle", m_animTime, [this] {
        ActorVisualRuntime& visual = *CasterActor->VisualRuntime;
        if (visual.SkillAnimName() == m_curRepeatAnimName) visual.SetSkillAnimName({});
    });
}

void SkillAnimationHandle::OnDestroy() {
    // The timer callback captures this handle, so it must not outlive it.
    if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_repeatAnimTimer);
}

// ---- buff -------------------------------------------------------------------------------------

namespace {

// Returns 0 for "no buff". The sign is tested before the cast, since a negative index would become
// a huge unsigned one; with three entries, index 2 is valid while 3 and -1 give 0.
int32_t ElemBuffId(const SkillElemBuff& elem, const SkillBaseConfg* cfg) {
    if (elem.m_buffIdSourceType == SKillBuffIdSourceType::SpecBuffId) return elem.m_buffId;
    if (elem.m_buffIdSourceType != SKillBuffIdSourceType::FromSkillConfig || !cfg) return 0;
    if (elem.m_buffIndex < 0 || static_cast<size_t>(elem.m_buffIndex) >= cfg->BuffID.size()) return 0;
    return cfg->BuffID[static_cast<size_t>(elem.m_buffIndex)];
}

// The buff state the element's condition needs, 0 for none.
int32_t RequiredBuffState(const SkillElemBuff& elem) {
    const SkillTriggerConditionParam* c = elem.m_conditionParam.get();
    // A condition that is switched off or of another type counts as no condition, as does a
    // required state of 0.
    if (c && c->m_isUseTriggerCondition && c->m_triggerConditionType == SkillTriggerConditionType::NeedHasBuff) {
        return c->m_buffType;
    }
    return 0;
}

bool HasBuffState(const ActorEntity* actor, int32_t state) {
    return !ActorEntity::IsNullLike(actor) && actor->BuffMgr && actor->BuffMgr->IsBuffStateSet(state);
}

}  // namespace

int32_t SkillBuffIdOf(BattleContext& context, const SkillElemBuff& elem, uint32_t skillId) {
    // The config is looked up only when the id comes from it; for other sources ElemBuffId returns
    // before reading the null pointer.
    const SkillBaseConfg* cfg = elem.m_buffIdSourceType == SKillBuffIdSourceType::FromSkillConfig
                                    ? context.Config<SkillConfigMgr>().GetSkillBaseConfig(skillId)
                                    : nullptr;
    return ElemBuffId(elem, cfg);
}

void SkillBuffHandle::OnStart(SkillPlayData&, SkillTriggleEvent) {
    const SkillElemBuff& elem = ElemData();
    const int32_t buffId = SkillBuffIdOf(Context(), elem, m_skillId);
    if (buffId == 0) return;
    const int32_t state = RequiredBuffState(elem);
    // The condition is tested on the caster, even when the owner receives the buff, and before any
    // buff is added, so a new buff cannot affect the outcome.
    const bool casterHas = state != 0 && HasBuffState(CasterActor, state);
    SkillDamageHelper& helper = *Context().damageHelper;
    switch (elem.m_objectType) {
        case SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER:
            if (state == 0 || casterHas) helper.AddBuff(CasterActor, CasterActor, buffId, m_skillId, 0);
            break;
        case SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER_OWNER:
            if (state == 0 || casterHas) helper.AddBuff(CasterActor->GetOwnerEntity(), CasterActor, buffId, m_skillId, 0);
            break;
        case SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER_AND_OWNER: {
            // Unlike the two cases above, this one adds nothing when the element has no condition.
            if (state == 0 || !casterHas) break;
            helper.AddBuff(CasterActor, CasterActor, buffId, m_skillId, 0);
            ActorEntity* owner = CasterActor->GetOwnerEntity();
            // A caster that is its own owner gets the buff once.
            if (!CasterActor->Equals(owner)) helper.AddBuff(owner, CasterActor, buffId, m_skillId, 0);
            break;
        }
        default: break;
    }
}

// ---- clear ------------------------------------------------------------------------------------

void SkillClearComm::Trigger(ActorEntity* caster) {
    // Init sets the context and the element together, so testing the element also covers a call
    // made before Init.
    if (!m_elemData || m_elemData->m_clearType != SkillElemClearType::ClearBullet) return;
    if (ActorEntity::IsNullLike(caster) || !m_context->bulletMgr) return;
    m_context->bulletMgr->ClearFlyBulletBySide(caster->Side());
}

// ---- summon -----------------------------------------------------------------------------------

void SkillSummonNpcHandle::OnStart(SkillPlayData& playData, SkillTriggleEvent) {
    const SkillElemSummonNpc& elem = ElemData();
    // A wave goes to the level logic by its id, while a summon is built here around the caster.
    // Other types do nothing.
    if (elem.m_type == SkillElemSummonNpcType::SPAWN_MONSTER) {
        if (Context().logic) Context().logic->SummonWave(elem.m_spawnWaveID);
    } else if (elem.m_type == SkillElemSummonNpcType::SUMMON_NPC) {
        SummonNpc(Context(), elem, playData.CasterActor(), elem.m_dieBySummoner);
    }
}

void SkillSummonNpcHandle::SummonNpc(BattleContext& context, const SkillElemSummonNpc& elem, ActorEntity* caster,
                                     bool isDieBySummoner) {
    // More monsters than any summon asks for at once; a larger count is broken data.
    constexpr int32_t kMaxSummons = 1024;
    if (ActorEntity::IsNullLike(caster) || elem.m_summonNpcCount < 1) return;
    int32_t count = elem.m_summonNpcCount;
    if (count > kMaxSummons) {
        WukGame::BLogger::Error("summon of monster {0}: {1} asked, {2} made", elem.m_npcResID, count, kMaxSummons);
        count = kMaxSummons;
    }
    const bool inheritHp = elem.m_inheritCasterHp > FP::Zero;
    const bool inheritAtk = elem.m_inheritCasterAtk > FP::Zero;
    FP hp = FP::Zero;
    FP atk = FP::Zero;
    // Worked out once, so the monsters of one call share the same values, with a floor of 1. A
    // share of 0.3 gives 150 from a maximum of 500, and 1 rather than 0.6 from a maximum of 2.
    if (inheritHp) hp = std::max(FP(1), elem.m_inheritCasterHp * FP(caster->ActorData_().MaxHp()));
    if (inheritAtk) atk = std::max(FP(1), elem.m_inheritCasterAtk * FP(caster->ActorData_().AttrData().Atk));
    for (int32_t i = 0; i < count; ++i) {
        // Each monster owns its own creation record.
        ActorEntityCreateData* data = ActorEntityCreateData::CreateMonsterCreateData(
            context, elem.m_npcResID, caster->Side(), caster->OwnPlayer, caster, isDieBySummoner);
        // The extra record is attached only when something is inherited, and a stat that is not
        // inherited keeps the record's own default. It must be set before CreateActorEntity
        // receives the data.
        if (inheritHp || inheritAtk) {
            MonsterCreateParam* param = ActorEntityCreateData::AllocMonsterParam(context);
            param->m_monsterID = elem.m_npcResID;
            if (inheritHp) param->m_inheritCasterHp = hp;
            if (inheritAtk) param->m_inheritCasterAtk = atk;
            data->SetMonsterParam(context, param);
        }
        const TSVector& p = caster->Position();
        TSVector pos;
        if (elem.m_randomRange > FP::Zero) {
            const TSVector2 v = context.random.RandomInsideCircle(elem.m_randomRange);
            // The flat random point's y goes to world z, so the height stays the caster's. Each
            // monster draws its own point.
            pos = TSVector(p.x + v.x, p.y, p.z + v.y);
        } else {
            // The angle is in degrees from the world x axis, not from the caster's facing: 90 at
            // distance 3 lands about 3 along z. Without a random range, the monsters of one call
            // share this spot.
            const FP a = elem.m_summonNpcAngle * TSMath::Pi / FP(180);
            pos = TSVector(p.x + elem.m_summonNpcDistance * TSMath::Cos(a), p.y,
                           p.z + elem.m_summonNpcDistance * TSMath::Sin(a));
        }
        pos = pos + elem.m_posOffset;
        data->SetBornPos(pos, caster->Forward());
        context.actorMgr->CreateActorEntity(data);
    }
}

// ---- visual proxies ---------------------------------------------------------------------------

void SkillEffectHandle::OnInit() {
    // The id passed here is the one later sent with the start, stop and destroy callbacks, so the
    // presentation can match them to what it created. An empty callback is skipped, which lets a
    // battle run without visuals.
    const auto& fn = m_playData->VisualInterface->OnCreateEffectHandle;
    if (fn) CallVisual("OnCreateEffectHandle", [&] { fn(m_handleGID, ElemData()); });
}

void SkillLineEffectHandle::OnInit() {
    const auto& fn = m_playData->VisualInterface->OnCreateLineEffectHandle;
    if (fn) CallVisual("OnCreateLineEffectHandle", [&] { fn(m_handleGID, ElemData()); });
}

void SkillSoundHandle::OnInit() {
    const auto& fn = m_playData->VisualInterface->OnCreateSoundHandle;
    if (fn) CallVisual("OnCreateSoundHandle", [&] { fn(m_handleGID, ElemData()); });
}

}  // namespace BattleCore
