/*
 * Builds the battle's players from the start parameters, then answers lookups and forwards updates
 * and teardown to them. The list owns the players and its order fixes their ids; the map borrows
 * pointers to the same objects for lookup by role id. CreateBattlePlayer has to run first, since
 * it fills both and sets the limit list.
 */
#include "battle/frame/PlayerManager.h"

#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/input/BattleInput.h"
#include "core/app/BLogger.h"

namespace BattleCore {

PlayerManager::PlayerManager() = default;
PlayerManager::~PlayerManager() = default;

bool PlayerManager::CreateBattlePlayer(StartLevelParam& startParam) {
    // Set before any player's Init, so GetFreqLimitCfg already answers while players initialise.
    m_freqLimitCfgList = &startParam.m_freqLimitCfgList;
    BattleContext& context = Context();
    for (size_t i = 0; i < startParam.m_playerCreateParam.size(); ++i) {
        PlayerCreateParam& param = startParam.m_playerCreateParam[i];
        if (m_allPlayerMap.ContainsKey(param.roleId)) {
            WukGame::BLogger::Error("CreateBattlePlayer: role id {0} given twice", param.roleId);
            // Players created before the duplicate stay in the list and map until OnDestroy.
            return false;
        }
        auto player = std::make_unique<BattlePlayer>(*context.battle);
        player->Init(param, ActorEntitySide::SideAtk);
        m_allPlayerMap.Add(player->PlayerID(), player.get());
        // The move hands over ownership but leaves the object where it is, so the map's pointer
        // stays valid, even when the vector grows.
        m_listBattlePlayer.push_back(std::move(player));
        // Index 0 gets id 1, the numbering GetPlayerID returns.
        if (context.input) context.input->CreatePlayerCmdMgr(static_cast<uint32_t>(i + 1));
    }
    return true;
}

BattlePlayer* PlayerManager::GetPlayerByRoleID(uint64_t roleId) const {
    BattlePlayer* const* player = m_allPlayerMap.Find(roleId);
    return player ? *player : nullptr;
}

BattlePlayer* PlayerManager::GetPlayerBySide(ActorEntitySide side) const {
    for (const auto& player : m_listBattlePlayer) {
        if (player->m_side == side) return player.get();
    }
    return nullptr;
}

BattlePlayer* PlayerManager::GetPlayerByIdx(int32_t idx) const {
    if (idx < 0 || idx >= GetPlayerCnt()) {
        WukGame::BLogger::EditorAssert(false, "战斗玩家索引异常:{0}", idx);
        return nullptr;
    }
    return m_listBattlePlayer[static_cast<size_t>(idx)].get();
}

uint32_t PlayerManager::GetPlayerID(uint64_t roleId) const {
    for (size_t i = 0; i < m_listBattlePlayer.size(); ++i) {
        if (m_listBattlePlayer[i]->PlayerID() == roleId) return static_cast<uint32_t>(i + 1);
    }
    return 0;
}

const BattleFreqLimitCfg* PlayerManager::GetFreqLimitCfg(int32_t key) const {
    if (!m_freqLimitCfgList) return nullptr;
    for (const BattleFreqLimitCfg& cfg : *m_freqLimitCfgList) {
        if (cfg.key == key) return &cfg;
    }
    return nullptr;
}

void PlayerManager::FixedUpdate() {
    for (const auto& player : m_listBattlePlayer) player->Update();
}

void PlayerManager::OnDestroy() {
    // Destroy runs on every player before the list is cleared, so lookups made meanwhile still
    // find them all.
    for (const auto& player : m_listBattlePlayer) player->Destroy();
    m_listBattlePlayer.clear();
    m_allPlayerMap.Clear();
}

}  // namespace BattleCore
