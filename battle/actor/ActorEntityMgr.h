#pragma once

// The actor registry: every actor of the battle in creation order.

#include <memory>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/frame/BattleSystem.h"

namespace BattleCore {

class ActorEntityMgr : public BattleSystem {
public:
    // Always none.
    const std::vector<ActorEntity*>* GetCurMonsterList() const { return nullptr; }
    void OnDestroy() override { m_listActor.clear(); }

    std::vector<std::unique_ptr<ActorEntity>> m_listActor;
};

}  // namespace BattleCore
