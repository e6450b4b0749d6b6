/*
 * Implements two buff functions that reach actors other than the holder. HaloBuff searches around
 * the holder on a loop timer and adds a buff to those it finds. DamageLinkBuff draws its links
 * once at creation, then listens for impacts on the holder and passes a share of each to every
 * link. Both tie a callback to the function object, so OnDestroy has to release the timer or the
 * listener.
 */
#include "battle/buff/BuffFuncHalo.h"

#include <memory>

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/skill/DamageInfo.h"

namespace BattleCore {

void HaloBuff::OnCreate() {
    m_radius = Param(0);
    m_targetType = static_cast<HaloBuffTargetType>(ParamInt(1));
    m_interval = Param(2);
    m_buffId = ParamInt(3);
    // The first check comes one interval after creation, not at once.
    Timers().CreateLoopTimer(m_checkTimer, "HaloBuff.Check", m_interval, [this] { Check(); });
}

// Stops further checks only; buffs already handed out stay on their receivers and run by their own
// rules.
void HaloBuff::OnDestroy() { Timers().DestroyTimer(m_checkTimer); }

void HaloBuff::Check() {
    m_targetList.clear();
    ActorEntityMgr& reg = *Context().actorMgr;
    auto append = [this](const std::vector<ActorEntity*>* found, bool skipSelf) {
        if (!found) return;
        for (ActorEntity* a : *found) {
            if (skipSelf && a->ActorID == m_owner->ActorID) continue;
            m_targetList.push_back(a);
        }
    };
    switch (m_targetType) {
    case HaloBuffTargetType::Self:
    // Both kinds search the holder's own side. Self does not filter the holder out, Other does.
    case HaloBuffTargetType::Other: {
        auto found = reg.GetDistanceTarget(m_owner, m_radius, ActorEntityHelper::GetSelfSide(*m_owner));
        append(found.get(), m_targetType == HaloBuffTargetType::Other);
        break;
    }
    case HaloBuffTargetType::Enemy: {
        auto found = reg.GetDistanceTarget(m_owner, m_radius, ActorEntityHelper::GetEnemySide(*m_owner));
        append(found.get(), false);
        break;
    }
    case HaloBuffTargetType::All: {
        const auto found = reg.GetAllTarget(m_owner, m_radius);
        append(&found, false);
        break;
    }
    // A target type outside the enum leaves the list empty, so the check adds nothing.
    default: break;
    }
    // The list is walked by index: a receiver's buff may start another check through its functions.
    const std::vector<ActorEntity*> receivers = m_targetList;
    for (size_t i = 0; i < receivers.size(); ++i) {
        ActorEntity* a = receivers[i];
        // Tested again for each receiver, since a buff added earlier in this loop may have removed
        // a later one. The holder counts as the caster of the added buff.
        if (!ActorEntity::IsNullLike(a) && a->BuffMgr) a->BuffMgr->AddBuff(m_buffId, m_owner, 0, 0, 0);
    }
}

// ---------------------------------------------------------------------------------------------

void DamageLinkBuff::OnCreate() {
    m_damageRate = ParamRate(0);
    m_targetNum = ParamInt(1);
    std::vector<ActorEntity*> candidates = Context().actorMgr->GetAllActorsBySide(m_owner->ActorEntitySide_, false);
    // The holder must not be drawn as its own link.
    std::erase(candidates, m_owner);
    // Too large a count turns the function off altogether: no draws, no listener and no links.
    if (m_targetNum > kMaxLinks) return;
    // Draws without repeats, and stops early when candidates run out: 5 wanted with 2 available
    // gives 2 links. Every pass takes one number from the battle's shared random source, so
    // changing the number of draws or the order of candidates changes all later random results.
    for (int32_t k = 0; k < m_targetNum && !candidates.empty(); ++k) {
        const int32_t i = Context().random.Next(0, static_cast<int32_t>(candidates.size()));
        m_targets.push_back(candidates[static_cast<size_t>(i)]);
        candidates.erase(candidates.begin() + i);
    }
    Listen(ActorEntityEventType::SkillImpacted, &DamageLinkBuff::OnSkillImpacted);
    m_listening = true;
    if (!m_targets.empty()) {
        constexpr auto kId = static_cast<int32_t>(EntityVisualEvent::ACTOR_BUFF_LINK_ACTIVE);
        auto* param = Context().EventParamCache().CreateEventParam<EntityBuffLinkParam>(kId);
        param->targets.assign(m_targets.begin(), m_targets.end());
        m_owner->SendVisualEvent(kId, param, true, false);
    }
}

void DamageLinkBuff::OnDestroy() {
    // OnCreate may have returned before it started listening, which m_listening records.
    if (m_listening) Unlisten(ActorEntityEventType::SkillImpacted, &DamageLinkBuff::OnSkillImpacted);
    m_listening = false;
    m_owner->SendVisualEvent(EntityVisualEvent::ACTOR_BUFF_LINK_DESTROY, nullptr, true, false);
}

void DamageLinkBuff::OnSkillImpacted(ActorEntity* caster, DamageInfo* damage, SkillImpactData* impactData,
                                     SkillImpactSource* source) {
    // m_forwarding stops endless passing back and forth. If A and B link to each other, a hit on A
    // goes to B, B's function sends a share back to A, and A ignores it because it is still
    // forwarding. Impacts the holder causes itself are not shared either.
    if (m_targets.empty() || !damage || caster == m_owner || m_forwarding) return;
    // Amounts below 1 give 0. With a rate of 0.5, 100 becomes 50.
    auto share = [this](int32_t v) { return v >= 1 ? (FP(v) * m_damageRate).AsInt() : 0; };
    // One record for every link: what one link's impact changes in it, the next one receives.
    DamageInfo record;
    record.damage = share(damage->damage);
    record.m_hitShield = share(damage->m_hitShield);
    record.shieldVal = share(damage->shieldVal);
    m_forwarding = true;
    // Iterates over a copy, because an impact can set off other buff code that changes m_targets
    // during the loop.
    const std::vector<ActorRef> links = m_targets;
    for (size_t i = 0; i < links.size(); ++i) {
        ActorEntity* link = links[i];
        // A destroyed link has no bus to hear it; a dead one ignores the impact itself.
        if (ActorEntity::IsNullLike(link)) continue;
        // The original caster is passed on, so the link takes the hit as coming from that actor
        // and not from the holder.
        ActorEntityEventHelper::SendSkillImpacted(link, caster, &record, impactData, source);
    }
    m_forwarding = false;
}

}  // namespace BattleCore
