/*
 * Decides when a rule element triggers and turns each trigger into events on the caster's repeat
 * manager. TriggerStartEvent stores caster, play data and element, then triggers once or starts
 * timers whose callbacks read those stored fields. Loops and single shots alike end in Trigger,
 * which applies the trigger limit and the nesting limit and then hands over to the function for
 * the event kind. Init has to come first, because time, random numbers and timers are reached
 * through the context it stores. The loops share the counters, the start time and two timer
 * handles, so one instance carries one running rule.
 */
#include "battle/skill/SkillRuleEventHandle.h"

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillPlayData.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {

// Deeper nesting only comes from rules whose events reach themselves without end.
constexpr int32_t kMaxTriggerDepth = 64;
// More scattered ground hits than any skill asks for; a larger count is broken data.
constexpr int32_t kMaxGroundHits = 1024;

// Compared for equality with the configured minimum durations: exactly -1 means there is no
// minimum.
const FP kNoLimit = FP(-1);

// Extra chance from the caster's global attributes for one trigger id. It is added to the
// configured rate before the draw; a caster without actor data adds zero.
FP AddRuleProbability(const ActorEntity* caster, int32_t triggerId, ActorEntity* target) {
    if (!caster || !caster->ActorDataCmpt()) return FP::Zero;
    return caster->ActorData_().GlobalAttrData().GetAddRuleProbability(triggerId, target);
}

}  // namespace

// Resets the counters and the cool-down start. With m_lastTriggerTime at zero, a cool-down of 5 s
// holds events back until battle time 5.
void SkillRuleEventHandleComm::Init(BattleContext& context, uint32_t skillId) {
    m_context = &context;
    m_skillId = skillId;
    m_counterTriggerCnt = 0;
    m_RuleTriggerCnt = 0;
    m_triggerCount = 0;
    m_triggerMaxCount = 0;
    m_innerLayerCallCnt = 0;
    m_lastTriggerTime = FP::Zero;
    // A skill without a base config leaves the attack interval as it was, which is zero on a new
    // instance.
    if (const SkillBaseConfg* cfg = context.Config<SkillConfigMgr>().GetSkillBaseConfig(skillId)) {
        m_skillAttackCD = cfg->skillAttackCD;
    }
}

// ---- gates and helpers ------------------------------------------------------------------------

bool SkillRuleEventHandleComm::IsAttackGateOpen(const ActorEntity* caster) const {
    // A null caster passes the gate here and is turned away later, in Trigger.
    if (!caster) return true;
    // The flag comes from the self-trigger part whatever the event kind is, and from the element
    // stored by TriggerStartEvent.
    const bool ignoreAIState = ElemData && ElemData->m_selfTriggerEvent.m_dontNeedCanAttackState;
    if (caster->ActorType() == ActorEntityType::eHero && !caster->m_isAICanAttackState && !ignoreAIState) return false;
    // A muting buff closes the gate for heroes and other actors alike; the flag above lifts just
    // the AI condition.
    return !caster->CheckBuffMuteAttack();
}

// A null-like caster counts as not dead, so that the check is left to Trigger.
bool SkillRuleEventHandleComm::IsCasterDead(const ActorEntity* caster) {
    return !ActorEntity::IsNullLike(caster) && caster->IsDied();
}

// Attack speed 0.5 gives a rate of 1.5. Start delays and the select loops' outer interval are
// divided by it, while the self-trigger interval is multiplied by it.
FP SkillRuleEventHandleComm::SpeedRate(const ActorEntity* caster, bool ignoreSpeedAdditive) const {
    if (ignoreSpeedAdditive || !caster || !caster->ActorDataCmpt()) return FP::One;
    return FP::One + caster->ActorData_().AttrData().AtkSpeed();
}

// Gives null when the caster, its skill caster or the manager is missing. Callers then skip the
// manager's event, but the trigger may still count.
SkillRepeatMgr* SkillRuleEventHandleComm::RepeatMgrOf(const ActorEntity* caster) const {
    SkillCaster* skillCaster = caster ? caster->GetSkillCaster() : nullptr;
    return skillCaster ? skillCaster->RepeatTriggerMgr() : nullptr;
}

// ---- start and one trigger --------------------------------------------------------------------

