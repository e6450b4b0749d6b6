/*
 * Raises one shoot event per drawn actor through the caster's repeat manager, so other elements
 * that hear that shoot id can act on the picks. A trigger resets the list and index, draws the
 * picks, then either raises them in one go or starts a loop timer that walks the list by
 * m_triggerIndex. Raised events can lead back into a new choice, so both ways must cope with the
 * list, index and caster changing under them.
 */
#include "battle/skill/SkillRepeatChooseTargetHandle.h"

#include <utility>

#include "battle/actor/ActorEntity.h"
#include "battle/frame/BattleContext.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillChooseTargetHandle.h"
#include "battle/skill/SkillRepeatMgr.h"
#include "battle/skill/SkillShootUtil.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

std::string SkillRepeatChooseTargetHandle::CheckElementConfig(std::string& /*errField*/) {
    // An element that heard the id it raises would trigger itself without end.
    if (ListensToOwnShootId(ElemData().m_triggleRepeat, ElemData().m_shootId)) return kSameShootIdError;
    return {};
}

void SkillRepeatChooseTargetHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
    // Data without a target leaves a running sequence alone, since nothing has been reset yet.
    if (!shootData.IsHaveTargetData()) return;
    TriggerChooseTarget(caster, shootData.m_listTarget[0].m_target);
}

void SkillRepeatChooseTargetHandle::TriggerChooseTarget(ActorEntity* caster, ActorEntity* target) {
    // Reset before the checks: after an early return, a timer still running finds an empty list
    // and destroys itself on its next tick.
    m_triggerList.clear();
    m_triggerIndex = 0;
    m_caster = caster;
    if (ActorEntityHelper::IsDied(caster) || ActorEntityHelper::IsDied(target)) return;
    BLogger::Warning("===========================================");
    ChooseTarget(caster, target);
    if (m_triggerList.empty()) return;
    if (ElemData().m_seqInterval <= FP::Zero) {
        TriggerAllActor();
        return;
    }
    DestroyTimer();
    Context().timerMgr->CreateLoopTimer(m_fireTimer, "SkillChooseTargetHandle", ElemData().m_seqInterval,
                                        [this] { UpdateTriggerTimer(); });
}

void SkillRepeatChooseTargetHandle::ChooseTarget(ActorEntity* caster, ActorEntity* target) {
    const SkillElemChooseTargetEvent& elem = ElemData();
    BattleContext& context = Context();
    const SkillShootUtil::ActorList* candidates =
        context.shootUtil->GetShootPointTargetList(caster->Side(), elem.m_targetType);
    std::vector<ActorEntity*> results;
    context.shootUtil->CheckShootPointTarget(target->Position(), target->Forward(), elem.m_shootTestParam, candidates,
                                             results, FP::Zero, FP(1));
    BLogger::Warning("===========================================listHit.Count :{0}", results.size());
    std::vector<ActorEntity*> picks;
    SkillChooseTargetHandle::DrawPicks(context, elem.m_shootCnt, std::move(results), picks);
    m_triggerList.assign(picks.begin(), picks.end());
}

void SkillRepeatChooseTargetHandle::TriggerAllActor() {
    // The raised events may start a new choice, which refills the list.
    const std::vector<ActorRef> picks = m_triggerList;
    ActorEntity* actor = m_caster;
    for (ActorEntity* pick : picks) TriggerShootEvent(actor, pick);
}

void SkillRepeatChooseTargetHandle::UpdateTriggerTimer() {
    // The tick after the last pick ends the timer, so three picks take four ticks.
    if (static_cast<size_t>(m_triggerIndex) >= m_triggerList.size()) {
        DestroyTimer();
        return;
    }
    ActorEntity* pick = m_triggerList[static_cast<size_t>(m_triggerIndex)];
    // Advance before raising: a nested trigger sets the index to 0, and a later increment would
    // skip its first pick.
    ++m_triggerIndex;
    TriggerShootEvent(m_caster, pick);
}

void SkillRepeatChooseTargetHandle::TriggerShootEvent(ActorEntity* actor, ActorEntity* target) {
    SkillCaster* skillCaster = actor ? actor->GetSkillCaster() : nullptr;
    if (!skillCaster || !skillCaster->RepeatTriggerMgr()) return;
    SkillTriggleShootData data;
    // The direction runs from caster to pick and keeps its length.
    data.Set(target, ElemData().m_shootId, target->Position() - actor->Position(), nullptr);
    skillCaster->RepeatTriggerMgr()->TriggerShootEvent(m_skillId, data);
}

void SkillRepeatChooseTargetHandle::DestroyTimer() {
    if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_fireTimer);
}

}  // namespace BattleCore
