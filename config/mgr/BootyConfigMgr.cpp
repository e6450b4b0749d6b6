/*
 * Groups the booty rows by id and, on each call, picks those whose level band admits the current
 * player, so a list reflects the level at the moment of the call.
 */
#include "config/mgr/BootyConfigMgr.h"

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;

BootyConfigMgr::BootyConfigMgr() {
    m_dictBootyConfig.Init([](const BootyConfig& r) { return static_cast<int32_t>(r.BootyID); });
}

std::optional<std::vector<const BootyConfig*>> BootyConfigMgr::GetBootyConfigByBootyID(int32_t bootyID) {
    const ResRowList<BootyConfig>* rows = ConfigMgrUtil::FindList(m_dictBootyConfig, bootyID);
    if (!rows) {
        ConfigMgrUtil::LogFailId<BootyConfig>(bootyID);
        return std::nullopt;
    }
    std::vector<const BootyConfig*> list;
    // The id is checked before the player, so an absent id is logged even when no player exists.
    const std::optional<ConfigPlayerInfo> player =
        CallConfigHook(ConfigHooks::CurPlayer, std::optional<ConfigPlayerInfo>());
    if (!player) return list;
    // Widened to 64 bits so that the level and the signed bounds compare by value.
    const int64_t level = player->Level;
    for (const auto& row : *rows) {
        if (row->MinLevel >= 1 && level < row->MinLevel) continue;
        if (row->MaxLevel >= 1 && level > row->MaxLevel) continue;
        list.push_back(row.get());
    }
    return list;
}

}  // namespace KyvGame
