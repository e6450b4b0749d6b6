/*
 * Base for the parts of a battle that are updated each frame: Init stores the battle and then runs
 * the subclass's setup, whose result it returns.
 */
#pragma once

#include "battle/frame/Entity.h"

namespace BattleCore {

class Battle;

// A per-battle system; a battle updates its systems every frame in creation order.
class BattleSystem : public IBattleContextHost {
public:
    BattleSystem() = default;
    ~BattleSystem() override = default;
    BattleSystem(const BattleSystem&) = delete;
    BattleSystem& operator=(const BattleSystem&) = delete;

    BattleContext& Context() const override;
    virtual bool OnInit() { return true; }
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnDrawGizmos() {}

    bool Init(Battle& battle) {
        m_ownBattle = &battle;
        return OnInit();
    }
    void CallFixedUpdate() { FixedUpdate(); }
    void Destroy() { OnDestroy(); }
    // Valid only after Init, which sets the pointer before OnInit, so OnInit may already use it.
    Battle& OwnBattle() const { return *m_ownBattle; }

protected:
    Battle* m_ownBattle = nullptr;
};

}  // namespace BattleCore
