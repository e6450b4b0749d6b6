/*
 * Creates chain bullets for a skill element. OnStart fires one volley at once and may start a loop
 * timer for more; both go through CreateBulletInst to the static CreateBullet, which also takes a
 * hit position and an actor to leave out. CreateBullet makes either a single chain or, for
 * parallel random targets, one chain per chosen enemy.
 */
#include "battle/skill/SkillLightChainHandle.h"

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/LightChainBullet.h"
#include "battle/frame/BattleContext.h"

namespace BattleCore {

// Rejects elements that do not fire from the caster. CreateBullet still handles the other origins,
// since it can be called directly with a hit position.
std::string SkillLightChainHandle::CheckElementConfig(std::string& /*errField*/) {
    if (ElemData().m_chainData.m_position.m_type != SkillElemPositionType::FromCaster) return "只能caster类型的发射";
    return {};
}

// The immediate volley is not counted in m_seqTimeBulletNum: a value of 3 gives one volley now and
// three from the timer, four in all.
void SkillLightChainHandle::OnStart(SkillPlayData&, SkillTriggleEvent) {
    CreateBulletInst();
    const SkillLightChainData& chain = ElemData().m_chainData;
    if (chain.m_seqTimeBulletNum <= 0) return;
    // The callback captures this, so OnStop and OnDestroy both destroy the timer before it can run
    // on a handle that is gone.
    Context().timerMgr->CreateLoopTimer(m_fireSeqTimer, "LightChainHandle", chain.m_seqTimeBulletInterval, [this] {
        CreateBulletInst();
        if (++m_seqFireIndex >= ElemData().m_chainData.m_seqTimeBulletNum) DestroyTimer();
    });
}

void SkillLightChainHandle::CreateBulletInst() {
    ActorEntity* target = m_playData ? m_playData->m_targetActor : nullptr;
    // A locked target that has died skips this volley, but the tick that asked for it is still
    // counted.
    if (ElemData().m_chainData.m_position.m_targetType == SkillLightChainFireTarget::SkillLockTarget &&
        ActorEntityHelper::IsDied(target)) {
        return;
    }
    CreateBullet(Context(), m_skillId, ElemData(), m_damageAttr, CasterActor, target, TSVector::zero, nullptr, false);
}

void SkillLightChainHandle::CreateBullet(BattleContext& context, uint32_t skillId, const SkillElemLightChain& elemData,
                                         std::span<const SkillAttrDamageData> damageAttr, ActorEntity* casterActor,
                                         ActorEntity* target, const TSVector& hitPosition, const ActorEntity* ignorActor,
                                         bool isMustProfoundMeaning) {
    BulletMgr& bullets = *context.bulletMgr;
    const CreateBulletBaseParam base = bullets.CreateBaseParam(casterActor, skillId, damageAttr);
    const SkillLightChainPosition& p = elemData.m_chainData.m_position;
    CreatLightChainBulletParam param = CreatLightChainBulletParam::CreateParam(elemData);
    param.target = target;
    param.initPos = hitPosition;
    param.IsMustProfoundMeaning = isMustProfoundMeaning;
    if (p.m_selectTargetMode != SkillLightChainSelectTargetMode::Parallel ||
        p.m_targetType != SkillLightChainFireTarget::RandomTarget) {
        bullets.CreateLightChainBullet(base, param);
        return;
    }
    if (ActorEntity::IsNullLike(casterActor)) return;
    // A distance of zero or less means no limit. Squared distances are compared, so no root is
    // needed.
    const bool limited = p.m_chainFirstSelectDist > FP::Zero;
    const FP r2 = p.m_chainFirstSelectDist * p.m_chainFirstSelectDist;
    std::vector<ActorEntity*> candidates;
    context.actorMgr->GetAllActorsBySide(ActorEntityHelper::GetEnemySide(*casterActor), candidates);
    if (candidates.empty()) return;
    TSVector origin = TSVector::zero;
    switch (p.m_type) {
        case SkillElemPositionType::FromHitPoint: origin = hitPosition; break;
        case SkillElemPositionType::FromTarget:
            if (!ActorEntity::IsNullLike(target)) origin = target->Position();
            break;
        case SkillElemPositionType::FromCaster: origin = casterActor->Position(); break;
        default: break;
    }
    origin.y = FP::Zero;  // the ground height
    int32_t created = 0;
    for (ActorEntity* a : candidates) {
        // Skipped before the count, so the ignored actor and those out of range use up none of the
        // allowed chains.
        if (a == ignorActor) continue;
        if (limited && TSVector::DistanceSquare(a->Position(), origin) > r2) continue;
        param.firstSelectActor = a;
        bullets.CreateLightChainBullet(base, param);
        ++created;
        // A maximum below 1 means no limit. With a maximum of 2 and five enemies in range, the
        // first two in list order are taken, not the nearest.
        if (p.m_maxSelectTargetCount >= 1 && created >= p.m_maxSelectTargetCount) break;
    }
}

void SkillLightChainHandle::DestroyTimer() {
    if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_fireSeqTimer);
}

}  // namespace BattleCore