void SkillRuleEventHandleComm::TriggerStartEvent(ActorEntity* caster, SkillPlayData* playData,
                                                 const SkillElemRuleEvent& elemData) {
    // These are stored before the switch because the gate and the timer callbacks read them. Only
    // the element's address is kept, so the element has to outlive the loop.
    CasterActor = caster;
    ElemData = &elemData;
    m_playData = playData;
    FTimerMgr& timers = *Context().timerMgr;
    switch (elemData.m_eventType) {
        case SkillRuleEventType::RuleSelfTrigger: {
            const SkillRuleEventSelfTrigger& s = elemData.m_selfTriggerEvent;
            if (s.m_loopType != SkillSelfTriggerLoopType::Loop) {
                TriggerEvent();
            } else if (s.m_delayStartTime <= FP::EN4) {
                // A delay this small counts as none, and the loop is set up within this call.
                StartLoopSelfTrigger();
            } else {
                // A delay of 2 s at attack speed 1 has rate 2 and becomes 1 s.
                const FP delay = s.m_delayStartTime / SpeedRate(caster, s.m_ignoreSpeedAdditive);
                // The callback needs shared_from_this, so the object must already be owned by a
                // shared_ptr.
                m_delayTimer = timers.CreateOnceTimer("DelayRuleTimer", delay,
                                                      [self = shared_from_this()] { self->StartLoopSelfTrigger(); });
            }
            return;
        }
        case SkillRuleEventType::RuleSelectRandomEnemy: {
            const SkillRuleEventSelectRandomEnemy& e = elemData.m_selectRandomEnemy;
            if (e.m_loopType == SkillElemRuleLoopType::DoubleLayer) {
                // The double-layer loop runs on m_delayTimer. RandomSelectEnemy destroys m_timer
                // alone, so it cannot end this loop between bursts.
                timers.CreateLoopFrameTimer(m_delayTimer, "RuleSelectRandomEnemyByDouble",
                                            [self = shared_from_this()] { self->RandomSelectEnemyByDouble(); });
                return;
            }
            // RandomSelectEnemy tests m_innerLayerCallCnt, so the single layer's call count is put
            // there. Zero or less means no limit.
            m_innerLayerCallCnt = e.m_outerLayerCallCnt;
            FP interval = e.m_outerLayerDurTime / SpeedRate(caster, e.m_ignoreSpeedAdditive);
            // With 1 s at rate 2 the interval is 0.5 s; a minimum of 0.8 s raises it to 0.8 s.
            if (e.m_outerLayerMinDurTime != kNoLimit && interval < e.m_outerLayerMinDurTime) {
                interval = e.m_outerLayerMinDurTime;
            }
            // The first call is made before the timer exists, so it falls on the start itself and
            // already counts towards the limit.
            RandomSelectEnemy();
            timers.CreateLoopTimer(m_timer, "RuleSelectRandomEnemy", interval,
                                   [self = shared_from_this()] { self->RandomSelectEnemy(); });
            return;
        }
        default:
            // Lock-target and ground rules trigger once, without a timer. The gate is asked here
            // because Trigger does not ask it.
            if (IsAttackGateOpen(caster)) Trigger(caster, playData, elemData);
            return;
    }
}

bool SkillRuleEventHandleComm::Trigger(ActorEntity* caster, SkillPlayData* playData,
                                       const SkillElemRuleEvent& elemData) {
    if (ActorEntity::IsNullLike(caster)) return false;
    // The count runs from Init on. A limit of 2 lets counts 0 and 1 pass and refuses the third
    // trigger; a limit below 1 means unlimited, and nothing is counted.
    const int32_t limit = elemData.m_triggleRepeat.m_triggersNumber;
    if (limit >= 1 && m_RuleTriggerCnt >= limit) return false;
    // The depth is the number of Trigger calls of this rule still on the stack, since an event
    // raised below can lead back here. The 65th nested call is dropped.
    if (m_triggerDepth >= kMaxTriggerDepth) {
        BLogger::Error("rule event of skill {0} reaches itself without end; trigger dropped", m_skillId);
        return false;
    }
    {
        // The scope object lowers the depth again on the early returns of the switch too.
        SkillRuleDepthScope depth(m_triggerDepth);
        switch (elemData.m_eventType) {
            case SkillRuleEventType::RuleLockTargetHitEvent:
                LockTargetHit(caster, playData, elemData);
                break;
            case SkillRuleEventType::RuleSelectRandomEnemy:
                SelectEnemies(caster, elemData);
                break;
            case SkillRuleEventType::RuleSelfTrigger:
                // A refused self event leaves before the count below, so it uses up none of the
                // limit.
                if (!SelfEvent(caster, elemData)) return false;
                break;
            case SkillRuleEventType::RuleHitGroundEvent:
                GroundHits(caster, playData, elemData);
                break;
            default:
                return false;
        }
    }
    // Counted after the events have run: a nested trigger of this rule does not yet see the outer
    // one in the count. Kinds that return nothing count even when they found no target.
    if (limit > 0) ++m_RuleTriggerCnt;
    return true;
}

