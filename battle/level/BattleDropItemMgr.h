#pragma once

// A battle player's drops. This body holds the scroll count and the pending click items and
// listens for deaths after the level logic; the drop rules come with the drop units.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/player/PlayerCreateParam.h"

namespace BattleCore {

class ActorEntity;
class BattlePlayer;

class BattleDropItemMgr {
public:
    explicit BattleDropItemMgr(BattlePlayer& player) : m_ownPlayer(&player) {}
    ~BattleDropItemMgr();
    BattleDropItemMgr(const BattleDropItemMgr&) = delete;
    BattleDropItemMgr& operator=(const BattleDropItemMgr&) = delete;

    void Init(const PlayerCreateParam& param);
    void OnUpdate() {}
    void DestroyAll();
    void OnActorDie(ActorEntity* actor);
    void AddCollectScrollNum() { ++m_collectScrollNum; }
    bool HasPendingClickItem() const { return !m_clickItems.empty(); }
    void ClickDropItem() {}
    void ClearAllScrollWhenMax() {}

    int32_t m_collectScrollNum = 0;
    std::vector<uint32_t> m_clickItems;
    // Called for each death this manager sees; tests watch the order of the handlers with it.
    std::function<void(ActorEntity*)> onActorDie;

private:
    BattlePlayer* m_ownPlayer;
    std::shared_ptr<bool> m_listening;
};

}  // namespace BattleCore
