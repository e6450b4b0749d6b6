/*
 * Implements the buff functions that cast, replace or stop skills, refill bullets, and steer the
 * holder's death, revival, shield and attributes. OnCreate reads the parameters of the buff row
 * and either acts at once or listens for an event on the holder; the matching OnDestroy stops the
 * listening. Handlers then work through the holder's skill caster, attack component or actor data,
 * and return quietly when the one they need is missing. Chances and choices come from the battle
 * context's random source, so the order and number of draws are part of the behaviour. A function
 * that removes its own buff may be destroyed by that call.
 */
#include "battle/buff/BuffFuncSkill.h"

#include <algorithm>
#include <memory>

#include "battle/actor/ActorAttrData.h"
#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorReliveCmpt.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/BattleContext.h"
#include "battle/player/HeroEntity.h"
#include "battle/skill/DamageInfo.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillRepeatMgr.h"

namespace BattleCore {

namespace {

// Keeps attribute lists that buff functions register with the holder for the rest of the battle.
class BuffFuncAttrKeeper : public ActorEntityCmpt {
public:
    // The keeper owns the list and hands out a plain pointer, which stays valid for as long as
    // this component lives, even after the buff function that asked for it is gone.
    ActorAttrImpactMgr* Make(const char* name) {
        m_lists.push_back(std::make_unique<ActorAttrImpactMgr>(name));
        return m_lists.back().get();
    }

private:
    // Each list is allocated on its own, so the pointers handed out survive when this vector grows
    // and moves its elements.
    std::vector<std::unique_ptr<ActorAttrImpactMgr>> m_lists;
};

HeroSkill* MainWeapon(HeroAttackCmpt* cmpt) { return cmpt ? cmpt->MainSkill() : nullptr; }

}  // namespace

// Stops an attached run of the same skill before playing it, so a repeated trigger restarts the
// skill. With the two calls swapped, the stop could end the new cast. A skill id of 0 means no
// skill.
void BuffFuncCastSkill(ActorEntity* actor, uint32_t skillId) {
    if (ActorEntity::IsNullLike(actor) || skillId == 0) return;
    SkillCaster* caster = actor->GetSkillCaster();
    if (!caster) return;
    caster->StopAttachSkill(skillId);
    caster->PlaySkill(skillId, nullptr, true, false);
}

// ---------------------------------------------------------------------------------------------

void BuffFuncNoDeath::OnCreate() {
    m_durationTime = Param(0);
    m_buffId = ParamInt(1);
}

// The first lethal moment adds the configured buff, starts the period and calls itself once more,
// which refuses the death. With a duration of 3 and a first call at time 10, calls up to and
// including 13 are refused; the next one removes the buff and lets the holder die. The end of the
// period is noticed only when death is asked about again.
bool BuffFuncNoDeath::CanDied() {
    if (isTrgger && Now() - m_triggerTime <= m_durationTime) {
        // Refusing the death is not enough: hit points are lifted to 1 so that the holder does not
        // go on at zero or below.
        if (m_owner->ActorData_().HP() < 1) m_owner->ActorData_().SetHP(1);
        return false;
    }
    if (isTrgger) {
        // Destroys this function: nothing of it is touched afterwards.
        m_owner->BuffMgr->RmvBuff(OwnBuffId());
        return true;
    }
    AddOwnBuff(m_buffId);
    // Set before the call below, which would otherwise add the buff and recurse again without end.
    isTrgger = true;
    m_triggerTime = Now();
    return CanDied();
}

// ---------------------------------------------------------------------------------------------

void BuffFuncTriggerShootEventOnDie::OnCreate() {
    m_skillId = static_cast<uint32_t>(ParamInt(0));
    m_shootId = ParamInt(1);
}

void BuffFuncTriggerShootEventOnDie::OnDied() {
    // The buff's caster does the shooting, not the dying holder, so a dead caster means no shot.
    // The holder only supplies the actor and the facing in the shoot data.
    if (m_skillId == 0 || ActorEntityHelper::IsDied(m_caster) || !m_caster->GetSkillCaster()) return;
    SkillRepeatMgr* mgr = m_caster->GetSkillCaster()->RepeatTriggerMgr();
    if (!mgr) return;
    SkillTriggleShootData data(m_owner, m_shootId, m_owner->Forward(), nullptr);
    mgr->TriggerShootEvent(m_skillId, data);
}

// ---------------------------------------------------------------------------------------------

void BuffFuncReloadEndReplaceSkill::OnCreate() {
    m_skillIdList = ParamBuffIds(0, 3);
    m_attackCount = ParamInt(3);
    m_heroEntity = dynamic_cast<HeroEntity*>(m_owner.get());
    // A holder that is not a hero can still carry an attack component, so it is looked up directly
    // in that case.
    m_heroAttackCmpt = m_heroEntity ? m_heroEntity->AttackCmpt() : m_owner->GetCmpt<HeroAttackCmpt>();
    Listen(ActorEntityEventType::ReloadEnd, &BuffFuncReloadEndReplaceSkill::OnReloadEnd);
    Listen(ActorEntityEventType::PlaySkill, &BuffFuncReloadEndReplaceSkill::OnPlaySkill);
}

void BuffFuncReloadEndReplaceSkill::OnDestroy() {
    // Puts the weapon back when the buff ends in the middle of the replaced attacks; otherwise its
    // magazine count would stay frozen.
    if (m_heroAttackCmpt) Restore();
    Unlisten(ActorEntityEventType::ReloadEnd, &BuffFuncReloadEndReplaceSkill::OnReloadEnd);
    Unlisten(ActorEntityEventType::PlaySkill, &BuffFuncReloadEndReplaceSkill::OnPlaySkill);
}

void BuffFuncReloadEndReplaceSkill::OnReloadEnd() {
    HeroSkill* weapon = MainWeapon(m_heroAttackCmpt);
    if (!weapon) return;
    // Read at this moment: the row may have changed with the stacks.
    m_attackCount = ParamInt(3);
    if (m_attackCount <= 0) return;
    // Held at false until Restore, so the replacing attacks run with the magazine count locked.
    weapon->CanChangeMagazinesNum = false;
    // The upper bound is exclusive, as the result is used directly as an index. The call is made
    // for an empty list too, where the result is not used.
    const int32_t i = Context().random.Next(0, static_cast<int32_t>(m_skillIdList.size()));
    // Through the attack component, which tells the level the hero's weapon changed.
    if (!m_skillIdList.empty()) m_heroAttackCmpt->SetMainSkillID(static_cast<uint32_t>(m_skillIdList[static_cast<size_t>(i)]));
}

// Counts the replaced attacks down: with 3 configured, the values go 3, 2, 1, and the third play
// finds 1 and restores. Testing for exactly 1 keeps later plays, when the count is already 0 or
// negative, from restoring again.
void BuffFuncReloadEndReplaceSkill::OnPlaySkill() {
    const int32_t was = m_attackCount;
    m_attackCount = was - 1;
    if (was == 1) Restore();
}

void BuffFuncReloadEndReplaceSkill::Restore() {
    HeroSkill* weapon = MainWeapon(m_heroAttackCmpt);
    if (!weapon) return;
    weapon->CanChangeMagazinesNum = true;
    uint32_t mainSkill = weapon->SkillID();
    // The hero's configured main skill wins over the weapon's present id, which may be the
    // replacement picked at the last reload.
    if (m_heroEntity && m_heroEntity->HeroComposeCfg()) mainSkill = m_heroEntity->HeroComposeCfg()->MainSkill;
    m_heroAttackCmpt->SetMainSkillID(mainSkill);
}

// ---------------------------------------------------------------------------------------------

void BuffFuncBeAttackTriggerSkill::OnCreate() {
    m_triggerRate = ParamRate(0);
    m_triggerSkillId = static_cast<uint32_t>(ParamInt(1));
    m_triggerIntervalTime = Param(2);
    Listen(ActorEntityEventType::SkillImpacted, &BuffFuncBeAttackTriggerSkill::OnSkillImpacted);
}

void BuffFuncBeAttackTriggerSkill::OnDestroy() {
    Unlisten(ActorEntityEventType::SkillImpacted, &BuffFuncBeAttackTriggerSkill::OnSkillImpacted);
}

void BuffFuncBeAttackTriggerSkill::OnSkillImpacted(ActorEntity* /*caster*/, DamageInfo* /*damage*/,
                                                   SkillImpactData* /*impactData*/, SkillImpactSource* /*source*/) {
    const FP now = Now();
    // The interval is tested before the chance, so hits that come too early use no random draw.
    // The comparison is strict: a hit exactly one interval after the last trigger does not count
    // yet.
    if (!(now > m_lastTriggerTime + m_triggerIntervalTime)) return;
    if (!(m_triggerRate > Context().random.Next01())) return;
    // Only a successful roll restarts the interval. The time is stored before the cast, so an
    // impact caused by the cast itself already meets the new interval.
    m_lastTriggerTime = now;
    BuffFuncCastSkill(m_owner, m_triggerSkillId);
}

// ---------------------------------------------------------------------------------------------

void BuffFuncAttackingDontConsumeBullets::OnCreate() { m_triggerProbability = ParamInt(0); }

// The probability is in ten-thousandths, and 10000 passes with every draw. The draw is made
// whatever the probability is, so each call moves the random sequence on.
bool BuffFuncAttackingDontConsumeBullets::IsCanDontConsumeBullets() {
    const int32_t n = Context().random.Next(0, 10000);
    return m_triggerProbability >= n;
}

// ---------------------------------------------------------------------------------------------

void BuffFuncImmediatelyAddBullets::OnCreate() {
    auto* hero = dynamic_cast<HeroEntity*>(m_owner.get());
    HeroSkill* weapon = hero ? MainWeapon(hero->AttackCmpt()) : nullptr;
    // A one-time effect: if the weapon is reloading when the buff arrives, the bullets are not
    // added later.
    if (weapon && !weapon->IsReload()) weapon->ActiveAddMagazines(ParamInt(0));
}

// ---------------------------------------------------------------------------------------------

void BuffFuncHeroLevelReplaceSkill::OnCreate() {
    m_level1SkillId = static_cast<uint32_t>(ParamInt(0));
    m_level2SkillId = static_cast<uint32_t>(ParamInt(1));
    m_level3SkillId = static_cast<uint32_t>(ParamInt(2));
    m_level4SkillId = static_cast<uint32_t>(ParamInt(3));
    m_level5OrUpSkillId = static_cast<uint32_t>(ParamInt(4));
    m_skillIdList = {m_level1SkillId, m_level2SkillId, m_level3SkillId, m_level4SkillId, m_level5OrUpSkillId};
    m_skillCount = static_cast<int32_t>(m_skillIdList.size());
    m_heroEntity = dynamic_cast<HeroEntity*>(m_owner.get());
    if (!m_heroEntity) return;
    // Starts the skill for the present level at once, since the event below reports only later
    // changes.
    Apply();
    Listen(ActorEntityEventType::HeroLevelChange, &BuffFuncHeroLevelReplaceSkill::OnHeroLevelChange);
}

void BuffFuncHeroLevelReplaceSkill::OnDestroy() {
    if (!m_heroEntity) return;
    // The attached skill would otherwise go on playing without the buff that started it.
    if (m_curPlayingSkillId != 0 && m_owner->GetSkillCaster()) m_owner->GetSkillCaster()->StopAttachSkill(m_curPlayingSkillId);
    Unlisten(ActorEntityEventType::HeroLevelChange, &BuffFuncHeroLevelReplaceSkill::OnHeroLevelChange);
}

// The level passed in is ignored and Apply reads HeroLv, so the hero must have its new level
// before the event is raised.
void BuffFuncHeroLevelReplaceSkill::OnHeroLevelChange(int32_t /*level*/) { Apply(); }

void BuffFuncHeroLevelReplaceSkill::Apply() {
    // Levels above the list share its last entry: level 7 becomes 5 and reads index 4.
    const int32_t i = std::min(m_heroEntity->HeroLv, m_skillCount);
    // Levels start at 1; a lower one has no skill.
    if (i < 1) return;
    SkillCaster* caster = m_owner->GetSkillCaster();
    if (!caster) return;
    // The old skill is stopped even if the new id is the same, so every level change restarts it.
    // If the new id is 0, nothing plays and there is nothing to stop next time.
    if (m_curPlayingSkillId != 0) caster->StopAttachSkill(m_curPlayingSkillId);
    m_curPlayingSkillId = m_skillIdList[static_cast<size_t>(i - 1)];
    if (m_curPlayingSkillId != 0) caster->PlaySkill(m_curPlayingSkillId, nullptr, true, false);
}

// ---------------------------------------------------------------------------------------------

void BuffRelive::OnCreate() {
    auto* relive = m_owner->GetCmpt<ActorReliveCmpt>();
    if (!relive) relive = m_owner->AddCmpt<ActorReliveCmpt>();
    if (!relive) return;
    ReliveData data;
    // The number goes on as it stands in the row, unlike the parameters read through ParamRate.
    data.ReliveHpPercentage = FP(ParamInt(0));
    relive->CreateRelive(data);
}

// ---------------------------------------------------------------------------------------------

void BuffFuncAddHeroSecondSkillBuff::OnCreate() {
    skillIDList = ParamBuffIds(0, 8);
    heroEntity = dynamic_cast<HeroEntity*>(m_owner.get());
    if (!heroEntity) return;
    Apply(heroEntity->HeroLv);
    Listen(ActorEntityEventType::HeroLevelChange, &BuffFuncAddHeroSecondSkillBuff::OnHeroLevelChange);
}

// Ends only the listening; the second skill that was set last stays on the attack component.
void BuffFuncAddHeroSecondSkillBuff::OnDestroy() {
    if (heroEntity) Unlisten(ActorEntityEventType::HeroLevelChange, &BuffFuncAddHeroSecondSkillBuff::OnHeroLevelChange);
}

void BuffFuncAddHeroSecondSkillBuff::OnHeroLevelChange(int32_t level) { Apply(level); }

void BuffFuncAddHeroSecondSkillBuff::Apply(int32_t level) {
    if (level <= 0 || !heroEntity->AttackCmpt()) return;
    // Level 5 and above share entry 4, while level 3 reads entry 2. Below 5 the index comes from
    // HeroLv and not from the argument, so the two must agree.
    const int32_t entry = level >= 5 ? 4 : heroEntity->HeroLv - 1;
    // Fewer ids configured than the level needs: the second skill stays.
    if (entry < 0 || entry >= static_cast<int32_t>(skillIDList.size())) return;
    heroEntity->AttackCmpt()->SetSecondSkillID(static_cast<uint32_t>(skillIDList[static_cast<size_t>(entry)]));
}

// ---------------------------------------------------------------------------------------------

void BuffFuncDie::OnCreate() {
    m_ownBuffId = OwnBuffId();
    m_dieTime = ParamRate(0);
    // A delay this short gets no timer: the holder dies while the buff is still being created, and
    // m_madeTimer stays false.
    if (m_dieTime <= FP::EN2) {
        Die();
    } else {
        m_dieTimer = Timers().CreateOnceTimer("BuffFuncDie", m_dieTime, [this] { Die(); });
        m_madeTimer = true;
    }
    Listen(ActorEntityEventType::ActorBuffStackNumChange, &BuffFuncDie::OnStackNumChange);
}

void BuffFuncDie::OnDestroy() {
    // The timer's callback captures this function, so it must not outlive it.
    Timers().DestroyTimer(m_dieTimer);
    Unlisten(ActorEntityEventType::ActorBuffStackNumChange, &BuffFuncDie::OnStackNumChange);
}

void BuffFuncDie::OnStackNumChange(int32_t buffId) {
    // Completes the removal for the case without a timer, at the next stack change of the own
    // buff. While a timer is set the buff stays, because removing it would cancel the pending
    // death.
    if (buffId == m_ownBuffId && !m_madeTimer && m_owner->BuffMgr) m_owner->BuffMgr->RmvBuff(buffId);
}

void BuffFuncDie::Die() {
    // Both values are copied to locals first, because the death may already remove the buff and
    // this function with it; no member is read after TriggerDie.
    const int32_t own = m_ownBuffId;
    ActorEntity* owner = m_owner;
    owner->TriggerDie();
    // May destroy this function.
    if (owner->BuffMgr) owner->BuffMgr->RmvBuff(own);
}

// ---------------------------------------------------------------------------------------------

void BuffFuncAddShieldByTreatBuff::OnCreate() {
    m_addShieldValue = ParamRate(0);
    Listen(ActorEntityEventType::ActorHpAdd, &BuffFuncAddShieldByTreatBuff::OnHpAdd);
}

void BuffFuncAddShieldByTreatBuff::OnDestroy() { Unlisten(ActorEntityEventType::ActorHpAdd, &BuffFuncAddShieldByTreatBuff::OnHpAdd); }

void BuffFuncAddShieldByTreatBuff::OnHpAdd(int32_t add) {
    ActorData& data = m_owner->ActorData_();
    // Adds to the shield already there: with a rate of 0.25, a heal of 200 gives 50 more. No upper
    // limit is applied here.
    data.SetShield(data.Shield() + (FP(add) * m_addShieldValue).AsInt());
}

// ---------------------------------------------------------------------------------------------

void BuffForAttrExtraAddAttrFunc::OnCreate() {
    m_attrId = static_cast<uint32_t>(ParamInt(0));
    m_attrType = static_cast<uint32_t>(ParamInt(1));
    m_attrValue = Param(2);
    m_addAttrId = static_cast<uint32_t>(ParamInt(3));
    m_addAttrType = static_cast<uint32_t>(ParamInt(4));
    m_addAttrValue = Param(5);
    auto* keeper = m_owner->AddCmpt<BuffFuncAttrKeeper>();
    if (!keeper) return;
    ActorData& data = m_owner->ActorData_();
    // The list belongs to the keeper component because the actor data is given a plain pointer to
    // it, which must stay valid after this function is destroyed.
    m_impactMgr = keeper->Make("BuffForAttrExtraAddAttrFunc");
    data.RegAttrImpact(m_impactMgr);
    AttrChangeCharacteristic rule;
    rule.AttrID = m_attrId;
    rule.AttrValue = m_attrValue;
    rule.AddAttrID = m_addAttrId;
    rule.AddAttrType = m_addAttrType;
    rule.AddAttrValue = m_addAttrValue;
    data.AttrData().AddAttrCharacteristic(rule);
    // Marked last, when the list and the rule are both registered, so that the next recalculation
    // takes them in.
    data.MarkBaseImpactDirty();
}

// ---------------------------------------------------------------------------------------------

void BuffFuncGetBuffPlaySkill::OnCreate() {
    m_skillId = static_cast<uint32_t>(ParamInt(0));
    // The whole effect happens on creation; an id of 0 is turned away inside the helper.
    BuffFuncCastSkill(m_owner, m_skillId);
}

}  // namespace BattleCore
