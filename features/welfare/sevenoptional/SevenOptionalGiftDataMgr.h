/*
 * Holds the offers in two levels of insertion-ordered maps: activity id to offer, and inside an
 * offer gift id to config and gift id to day state. The net manager receives the packets and the
 * data manager stores them; readers get const references or raw pointers into the maps. Those
 * pointers survive later pushes, because known values are overwritten in place, and end when the
 * role logs out.
 */
#pragma once

// The seven-day optional gift (activity 82): parallel offers, each a hero with one gift per day that
// opens on its day and is bought for real money. The server pushes the offers' configs and the
// player's day data; the client keeps copies by activity id in the order first notified.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/CSMsgResult.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// Keys in first-added order; a known key's value is replaced in place.
template <class V>
class OrderedById {
public:
    V* Find(uint32_t id) const {
        for (const auto& [k, v] : m_items)
            if (k == id) return v.get();
        return nullptr;
    }
    // An unknown id gets a default-made value at the end of the order; a known one comes back
    // untouched, so filling it is the caller's task.
    V& GetOrAdd(uint32_t id) {
        if (V* v = Find(id)) return *v;
        m_items.emplace_back(id, std::make_unique<V>());
        return *m_items.back().second;
    }
    const std::vector<std::pair<uint32_t, std::unique_ptr<V>>>& Items() const { return m_items; }
    bool Empty() const { return m_items.empty(); }
    void Clear() { m_items.clear(); }

private:
    // Each value has its own heap allocation, so growing the vector moves only the owning
    // pointers, and addresses given out by Find or Items hold until Clear.
    std::vector<std::pair<uint32_t, std::unique_ptr<V>>> m_items;
};

// Configs and day states share the gift id as key but are filled independently, so a gift may have
// one without the other.
class SevenOptionalGiftData {
public:
    uint32_t ActivityId = 0;
    uint32_t CurDay = 0;

    void AddGiftIdDataEntry(uint32_t giftId, const net::CSOptionalGiftDayEntry& entry) { entry.CopyTo(m_giftIdDataEntryDic.GetOrAdd(giftId)); }
    void AddGiftIdDataConfig(uint32_t giftId, const net::CSOptionalGiftCfgEntry& config) { config.CopyTo(m_giftIdDataConfigDic.GetOrAdd(giftId)); }
    // Null until day data for this gift has arrived; readers treat that as not bought.
    const net::CSOptionalGiftDayEntry* GetGiftDataEntry(uint32_t giftId) const { return m_giftIdDataEntryDic.Find(giftId); }
    const OrderedById<net::CSOptionalGiftDayEntry>& GetGiftIdDataEntryDic() const { return m_giftIdDataEntryDic; }
    const OrderedById<net::CSOptionalGiftCfgEntry>& GetGiftIdDataConfigDic() const { return m_giftIdDataConfigDic; }
    bool IsAllBuy() const;
    std::string GetSelectIconName() const;
    std::string GetUnSelectIconName() const;

private:
    OrderedById<net::CSOptionalGiftDayEntry> m_giftIdDataEntryDic;
    OrderedById<net::CSOptionalGiftCfgEntry> m_giftIdDataConfigDic;
};

class SevenOptionalGiftDataMgr : public DataCenterModule<SevenOptionalGiftDataMgr> {
public:
    // The type used to ask whether the activity is open; offers are keyed by their activity id
    // instead.
    static constexpr int32_t kActivityType = 82;

    void OnRoleLogout() override { m_allGiftDataDic.Clear(); }
    bool HoldsRoleData() const override { return !m_allGiftDataDic.Empty(); }
    void UpdateData(const net::CSNotifyOptionalGiftData& giftData);
    void UpdateConfig(const net::CSNotifyOptionalGiftCfg& giftConfig);
    const OrderedById<SevenOptionalGiftData>& GetAllGiftDataList() const { return m_allGiftDataDic; }
    // 0 stands for no offer at all.
    uint32_t FirstActivityId() const { return m_allGiftDataDic.Empty() ? 0 : m_allGiftDataDic.Items().front().first; }
    SevenOptionalGiftData* GetSevenOptionalGiftData(uint32_t activityId) const { return m_allGiftDataDic.Find(activityId); }
    bool IsAllBuy() const;

private:
    SevenOptionalGiftData& Offer(uint32_t actId);
    OrderedById<SevenOptionalGiftData> m_allGiftDataDic;
};

class SevenOptionalGiftNetMgr : public DataCenterModule<SevenOptionalGiftNetMgr> {
public:
    void Init() override;
    static void OnNotifyOptionalGiftData(CSMsgResult result, const net::CSPkg* pkg);
    static void OnNotifyOptionalGiftCfgData(CSMsgResult result, const net::CSPkg* pkg);
    static void OnNotifyOptionalGiftBuyData(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