// ---- kinds ------------------------------------------------------------------------------------

void SkillRuleEventHandleComm::LockTargetHit(ActorEntity* caster, SkillPlayData* playData,
                                             const SkillElemRuleEvent& elemData) {
    if (!playData) return;
    ActorEntity* target = playData->m_targetActor;
    if (ActorEntityHelper::IsDied(target)) return;
    // The vector points from the caster to the target: a caster at the origin and a target at (3,
    // 4) give (3, 4).
    SkillTriggleShootData data(target, elemData.m_triggerShootEvent.m_shootId, target->Position() - caster->Position(),
                               nullptr);
    if (SkillRepeatMgr* mgr = RepeatMgrOf(caster)) mgr->TriggerShootEvent(m_skillId, data);
}

void SkillRuleEventHandleComm::SelectEnemies(ActorEntity* caster, const SkillElemRuleEvent& elemData) {
    const SkillRuleEventSelectRandomEnemy& e = elemData.m_selectRandomEnemy;
    Context().actorMgr->FindNearEnemyActor(caster->Position(), caster->Side(), e.m_distance, m_listTmpResult,
                                           e.m_shootCnt, SkillRuleEventRandomSort::RandSortNone);
    if (!m_selectShootData) m_selectShootData = std::make_unique<SkillTriggleShootData>();
    SkillRepeatMgr* mgr = RepeatMgrOf(caster);
    // One record, refilled for each enemy; the handlers reached copy what they keep.
    const size_t n = m_listTmpResult.size();
    // An event may lead back into this function and refill the shared list. The loop therefore
    // works by index, stops at the first count and reads the current size again at each step.
    for (size_t i = 0; i < n && i < m_listTmpResult.size(); ++i) {
        ActorEntity* enemy = m_listTmpResult[i];
        m_selectShootData->Set(enemy, e.m_shootId, enemy->Position() - caster->Position(), nullptr);
        if (mgr) mgr->TriggerShootEvent(m_skillId, *m_selectShootData);
    }
}

bool SkillRuleEventHandleComm::RaiseSelfEvent(ActorEntity* caster, int32_t eventId) {
    if (SkillRepeatMgr* mgr = RepeatMgrOf(caster)) mgr->TriggerSelfEvent(m_skillId, eventId);
    // Looked up after the manager has handled the event, so the result reflects whatever that
    // handling left behind.
    SkillCaster* skillCaster = caster->GetSkillCaster();
    SkillPlayData* attached = skillCaster ? skillCaster->FindAttachPlayData(m_skillId) : nullptr;
    if (!attached) return false;
    attached->TriggerSelfEvent(eventId);
    return true;
}

