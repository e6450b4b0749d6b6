/*
 * Starting the element spawns a shoot-point bullet; if its life is bound to the skill, the pointer
 * and sequence number are kept so that stopping or destroying the handle can end it.
 */
#include "battle/skill/SkillShootPointHandle.h"

#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/ShootPointBullet.h"
#include "battle/frame/BattleContext.h"

namespace BattleCore {

void SkillShootPointHandle::OnStart(SkillPlayData&, SkillTriggleEvent) {
    BulletMgr& bullets = *Context().bulletMgr;
    const CreateBulletBaseParam base = bullets.CreateBaseParam(CasterActor, m_skillId, m_damageAttr);
    ShootPointBullet* emitter = bullets.CreateShootPointBullet(base, ElemData(), nullptr, nullptr, FP(1), false);
    if (emitter && ElemData().m_shootPointLife.m_lifeType == SkillShootPointLifeType::LifeBindWithSkill) {
        m_bindBullet = emitter;
        m_bindBulletSeq = emitter->m_sessSeq;
    }
}

void SkillShootPointHandle::ReleaseBound() {
    // Stop and destroy both come here, so the pointer is cleared below to make the second call do
    // nothing.
    if (!m_bindBullet) return;
    if (BulletMgr* bullets = Context().bulletMgr) bullets->DestroyBindShootPointBullet(m_bindBullet, m_bindBulletSeq);
    m_bindBullet = nullptr;
}

}  // namespace BattleCore
