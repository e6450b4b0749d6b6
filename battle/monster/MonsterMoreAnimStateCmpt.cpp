/*
 * Moves a monster between its animation stages by config rules, where the entry at the index of
 * the current stage says what leaves that stage. The monster's own events, its summoner's casts
 * and a distance check on each fixed update feed handlers that act only when the current rule is
 * of their kind. A match changes the stage number first and then calls TriggerMoreState, which
 * announces the change, adds the rule's buff and arms a timer if the new stage returns by time.
 * The counters run on through upward steps and start over after a return.
 */
#include "battle/monster/MonsterMoreAnimStateCmpt.h"

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/monster/MonsterEntity.h"

namespace BattleCore {

namespace {
// Shares and times are stored in ten-thousandths: 5000 is half of the maximum HP, 30000 is 3
// seconds. The distance rule's parameter is not scaled.
const FP kTenThousand = FP(10000);
constexpr int32_t kStages = 2;  // the stages that have a rule to leave them
}  // namespace

// The summoner's casts arrive on the summoner's own event object, so that listener is registered
// there with this component as its owner, which lets OnDestroy find it again. A monster without a
// summoner gets no such listener, and rules on summoner casts then do not fire.
void MonsterMoreAnimStateCmpt::Awake() {
    m_cfg = Context().Config<MonsterConfigMgr>().GetMonsterCfg(m_actor->ActorConfigId());
    m_curStageEnum = static_cast<int32_t>(AnimStageEnum::Normal);
    InitData();
    AddEventListener(ActorEntityEventType::BeAttack, &MonsterMoreAnimStateCmpt::OnBeAttack);
    AddEventListener(ActorEntityEventType::PlaySkill, &MonsterMoreAnimStateCmpt::OnPlaySkill);
    AddEventListener(ActorEntityEventType::ActorStateChanged, &MonsterMoreAnimStateCmpt::OnActorStateChange);
    if (!ActorEntity::IsNullLike(m_actor->Summoner)) {
        m_summoner = m_actor->Summoner;
        m_summoner->Event->AddEventListener(EventId(ActorEntityEventType::PlaySkill), this, &MonsterMoreAnimStateCmpt::OnSummonPlaySkill, this);
        m_hasSummonerCounts = true;
        m_summonerSkillIndexCountArr.fill(0);
    }
}

void MonsterMoreAnimStateCmpt::OnDestroy() {
    // The timer's callback holds a plain pointer to this component, so a pending timer must not
    // outlive it. The manager itself may already be gone at this point.
    if (!IsNull(m_changeTimer) && Context().timerMgr) Context().timerMgr->DestroyTimer(m_changeTimer);
    m_actor->Event->RemoveAllListenerByOwner(this);
    // The summoner can live longer than this monster; a listener left on it would call into a
    // destroyed component at its next cast.
    if (m_summoner) m_summoner->Event->RemoveAllListenerByOwner(this);
    m_summoner = nullptr;
}

// Called at the start and after a return, but not on a step up. With hit rules of 3 and 5, the
// second stage therefore ends after 2 more hits, not 5.
void MonsterMoreAnimStateCmpt::InitData() {
    m_curBeAttackCount = 0;
    m_curPlaySkillCount = 0;
    m_summonerSkillIndexCountArr.fill(0);
}

// The stage number doubles as the index of the entry, so only stages 0 and 1 have one; in the
// third stage the result is null and nothing leads further up.
const MonsterAnimationChangeType* MonsterMoreAnimStateCmpt::CurRule() const {
    if (!m_cfg || m_curStageEnum < 0 || m_curStageEnum >= kStages) return nullptr;
    return &m_cfg->AnimationChangeType[static_cast<size_t>(m_curStageEnum)];
}

// The gate of every handler: once it returns true, CurRule is not null and may be dereferenced
// without another check.
bool MonsterMoreAnimStateCmpt::CanChange() const { return m_cfg && m_cfg->IsMoreAnimMonster == 1 && CurRule(); }

FP MonsterMoreAnimStateCmpt::GetDistance(const ActorEntity* a, const ActorEntity* b) {
    return TSVector::Distance(a->Position(), b->Position());
}

// The rule passed in is the one of the stage being left. The number goes up before the trigger,
// because the trigger reads it both for the event and to find the rule of the new stage.
void MonsterMoreAnimStateCmpt::Advance(const MonsterAnimationChangeType& rule) {
    ++m_curStageEnum;
    TriggerMoreState(rule);
}

void MonsterMoreAnimStateCmpt::Return(const MonsterAnimationChangeType& rule) {
    // A return rule in the first entry would go below the normal stage; it is ignored.
    if (m_curStageEnum <= 0) return;
    --m_curStageEnum;
    TriggerMoreState(rule);
}

// Steps up without looking at the rule's kind or condition; the rule only supplies the transition
// time, the buff and the play flag.
void MonsterMoreAnimStateCmpt::ChangeToNextAnimState() {
    if (!CanChange()) return;
    Advance(*CurRule());
}

void MonsterMoreAnimStateCmpt::TriggerMoreState(const MonsterAnimationChangeType& rule) {
    m_animChangeData.AnimStage = static_cast<AnimStageEnum>(m_curStageEnum);
    m_animChangeData.TransitionTime = rule.AnimationTransitionTime;
    m_animChangeData.IsImmediatelyPlayNewStateAnim = rule.ImmediatelyPlayNewStateAnim == 1;
    constexpr auto id = EntityVisualEvent::ACTOR_ANIM_STAGE_CHANGE;
    // The visual gets a pooled copy: the event cache hands its parameters back to their pool.
    auto* param = Context().EventParamCache().CreateEventParam<MonsterAnimChangeData>(static_cast<int32_t>(id));
    param->AnimStage = m_animChangeData.AnimStage;
    param->TransitionTime = m_animChangeData.TransitionTime;
    param->IsImmediatelyPlayNewStateAnim = m_animChangeData.IsImmediatelyPlayNewStateAnim;
    m_actor->SendVisualEvent(id, param, false, false);
    // A buff id of 0 means the rule adds none.
    if (rule.AnimationBuffId != 0 && m_actor->BuffMgr) m_actor->BuffMgr->AddBuff(rule.AnimationBuffId, m_actor, 0, 0, 0);

    // From here on the rule is that of the stage just entered, since the number has already
    // changed: a timed return starts counting on entry.
    const MonsterAnimationChangeType* next = CurRule();
    if (!next || next->AnimationType != static_cast<uint8_t>(MonsterAnimChangeEnum::XSecondReturnLastState)) return;
    FTimerMgr& timers = *Context().timerMgr;
    // An earlier timer is dropped first, so that only the latest one can return the stage.
    if (!IsNull(m_changeTimer)) timers.DestroyTimer(m_changeTimer);
    const MonsterAnimationChangeType* returnRule = next;  // a config row: it outlives the battle
    m_changeTimer = timers.CreateOnceTimer("XSecondReturnLastState", FP(returnRule->AnimationTypeParam1) / kTenThousand, [this, returnRule] {
        if (m_actor->IsDestroyed) return;
        Return(*returnRule);
        // Without the reset the old count would still satisfy the first rule: after 3 hits on a
        // rule of 3, the very next hit would leave the normal stage again.
        InitData();
    });
}

void MonsterMoreAnimStateCmpt::OnBeAttack(ActorEntity* /*caster*/) {
    if (!CanChange()) return;
    const MonsterAnimationChangeType* rule = CurRule();
    const auto type = static_cast<MonsterAnimChangeEnum>(rule->AnimationType);
    const MonsterAnimationChangeType& second = m_cfg->AnimationChangeType[1];
    // One blow can cross both limits. With limits 5000 and 2000 and 1000 maximum HP, 600 HP is 0.6
    // and changes nothing, while 100 HP is 0.1, below 0.5 and 0.2, and goes straight to the third
    // stage. HP exactly at a limit does not count as below it.
    if (type == MonsterAnimChangeEnum::LowerHp) {
        const ActorData& data = m_actor->ActorData_();
        const FP f = FP(data.HP()) / FP(data.AttrData().MaxHP);
        if (f >= FP(rule->AnimationTypeParam1) / kTenThousand) return;
        ++m_curStageEnum;
        if (m_curStageEnum == static_cast<int32_t>(AnimStageEnum::Stage2) && second.AnimationType != 0 &&
            f < FP(second.AnimationTypeParam1) / kTenThousand) {
            // Both steps end in one trigger with the second rule, so the visual sees a single
            // change, and the first rule's transition time and buff are passed over.
            ++m_curStageEnum;
            rule = &second;
        }
        TriggerMoreState(*rule);
    } else if (type == MonsterAnimChangeEnum::BeAttackCount) {
        ++m_curBeAttackCount;
        if (m_curBeAttackCount < rule->AnimationTypeParam1) return;
        // Read before the step, as the double step is meant only for a monster that starts from
        // the normal stage; from the second stage one step already reaches the last.
        const bool fromNormal = m_curStageEnum == static_cast<int32_t>(AnimStageEnum::Normal);
        ++m_curStageEnum;
        if (fromNormal && second.AnimationType != 0 && m_curBeAttackCount >= second.AnimationTypeParam1) {
            ++m_curStageEnum;
            rule = &second;
        }
        TriggerMoreState(*rule);
    }
}

void MonsterMoreAnimStateCmpt::OnPlaySkill() {
    if (!CanChange()) return;
    const MonsterAnimationChangeType* rule = CurRule();
    if (rule->AnimationType != static_cast<uint8_t>(MonsterAnimChangeEnum::PlaySkill)) return;
    // Only casts made under a cast rule are counted, and the count carries over: limits of 2 and 4
    // need two casts for each stage.
    ++m_curPlaySkillCount;
    if (m_curPlaySkillCount >= rule->AnimationTypeParam1) Advance(*rule);
}

void MonsterMoreAnimStateCmpt::OnActorStateChange(ActorStateID /*oldState*/, ActorStateID newState) {
    if (!CanChange() || newState != ActorStateID::Revival) return;
    const MonsterAnimationChangeType* rule = CurRule();
    if (rule->AnimationType == static_cast<uint8_t>(MonsterAnimChangeEnum::Relive)) Advance(*rule);
}

void MonsterMoreAnimStateCmpt::FixedUpdate(FP /*deltaTime*/) { CheckDisTargetNearly(); }

void MonsterMoreAnimStateCmpt::CheckDisTargetNearly() {
    if (!CanChange()) return;
    const MonsterAnimationChangeType* rule = CurRule();
    if (rule->AnimationType != static_cast<uint8_t>(MonsterAnimChangeEnum::DisTargetNearly)) return;
    const FP limit(rule->AnimationTypeParam1);
    const ActorEntityMgr::ActorList& enemies = Context().actorMgr->GetAllEnemyActors(m_actor->ActorEntitySide_);
    // The list is shared and refilled by the next query: the walk ends before anything else asks.
    for (size_t i = 0; i < enemies.size(); ++i) {
        // An enemy exactly at the limit counts as near. One match is enough, and a call moves up
        // by one stage at most.
        if (ActorEntity::IsNullLike(enemies[i]) || GetDistance(enemies[i], m_actor) > limit) continue;
        Advance(*rule);
        return;
    }
}

void MonsterMoreAnimStateCmpt::OnSummonPlaySkill() {
    if (m_actor->IsDestroyed || !CanChange() || ActorEntityHelper::IsDied(m_summoner)) return;
    auto* summoner = dynamic_cast<MonsterEntity*>(m_summoner.get());
    if (!summoner) return;
    const MonsterAnimationChangeType* rule = CurRule();
    const auto type = static_cast<MonsterAnimChangeEnum>(rule->AnimationType);
    if (type == MonsterAnimChangeEnum::None) return;
    // The slot is the one the summoner is playing as it announces the cast. It is counted under
    // any rule kind but None, so casts made before a summoner rule becomes current still count for
    // it.
    const int32_t slot = summoner->GetCurPlaySkillIndex();
    if (slot >= 0 && static_cast<size_t>(slot) < kSummonerSlots) ++m_summonerSkillIndexCountArr[static_cast<size_t>(slot)];
    // The config numbers slots from 1 and the array from 0: a parameter of 2 reads index 1.
    const int32_t k = rule->AnimationTypeParam1 - 1;
    // A slot outside 1 to 10 never fires.
    if (k < 0 || static_cast<size_t>(k) >= kSummonerSlots) return;
    // The count of the rule's slot is tested on each cast, whichever slot was played. If it is
    // already high enough when a stage begins, the next cast of any slot fires the rule.
    if (m_summonerSkillIndexCountArr[static_cast<size_t>(k)] < rule->AnimationTypeParam2) return;
    if (type == MonsterAnimChangeEnum::SummonerPlaySkill) {
        Advance(*rule);
    } else if (type == MonsterAnimChangeEnum::SummonerPlaySkillReturnLastState) {
        Return(*rule);
        InitData();
    }
}

}  // namespace BattleCore
