/*
 * Answers look-ups of goods, currencies, exchange rates, ways to obtain items, fashions and
 * vouchers from tables whose key rules are set once in the constructor. Look-ups through
 * ConfigMgrUtil::Get report a missing row, those through Find stay silent, and a few walk the raw
 * rows because they ask for a column that is not the key. Item wrappers are cached by id and point
 * into the goods rows, so the cache is cleared together with the tables.
 */
#include "config/mgr/ItemConfigMgr.h"

#include <charconv>

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigMgrUtil.h"
#include "core/app/DataMisses.h"
#include "core/util/WukMath.h"

namespace KyvGame {

using namespace ResDef;

ItemConfigData* ItemConfigData::GetItemConifgData(uint32_t itemID, net::ItemType /*itemType*/) {
    return ItemConfigMgr::Instance().GetItemConifgData(itemID);
}

ItemConfigMgr::ItemConfigMgr() {
    // The currency gained comes first in the key and the one paid second; GetMoneyExchangeCfg has
    // to pack them in the same order.
    m_dicMoneyExchangeCfg.Init(
        [](const MoneyExchangeConfig& r) { return ResBinUtil::Make64Key(r.GetMoneyType, r.CostMoneyType); });
    m_dicCurrencyTypeCfg.Init([](const CurrencyTypeConfig& r) { return r.CurrencyType; });
    m_GoodsConfig.Init([](const GoodsConfig& r) { return r.ItemID; });
    m_dictGetGoodsWayConfig.Init([](const GetGoodsWayConfig& r) { return r.WayId; });
    m_goodsCfgDicListByType.Init([](const GoodsConfig& r) { return static_cast<uint32_t>(r.ItemType); });
    m_dictFashionCfg.Init([](const FashionConfig& r) { return r.FashionID; });
    m_voucherConfigs.Init([](const VoucherConfig& r) { return r.ItemID; });
}

const GoodsConfig* ItemConfigMgr::GetGoodsConfig(uint32_t itemid) {
    const GoodsConfig* row = ConfigMgrUtil::Get(m_GoodsConfig, itemid);
    if (!row) DataMisses::Note(DataKind::Goods, itemid);
    return row;
}

const GoodsConfig* ItemConfigMgr::FindGoodsConfig(uint32_t itemid) { return ConfigMgrUtil::Find(m_GoodsConfig, itemid); }

const ResRowList<GoodsConfig>* ItemConfigMgr::GetGoodsCfgsByItemType(int32_t goodsType) {
    return ConfigMgrUtil::FindList(m_goodsCfgDicListByType, static_cast<uint32_t>(goodsType));
}

std::vector<const GoodsConfig*> ItemConfigMgr::GetGoodsAllConfigs() {
    return ConfigMgrUtil::Pointers(m_GoodsConfig.RawList());
}

const GetGoodsWayConfig* ItemConfigMgr::GetGetGoodsWayConfig(uint32_t wayId) {
    return ConfigMgrUtil::Find(m_dictGetGoodsWayConfig, wayId);
}

const GetGoodsWayConfig* ItemConfigMgr::GetGetGoodsWayConfigByParam(std::span<const uint32_t> param, bool forCheck) {
    const ResRowList<GetGoodsWayConfig>& rows = m_dictGetGoodsWayConfig.RawList();
    if (param.empty()) return nullptr;
    const GetGoodsWayConfig* candidate = nullptr;
    uint32_t funcId = 0;
    bool sameFunc = true;
    for (const auto& row : rows) {
        const auto& list = row->ParameterList;
        // The size test also guards list[0], since param holds at least one element after the
        // check above.
        if (list.size() < param.size() || list[0] != param[0]) continue;
        if (funcId == 0) {
            candidate = row.get();
            funcId = row->FuncID;
        } else if (row->FuncID != funcId) {
            sameFunc = false;
        }
        bool exact = true;
        // Parameters past the request must be 0: {5, 2} matches a row {5, 2, 0} but not {5, 2, 7}.
        for (size_t i = 0; i < list.size() && exact; ++i) exact = list[i] == (i < param.size() ? param[i] : 0u);
        // An exact row wins at once, even if earlier rows already disagreed on the function.
        if (exact) return row.get();
    }
    // The fallback compares the first parameter alone. For {5, 2}, rows {5, 2, 7} and {5, 9, 0}
    // with one FuncID give the first of them; with two different ids the choice is ambiguous and
    // the result is null.
    return forCheck && sameFunc ? candidate : nullptr;
}

std::string ItemConfigMgr::GetWayName(uint32_t wayId) {
    const GetGoodsWayConfig* way = GetGetGoodsWayConfig(wayId);
    return way ? way->WayName : std::string();
}

std::string ItemConfigMgr::GetWayName(std::string_view way) {
    uint32_t wayId = 0;
    const char* end = way.data() + way.size();
    auto [ptr, ec] = std::from_chars(way.data(), end, wayId);
    // The whole text has to be the number: "12a" leaves characters unread, "-1" is no unsigned
    // number and "4294967296" overflows, so these give an empty name without a look-up.
    if (ec != std::errc() || ptr != end || way.empty()) return std::string();
    return GetWayName(wayId);
}

const MoneyExchangeConfig* ItemConfigMgr::GetMoneyExchangeCfg(int32_t sourceType, int32_t targetType) {
    return ConfigMgrUtil::Get(m_dicMoneyExchangeCfg, ResBinUtil::Make64Key(static_cast<uint32_t>(targetType),
                                                                           static_cast<uint32_t>(sourceType)));
}

int32_t ItemConfigMgr::GetMoneyExchangeCost(int32_t sourceType, int32_t targetType, uint32_t need) {
    const MoneyExchangeConfig* cfg = GetMoneyExchangeCfg(sourceType, targetType);
    // A missing rate costs 0 as well; a caller that must tell the two apart has to ask
    // GetMoneyExchangeCfg.
    if (!cfg) return 0;
    // The product is single precision: 1.1 x 10 is 11 here, 12 in double.
    const float cost = cfg->Ratio * static_cast<float>(need);
    return WukMath::CeilToInt(cost);
}

const CurrencyTypeConfig* ItemConfigMgr::GetCurrencyTypeCfg(int32_t type) {
    return ConfigMgrUtil::Get(m_dicCurrencyTypeCfg, static_cast<uint32_t>(type));
}

const CurrencyTypeConfig* ItemConfigMgr::GetCurrencyTypeCfgByBootyItemType(int32_t bootyItemType) {
    for (const auto& row : m_dicCurrencyTypeCfg.RawList()) {
        if (row->BootyType == static_cast<uint32_t>(bootyItemType)) return row.get();
    }
    return nullptr;
}

const CurrencyTypeConfig* ItemConfigMgr::GetCurrencyTypeCfgByItemId(uint32_t itemId) {
    for (const auto& row : m_dicCurrencyTypeCfg.RawList()) {
        if (row->ItemId == itemId) return row.get();
    }
    return nullptr;
}

const ResRowList<CurrencyTypeConfig>& ItemConfigMgr::DicCurrencyTypeCfgs() {
    return m_dicCurrencyTypeCfg.RawList();
}

const FashionConfig* ItemConfigMgr::GetFashionConfig(uint32_t fashionID) {
    return ConfigMgrUtil::Get(m_dictFashionCfg, fashionID);
}

const ResRowList<FashionConfig>& ItemConfigMgr::GetDicFashionCfgRawList() {
    return m_dictFashionCfg.RawList();
}

std::vector<const FashionConfig*> ItemConfigMgr::GetFashionCfgList() {
    return ConfigMgrUtil::Pointers(m_dictFashionCfg.RawList());
}

const VoucherConfig* ItemConfigMgr::GetVoucherConfig() {
    const ResRowList<VoucherConfig>& rows = m_voucherConfigs.RawList();
    return rows.empty() ? nullptr : rows.front().get();
}

ItemConfigData* ItemConfigMgr::GetItemConifgData(uint32_t itemID) {
    auto it = m_itemConfigDataMap.find(itemID);
    // The test is for the key and not the pointer, so an id stored as null is answered here
    // without a second look-up or log line.
    if (it != m_itemConfigDataMap.end()) return it->second.get();
    const GoodsConfig* goods = GetGoodsConfig(itemID);
    std::unique_ptr<ItemConfigData> data = goods ? std::make_unique<ItemConfigData>(goods) : nullptr;
    // Taken before the move below, which leaves data null.
    ItemConfigData* result = data.get();
    m_itemConfigDataMap.emplace(itemID, std::move(data));
    return result;
}

void ItemConfigMgr::ResetForTests() {
    // The wrappers hold pointers into the goods rows, so they go before the table is cleared;
    // wrapper pointers kept by callers end here too.
    m_itemConfigDataMap.clear();
    m_dicMoneyExchangeCfg.Clear();
    m_dicCurrencyTypeCfg.Clear();
    m_GoodsConfig.Clear();
    m_dictGetGoodsWayConfig.Clear();
    m_goodsCfgDicListByType.Clear();
    m_dictFashionCfg.Clear();
    m_voucherConfigs.Clear();
}

ItemConfigData* ItemConfigDataMgr::GetItemConfig(uint32_t itemID, net::ItemType /*itemType*/) {
    // A manager passed to the constructor takes precedence over the shared one.
    ItemConfigMgr& items = m_items ? *m_items : ItemConfigMgr::Instance();
    return items.GetItemConifgData(itemID);
}

}  // namespace KyvGame
