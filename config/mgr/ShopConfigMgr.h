#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionary2.h"
#include "config/ResDictionaryList.h"
#include "config/schema/BuyBox.h"
#include "config/schema/Misc.h"
#include "config/schema/Shop.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// The gold shop, quick-buy shop items, shop types, special shop pages, target-gift display rules and
// the buy-box pools. Single-record look-ups log the table's miss line.
class ShopConfigMgr : public Singleton<ShopConfigMgr> {
public:
    ShopConfigMgr();

    // The gold-shop rows of the currency type: for level -1 the table's own list of them (null when
    // there are none), otherwise a new list of those whose band holds the level (both bounds inclusive).
    std::shared_ptr<const ResRowList<ResDef::ShopGoldConfig>> GetShopConfigs(int32_t type, int32_t level);
    const ResDef::ShopGoldConfig* GetShopConfig(int32_t id);
    std::vector<const ResDef::ShopTypeConfig*> GetShopAllType();
    const ResDef::ShopTypeConfig* GetShopTypeConfig(int32_t id);
    const ResDef::ShopSpecialConfig* GetShopSpeicalConfig(int32_t id);
    const ResDef::TargetGiftShowLogicConfig* GetTargetGiftShowLogicConfig(int32_t targetGiftType);
    // The row that sells `cnt` pieces of the item.
    const ResDef::ShopItemConfig* GetShopItemConfigByItemIDAndCnt(uint32_t itemId, uint32_t cnt);
    // The card pool's rows, the table's own list; null after "get config {0} fail id {1}!".
    const ResRowList<ResDef::BuyBoxChanceConfig>* GetChanceCfgListByChancePoolID(int32_t poolID);
    // The distinct star grades of the card pool, in order of first appearance. The list is the
    // manager's own and is refilled by the next call.
    const std::vector<int32_t>& GetStarCfgListByBoxID(int32_t boxID);
    // The sum, in single precision, of the chances of the pool's rows of the star.
    float GetChanceByStar(int32_t boxID, int32_t star);
    // The rate-up pool's rows, the table's own list, or null; silent.
    const ResRowList<ResDef::UpBoxConfig>* GetUpBoxCfgList(int32_t upPoolID);
    const ResDef::UpBoxConfig* GetUpBoxCfgByHeroID(int32_t upPoolID, uint32_t heroID);
    const ResRowList<ResDef::BuyBoxWishConfig>* GetBuyBoxWishConfigByBoxId(int32_t boxId);

private:
    ResDictionaryList<int32_t, ResDef::ShopGoldConfig> m_dicShopGoldCfg;
    ResDictionary<int32_t, ResDef::ShopGoldConfig> m_shopGoldDic;
    ResDictionary<uint64_t, ResDef::ShopItemConfig> m_shopItemDicByIdAndCnt;
    ResDictionary<int32_t, ResDef::ShopTypeConfig> m_dicShopTypeCfg;
    ResDictionaryList<int32_t, ResDef::BuyBoxChanceConfig> m_dicBuyBoxChanceCfg;
    ResDictionary<int32_t, ResDef::ShopSpecialConfig> m_dicShopSpecialConfig;
    ResDictionary<int32_t, ResDef::TargetGiftShowLogicConfig> m_dictTargetGiftShowLogicConfig;
    ResDictionaryList<int32_t, ResDef::BuyBoxWishConfig> m_dicBuyBoxWishConfig;
    ResDictionaryList<int32_t, ResDef::UpBoxConfig> m_dicUpBoxConfig;
    std::vector<int32_t> m_tempStarCfgList;
};

// Ladder prices: the price of the n-th purchase of something bought repeatedly; purchases beyond the
// last step cost the last step. The file is read when the manager is created.
class LadderPriceCfgMgr : public Singleton<LadderPriceCfgMgr> {
public:
    LadderPriceCfgMgr();

    // The step of purchase `num` of ladder `id`; null after the table's miss line.
    const ResDef::LadderPriceConfig* GetLadderPriceCfg(int32_t id, int32_t num);
    // The highest step of the ladder; 0 without rows.
    int32_t GetMaxNum(int32_t ladderId) const;

private:
    ResDictionary2<int32_t, int32_t, ResDef::LadderPriceConfig> m_dicLadderPriceCfg;
    std::unordered_map<int32_t, int32_t> m_dicMaxNum;
};

}  // namespace KyvGame
