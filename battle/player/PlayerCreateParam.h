#pragma once

// The per-player start record of a battle.

#include <cstdint>
#include <vector>

namespace BattleCore {

struct HeroTalentData {
    int32_t SpecialCount = 0;
    std::vector<int32_t> SpecialList;
};

struct PlayerCreateParam {
    uint64_t PlayerID = 0;  // role id
    int32_t PlayerLv = 0;
    int32_t AutoReliveNum = 0;
    int32_t ReliveNum = 0;
    std::vector<uint32_t> RandomSkillLib;
    HeroTalentData heroTalentData;
};

}  // namespace BattleCore
