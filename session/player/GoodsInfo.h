#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/app/Singleton.h"
#include "protocol/schema/Item.h"

namespace KyvGame {

class ItemConfigData;
class NewItemRedSaveData;
class MixedSaveData;

// One item stack of the bag as the player data keeps it.
class GoodsInfo {
public:
    GoodsInfo() = default;
    GoodsInfo(const GoodsInfo&) = delete;
    GoodsInfo& operator=(const GoodsInfo&) = delete;

    // Keeps the record; count, kind and GID are copied only when the item has a config.
    void UpdateData(const net::CSItemData& itemData);
    // Without a config the miss goes to the crash reporter and the item counts as goods.
    void UpdateData(uint32_t itemId, uint32_t level, uint32_t count);
    // Marks the item removed (kind ITEM_ALL); count and prefix stay.
    void ClearData();
    static bool IsNull(const GoodsInfo* info) { return info == nullptr || info->m_itemType == net::ItemType::ITEM_ALL; }
    // From `newData`, or from the last record applied when it is null.
    std::unique_ptr<GoodsInfo> CopyTo(const net::CSItemData* newData) const;
    std::unique_ptr<net::CSItemData> ItemDataCopyTo() const;
    bool HasRed() const;

    uint32_t ItemGID() const { return m_itemGID; }
    uint32_t ItemNum() const { return m_num; }
    void ItemNum(uint32_t num) { m_num = num; }
    uint32_t Level() const { return m_level; }
    uint32_t InitPrefix() const { return m_initPrefix; }
    uint32_t InitQuality() const { return m_initQuality; }
    int32_t LevelExp() const { return m_levelExp; }
    bool IsNewGoods() const { return m_isNewGoods; }
    void IsNewGoods(bool value) { m_isNewGoods = value; }
    ItemConfigData* ConfigData() const { return m_configData; }
    net::ItemType ItemType() const { return m_itemType; }
    const net::CSItemData& ItemCSData() const { return m_bakUpData; }
    uint32_t ItemID() const;
    std::string ItemName() const;

private:
    uint32_t m_itemGID = 0;
    uint32_t m_num = 0;
    uint32_t m_level = 0;
    uint32_t m_initPrefix = 0;
    uint32_t m_initQuality = 0;
    int32_t m_stoneCnt = 0;
    int32_t m_levelExp = 0;
    bool m_isNewGoods = false;
    ItemConfigData* m_configData = nullptr;
    net::ItemType m_itemType = net::ItemType::ITEM_GOODS;
    net::CSItemData m_bakUpData;
};

// The bag shares its items with whoever shows them.
using GoodsInfoPtr = std::shared_ptr<GoodsInfo>;

// The bag items shown with the new-item dot, saved per device.
class NewItemSaveDataMgr : public Singleton<NewItemSaveDataMgr> {
public:
    void Add(uint32_t itemGID);
    void Remove(uint32_t itemGID);
    bool IsNew(uint32_t itemGID) const;
    // Saves and tells the bag screens.
    void Save();

    // The record is looked up on each use, so the manager never holds a forgotten one.
    static NewItemRedSaveData& Record();
};

// The VIP levels whose red dot the player has seen, saved per device.
class MixedSaveDataMgr : public Singleton<MixedSaveDataMgr> {
public:
    bool CheckCanShowVIPRed(uint32_t vipid) const;
    void SaveVIPID(uint32_t levelID);

    static MixedSaveData& Record();
};

}  // namespace KyvGame
