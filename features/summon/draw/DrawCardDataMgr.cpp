/*
 * Holds what the server last sent about the draw pools and answers questions about it by pairing
 * each open pool's id with its DrawCardConfigMgr row. The Update methods feed three vectors: pool
 * slots, reward lists and unlocked tabs. A pool counts as open simply because it has a slot, so
 * the tab list, the free draws, the up pool and most of the red dot follow from the slots. Slots
 * keep arrival order, which settles which pool stands for a tab. Pointers handed out point into
 * these vectors or their entries, so the next update or a logout can end them.
 */
#include "features/summon/draw/DrawCardDataMgr.h"

#include <algorithm>
#include <cstdint>

#include "config/mgr/DrawCardConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/TimeUtil.h"
#include "features/shop/AdDataMgr.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

// A table number outside the enum, such as 6, casts to a value equal to no named kind, so
// comparisons with Up or LineUp just fail.
DrawCardPoolType PoolTypeOf(const ResDef::BootyPoolConfig& row) { return static_cast<DrawCardPoolType>(row.BootyPoolType); }

// The skip setting comes from the system save, not from a role, which is why OnRoleLogout leaves
// it alone.
void DrawCardDataMgr::Init() {
    const SystemSaveData& sys = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
    AutoSkipDrawCardAnim = sys.Get(SystemSaveData::sType::skipDrawCardAnim) > 0;
}

// Clears the same four members that HoldsRoleData tests; a new per-role field belongs in both.
void DrawCardDataMgr::OnRoleLogout() {
    m_hasOpenUI = false;
    // No pool of one role may show for the next before its first pool list.
    m_svrChouKaBootyPoolDic.clear();
    m_chouKaCntBootyNotifyDic.clear();
    m_newUnlockBootyPoolTab.clear();
}

bool DrawCardDataMgr::HoldsRoleData() const {
    return m_hasOpenUI || !m_svrChouKaBootyPoolDic.empty() || !m_chouKaCntBootyNotifyDic.empty() || !m_newUnlockBootyPoolTab.empty();
}

// The pointer goes into the vector, so it must be used before the next push_back or clear.
DrawCardDataMgr::PoolSlot* DrawCardDataMgr::Slot(uint32_t poolID) {
    for (PoolSlot& s : m_svrChouKaBootyPoolDic)
        if (s.id == poolID) return &s;
    return nullptr;
}

// A known pool gets its entry swapped in place and keeps its position; a new one goes to the end.
// With 101 and 102 stored, a second 101 leaves the order 101, 102.
void DrawCardDataMgr::Store(const net::CSChouKaBootyPoolEntry& entry, bool warnRepeat) {
    auto copy = std::make_unique<net::CSChouKaBootyPoolEntry>();
    entry.CopyTo(*copy);
    if (PoolSlot* slot = Slot(entry.BootyPoolID)) {
        // A full list starts from an empty vector, so a slot found here means the same list named
        // the pool twice. For a partial list, replacing is normal and stays silent.
        if (warnRepeat) DLogger::Warning("pool list names pool {0} twice: the last copy is kept", entry.BootyPoolID);
        slot->entry = std::move(copy);
        return;
    }
    m_svrChouKaBootyPoolDic.push_back(PoolSlot{entry.BootyPoolID, std::move(copy)});
}

void DrawCardDataMgr::UpdateChouKaBootyPool(const net::CSCmdChouKaDataNotify& notify) {
    const bool total = notify.IsTotal == 1;
    // Clearing comes before the count is read, so a full list with count 0 closes every pool.
    if (total) m_svrChouKaBootyPoolDic.clear();
    // The count comes from the message and is held within the array: -1 reads nothing, and 5 with
    // an array of 3 reads 3.
    const int32_t count = std::clamp<int32_t>(notify.BootyPoolCnt, 0, static_cast<int32_t>(notify.ChouKaBootyPoolList.size()));
    for (int32_t i = 0; i < count; ++i) {
        const net::CSChouKaBootyPoolEntry& e = notify.ChouKaBootyPoolList[static_cast<size_t>(i)];
        if (e.BootyPoolID != 0) Store(e, total);
    }
    // Raised once after the whole list is stored, so listeners never see it half applied.
    if (auto* ev = GameEvent::Get<IShopLogicEvent>()) ev->OnBuyBoxSrvDataChange();
}

