/*
 * Turns the start of a choose-target element into shoot events. OnStart has ChooseTargets gather
 * the actors in the area, and DrawPicks chooses among them with the battle's shared random source.
 * The result is kept in m_triggerList, and each entry goes through Raise to the repeat manager,
 * either in one go or from a loop timer that walks the list with m_triggerIndex.
 */
#include "battle/skill/SkillChooseTargetHandle.h"

#include <utility>

#include "battle/actor/ActorEntity.h"
#include "battle/frame/BattleContext.h"
#include "battle/skill/SkillRepeatMgr.h"
#include "battle/skill/SkillShootUtil.h"
#include "core/app/BLogger.h"

namespace BattleCore {

namespace {

// More picks than any skill asks for; a larger count is broken data.
constexpr int32_t kMaxPicks = 1024;

}  // namespace

void SkillChooseTargetHandle::ChooseTargets(BattleContext& context, ActorEntity& caster,
                                            const SkillElemChooseTargetEvent& elem, std::vector<ActorEntity*>& picks) {
    picks.clear();
    const SkillShootUtil::ActorList* candidates = context.shootUtil->GetShootPointTargetList(caster.Side(), elem.m_targetType);
    std::vector<ActorEntity*> results;
    context.shootUtil->CheckShootPointTarget(caster.Position(), caster.Forward(), elem.m_shootTestParam, candidates, results,
                                             FP::Zero, FP(1));
    DrawPicks(context, elem.m_shootCnt, std::move(results), picks);
}

void SkillChooseTargetHandle::DrawPicks(BattleContext& context, int32_t count, std::vector<ActorEntity*> inArea,
                                        std::vector<ActorEntity*>& picks) {
    int32_t n = count;
    const int32_t c = static_cast<int32_t>(inArea.size());
    if (n == 0 || c == 0) return;
    if (n > kMaxPicks) {
        WukGame::BLogger::Error("target choice: {0} picks asked, {1} made", n, kMaxPicks);
        n = kMaxPicks;
    }
    // An actor leaves inArea once drawn, so it cannot be picked twice. A negative count also lands
    // here and returns without a draw.
    if (n < c) {
        if (n < 1) return;
        for (int32_t k = 0; k < n; ++k) {
            const int32_t i = context.random.Next(0, static_cast<int32_t>(inArea.size()));
            picks.push_back(inArea[static_cast<size_t>(i)]);
            inArea.erase(inArea.begin() + i);
        }
        return;
    }
    picks = inArea;
    // Only the surplus is random: 5 picks from 2 actors take both in list order, then make three
    // draws. Equal counts draw nothing.
    for (int32_t k = 0; k < n - c; ++k) picks.push_back(inArea[static_cast<size_t>(context.random.Next(0, c))]);
}

void SkillChooseTargetHandle::OnStart(SkillPlayData&, SkillTriggleEvent) {
    m_triggerIndex = 0;
    std::vector<ActorEntity*> picks;
    ChooseTargets(Context(), *CasterActor, ElemData(), picks);
    // The timed sequence raises them in later frames.
    m_triggerList.assign(picks.begin(), picks.end());
    if (m_triggerList.empty()) return;
    if (ElemData().m_seqInterval > FP::Zero) {
        // The callback captures this, so the timer must not outlive the handle; OnStop and
        // OnDestroy both end it. With three picks, the fourth call finds the index past the end
        // and destroys the timer.
        Context().timerMgr->CreateLoopTimer(m_fireTimer, "SkillChooseTargetHandle", ElemData().m_seqInterval, [this] {
            if (static_cast<size_t>(m_triggerIndex) >= m_triggerList.size()) {
                DestroyFireTimer();
                return;
            }
            Raise(m_triggerList[static_cast<size_t>(m_triggerIndex++)]);
        });
        return;
    }
    for (size_t i = 0; i < m_triggerList.size(); ++i) Raise(m_triggerList[i]);
}

void SkillChooseTargetHandle::Raise(ActorEntity* target) {
    SkillRepeatMgr* mgr = GetRepeatTrigger();
    if (!mgr) return;
    // The direction is the unnormalised offset at the moment of raising, so a timed pick uses the
    // positions of its own frame.
    SkillTriggleShootData data(target, ElemData().m_shootId, target->Position() - CasterActor->Position(), nullptr);
    mgr->TriggerShootEvent(m_skillId, data);
}

void SkillChooseTargetHandle::DestroyFireTimer() {
    if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_fireTimer);
}

}  // namespace BattleCore
