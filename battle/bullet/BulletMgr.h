#pragma once

// The battle's live bullets.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/actor/ActorDefine.h"
#include "battle/frame/BattleSystem.h"
#include "battle/frame/Entity.h"

namespace BattleCore {

class Bullet : public Entity {
public:
    explicit Bullet(BattleContext& context) : Entity(context) {}
    std::string name() const override { return m_name; }
    int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityFlyBullet); }

    uint32_t m_skillId = 0;
    std::string m_name;
};

class BulletMgr : public BattleSystem {
public:
    // Destroys every live bullet and every bullet waiting for a delayed destroy.
    void ClearBullet() {
        m_listBullet.clear();
        m_listDelayDestroy.clear();
    }
    void OnDestroy() override { ClearBullet(); }
    // Ends every fly bullet aimed at `side`; there are no fly bullets yet.
    void ClearFlyBulletBySide(ActorEntitySide /*side*/) {}

    std::vector<std::unique_ptr<Bullet>> m_listBullet;
    std::vector<std::unique_ptr<Bullet>> m_listDelayDestroy;
};

}  // namespace BattleCore