// Pools 105 and 106 on tab 4 add one 4. A pool without a row adds nothing, yet the event is still
// raised.
void DrawCardDataMgr::UpdateBootyPoolUnlock(uint32_t poolID) {
    if (const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(poolID)) {
        if (std::find(m_newUnlockBootyPoolTab.begin(), m_newUnlockBootyPoolTab.end(), row->TabID) == m_newUnlockBootyPoolTab.end())
            m_newUnlockBootyPoolTab.push_back(row->TabID);
    }
    if (auto* ev = GameEvent::Get<IDrawCardUI>()) ev->OnUnlockNewBootyPool();
}

void DrawCardDataMgr::UpdataChoukaCntBootyNotify(const net::CSCmdChouKaCntConfigNotify& notify) {
    if (notify.CntRewardCfgCnt < 1) return;
    m_chouKaCntBootyNotifyDic.clear();
    const int32_t count = std::min<int32_t>(notify.CntRewardCfgCnt, static_cast<int32_t>(notify.CntRewardCfgList.size()));
    for (int32_t i = 0; i < count; ++i) {
        const net::CSChouKaCntRewardConfig& cfg = notify.CntRewardCfgList[static_cast<size_t>(i)];
        // Groups the flat list by pool: rewards for 104, 104, 102 become a list of two and a list
        // of one.
        auto it = std::find_if(m_chouKaCntBootyNotifyDic.begin(), m_chouKaCntBootyNotifyDic.end(),
                               [&](const RewardList& l) { return l.poolID == cfg.CardPoolID; });
        if (it == m_chouKaCntBootyNotifyDic.end()) {
            m_chouKaCntBootyNotifyDic.push_back(RewardList{cfg.CardPoolID, {}});
            // push_back may have moved the storage, so the iterator is taken afresh.
            it = std::prev(m_chouKaCntBootyNotifyDic.end());
        }
        auto copy = std::make_unique<net::CSChouKaCntRewardConfig>();
        cfg.CopyTo(*copy);
        it->list.push_back(std::move(copy));
    }
}

const net::CSChouKaBootyPoolEntry* DrawCardDataMgr::GetBootyPoolData(uint32_t poolID) const {
    for (const PoolSlot& s : m_svrChouKaBootyPoolDic)
        if (s.id == poolID) return s.entry.get();
    return nullptr;
}

// Returns 0 for a closed pool, the same as for an entry whose EndTime is 0.
uint32_t DrawCardDataMgr::GetBootyPoolEndTime(uint32_t poolID) const {
    const net::CSChouKaBootyPoolEntry* e = GetBootyPoolData(poolID);
    return e ? e->EndTime : 0;
}

// Null means no reward was sent for the pool. A list that exists is never empty, since it is
// created together with its first reward.
const std::vector<std::unique_ptr<net::CSChouKaCntRewardConfig>>* DrawCardDataMgr::GetChouKaCntBootyNotifyByPoolID(uint32_t poolID) const {
    for (const RewardList& l : m_chouKaCntBootyNotifyDic)
        if (l.poolID == poolID) return &l.list;
    return nullptr;
}

std::vector<uint32_t> DrawCardDataMgr::OpenPoolIds() const {
    std::vector<uint32_t> ids;
    for (const PoolSlot& s : m_svrChouKaBootyPoolDic) ids.push_back(s.id);
    return ids;
}

std::vector<const ResDef::BootyPoolConfig*> DrawCardDataMgr::GetCurOpenBootyPoolConfigList(int32_t type) const {
    std::vector<const ResDef::BootyPoolConfig*> rows;
    std::vector<int32_t> tabs;
    for (const PoolSlot& s : m_svrChouKaBootyPoolDic) {
        const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(s.id);
        if (row == nullptr || row->TabID <= 0) continue;
        if (std::find(tabs.begin(), tabs.end(), row->TabID) != tabs.end()) continue;
        // The type is tested before the tab is recorded, so a pool of another draw type does not
        // use up the tab.
        if (static_cast<int32_t>(row->DrawCardType) != type) continue;
        tabs.push_back(row->TabID);
        rows.push_back(row);
    }
    return rows;
}

