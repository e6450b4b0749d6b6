#pragma once

// Parameters of the units' visual events. They come from the battle's parameter cache, so the
// visual may read them only while the event is delivered.

#include <cstdint>
#include <vector>

#include "battle/fixmath/EntityVisualEventParam.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/Entity.h"
#include "battle/player/PlayerCreateParam.h"

namespace BattleCore {

class HeroEntity;

// A single value as the event's parameter.
template <class T>
struct BoxedParam : EntityVisualParamObject {
    T value{};
};

template <class T>
void SendBoxed(Entity& entity, EntityVisualEvent eventId, T value, bool canMerged) {
    auto* param = entity.Context().EventParamCache().CreateEventParam<BoxedParam<T>>(static_cast<int32_t>(eventId));
    param->value = value;
    entity.SendVisualEvent(eventId, param, canMerged, false);
}

// LEVEL_SELECT_MAINHERO: the line-up heroes not yet placed (the live list).
struct SelectHeroInfo : EntityVisualParamObject {
    uint64_t PlayerID = 0;
    const std::vector<::BattleCore::HeroBaseData>* HeroBaseData = nullptr;
    // No captain yet: the choice becomes the captain.
    bool IsMain = false;
};

// LEVEL_UPGRADE_HERO: the heroes offered for an upgrade, in draw order.
struct UpgradeHeroInfo : EntityVisualParamObject {
    uint64_t PlayerID = 0;
    std::vector<::BattleCore::HeroEntity*> HeroEntity;
};

// LEVEL_PLAYER_ADD_PROP_DISPLAY: the prop and the count just added.
struct PropDisplayParam : EntityVisualParamObject {
    BattleDropItemData data;
};

}  // namespace BattleCore
