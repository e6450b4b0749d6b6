/*
 * Answers questions about player levels, privilege descriptions and ranking boards from tables
 * keyed in each manager's constructor. Live state such as the current player, privilege values and
 * open features comes through ConfigHooks at the time of each call, with a fallback value passed
 * along. The pointers handed out refer to rows the tables hold. Two members are scratch or cached
 * state: the sorted level list, built on first use, and the list of boards to show, refilled by
 * each call.
 */
#include "config/mgr/PlayerExpConfigMgr.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ConfigMgrUtil.h"
#include "core/app/DLogger.h"

namespace KyvGame {

using namespace ResDef;

namespace {
// The cap without any level row.
constexpr uint32_t kDefaultStmaCap = 30;
}  // namespace

PlayerExpConfigMgr::PlayerExpConfigMgr() {
    m_dicExpConfig.Init([](const PlayerExpConfig& r) { return r.Level; });
}

const PlayerExpConfig* PlayerExpConfigMgr::GetPlayerExpConfig(uint32_t level) {
    const PlayerExpConfig* row = ConfigMgrUtil::Find(m_dicExpConfig, level);
    if (!row) DLogger::Error("get player exp config failed, lv {0}", level);
    return row;
}

// The sorted list is built by the first call and kept. The flag is set before the rows are
// collected, so a table without usable rows is not walked again on later calls.
const PlayerExpConfig* PlayerExpConfigMgr::GetPlayerExpConfigSafely(uint32_t level) {
    if (!m_sortedBuilt) {
        m_sortedBuilt = true;
        for (const auto& [key, row] : m_dicExpConfig.Data()) {
            // Leaving level 0 out is what makes a look-up of level 0 give null even if the file
            // has such a row.
            if (key >= 1) m_sortedLevels.emplace_back(key, row.get());
        }
        std::sort(m_sortedLevels.begin(), m_sortedLevels.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    // The highest level at or below `level`: what walking down from `level` to 1 would meet first.
    auto it = std::upper_bound(m_sortedLevels.begin(), m_sortedLevels.end(), level,
                               [](uint32_t lv, const auto& entry) { return lv < entry.first; });
    // With rows for levels 1 and 3, a look-up of 2 stops at the entry of 3 and steps back to 1. A
    // look-up of 0 stops at the first entry, where there is nothing to step back to.
    return it == m_sortedLevels.begin() ? nullptr : std::prev(it)->second;
}

bool PlayerExpConfigMgr::IsHeroStmaMax() {
    const std::optional<ConfigPlayerInfo> player =
        CallConfigHook(ConfigHooks::CurPlayer, std::optional<ConfigPlayerInfo>());
    if (!player) return false;
    const PlayerExpConfig* cfg = GetPlayerExpConfig(player->Level);
    // Each failed look-up logs its own line, so a player with neither row leaves two.
    if (!cfg) cfg = GetPlayerExpConfig(player->Level - 1);
    // The privilege is not added to the default cap: 30 stamina is enough here whatever the
    // privilege grants.
    if (!cfg) return player->Stma >= kDefaultStmaCap;
    const uint32_t extra = CallConfigHook(ConfigHooks::GetPrivilegeUIntVal, 0u,
                                          static_cast<int32_t>(PrivilegeType::PRIVILEGE_ADD_STMA_LIMIT));
    const uint32_t cap = cfg->MaxStma + extra;  // unsigned: wraps as the cap always has
    return player->Stma >= cap;
}

PowerConfigMgr::PowerConfigMgr() {
    m_dictPowerCfg.Init([](const PowerConfig& r) { return r.PowerID; });
}

const PowerConfig* PowerConfigMgr::GetPowerConfig(uint32_t powerId) {
    return ConfigMgrUtil::Get(m_dictPowerCfg, powerId);
}

RankConfigMgr::RankConfigMgr() {
    m_rankConfigs.Init([](const RankConfig& r) { return r.RankID; });
}

const RankConfig* RankConfigMgr::GetRankCfgById(uint32_t id) {
    return ConfigMgrUtil::Get(m_rankConfigs, id);
}

const std::vector<const RankConfig*>& RankConfigMgr::GetShowRankCfgList(bool showActivityRank, bool isWechat) {
    std::vector<const RankConfig*>& list = m_tempCfgList;
    list.clear();
    for (const auto& row : m_rankConfigs.RawList()) {
        bool show;
        if (isWechat) {
            show = row->WeChatIsShow != 0;
        } else {
            // FuncId 0 means the board has no feature to wait for. The hook is asked only for
            // boards that pass IsShow, and its fallback of false keeps a gated board hidden.
            show = row->IsShow != 0 &&
                   (row->FuncId == 0 || CallConfigHook(ConfigHooks::CheckFuncOpen, false, row->FuncId, false));
            if (show) {
                // Only the value 1 marks an activity board; a board with 2 is listed among the
                // ordinary ones.
                show = showActivityRank ? row->IsActivityRank == 1 &&
                                              CallConfigHook(ConfigHooks::IsActivityRankOpen, false, row->RankID)
                                        : row->IsActivityRank != 1;
            }
        }
        if (show) list.push_back(row.get());
    }
    return list;
}

bool RankConfigMgr::CheckRankIsZhanQu(int32_t rankID) {
    for (const auto& row : m_rankConfigs.RawList()) {
        // Both sides are compared as 64-bit values, since a plain comparison would turn a rankID
        // of -1 into 4294967295. The first match decides, whatever rows follow.
        if (static_cast<int64_t>(row->RankID) == rankID) return row->IsCrossSvr == 1;
    }
    return false;
}

bool RankConfigMgr::CheckRankIsOpen(int32_t rankID, bool isWechat) {
    for (const auto& row : m_rankConfigs.RawList()) {
        if (static_cast<int64_t>(row->RankID) != rankID) continue;
        if (isWechat) {
            if (row->WeChatIsShow != 0) return true;
            continue;
        }
        // Written before the IsShow test, so a hidden board leaves this line too; the WeChat
        // branch never gets here.
        DLogger::Error("RankFuncId{0}", row->FuncId);
        if (row->IsShow == 0) continue;
        if (row->FuncId == 0 || CallConfigHook(ConfigHooks::CheckFuncOpen, false, row->FuncId, false)) return true;
    }
    return false;
}

// Returned by value, so unlike the result of GetShowRankCfgList it is not changed by later calls.
// An id of 0 gives the boards whose ParentID is 0.
std::vector<const RankConfig*> RankConfigMgr::GetSubRankCfgById(uint32_t id) {
    std::vector<const RankConfig*> list;
    for (const auto& row : m_rankConfigs.RawList()) {
        if (row->ParentID == id) list.push_back(row.get());
    }
    return list;
}

}  // namespace KyvGame
