/*
 * Runs one lightning chain as a small state machine stepped by Update. Create stores the
 * configuration and fixes the start point, then WaitFly sits out the delay and picks the first
 * target. Flying grows the newest link, strikes when it arrives and adds the next link, until the
 * count is used up or nobody is in reach. FlyReached holds the finished chain for its life time,
 * and FlyDestroy makes the following Update return false. Links come from a shared pool and stay
 * in m_listChain until OnDestroy hands them back.
 */
#include "battle/bullet/LightChainBullet.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/actor/EntityDummyPoint.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/HostFailure.h"
#include "battle/skill/SkillElementHandle.h"
#include "battle/skill/SkillRepeatMgr.h"

namespace BattleCore {

namespace {

// Falls back to the plain position for an actor without dummy points, so link ends and start
// points can always be computed.
TSVector CenterOf(ActorEntity& a) {
    return a.DmPoint ? a.DmPoint->GetDummyPosition(DummyPoint::DM_ACTOR_CENTER) : a.Position();
}

}  // namespace

template <class F>
void LightChainBullet::CallVisual(const std::string& title, F&& call) {
    // An exception from a presentation callback stops here and is reported under the given title,
    // so a broken effect cannot interrupt the chain's own state changes or damage.
    try {
        call();
    } catch (...) {
        ReportVisualFailure(Context(), title, CurrentExceptionText());
    }
}

bool LightChainBullet::Create(const CreateBulletBaseParam& baseParam, const CreatLightChainBulletParam& param) {
    // elemData must not be null, and the element must outlive the bullet: m_elemData and
    // m_bulletData keep pointing into it.
    const SkillElemLightChain& elem = *param.elemData;
    CreateBulletBaseParam base = baseParam;
    // The side passed in is replaced by the caster's enemy side on a local copy; without a caster
    // the passed side stays.
    if (!ActorEntity::IsNullLike(base.caster)) base.side = ActorEntityHelper::GetEnemySide(*base.caster);
    base.shootId = elem.m_impactData.m_shootId;
    m_isMustProfoundMeaning = param.IsMustProfoundMeaning;
    if (!BaseCreate(base)) return false;
    m_damageInfo.sourceType = DamageSourceType::SourceLightChain;
    m_elemData = &elem;
    // Must come before BindPosition, which may already enter the lock target in this list.
    m_reflectedList.clear();
    m_bulletData = &elem.m_chainData;
    m_hitActorCount = 0;
    m_firstSelectActor = param.firstSelectActor;
    m_lastHitActor = nullptr;
    m_lastHitActorTime = FP::Zero;
    m_impcatMinInteravl = elem.m_impactData.m_impcatMinInteravl;
    // The two ratios multiply: 0.5 in the element and 2 in the parameter give 1.
    m_damageRatio = elem.m_impactData.m_damageRatio * param.damageRatio;
    m_lockTarget = param.target;
    m_bindActor = nullptr;
    // Needs m_bulletData and m_lockTarget set above, because the anchor is chosen from them. A
    // missing anchor makes the whole creation fail.
    if (!BindPosition(param.initPos)) return false;
    const FP now = Context().time;
    m_createTime = now;
    m_startFlyTime = now + m_bulletData->m_delayMove;
    SetStatus(ChainBulletStatus::WaitFly, now);
    CreateVisual();
    if (VisualInter.CreateStartEffect) {
        CallVisual("[Exception]LightChainVisualInterface.CreateStartEffect", [&] { VisualInter.CreateStartEffect(); });
    }
    return true;
}

bool LightChainBullet::BindPosition(const TSVector& initPos) {
    m_updateMove = nullptr;
    const SkillLightChainPosition& p = m_bulletData->m_position;
    ActorEntity* anchor = nullptr;
    if (p.m_type == SkillElemPositionType::FromTarget) {
        anchor = m_lockTarget;
        // Entering the lock target as already linked makes the search prefer other enemies over
        // the actor the chain starts from.
        if (!ActorEntity::IsNullLike(anchor)) m_reflectedList.push_back(anchor);
    } else if (p.m_type == SkillElemPositionType::FromCaster) {
        anchor = m_caster;
    } else {
        // Every other position type uses the caller's fixed point and has no anchor to follow.
        m_startPos = initPos;
        return true;
    }
    if (ActorEntity::IsNullLike(anchor)) return false;
    if (p.m_moveType == SkillLightChainPosMoveType::FollowActor) m_bindActor = anchor;
    SetStartPos(*anchor);
    return true;
}

void LightChainBullet::SetStartPos(ActorEntity& actor) {
    const SkillLightChainPosition& p = m_bulletData->m_position;
    if (p.m_type == SkillElemPositionType::FromTarget) {
        m_startPos = CenterOf(actor);
    } else if (p.m_type == SkillElemPositionType::FromCaster) {
        SetCasterFirePosition(actor, p);
    }
}

void LightChainBullet::SetCasterFirePosition(ActorEntity& actor, const SkillLightChainPosition& posData) {
    // Without dummy points the offset is added as it stands, not turned by the actor's rotation.
    m_startPos = actor.DmPoint
                     ? actor.DmPoint->GetDummyPosition(static_cast<DummyPoint>(posData.m_shootPoint), posData.m_posOffset)
                     : actor.Position() + posData.m_posOffset;
}

bool LightChainBullet::Update(FP now, FP /*delta*/) {
    // The steps below dereference m_caster unchecked, so a chain whose caster is gone ends here.
    if (ActorEntity::IsNullLike(m_caster)) return false;
    switch (m_status) {
        case ChainBulletStatus::WaitFly: UpdateWaitFly(now); return true;
        case ChainBulletStatus::Flying: UpdateFlying(now); return true;
        case ChainBulletStatus::FlyReached: UpdateReached(now); return true;
        default: return false;
    }
}

void LightChainBullet::UpdateWaitFly(FP now) {
    if (now < m_startFlyTime) return;
    const SkillLightChainPosition& p = m_bulletData->m_position;
    ActorEntity* target = nullptr;
    // A first target destroyed meanwhile counts as none, like every destroyed actor.
    if (!ActorEntity::IsNullLike(m_firstSelectActor)) {
        // An explicitly chosen first target beats the configured target type and is used up once
        // taken.
        target = m_firstSelectActor;
        m_firstSelectActor = nullptr;
    } else if (p.m_targetType == SkillLightChainFireTarget::RandomTarget) {
        // RandomTarget goes through the same nearest-enemy search as the later jumps, here
        // measured from the start point and with no actor to ignore.
        target = FindNextNearEnemyActor(ActorEntityHelper::GetEnemySide(*m_caster), m_startPos, p.m_chainFirstSelectDist, nullptr);
    } else {
        target = m_lockTarget;
    }
    if (!ActorEntityHelper::IsDied(target)) {
        // The link must exist before the status changes, since UpdateFlying ends a chain with no
        // links. It starts growing on the next Update.
        StartNewNode(m_startPos, target, now);
        SetStatus(ChainBulletStatus::Flying, now);
    } else {
        SetStatus(ChainBulletStatus::FlyDestroy, now);
    }
}

void LightChainBullet::StartNewNode(const TSVector& startPos, ActorEntity* target, FP now) {
    // An actor struck again gets another link but no second entry, so the list holds each linked
    // actor once.
    if (std::find(m_reflectedList.begin(), m_reflectedList.end(), target) == m_reflectedList.end()) {
        m_reflectedList.push_back(target);
    }
    LightChainNode* node = CreateNewNode(target, now);
    // The start is copied into the link, so later changes of m_startPos leave it where it began.
    node->m_startPos = startPos;
    if (VisualInter.CreateLightNode) {
        CallVisual("[Exception]LightChainVisualInterface.CreateLightNode. m_nodeId:" + std::to_string(node->m_nodeId) + ".",
                   [&] { VisualInter.CreateLightNode(node->m_nodeId, startPos); });
    }
}

LightChainNode* LightChainBullet::CreateNewNode(ActorEntity* target, FP now) {
    LightChainNode* node = Context().Pools().GetPool<FMemPool<LightChainNode>>().Alloc();
    // Ids run from 1 in creation order. They stay unique within the chain because links are
    // removed only in OnDestroy.
    node->Init(static_cast<uint32_t>(m_listChain.size()) + 1, now, target);
    m_listChain.push_back(node);
    return node;
}

void LightChainBullet::UpdateFlying(FP now) {
    if (m_listChain.empty()) {
        SetStatus(ChainBulletStatus::FlyDestroy, now);
        return;
    }
    if (!ActorEntity::IsNullLike(m_bindActor)) SetStartPos(*m_bindActor);
    LightChainNode* node = m_listChain.back();
    // Losing the target in mid-flight ends the chain at once, without the lingering phase.
    if (ActorEntity::IsNullLike(node->m_target)) {
        SetStatus(ChainBulletStatus::FlyDestroy, now);
        return;
    }
    FP k = FP(1);
    // The grown share of the link: created at 2.0 with a move time of 0.4, it is 0.25 at 2.1. A
    // move time of EN4 or less skips the division and leaves k at 1, so the link arrives on its
    // first flying update.
    if (m_bulletData->m_moveNodeTime > FP::EN4) k = (now - node->m_createTime) / m_bulletData->m_moveNodeTime;
    const bool arrived = k >= FP(1);
    if (arrived) k = FP(1);
    // Read afresh on each update, so the bolt bends towards a moving target and ends on its
    // current centre.
    const TSVector c = CenterOf(*node->m_target);
    node->m_endPos = TSVector::Lerp(node->m_startPos, c, k);
    if (VisualInter.UpdateNodePos) {
        CallVisual("[Exception]LightChainVisualInterface.UpdateNodePos. m_nodeId:" + std::to_string(node->m_nodeId) + ".",
                   [&] { VisualInter.UpdateNodePos(node->m_nodeId, node->m_endPos); });
    }
    if (!arrived) return;
    ProcessHitActor(now, node->m_target, c - node->m_startPos);
    // The size includes the link that just arrived. With a count of 2.5, sizes 1 and 2 pass and 3
    // fails, giving three links; a count of 0 still gives one, as the test comes after the first
    // strike.
    if (FP(static_cast<int32_t>(m_listChain.size())) < m_bulletData->m_reflectCount) {
        ActorEntity* next = FindNextNearEnemyActor(m_battleSide, node->m_target->Position(),
                                                   m_bulletData->m_position.m_chainReflectDistance, node->m_target);
        if (next) {
            // Returning here limits the chain to one strike per update, even with a zero move
            // time.
            StartNewNode(node->m_endPos, next, now);
            return;
        }
    }
    SetStatus(ChainBulletStatus::FlyReached, now);
}

void LightChainBullet::UpdateReached(FP now) {
    if (m_statusTime + m_bulletData->m_lifeTime < now) SetStatus(ChainBulletStatus::FlyDestroy, now);
}

ActorEntity* LightChainBullet::FindNextNearEnemyActor(const ActorEntitySideFilter& filter, const TSVector& centerPos, FP maxDist,
                                                      const ActorEntity* ignoreActor) {
    std::vector<ActorEntity*> candidates;
    Context().actorMgr->GetAllActorsBySide(filter, candidates);
    return NearestPreferUnvisited(candidates, centerPos, maxDist, ignoreActor, m_reflectedList);
}

void LightChainBullet::ProcessHitActor(FP now, ActorEntity* actor, const TSVector& dir) {
    // With an interval of 0.5 and a strike at 2.0, the same actor is skipped at 2.4 and struck
    // again at 2.5. Only the latest actor is remembered, so in the order a, c, a the second a is
    // not held back.
    if (actor == m_lastHitActor && now < m_lastHitActorTime + m_impcatMinInteravl) return;
    m_lastHitActor = actor;
    m_lastHitActorTime = now;
    OnHitTarget(actor, dir);
    ++m_hitActorCount;
}

void LightChainBullet::OnHitTarget(ActorEntity* actor, const TSVector& dir) {
    // A dead actor gets neither damage nor events, though ProcessHitActor still counts the hit.
    if (ActorEntityHelper::IsDied(actor)) return;
    const SkillImpactData& impact = m_elemData->m_impactData;
    const bool damages = impact.m_ImpactType != SkillImpactType::IMPACT_NONE;
    if (damages) {
        FillHitInfo(m_hitInfo, actor, impact);
        const int32_t index = impact.m_damageIndex;
        const SkillAttrDamageData& row = DamageRow(index);
        // A global bonus of 0.2 for this damage index gives a factor of 1.2 on top of
        // m_damageRatio.
        const FP factor = FP(1) + m_caster->ActorData_().GlobalAttrData().GetAddSkillAttrRatioVal(index);
        DamageParam param;
        param.IsDeathCanDamage = m_elemData->m_triggleRepeat.m_isDeadCanDamage;
        Context().damageHelper->CalWeaponDamage(m_hitInfo, m_damageInfo, m_damageRatio * factor, row, m_isMustProfoundMeaning,
                                                &param);
    }
    // Raised after the damage calculation so listeners can read its result; with IMPACT_NONE they
    // get null instead and must allow for it.
    SkillTriggleShootData data(actor, m_shootId, dir, damages ? &m_damageInfo : nullptr);
    if (m_repeatMgr) m_repeatMgr->TriggerShootEvent(m_skillId, data);
    if (!damages) return;
    m_damageInfo.impactDir = dir;
    // This copy lives only until the method returns, so a receiver must not keep its address.
    SkillImpactData copy;
    copy.Clone(impact);
    copy.m_impcatMinInteravl = impact.m_impcatMinInteravl;
    ActorEntityEventHelper::SendSkillImpacted(actor, m_caster, &m_damageInfo, &copy, &m_source);
}

void LightChainBullet::OnDestroy() {
    if (!HasContext()) return;
    FMemPool<LightChainNode>& pool = Context().Pools().GetPool<FMemPool<LightChainNode>>();
    // The chain owns its links until this point; no pointer to one may be used afterwards.
    for (LightChainNode* n : m_listChain) pool.Free(n);
    m_listChain.clear();
    m_reflectedList.clear();
    VisualInter.Clear();
}

void LightChainBullet::OnDrawGizmos() {
    IBattleCoreDriver& driver = Context().Driver();
    driver.PushGizmozColor(255, 0, 0);
    for (const LightChainNode* n : m_listChain) driver.DrawLine(n->m_startPos, n->m_endPos);
    driver.PopGizmozColor();
}

}  // namespace BattleCore