bool DrawCardDataMgr::IsBootyPoolFree(uint32_t poolID) const {
    const net::CSChouKaBootyPoolEntry* e = GetBootyPoolData(poolID);
    if (e == nullptr) return false;
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(poolID);
    if (row == nullptr || row->FreeRefreshInterval == 0) return false;
    // The sum wraps in 32 bits as the server's does; the clock is compared in 64.
    const uint32_t ready = e->LastFreeTime + row->FreeRefreshInterval;
    // The draw is free from the exact second on: last draw 1000 plus interval 86400 is free at
    // 87400.
    return static_cast<int64_t>(TimeUtil::GetServerSeconds()) >= static_cast<int64_t>(ready);
}

bool DrawCardDataMgr::IsNeedShowDrawCardRed() const {
    for (const PoolSlot& s : m_svrChouKaBootyPoolDic)
        if (IsBootyPoolFree(s.id)) return true;
    return false;
}

bool DrawCardDataMgr::NoRed() { return ClientSaveData::Instance().GetSaveData<DrawCardSaveData>().DrawCard_NoRed != 0; }

// The checks run in order of how they treat the no-red toggle: it mutes free draws, leaves adverts
// alone, and mutes the paid pool and the ticket counts.
bool DrawCardDataMgr::IsDrawCardRed() const {
    const bool noRed = NoRed();
    if (IsNeedShowDrawCardRed() && !noRed) return true;
    AdDataMgr& ads = AdDataMgr::Instance();
    if (ads.IsCanWatchAD(kAdTypeSeniorHero, false) || ads.IsCanWatchAD(kAdTypeNormalHero, false)) return true;
    if (noRed) return false;
    const ResDef::BootyPoolConfig* pay = DrawCardConfigMgr::Instance().GetPayDrawCardConfig();
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (pay != nullptr && player != nullptr && isPoolOpen(pay->BootyPoolID) &&
        static_cast<int64_t>(player->TianXiBaoJuan) >= static_cast<int64_t>(pay->CostCurrentyCnt))
        return true;
    // Looks at one pool per tab, so tickets for a later pool sharing the tab do not light the dot.
    for (const ResDef::BootyPoolConfig* row : GetCurOpenBootyPoolConfigList(static_cast<int32_t>(DrawCardType::Hero))) {
        const int32_t need = PoolTypeOf(*row) == DrawCardPoolType::LineUp ? 5 : 10;
        if (ActorHelper::GetItemCountByItemId(row->CostItemID) >= need) return true;
    }
    return false;
}

bool DrawCardDataMgr::isUpPoolOpen() const {
    for (const PoolSlot& s : m_svrChouKaBootyPoolDic) {
        const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(s.id);
        if (row != nullptr && PoolTypeOf(*row) == DrawCardPoolType::Up) return true;
    }
    return false;
}

const ResDef::BootyPoolConfig* DrawCardDataMgr::GetOpeningUpPoolCfg() const {
    const ResDef::BootyPoolConfig* best = nullptr;
    // Ties keep the pool that arrived first.
    for (const PoolSlot& s : m_svrChouKaBootyPoolDic) {
        const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(s.id);
        if (row == nullptr || PoolTypeOf(*row) != DrawCardPoolType::Up) continue;
        if (best == nullptr || row->BootyPoolSort > best->BootyPoolSort) best = row;
    }
    return best;
}

bool DrawCardDataMgr::RemoveNewUnlockTab(int32_t tabID) {
    auto it = std::find(m_newUnlockBootyPoolTab.begin(), m_newUnlockBootyPoolTab.end(), tabID);
    if (it == m_newUnlockBootyPoolTab.end()) return false;
    // Erasing one match is enough, because UpdateBootyPoolUnlock never stores a tab twice.
    m_newUnlockBootyPoolTab.erase(it);
    return true;
}

}  // namespace KyvGame
