#pragma once

// A fighting unit of the battle: a hero on the player's grid or a monster.

#include <cstdint>

#include "battle/actor/ActorData.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/Entity.h"

namespace BattleCore {

enum class ActorEntityType : int32_t { eHero = 1, eMonster = 2, eGridItem = 3 };

enum class ActorEntitySide : int32_t { SideNone = 0, SideAtk = 1, SideDef = 2 };

enum class ActorStateID : int32_t { None = 0, Idle = 1, Move = 2, Skill = 3, Die = 4, Appear = 6, Revival = 9 };

class ActorEntity : public Entity {
public:
    explicit ActorEntity(BattleContext& context) : Entity(context) { m_actorData.m_globalAttrData.SetOwner(this); }

    virtual ActorEntityType ActorType() const = 0;
    virtual uint32_t ActorConfigId() const = 0;

    bool IsDied() const { return m_currState == ActorStateID::Die; }
    const TSVector& Position() const { return transform->position(); }
    const TSVector& Forward() const { return transform->forward(); }
    ActorEntitySide Side() const { return m_side; }
    ActorData& ActorData_() { return m_actorData; }
    const ActorData& ActorData_() const { return m_actorData; }
    BuffManger& BuffMgr() { return m_buffMgr; }
    const BuffManger& BuffMgr() const { return m_buffMgr; }

    // A destroyed actor counts as none.
    static bool IsNull(const ActorEntity* actor) { return !actor || actor->IsDestroyed; }

    uint32_t ActorID = 0;
    bool IsDestroyed = false;
    ActorEntitySide m_side = ActorEntitySide::SideNone;
    ActorStateID m_currState = ActorStateID::None;

protected:
    ActorData m_actorData;
    BuffManger m_buffMgr;
};

}  // namespace BattleCore
