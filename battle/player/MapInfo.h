#pragma once

// The battle map: the five hero grid slots of a map config.

#include <cstdint>
#include <memory>

#include "battle/fixmath/TSVector.h"
#include "battle/schema/Map.h"

namespace BattleCore {

class BattleContext;

class MapInfo {
public:
    void Init(const LevelMapConfig* cfg) { m_cfg = cfg; }
    int32_t GetTotalGridCnt() const { return 5; }
    // The slot's point, the map's 2D y on the z axis; (0, 0, 0) outside 0..4.
    TSVector GridIdxToWorldPos(int32_t gridIdx) const;
    TSVector GetBattleZoneCenterPos() const { return TSVector::zero; }
    int32_t WorldPosToGridIdx(const TSVector& /*pos*/) const { return 0; }

    const LevelMapConfig* m_cfg = nullptr;
};

class BattleMapHelper {
public:
    // Null when the map has no config.
    static std::unique_ptr<MapInfo> GetMapInfo(BattleContext& context, uint32_t mapId);
};

}  // namespace BattleCore
