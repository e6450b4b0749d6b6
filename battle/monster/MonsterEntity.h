#pragma once

// The actor of every enemy unit: wave monsters, bosses and summoned monsters. It reads its config
// row, scales its attributes to the level, the spawn and the world boss, and starts with its buffs,
// its attached skill and the global skills of its monster type.

#include <memory>
#include <vector>

#include "battle/actor/ActorAttrImpactMgr.h"
#include "battle/actor/ActorEntity.h"
#include "battle/buff/BuffFuncRevise.h"
#include "battle/schema/Monster.h"

namespace BattleCore {

class MonsterEntity : public ActorEntity, public IBuffMonsterInfo {
public:
    explicit MonsterEntity(BattleContext& context) : ActorEntity(context) {}

    static constexpr int32_t kTypeId = 2;

    const MonsterCfg* Cfg() const { return m_cfg; }

    int32_t GetTypeId() const override { return kTypeId; }
    uint32_t ActorConfigId() const override { return m_cfg ? m_cfg->MonsterID : 0; }
    ActorEntityType ActorType() const override { return ActorEntityType::eMonster; }
    // A config byte of 0 allows knock-back; any other value forbids it.
    bool CanBeBackOff() const override { return m_cfg && m_cfg->CanBeBackoff == 0; }
    uint32_t GetSkillByIdx(uint32_t idx) const override;
    uint32_t GetAITaskID() const override { return m_cfg ? m_cfg->AIID : 0; }
    // Asked every frame: kept beside the actor rather than read from the config row.
    bool IsBoss() const override { return m_isBoss; }
    bool IsNormalMonster() const { return m_cfg && m_cfg->MonsterType == static_cast<uint8_t>(MonsterType::Normal); }
    // Without a config row the monster is of no type, so no type-bound buff applies to it.
    int32_t BuffMonsterType() const override { return m_cfg ? static_cast<int32_t>(m_cfg->MonsterType) : -1; }
    // The first skill slot holding the skill being played (0 when none plays), or -1.
    int32_t GetCurPlaySkillIndex() const;
    // Moves a monster with animation stages on to its next stage.
    void ChangeToNextAnimState();

    bool OnCreate(ActorEntityCreateData& createData) override;
    bool OnInitActorAttr() override;
    void InitModelAttr() override;
    bool OnEnterMap() override;
    void AfterCreated() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    BattlePlayer* FirstPlayer() const;

    const MonsterCfg* m_cfg = nullptr;
    std::vector<std::unique_ptr<ActorAttrImpactMgr>> m_attrLayers;
};

}  // namespace BattleCore
