#pragma once

// The first component of every actor: its base and final attributes, the modifier lists
// registered on it, and the live hit points, HP bars, shield and magazine count. Every change of
// these values goes through the setters, which clamp, keep a hero's run record and raise the events.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/actor/ActorAttrData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/frame/BattleGlobalAttrData.h"
#include "battle/skilldisp/SkillDispElems.h"
#include "battle/skill/DamageInfo.h"

namespace BattleCore {

// The parameter of the HP and shield visual events; one object per actor, sent again each time.
class HpShieldChangeData : public EntityVisualParamObject {
public:
    int32_t ChangeValue = 0;
    // The requested value exceeded the maximum: the visual may show an effect for a zero change.
    bool ZeroCanShowEff = false;
};

class ActorData : public ActorEntityCmpt {
public:
    ActorData();
    ~ActorData() override;

    void Awake() override;
    void Start() override;
    void FixedUpdate(FP deltaTime) override;
    void OnDestroy() override;

    void RegAttrImpact(ActorAttrImpactMgr* impactMgr);
    void UnRegAttrImpact(ActorAttrImpactMgr* impactMgr);
    void MarkBaseImpactDirty();
    void RefreshAttr();

    int32_t HP() const { return m_hp; }
    void SetHP(int32_t value);
    int32_t HpCount() const { return m_hpCount; }
    void SetHpCount(int32_t value);
    int32_t Shield() const { return m_shield; }
    void SetShield(int32_t value);
    int32_t MaxHp() const { return m_finalAttrData.MaxHP; }
    int32_t MaxShield() const;
    FP HpPercent() const { return m_hpPercent; }
    FP ShieldPercent() const { return m_shieldPercent; }
    const ActorAttrData& AttrData() const { return m_finalAttrData; }
    ActorAttrData& AttrData() { return m_finalAttrData; }
    ActorAttrData& BaseData() { return m_baseData; }
    int32_t CurMagazinesNum() const { return m_magazinesNum; }
    void SetCurMagazinesNum(int32_t value);
    FP SurvivalTime() const { return m_survivalTime; }
    BattleGlobalAttrData& GlobalAttrData() { return m_globalAttrData; }
    const BattleGlobalAttrData& GlobalAttrData() const { return m_globalAttrData; }
    FP SkillScaleEnhance() const;
    int32_t ReviveCount() const;
    void DirectAddHp(ActorEntity* actor, int32_t num);
    void RefreshHpPercent();
    bool IsAttrDirty() const { return m_attrChanged; }
    const std::vector<ActorAttrImpactMgr*>& ImpactList() const { return m_listImpact; }

private:
    void RefreshShieldPercent();
    void ClearImpactList();
    void SendHpShieldVisual(EntityVisualEvent id);

    std::vector<ActorAttrImpactMgr*> m_listImpact;
    ActorAttrData m_finalAttrData;
    ActorAttrData m_baseData;
    bool m_attrChanged = true;
    BattleGlobalAttrData m_globalAttrData;
    HpShieldChangeData m_hpShieldChangeData;
    FP m_hpPercent = FP::Zero;
    int32_t m_hp = 0;
    FP m_maxShieldProportion = FP::Zero;
    int32_t m_shield = 0;
    FP m_shieldPercent = FP::Zero;
    int32_t m_hpCount = 0;
    int32_t m_magazinesNum = 0;
    FP m_survivalTime = FP::Zero;
    std::unique_ptr<ActorAttrImpactMgr> m_mergeMgr;
    std::unique_ptr<DamageInfo> m_damageInfo;
    std::unique_ptr<SkillImpactData> m_skillImpactData;
};

}  // namespace BattleCore
