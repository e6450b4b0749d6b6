/*
 * Turns a hero grid slot into a world point and builds a MapInfo from the map's config row.
 */
#include "battle/player/MapInfo.h"

#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"

namespace BattleCore {

TSVector MapInfo::GridIdxToWorldPos(int32_t gridIdx) const {
    // The check precedes the cast to size_t, which would turn -1 into a huge index.
    if (!m_cfg || gridIdx < 0 || gridIdx >= GetTotalGridCnt()) return TSVector::zero;
    const GridPos& pos = m_cfg->HeroGridPos[static_cast<size_t>(gridIdx)];
    return TSVector(pos.X, FP::Zero, pos.Y);
}

std::unique_ptr<MapInfo> BattleMapHelper::GetMapInfo(BattleContext& context, uint32_t mapId) {
    const LevelMapConfig* cfg = context.Config<BattleConfigMgr>().GetMapCfg(mapId);
    if (!cfg) return nullptr;
    auto info = std::make_unique<MapInfo>();
    info->Init(cfg);
    return info;
}

}  // namespace BattleCore
