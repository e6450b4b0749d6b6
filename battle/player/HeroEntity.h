#pragma once

#include <cstdint>

#include "battle/actor/ActorEntity.h"

namespace BattleCore {

class BattlePlayer;

// A hero on the player's grid.
class HeroEntity : public ActorEntity {
public:
    HeroEntity(BattleContext& context, uint32_t heroConfigId) : ActorEntity(context), m_heroConfigId(heroConfigId) {}

    std::string name() const override { return {}; }
    int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityHero); }
    ActorEntityType ActorType() const override { return ActorEntityType::eHero; }
    uint32_t ActorConfigId() const override { return m_heroConfigId; }
    // Whether the hero's attack component allows an attack.
    bool CanTrigger() const { return !IsDied(); }

    bool IsHeroEntityClass() const override { return true; }
    HeroRunData* FindHeroRunData() override;

    bool m_isCaptain = false;

private:
    uint32_t m_heroConfigId;
};

}  // namespace BattleCore
