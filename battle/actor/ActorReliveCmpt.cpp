/*
 * Turns queued revive entries back into hit points once an actor's have run out. The fixed update
 * polls for this and takes one entry at a time off the front of the queue. A hero is restored
 * within that same call, while another actor's entry moves to a processing list until a timer
 * callback finishes the job. That list also stops the update from starting a second timer
 * meanwhile.
 */
#include "battle/actor/ActorReliveCmpt.h"

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/skill/SkillCaster.h"

namespace BattleCore {

void ActorReliveCmpt::Awake() {
    m_ownerActor = m_actor;
    m_reliveCnt = 0;
}

void ActorReliveCmpt::FixedUpdate(FP /*deltaTime*/) {
    // Hit points only, not the state: an actor kept alive at 0 by a buff also spends an entry.
    if (m_ownerActor->ActorData_().HP() >= 1 || m_reliveDataList.empty() || !m_processingList.empty()) return;
    if (m_ownerActor->IsHeroEntityClass()) {
        HeroRelive();
    } else {
        CreateReliveTimer();
    }
}

// The pending callback captures this component, so it must not fire after destruction.
void ActorReliveCmpt::OnDestroy() { Context().timerMgr->DestroyTimer(m_reliveTimer); }

void ActorReliveCmpt::HeroRelive() {
    if (m_reliveDataList.empty()) return;
    const FP p = m_reliveDataList.front().ReliveHpPercentage;
    m_reliveDataList.erase(m_reliveDataList.begin());
    ++m_reliveCnt;
    ActorEntity* actor = m_ownerActor;
    actor->Event->SendEvent(EventId(ActorEntityEventType::Relive));
    ActorEntityEventHelper::SendStateEvent(actor, ActorStateEvent::Actor_Relive);
    ActorData& data = actor->ActorData_();
    // Based on one bar alone: MaxHP 2000 with an entry of 5000 gives 1000.
    data.SetHP((FP(data.AttrData().MaxHP) * (p / FP(10000))).AsInt());
    ActorEntity* target = Context().actorMgr->GetNearestTarget(actor, FP(99));
    if (SkillCaster* caster = actor->GetSkillCaster()) caster->PlaySkill(reliveSkillId, target, false, true);
    if (HeroRunData* run = actor->FindHeroRunData()) run->ReliveCnt = m_reliveCnt;
    // Not kept: it still fires when the component is gone.
    Context().timerMgr->CreateOnceTimer("OnReliveTimer", FP(5) * FP::EN1, [held = ActorRef(actor)] { NotifyEnemies(held); });
}

void ActorReliveCmpt::OnRelive() { NotifyEnemies(m_ownerActor); }

void ActorReliveCmpt::NotifyEnemies(ActorEntity* actor) {
    if (actor->ActorType() != ActorEntityType::eHero) return;
    const std::vector<ActorEntity*>& enemies = actor->Context().actorMgr->GetAllEnemyActors(actor->ActorEntitySide_);
    // Indexing rereads the size on each pass, so a handler that changes the list leaves no stale
    // iterator.
    for (size_t i = 0; i < enemies.size(); ++i) enemies[i]->Event->SendEvent(EventId(ActorEntityEventType::AIOnHeroRelive));
}

bool ActorReliveCmpt::CreateReliveTimer() {
    if (m_reliveDataList.empty()) return false;
    m_processingList.push_back(m_reliveDataList.front());
    m_reliveTimer = Context().timerMgr->CreateOnceTimer("ReliveTimer", FP(2), [this] { DoRelive(); });
    m_reliveDataList.erase(m_reliveDataList.begin());
    // Counted when the wait starts, so a revival that DoRelive later turns down is still included.
    ++m_reliveCnt;
    return true;
}

void ActorReliveCmpt::DoRelive() {
    if (m_processingList.empty()) return;
    const FP p = m_processingList.front().ReliveHpPercentage / FP(10000);
    // Taken off before the summoner check, so the entry is spent even if the actor dies instead.
    m_processingList.erase(m_processingList.begin());
    ActorEntity* actor = m_ownerActor;
    if (actor->CheckDieBySummoner()) {
        ActorEntityHelper::ActorDie(actor);
        return;
    }
    ActorData& data = actor->ActorData_();
    const int32_t m = data.AttrData().MaxHP;
    const int32_t c = data.AttrData().HpCount;
    // Widened to 64 bits before multiplying, since all bars together could overflow 32.
    const FP total = FP(static_cast<int64_t>(m) * c) * p;
    // At least one bar: with MaxHP 1000, two bars and an entry of 2500, the total of 500 gives one
    // bar holding 500.
    const int32_t bars = TSMath::Floor(TSMath::Max(FP::One, total / FP(m))).AsInt();
    data.SetHP(TSMath::Floor(total - FP(bars - 1) * FP(m)).AsInt());
    if (bars != data.HpCount()) data.SetHpCount(bars);
    ActorEntityEventHelper::SendStateEvent(actor, ActorStateEvent::Actor_Relive);
}

}  // namespace BattleCore
