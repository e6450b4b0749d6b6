#pragma once

// The repeating rule element: it runs the rule logic of the cast element whenever one of the owner's
// events reaches it (a hit, a kill, another skill's cast, the owner's death, being hit, a self
// event, a translation's end, the battle start or the skill's start), and passes hit actors on under
// a new shoot id by chance (the random hit rule).

#include <cstdint>
#include <memory>
#include <string>

#include "battle/frame/FTimerMgr.h"
#include "battle/skill/SkillElementRepeatHandle.h"
#include "battle/skill/SkillRuleEventHandle.h"

namespace BattleCore {

class SkillRepeatRuleEventHandle : public SkillTemplateRepeatHandle<SkillElemRuleEvent> {
public:
    // The skill id is known before Init so that the configuration check can name it.
    SkillRepeatRuleEventHandle(const SkillElemRuleEvent& elem, uint32_t skillId)
        : SkillTemplateRepeatHandle(elem),
          m_comm(std::make_shared<SkillRuleEventHandleComm>()),
          m_shootData(std::make_unique<SkillTriggleShootData>()) {
        m_skillId = skillId;
    }
    const char* TypeName() const override { return "SkillRepeatRuleEventHandle"; }

    std::string CheckElementConfig(std::string& errField) override;
    // False for a self-trigger rule that would trigger itself without end.
    bool CheckRuleIsLegal() const;

    void OnInit() override { m_comm->Init(Context(), m_skillId); }
    void OnDestroy() override;
    void OnStart(ActorEntity* caster, SkillPlayData& playData) override;
    void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
    void OnKillTarget(ActorEntity* caster, ActorEntity* target) override;
    void OnKilled(ActorEntity* owner) override;
    void OnTranslateFinish(ActorEntity* caster, int32_t transId) override;
    void OnSelfTrigger(ActorEntity* caster) override;
    void OnPlaySkill(ActorEntity* caster, SkillPlayData& playData) override;
    void OnHitted(ActorEntity* caster) override;
    void OnStartBattle(ActorEntity* caster) override;

    // The random hit rule on a shoot event, and on a kill.
    bool OnHitRandomHitEvent(ActorEntity* caster, SkillTriggleShootData& shootData);
    bool OnHitRandomHitEvent(ActorEntity* caster, ActorEntity* target);

    std::shared_ptr<SkillRuleEventHandleComm> m_comm;
    FTimerHandle m_delayTimer;
    FTimerHandle m_delayTriggerTimer;
    std::unique_ptr<SkillTriggleShootData> m_shootData;
    bool m_isStart = false;

private:
    // The buff condition on one actor: holds unless a buff state is asked for and the actor lacks it.
    bool CheckCondition(const ActorEntity* actor) const;
    bool IsConditionUsed() const;
    // The rule now, or after the self-trigger delay (divided by the speed rate).
    void DelayTrigger(ActorEntity* caster);
    // The element's event for a shoot or a kill: the random hit rule on what was hit, or the plain trigger.
    template <class Hit>
    void RunEvent(ActorEntity* caster, Hit& hit);

    // Nesting of the random hit rule: chains that reach themselves without end are cut off.
    int32_t m_hitDepth = 0;
};

}  // namespace BattleCore