// Checks run in a set order: hit points, roll, attempt counter, cool-down, event. The result says
// whether Trigger counts the attempt, not whether an event went out.
bool SkillRuleEventHandleComm::SelfEvent(ActorEntity* caster, const SkillElemRuleEvent& elemData) {
    const SkillRuleEventSelfTrigger& s = elemData.m_selfTriggerEvent;
    const FP hp = caster->ActorDataCmpt() ? caster->ActorData_().HpPercent() : FP::Zero;
    // The bound itself passes: with a limit of 0.5, 0.6 is refused and 0.5 goes through. A limit
    // of zero turns this check off, as a limit of one does for the check below.
    if (s.m_hpType == SkillElemRuleHPTriggerType::Below && s.m_triggerHP > FP::Zero && hp > s.m_triggerHP) return false;
    if (s.m_hpType == SkillElemRuleHPTriggerType::Above && s.m_triggerHP < FP::One && hp < s.m_triggerHP) return false;

    const FP now = Context().time;
    // Reaching the end of the cool-down exactly already counts as cooled down.
    const auto cooling = [&] { return s.m_coolTime > FP::EN3 && m_lastTriggerTime + s.m_coolTime > now; };
    // Each call counts one attempt. With a needed count of 2, attempts 1 and 2 are held back and
    // attempt 3 passes; with 0 the first passes.
    const auto counts = [&] {
        ++m_counterTriggerCnt;
        return s.m_counterNeedTriggerCnt < m_counterTriggerCnt;
    };

    if (s.m_rollType == SkillElemRuleRollType::MoreChooseOne) {
        if (!counts()) return false;
        // A cooling attempt reports true and so counts towards the trigger limit. The attempt
        // counter stays up, so the first attempt after the cool-down can fire.
        if (cooling()) return true;
        m_lastTriggerTime = now;
        const SkillTriggerData* entry = nullptr;
        const auto& list = s.m_skillTriggerDataList;
        const int32_t count = list ? static_cast<int32_t>(list->size()) : 0;
        if (s.m_isMoreChooseOneOrder) {
            // The actor's one cursor keeps the count of its first use; an index beyond this rule's
            // entries wraps into them.
            const int32_t index = caster->SkillOrderData->GetIndex(caster->ActorID, count);
            // Index 2 in a rule with two entries gives entry 0. The count test also keeps the
            // remainder from dividing by zero.
            if (count > 0) entry = &(*list)[static_cast<size_t>(index % count)];
        } else {
            uint32_t total = 0;
            for (int32_t i = 0; i < count; ++i)
                total += static_cast<uint32_t>((*list)[static_cast<size_t>(i)].m_triggerProbability);
            const int32_t ball = Context().random.Next(0, static_cast<int32_t>(total));
            uint32_t run = 0;
            for (int32_t i = 0; i < count; ++i) {
                const SkillTriggerData& e = (*list)[static_cast<size_t>(i)];
                run += static_cast<uint32_t>(e.m_triggerProbability);
                // Weights 1 and 3 add up to 4: ball 0 picks the first entry, balls 1 to 3 the
                // second. The strict comparison means an entry of weight 0 is never picked.
                if (static_cast<int32_t>(run) > ball) {
                    entry = &e;
                    break;
                }
            }
        }
        // Without a chosen entry the event is still raised, with id 0.
        const int32_t id = entry ? entry->m_triggerId : 0;
        if (SkillRepeatMgr* mgr = RepeatMgrOf(caster)) {
            mgr->OnTriggerMustProfoundMeaning(m_skillId, entry && entry->m_triggerProfoundMeaning);
        }
        // The result is ignored, so a missing attached cast neither refuses the trigger nor keeps
        // the counter, unlike the normal roll below.
        RaiseSelfEvent(caster, id);
        m_counterTriggerCnt = 0;
        return true;
    }

    bool success = true;
    const FP added = AddRuleProbability(caster, s.m_triggerSelfId, nullptr);
    // A rate of one or more skips the draw and leaves the random sequence where it was. Rate 0.3
    // plus 0.2 passes a draw of exactly 0.5.
    if (s.m_randomRate < FP::One) success = Context().random.Next01() <= s.m_randomRate + added;

    if (s.m_rollType == SkillElemRuleRollType::TwoChooseOne) {
        if (!counts()) return false;
        if (cooling()) return success;
        m_lastTriggerTime = now;
        // A failed roll raises the second id and restarts cool-down and counter, yet returns
        // false, so it does not count towards the trigger limit.
        RaiseSelfEvent(caster, success ? s.m_triggerSelfId : s.m_triggerSelfId2);
        m_counterTriggerCnt = 0;
        return success;
    }

    // In the normal roll a failed draw does not advance the attempt counter.
    if (!success) return false;
    if (!counts()) return false;
    if (cooling()) return true;
    // Set before the event goes out, so a nested attempt set off by that event already finds the
    // rule cooling.
    m_lastTriggerTime = now;
    // Without an attached cast the counter keeps its value, while the cool-down has already
    // restarted.
    if (!RaiseSelfEvent(caster, s.m_triggerSelfId)) return false;
    m_counterTriggerCnt = 0;
    return true;
}

