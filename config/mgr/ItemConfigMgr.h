#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/Item.h"
#include "config/schema/Model.h"
#include "config/schema/Shop.h"
#include "core/app/Singleton.h"
#include "protocol/schema/Item.h"

namespace KyvGame {

class ItemConfigMgr;

// One goods row behind the display properties the screens read. Every property answers its default
// when the wrapper holds no row or stands for a kind other than goods.
class ItemConfigData {
public:
    explicit ItemConfigData(const ResDef::GoodsConfig* goodsCfg) : m_goodsCfg(goodsCfg) {}

    // The cached wrapper of the item id (see ItemConfigMgr::GetItemConifgData); the kind asked for
    // does not take part.
    static ItemConfigData* GetItemConifgData(uint32_t itemID, net::ItemType itemType);

    const ResDef::GoodsConfig* GoodsConfig() const { return m_goodsCfg; }
    uint32_t ItemID() const { return Goods() ? m_goodsCfg->ItemID : 0; }
    uint8_t Quality() const { return Goods() ? m_goodsCfg->Quality : 0; }
    std::string ItemName() const { return Goods() ? m_goodsCfg->Name : std::string(); }
    std::string IconName() const { return Goods() ? m_goodsCfg->IconName_Man : std::string(); }
    std::string Desc() const { return Goods() ? m_goodsCfg->FuncDesc : std::string(); }
    std::string GetWay() const { return Goods() ? m_goodsCfg->GetDesc : std::string(); }
    // Null when there is no goods row.
    const decltype(ResDef::GoodsConfig::GetWayID)* GetWayList() const {
        return Goods() ? &m_goodsCfg->GetWayID : nullptr;
    }
    // The goods row's own type byte.
    int32_t SubType() const { return Goods() ? m_goodsCfg->ItemType : 0; }
    bool CanCompose() const { return Goods() && m_goodsCfg->CanCompose == 1; }
    const ResDef::ItemFuncData* GetItemFuncData() const { return Goods() ? &m_goodsCfg->Func : nullptr; }

    // The kind of item the wrapper stands for; every wrapper starts as goods.
    net::ItemType ItemType = net::ItemType::ITEM_GOODS;

private:
    bool Goods() const { return m_goodsCfg && ItemType == net::ItemType::ITEM_GOODS; }

    const ResDef::GoodsConfig* m_goodsCfg;
};

// Goods, currencies, ways to obtain items, currency exchange rates, fashions and the payment voucher.
class ItemConfigMgr : public Singleton<ItemConfigMgr> {
public:
    ItemConfigMgr();

    // The goods row; null after the table's miss line, and noted as a missing row of the run.
    const ResDef::GoodsConfig* GetGoodsConfig(uint32_t itemid);
    // The goods row of an id that may name something else (a currency, a hero); null without one,
    // silently.
    const ResDef::GoodsConfig* FindGoodsConfig(uint32_t itemid);
    // The by-type table's own list for the goods type; null when no row has it.
    const ResRowList<ResDef::GoodsConfig>* GetGoodsCfgsByItemType(int32_t goodsType);
    // A new list of every goods row in file order.
    std::vector<const ResDef::GoodsConfig*> GetGoodsAllConfigs();

    // The way row; null, silently.
    const ResDef::GetGoodsWayConfig* GetGetGoodsWayConfig(uint32_t wayId);
    // The way row whose parameters are exactly `param` followed by zeros; without one and with
    // `forCheck`, the first row of the same jump action when all such rows name one function id.
    const ResDef::GetGoodsWayConfig* GetGetGoodsWayConfigByParam(std::span<const uint32_t> param, bool forCheck);
    // The way's name; empty when the way is absent (or, for a text, not an unsigned number).
    std::string GetWayName(uint32_t wayId);
    std::string GetWayName(std::string_view way);

    // The row that converts `sourceType` into `targetType`; null after the table's miss line.
    const ResDef::MoneyExchangeConfig* GetMoneyExchangeCfg(int32_t sourceType, int32_t targetType);
    // Ratio x need in single precision, rounded up; 0 without a row.
    int32_t GetMoneyExchangeCost(int32_t sourceType, int32_t targetType, uint32_t need);

    // The currency row of the type; null after the table's miss line.
    const ResDef::CurrencyTypeConfig* GetCurrencyTypeCfg(int32_t type);
    // The first currency row in file order whose BootyType has the same 32-bit pattern; null when none.
    const ResDef::CurrencyTypeConfig* GetCurrencyTypeCfgByBootyItemType(int32_t bootyItemType);
    const ResDef::CurrencyTypeConfig* GetCurrencyTypeCfgByItemId(uint32_t itemId);
    // The currency table's own row list.
    const ResRowList<ResDef::CurrencyTypeConfig>& DicCurrencyTypeCfgs();

    // The fashion row; null after the table's miss line.
    const ResDef::FashionConfig* GetFashionConfig(uint32_t fashionID);
    const ResRowList<ResDef::FashionConfig>& GetDicFashionCfgRawList();
    std::vector<const ResDef::FashionConfig*> GetFashionCfgList();

    // The first row of the voucher file; null when it is empty.
    const ResDef::VoucherConfig* GetVoucherConfig();

    // The wrapper of the item id, made on the first request and kept, also when there is no goods row
    // (then null, and the miss is logged once, on the first request).
    ItemConfigData* GetItemConifgData(uint32_t itemID);

    // For tests, which share the one manager: every table reads its file again at its next use.
    void ResetForTests();

private:
    ResDictionary<uint64_t, ResDef::MoneyExchangeConfig> m_dicMoneyExchangeCfg;
    ResDictionary<uint32_t, ResDef::CurrencyTypeConfig> m_dicCurrencyTypeCfg;
    ResDictionary<uint32_t, ResDef::GoodsConfig> m_GoodsConfig;
    ResDictionary<uint32_t, ResDef::GetGoodsWayConfig> m_dictGetGoodsWayConfig;
    ResDictionaryList<uint32_t, ResDef::GoodsConfig> m_goodsCfgDicListByType;
    ResDictionary<uint32_t, ResDef::FashionConfig> m_dictFashionCfg;
    ResDictionary<uint32_t, ResDef::VoucherConfig> m_voucherConfigs;
    // Kept with the goods table whose rows the wrappers point into.
    std::unordered_map<uint32_t, std::unique_ptr<ItemConfigData>> m_itemConfigDataMap;
};

// The screens' entry to item wrappers.
class ItemConfigDataMgr : public Singleton<ItemConfigDataMgr> {
public:
    ItemConfigDataMgr() = default;
    explicit ItemConfigDataMgr(ItemConfigMgr& items) : m_items(&items) {}

    ItemConfigData* GetItemConfig(uint32_t itemID) { return GetItemConfig(itemID, net::ItemType::ITEM_ALL); }
    ItemConfigData* GetItemConfig(const net::CSItemData& itemData) {
        return GetItemConfig(itemData.ItemID, static_cast<net::ItemType>(itemData.ItemType));
    }
    ItemConfigData* GetItemConfig(uint32_t itemID, net::ItemType itemType);

private:
    ItemConfigMgr* m_items = nullptr;
};

}  // namespace KyvGame
