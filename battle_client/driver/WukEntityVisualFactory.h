#pragma once

// Which client function makes and which frees the visual of each kind of battle entity. The table is
// filled once at start-up and copied into the visual factory of every new battle context.

#include <cstdint>
#include <vector>

#include "battle/frame/Entity.h"

namespace KyvGame {

struct FactoryRegInfo {
    int32_t m_typeId = 0;
    BattleCore::EntityVisualFactory::AllocVisualFunc m_allocAction;
    BattleCore::EntityVisualFactory::FreeVisualFunc m_freeAction;
};

class WukEntityVisualFactory {
public:
    // The eight entries, once: heroes, monsters, the four bullets, the level logic, drop items.
    static void Init();
    static void RegFactory(int32_t typeId, BattleCore::EntityVisualFactory::AllocVisualFunc alloc,
                           BattleCore::EntityVisualFactory::FreeVisualFunc free);
    // Every entry in registration order on a battle's factory.
    static void ApplyEntityVisualFactoru(BattleCore::EntityVisualFactory& factory);
    static const std::vector<FactoryRegInfo>& Entries() { return m_listRegInfo; }

    static BattleCore::IEntityVisual* CreateActorVisual(int32_t typeId, BattleCore::Entity& entity);
    static void FreeActorVisual(int32_t typeId, BattleCore::IEntityVisual* visual);
    static BattleCore::IEntityVisual* CreateBulletVisual(int32_t typeId, BattleCore::Entity& entity);
    static void DestroyBulletVisual(int32_t typeId, BattleCore::IEntityVisual* visual);
    static BattleCore::IEntityVisual* CreateDropItemVisual(int32_t typeId, BattleCore::Entity& entity);
    static void FreeDropItemVisual(int32_t typeId, BattleCore::IEntityVisual* visual);
    // The session's one level-logic visual, bound to this level logic; none in the skill editor.
    static BattleCore::IEntityVisual* CreateBattleLevelLogicVisual(int32_t typeId, BattleCore::Entity& entity);
    static void DestroyBattleLevelLogicVisual(int32_t typeId, BattleCore::IEntityVisual* visual);

private:
    static inline std::vector<FactoryRegInfo> m_listRegInfo;
};

// While false (a relay battle catching up), the presentation makes no effects, sounds or damage
// numbers; the simulation runs unchanged.
struct BattleVisualState {
    static inline bool Visible = true;
};

}  // namespace KyvGame