void SkillRuleEventHandleComm::GroundHits(ActorEntity* caster, SkillPlayData* playData,
                                          const SkillElemRuleEvent& elemData) {
    const SkillRuleEventTriggerHitScene& g = elemData.m_triggerHitScene;
    TSVector centre;
    switch (g.m_type) {
        case SkillElemRulePositionType::WorldPos:
            centre = g.m_posOffset;
            break;
        case SkillElemRulePositionType::FromLockTargetPos:
            // No hit is raised without a living locked target, though Trigger still counts the
            // call.
            if (!playData || ActorEntityHelper::IsDied(playData->m_targetActor)) return;
            centre = playData->m_targetActor->Position();
            break;
        case SkillElemRulePositionType::FromCaster:
            // With the caster at (2, 0) facing +x, offset x 1, z 3 gives (5, -1) in its own frame
            // and (3, 3) as a plain sum.
            centre =
                g.m_isfollowDir ? caster->transform->TransformPoint(g.m_posOffset) : caster->Position() + g.m_posOffset;
            break;
        default:
            return;
    }
    centre.y = FP::Zero;  // the ground height
    SkillRepeatMgr* mgr = RepeatMgrOf(caster);
    // Without a range there is one hit at the centre, whatever the trigger count says.
    if (g.m_range <= FP::Zero) {
        if (mgr) mgr->TriggerHitSceneEvent(m_skillId, g.m_shootId, centre);
        return;
    }
    BattleLevelLogic* level = Context().logic;
    // Comparing as FP rounds a fractional count up: 2.5 gives i = 0, 1, 2, three hits.
    for (int32_t i = 0; FP(i) < g.m_triggerCount; ++i) {
        if (i >= kMaxGroundHits) {
            BLogger::Error("rule event of skill {0} asks for {1} ground hits; cut at {2}", m_skillId,
                           g.m_triggerCount.AsFloat(), kMaxGroundHits);
            return;
        }
        // The offset is drawn before the view check, so the number of draws does not depend on
        // what is in view.
        const TSVector2 v = Context().random.RandomInsideCircle(g.m_range);
        TSVector point(centre.x + v.x, centre.y, centre.z + v.y);
        // A point outside the level's view is replaced by the centre, not drawn again; without a
        // level the point stays.
        if (TSVector::Distance(point, centre) >= FP::EN3 && level &&
            !level->IsBulletInView(TSVector2(point.x, point.z))) {
            point = centre;
        }
        if (mgr) mgr->TriggerHitSceneEvent(m_skillId, g.m_shootId, point);
    }
}

// ---- self-trigger loop ------------------------------------------------------------------------

void SkillRuleEventHandleComm::StartLoopSelfTrigger() {
    m_delayTimer.Reset();  // it has fired
    const SkillRuleEventSelfTrigger& s = ElemData->m_selfTriggerEvent;
    // This trigger happens before the loop timer exists and leaves m_startTimerTime alone, so the
    // loop's first frame can trigger too.
    if (s.m_runWhenTrigger) TriggerEvent();
    m_currInternalTime = s.m_intervalTime;
    if (s.m_miniIntervalTime != kNoLimit) m_miniInternalTime = s.m_miniIntervalTime;
    // The trigger above may already have used up the ticks; StopTimer had no loop to end then, so
    // none may be started now.
    if (s.m_tickCount >= 0 && m_triggerCount >= s.m_tickCount) return;
    Context().timerMgr->CreateLoopFrameTimer(m_timer, "RuleTimerTick",
                                             [self = shared_from_this()] { self->SelfTrigger(); });
}

void SkillRuleEventHandleComm::SelfTrigger() {
    CanTrigger = false;
    if (!IsAttackGateOpen(CasterActor)) return;
    const FP now = Context().time;
    const bool due = CheckCanTrigger(now);
    // Looks one frame ahead: CanTrigger turns true when the trigger will be due by the next frame.
    CanTrigger = CheckCanTrigger(now + Context().deltaTime);
    if (!due) return;
    TriggerEvent();
    // The interval restarts even when Trigger refused, so attempts, not events, are one interval
    // apart.
    if (!IsNull(m_timer)) m_startTimerTime = now;
}

