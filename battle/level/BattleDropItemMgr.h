#pragma once

// A battle player's drops. This body holds the scroll count and the pending click items and
// listens for deaths after the level logic; the drop rules come with the drop units.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/fixmath/TSVector.h"
#include "battle/player/PlayerCreateParam.h"
#include "battle/schema/Monster.h"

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
    // Places a click item of `cfg` on the field; the drop units make the entity. Recorded so far.
    void InstanceDropClickItemEntity(const BattleDropItemCfg* cfg, const TSVector& pos, FP delay) {
        (void)delay;
        m_placedItems.push_back({cfg ? cfg->ItemId : 0, pos});
    }
    struct PlacedItem {
        uint32_t itemId = 0;
        TSVector pos = TSVector::zero;
    };
    std::vector<PlacedItem> m_placedItems;

    int32_t m_collectScrollNum = 0;
    std::vector<uint32_t> m_clickItems;
    // Called for each death this manager sees; tests watch the order of the handlers with it.
    std::function<void(ActorEntity*)> onActorDie;

private:
    BattlePlayer* m_ownPlayer;
    std::shared_ptr<bool> m_listening;
};

}  // namespace BattleCore
