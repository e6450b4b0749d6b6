/*
 * Answers repeat events by creating light chain bullets from the caster, one per accepted target
 * of a shoot event and one without a target for the other events. The handlers that fire do so
 * through Fire, which adds the skill id, damage attributes and element data.
 */
#include "battle/skill/SkillRepeatLightChainHandle.h"

#include "battle/actor/ActorEntity.h"
#include "battle/skill/SkillLightChainHandle.h"
#include "battle/skill/SkillRepeatShootIdCheck.h"

namespace BattleCore {

std::string SkillRepeatLightChainHandle::CheckElementConfig(std::string& /*errField*/) {
    if (ListensToOwnShootId(ElemData().m_triggleRepeat, ElemData().m_impactData.m_shootId)) return kSameShootIdError;
    return {};
}

void SkillRepeatLightChainHandle::Fire(ActorEntity* caster, ActorEntity* target) {
    SkillLightChainHandle::CreateBullet(Context(), m_skillId, ElemData(), m_damageAttr, caster, target, TSVector::zero,
                                        target, m_isMustProfoundMeaning);
}

void SkillRepeatLightChainHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
    if (ActorEntity::IsNullLike(caster)) return;
    const SkillRepeatTriggleParam& param = ElemData().m_triggleRepeat;
    // Entries added while firing are not visited, and the second bound in the loop covers a list
    // that shrinks.
    const size_t n = shootData.m_listTarget.size();
    for (size_t i = 0; i < n && i < shootData.m_listTarget.size(); ++i) {
        // Copied, since a reference would dangle if firing changed the list.
        const SkillShootTargetData target = shootData.m_listTarget[i];
        if (!SkillShootUtil::CanTriggerTarget(param, target)) continue;
        Fire(caster, target.m_target);
    }
}

void SkillRepeatLightChainHandle::OnTranslateFinish(ActorEntity* caster, int32_t) {
    if (!ActorEntity::IsNullLike(caster)) OnSelfTrigger(caster);
}

void SkillRepeatLightChainHandle::OnHitScene(ActorEntity* caster, const HitWallTriggerData&) {
    if (ActorEntity::IsNullLike(caster)) return;
    Fire(caster, nullptr);
}

void SkillRepeatLightChainHandle::OnSelfTrigger(ActorEntity* caster) {
    if (ActorEntity::IsNullLike(caster)) return;
    // There is no hit actor to start from, so other position types fire nothing. Translate finish
    // ends up here too, while a scene hit skips this test.
    if (ElemData().m_chainData.m_position.m_type != SkillElemPositionType::FromCaster) return;
    Fire(caster, nullptr);
}

}  // namespace BattleCore