bool SkillRuleEventHandleComm::CheckCanTrigger(FP t) {
    const SkillRuleEventSelfTrigger& s = ElemData->m_selfTriggerEvent;
    const FP rate = SpeedRate(CasterActor, s.m_ignoreSpeedAdditive);
    // m_oldSpeedRatio starts at zero, so the first check normally computes the interval, which is
    // also where the skill's attack interval comes in. At rate 1.5, 2 s become 3 s.
    if (rate != m_oldSpeedRatio) {
        // The interval grows with the speed rate.
        m_currInternalTime = (s.m_loadCfgAttackCD ? m_skillAttackCD : s.m_intervalTime) * rate;
        m_oldSpeedRatio = rate;
    }
    FP interval = m_currInternalTime;
    if (s.m_miniIntervalTime != kNoLimit) interval = TSMath::Max(m_currInternalTime, m_miniInternalTime);
    // A start time of zero means the loop has not triggered yet and is due at once.
    return t - m_startTimerTime >= interval || m_startTimerTime == FP::Zero;
}

void SkillRuleEventHandleComm::TriggerEvent() {
    // Attempts stopped here use up no tick.
    if (!IsAttackGateOpen(CasterActor) || IsCasterDead(CasterActor)) return;
    // The result is not looked at: a refused trigger uses up a tick as well.
    Trigger(CasterActor, m_playData, *ElemData);
    const int32_t tickCount = ElemData->m_selfTriggerEvent.m_tickCount;
    if (tickCount < 0) return;
    ++m_triggerCount;
    if (m_triggerCount >= tickCount) StopTimer();
}

// ---- select-enemy loops -----------------------------------------------------------------------

void SkillRuleEventHandleComm::RandomSelectEnemy() {
    if (!IsAttackGateOpen(CasterActor) || IsCasterDead(CasterActor)) return;
    // Tested before counting, so the timer ends one interval after the last permitted call.
    if (m_innerLayerCallCnt > 0 && m_triggerCount >= m_innerLayerCallCnt) {
        if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_timer);
        return;
    }
    ++m_triggerCount;
    // m_triggerCount is reset for each burst of the double layer; m_triggerMaxCount adds up over
    // the bursts.
    ++m_triggerMaxCount;
    Trigger(CasterActor, m_playData, *ElemData);
}

void SkillRuleEventHandleComm::RandomSelectEnemyByDouble() {
    if (IsCasterDead(CasterActor)) return;
    const SkillRuleEventSelectRandomEnemy& e = ElemData->m_selectRandomEnemy;
    m_innerLayerCallCnt = e.m_innerLayerCallCnt;
    // Widened before multiplying so that large counts cannot overflow. Bursts of 3 calls, 2
    // bursts: the loop ends after 6.
    const int64_t total = static_cast<int64_t>(m_innerLayerCallCnt) * e.m_outerLayerCallCnt;
    if (e.m_outerLayerCallCnt > 0 && m_triggerMaxCount >= total && !IsNull(m_delayTimer)) {
        Context().timerMgr->DestroyTimer(m_delayTimer);
        return;
    }
    // Asked after the end check, so a finished loop is taken down even while the gate is closed.
    if (!IsAttackGateOpen(CasterActor)) return;
    m_currInternalTime = e.m_innerLayerDurTime;
    // The burst is complete, so the longer outer wait applies. The inner spacing ignores attack
    // speed, the outer one is divided by it.
    if (m_triggerCount >= m_innerLayerCallCnt) {
        FP outer = e.m_outerLayerDurTime / SpeedRate(CasterActor, e.m_ignoreSpeedAdditive);
        if (e.m_outerLayerMinDurTime != kNoLimit && e.m_outerLayerMinDurTime > outer) outer = e.m_outerLayerMinDurTime;
        m_currInternalTime = outer;
        m_inCD = true;
    }
    const FP now = Context().time;
    if (now - m_startTimerTime < m_currInternalTime) return;
    // The outer wait is over. The count must drop to zero here, or RandomSelectEnemy would refuse
    // the call.
    if (m_inCD) {
        m_triggerCount = 0;
        m_inCD = false;
    }
    RandomSelectEnemy();
    m_startTimerTime = now;
}

// Destroys both handles, as either may hold the running loop. Without a context there is nothing
// to stop.
void SkillRuleEventHandleComm::StopTimer() {
    FTimerMgr* timers = m_context ? m_context->timerMgr : nullptr;
    if (!timers) return;
    timers->DestroyTimer(m_timer);
    timers->DestroyTimer(m_delayTimer);
}

}  // namespace BattleCore
