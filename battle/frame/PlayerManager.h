#pragma once

// The battle's players in creation order. A player's id in the input is its 1-based position.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/config/ResOrderedMap.h"
#include "battle/frame/BattleSystem.h"
#include "battle/frame/StartLevelParam.h"
#include "battle/player/BattlePlayer.h"

namespace BattleCore {

class PlayerManager : public BattleSystem {
public:
    PlayerManager();
    ~PlayerManager() override;

    // One player per create parameter, each with its command manager in the input. False, with an
    // error, for a role id given twice: the players behind it would get other ids than the record's.
    bool CreateBattlePlayer(StartLevelParam& startParam);

    BattlePlayer* GetPlayerByRoleID(uint64_t roleId) const;
    // Null, after the editor assertion, outside the list.
    BattlePlayer* GetPlayerByIdx(int32_t idx) const;
    // The first player, in index order, on that side; null when none is.
    BattlePlayer* GetPlayerBySide(ActorEntitySide side) const;
    int32_t GetPlayerCnt() const { return static_cast<int32_t>(m_listBattlePlayer.size()); }
    // 1-based; 0 when the role is not a player.
    uint32_t GetPlayerID(uint64_t roleId) const;
    const BattleFreqLimitCfg* GetFreqLimitCfg(int32_t key) const;
    const std::vector<std::unique_ptr<BattlePlayer>>& Players() const { return m_listBattlePlayer; }

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    ResOrderedMap<uint64_t, BattlePlayer*> m_allPlayerMap;
    std::vector<std::unique_ptr<BattlePlayer>> m_listBattlePlayer;
    // The start parameters' list; the host keeps the parameters alive for the battle.
    const std::vector<BattleFreqLimitCfg>* m_freqLimitCfgList = nullptr;
};

}  // namespace BattleCore
