#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/schema/SkillDisp.h"

namespace BattleCore {

// The dummy points of the actor models by name, for the battle client to map the dummy point names of
// its models to ids. The points are DM_NONE, DM_ACTOR_CENTER and DM_FIRE; DM_MAX only counts them.
class AvatarDefine {
public:
    // Builds the maps; every look-up does it on its first call.
    static void CheckInit();
    // The points in value order.
    static const std::vector<DummyPoint>& GetDummyPointArrary();
    // The point's name, or nullptr for a value outside the points.
    static const char* GetDummyPointName(int32_t dm_point);
    // The point of that exact name (case included), DM_NONE for any other text.
    static DummyPoint GetDummyPointByName(std::string_view dm_point);
};

}  // namespace BattleCore
