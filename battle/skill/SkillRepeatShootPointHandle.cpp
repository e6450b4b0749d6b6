/*
 * Turns the events of a repeat element into emitter bullets made by the battle's BulletMgr. A
 * shoot event picks its branch by the element's position type, a scene hit uses the hit position,
 * and a self event passes no target; a finished translate arrives as a self event. The handlers
 * share one pattern: base parameters from caster, skill id and damage attributes, then a create
 * call that also takes the shared fire limit and the must-profound switch. That switch is read at
 * creation, so it has to be set before the event.
 */
#include "battle/skill/SkillRepeatShootPointHandle.h"

#include "battle/bullet/BulletMgr.h"
#include "battle/frame/BattleContext.h"
#include "battle/player/HeroEntity.h"
#include "battle/skill/SkillRepeatShootIdCheck.h"
#include "core/app/BLogger.h"
#include "core/codec/ResBinReader.h"

namespace BattleCore {

using WukGame::BLogger;
using P = SkillElemPositionType;

// Compares the id the element listens for with the id its impact raises: 9 against 9 is refused, 1
// against 9 passes. The ids matter just for shoot and kill events. An empty string means no error.
std::string SkillRepeatShootPointHandle::CheckElementConfig(std::string& /*errField*/) {
    if (ListensToOwnShootId(ElemData().m_triggleRepeat, ElemData().m_impactData.m_shootId)) return kSameShootIdError;
    return {};
}

SkillShootPointNumLimit* SkillRepeatShootPointHandle::GetShareShootPointLimit() {
    const FP interval = ElemData().m_impactData.m_shareFireInterval;
    // A zero, negative or tiny interval means the element has no shared limit, and the emitter
    // gets null.
    if (interval < FP::EN4) return nullptr;
    return &m_ownPlayData->TryGetOrCreateShareLimit(interval);
}

void SkillRepeatShootPointHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
    const SkillElemShootPoint& elem = ElemData();
    const P type = elem.m_position.m_type;
    // Relies on the numeric order of the enum: a value placed after FireToPos does nothing here
    // until this bound is moved.
    if (static_cast<int32_t>(type) > static_cast<int32_t>(P::FireToPos)) return;
    BulletMgr& bullets = *Context().bulletMgr;
    const CreateBulletBaseParam base = bullets.CreateBaseParam(caster, m_skillId, m_damageAttr);
    const auto* hero = dynamic_cast<const HeroEntity*>(caster);
    // Needs a hero, since the clicked point is read from HeroEntity. Any other caster falls
    // through to the loop over the hit actors.
    if (type == P::FireToPos && hero) {
        bullets.CreateShootPointBullet(base, elem, hero->LastClickPos(), TSVector::right, GetShareShootPointLimit(),
                                       m_isMustProfoundMeaning);
        return;
    }
    if (type == P::FromHitPoint) {
        if (!shootData.IsHaveTargetData() || !shootData.m_isFromFlyObjHit) return;
        // The zero vector stands for "no hit point", so nothing is placed for it.
        if (shootData.m_bulletHitPos == TSVector::zero) return;
        bullets.CreateShootPointBullet(base, elem, shootData.m_bulletHitPos, TSVector::right, GetShareShootPointLimit(),
                                       m_isMustProfoundMeaning);
        return;
    }
    if (type == P::WorldPoint) {
        bullets.CreateShootPointBullet(base, elem, elem.m_position.m_worldPos, TSVector::right,
                                       GetShareShootPointLimit(), m_isMustProfoundMeaning);
        return;
    }
    // From the caster or the target, and a clicked point without a hero: one emitter per hit actor.
    const SkillRepeatTriggleParam& param = elem.m_triggleRepeat;
    const size_t n = shootData.m_listTarget.size();
    // The count is fixed before the loop, so targets appended meanwhile are not visited, and the
    // second test ends the loop if the list shrinks. The copy of each entry stays valid either
    // way.
    for (size_t i = 0; i < n && i < shootData.m_listTarget.size(); ++i) {
        const SkillShootTargetData target = shootData.m_listTarget[i];
        if (!SkillShootUtil::CanTriggerTarget(param, target)) continue;
        bullets.CreateShootPointBullet(base, elem, target.m_target, GetShareShootPointLimit(), target.m_damageRatio,
                                       m_isMustProfoundMeaning);
    }
}

void SkillRepeatShootPointHandle::OnHitScene(ActorEntity* caster, const HitWallTriggerData& data) {
    const SkillElemShootPoint& elem = ElemData();
    const P type = elem.m_position.m_type;
    // Both accepted types are placed at the scene hit; FireToPos does not read the clicked point
    // here.
    if (type != P::FromHitPoint && type != P::FireToPos) {
        BLogger::EditorWarning("invalid position type: {0}", ProtoBase::ResKeyText(type));
        return;
    }
    BulletMgr& bullets = *Context().bulletMgr;
    const CreateBulletBaseParam base = bullets.CreateBaseParam(caster, m_skillId, m_damageAttr);
    const TSVector pos(data.hitPos.x, data.hitPos.y + FP::EN2, data.hitPos.z);
    bullets.CreateShootPointBullet(base, elem, pos, TSVector::forward, GetShareShootPointLimit(),
                                   m_isMustProfoundMeaning);
}

void SkillRepeatShootPointHandle::OnSelfTrigger(ActorEntity* caster) {
    const SkillElemShootPoint& elem = ElemData();
    const P type = elem.m_position.m_type;
    // FromHitPoint and FromTarget need a hit, which a self event does not carry.
    if (type != P::FromCaster && type != P::WorldPoint && type != P::FireToPos) return;
    BulletMgr& bullets = *Context().bulletMgr;
    const CreateBulletBaseParam base = bullets.CreateBaseParam(caster, m_skillId, m_damageAttr);
    // Without a hit there is no target and no hit ratio, so null and a ratio of one are passed.
    bullets.CreateShootPointBullet(base, elem, nullptr, GetShareShootPointLimit(), FP::One, m_isMustProfoundMeaning);
}

}  // namespace BattleCore
