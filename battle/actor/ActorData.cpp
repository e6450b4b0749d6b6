/*
 * Rebuilds an actor's final attributes from its base values and the registered modifier lists, and
 * holds hit points and shield to the limits that follow. A list's callback marks the attributes
 * dirty and refreshes them at once, while registering or unregistering only marks them, so
 * RefreshAttr has to follow. A change of the maximum hit points is passed on as a skill impact of
 * the actor on itself. The hit point and shield setters share one visual parameter object, which
 * is filled before each send.
 */
#include "battle/actor/ActorData.h"

#include <algorithm>

#include "battle/actor/ActorReliveCmpt.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/schema/Param.h"

namespace BattleCore {

ActorData::ActorData() = default;
ActorData::~ActorData() = default;

void ActorData::Awake() {
    // Until this has run the proportion is zero, and so is MaxShield.
    m_maxShieldProportion = Context().Config<ParamConfigMgr>().GetFloatParam(FuncIdDef::MaxShieldProportion);
}

void ActorData::Start() { m_globalAttrData.SetOwner(m_actor); }

void ActorData::FixedUpdate(FP deltaTime) {
    // Only a boss counts its survival time, and an actor is a boss or not from its creation.
    if (!m_actor->IsBoss()) {
        SetWantsUpdate(false);
        return;
    }
    if (!m_actor->IsDied() && !m_actor->IsDestroyed) m_survivalTime = m_survivalTime + deltaTime;
}

void ActorData::OnDestroy() {
    ClearImpactList();
    m_survivalTime = FP::Zero;
}

void ActorData::ClearImpactList() {
    // The callbacks capture this component, and the lists are not owned here, so they are detached
    // before the pointers are dropped.
    for (ActorAttrImpactMgr* m : m_listImpact) m->SetChanged(nullptr);
    m_listImpact.clear();
}

// The list must stay alive while registered. Register it once: duplicates are not filtered, and
// its modifiers would be merged twice.
void ActorData::RegAttrImpact(ActorAttrImpactMgr* impactMgr) {
    m_listImpact.push_back(impactMgr);
    impactMgr->SetChanged([this] { MarkBaseImpactDirty(); });
    m_attrChanged = true;
}

void ActorData::UnRegAttrImpact(ActorAttrImpactMgr* impactMgr) {
    auto it = std::find(m_listImpact.begin(), m_listImpact.end(), impactMgr);
    if (it != m_listImpact.end()) m_listImpact.erase(it);
    m_attrChanged = true;
}

void ActorData::MarkBaseImpactDirty() {
    m_attrChanged = true;
    RefreshAttr();
}

void ActorData::RefreshAttr() {
    if (!m_attrChanged) return;
    // Cleared before the work, so that a change marked by a listener during DirectAddHp is not
    // wiped out afterwards.
    m_attrChanged = false;
    const int32_t oldMax = m_finalAttrData.MaxHP;
    // Starts again from the base, otherwise the modifiers would stack on the previous result.
    m_finalAttrData.Set(m_baseData);
    ActorAttrImpactMgr::MergeAttrImpactList(m_listImpact, m_mergeMgr);
    m_mergeMgr->RefreshFinalAttr(m_finalAttrData);
    const int32_t newMax = m_finalAttrData.MaxHP;
    if (newMax == oldMax) return;
    // A higher maximum gives the difference as hit points: from 100 to 150 adds 50. A lower one
    // only removes the excess: from 100 to 60, an actor at 80 loses 20 and one at 50 loses
    // nothing.
    int32_t num = newMax - oldMax;
    if (num < 0) {
        if (newMax >= m_hp) return;
        num = newMax - m_hp;
    }
    DirectAddHp(m_actor, num);
}

void ActorData::SendHpShieldVisual(EntityVisualEvent id) { m_actor->SendVisualEvent(id, &m_hpShieldChangeData, true, false); }

void ActorData::SetHP(int32_t value) {
    // Even an unchanged value sends the visual event, with a change of 0.
    if (value == m_hp) {
        RefreshHpPercent();
        m_hpShieldChangeData.ZeroCanShowEff = false;
        m_hpShieldChangeData.ChangeValue = 0;
        SendHpShieldVisual(EntityVisualEvent::ACTOR_HP_CHANGE);
        return;
    }
    // The increase asked for, before clamping; its listeners may change the hit points.
    if (value > m_hp) ActorEntityEventHelper::SendActorHpAddEvent(m_actor, value - m_hp);
    // The maximum and the old value are read after the event above, so a listener's changes count.
    // At 90 of 100, a request for 130 announces 40 but ends as a change of 10.
    const int32_t maxHp = m_finalAttrData.MaxHP;
    m_hpShieldChangeData.ZeroCanShowEff = maxHp < value;
    const int32_t newHp = TSMath::Clamp(FP(value), FP::Zero, FP(maxHp)).AsInt();
    const int32_t old = m_hp;
    // Stored before the percent, the run record and the events, which all rely on the new value.
    m_hp = newHp;
    RefreshHpPercent();
    if (m_actor->ActorType() == ActorEntityType::eHero) {
        if (HeroRunData* run = m_actor->FindHeroRunData()) run->hp = m_hp;
    }
    m_hpShieldChangeData.ChangeValue = newHp - old;
    ActorEntityEventHelper::SendActorHpChangedEvent(m_actor, newHp - old);
    SendHpShieldVisual(EntityVisualEvent::ACTOR_HP_CHANGE);
}

void ActorData::SetHpCount(int32_t value) {
    if (value == m_hpCount) return;
    m_hpCount = value;
    RefreshHpPercent();
}

void ActorData::RefreshHpPercent() {
    FP percent;
    if (m_actor->IsHeroEntityClass()) {
        percent = FP(m_hp) / FP(m_finalAttrData.MaxHP);
    } else if (m_baseData.MaxHP != 0) {
        // In fixed point, so large bosses cannot overflow the 32-bit products.
        const FP b = FP(m_baseData.MaxHP);
        // The current bar plus the full bars below it, over the total: with bars of 100, 2 of 3
        // left and 40 in the current one, (40 + 100) / 300 is about 0.47.
        percent = (FP(m_hp) + b * FP(m_hpCount - 1)) / (b * FP(m_baseData.HpCount));
    } else {
        percent = FP::One;
    }
    // Modifiers can lift the hit points above the base maximum used here, so the ratio may pass
    // one.
    m_hpPercent = TSMath::Clamp(percent, FP::Zero, FP::One);
}

int32_t ActorData::MaxShield() const { return (m_maxShieldProportion * FP(m_finalAttrData.MaxHP)).AsInt(); }

void ActorData::SetShield(int32_t value) {
    if (m_finalAttrData.MaxHP == 0) {
        m_shield = 0;
        RefreshShieldPercent();
        return;
    }
    const int32_t old = m_shield;
    const int32_t max = MaxShield();
    m_hpShieldChangeData.ZeroCanShowEff = max < value;
    // Above the maximum (after MaxHP fell) it may still be lowered, never raised.
    const int32_t newShield = (value < max || value < old) ? std::max(value, 0) : max;
    // With a maximum of 50 and an old shield of 80, a request for 70 gives 70, while 80 or 90
    // gives 50.
    m_shield = newShield;
    if (newShield != old) {
        ActorEntityEventHelper::SendShieldChg(m_actor, old, newShield);
        m_hpShieldChangeData.ChangeValue = m_shield - old;
        if (m_actor->ActorType() == ActorEntityType::eHero) {
            if (HeroRunData* run = m_actor->FindHeroRunData()) run->shield = m_shield;
        }
        SendHpShieldVisual(EntityVisualEvent::ACTOR_SHIELD_CHANGE);
    }
    // Runs for an unchanged shield too, since MaxShield moves with MaxHP.
    RefreshShieldPercent();
}

void ActorData::RefreshShieldPercent() {
    m_shieldPercent = TSMath::Clamp(FP(m_shield) / FP(MaxShield()), FP::Zero, FP::One);
}

// Capped from above only.
void ActorData::SetCurMagazinesNum(int32_t value) { m_magazinesNum = std::min(value, m_finalAttrData.MagazinesNum); }

FP ActorData::SkillScaleEnhance() const { return m_globalAttrData.GetAttrValue(BattleGlobalAttrType::SkillAttckRangeEnhance); }

int32_t ActorData::ReviveCount() const {
    const ActorReliveCmpt* relive = m_actor->GetCmpt<ActorReliveCmpt>();
    return relive ? relive->ReliveCnt() : 0;
}

void ActorData::DirectAddHp(ActorEntity* actor, int32_t num) {
    // Built on first use, then refilled and sent again by later calls.
    if (!m_damageInfo) {
        m_damageInfo = std::make_unique<DamageInfo>();
        m_damageInfo->Reset();
        m_skillImpactData = std::make_unique<SkillImpactData>();
    }
    // Decided before the cap below, so a heal at full hit points still counts as ADD_HP.
    m_skillImpactData->m_ImpactType = num >= 1 ? SkillImpactType::ADD_HP : SkillImpactType::IMPACT_NONE;
    // A heal cannot exceed the missing hit points: 50 asked at 80 of 100 becomes 20. The sign is
    // then turned, as healing travels as negative damage; m_hp is not written here.
    num = std::min(num, actor->ActorData_().MaxHp() - actor->ActorData_().HP());
    m_damageInfo->damage = -num;
    ActorEntityEventHelper::SendSkillImpacted(actor, actor, m_damageInfo.get(), m_skillImpactData.get(), nullptr);
}

}  // namespace BattleCore
