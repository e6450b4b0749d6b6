/*
 * Serves shop, gift and card pool rows, and works out which step of a ladder price applies. The
 * constructors set the key of each table; tables with several rows per key are looked up as lists,
 * the others as single rows. List results either lend the table's own list, build a new one, or
 * refill a scratch list, so how long a caller may keep one depends on the method. Ladder prices
 * also need the highest step of each ladder, which is collected once the price table is set up.
 */
#include "config/mgr/ShopConfigMgr.h"

#include <algorithm>

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;

ShopConfigMgr::ShopConfigMgr() {
    // The gold shop rows are indexed twice: as lists by currency type for GetShopConfigs, and
    // singly by GoldID for GetShopConfig.
    m_dicShopGoldCfg.Init([](const ShopGoldConfig& r) { return r.ShopCurrencyType; });
    m_shopGoldDic.Init([](const ShopGoldConfig& r) { return r.GoldID; });
    // Item and count are packed into one key, in the same order as in
    // GetShopItemConfigByItemIDAndCnt; swapping them in one place only would make the look-ups
    // miss.
    m_shopItemDicByIdAndCnt.Init([](const ShopItemConfig& r) {
        return ResBinUtil::Make64Key(static_cast<uint32_t>(r.ItemID), static_cast<uint32_t>(r.ItemNum));
    });
    m_dicShopTypeCfg.Init([](const ShopTypeConfig& r) { return r.ShopType; });
    m_dicBuyBoxChanceCfg.Init([](const BuyBoxChanceConfig& r) { return r.CardPoolID; });
    m_dicShopSpecialConfig.Init([](const ShopSpecialConfig& r) { return r.ShopSpecialID; });
    m_dictTargetGiftShowLogicConfig.Init(
        [](const TargetGiftShowLogicConfig& r) { return static_cast<int32_t>(r.GiftType); });
    m_dicBuyBoxWishConfig.Init([](const BuyBoxWishConfig& r) { return r.WishPoolID; });
    m_dicUpBoxConfig.Init([](const UpBoxConfig& r) { return r.UPPoolID; });
}

std::shared_ptr<const ResRowList<ShopGoldConfig>> ShopConfigMgr::GetShopConfigs(int32_t type, int32_t level) {
    const ResRowList<ShopGoldConfig>* rows = ConfigMgrUtil::FindList(m_dicShopGoldCfg, type);
    if (level == -1) {
        if (!rows) return nullptr;
        // The table's own list, lent without an owner: the table outlives its callers.
        return std::shared_ptr<const ResRowList<ShopGoldConfig>>(std::shared_ptr<void>(), rows);
    }
    // With a level the result is never null: a currency type without rows gives an empty list,
    // where level -1 gives null. Both ends of a band count, so 10 to 20 holds level 20 but not 21.
    auto list = std::make_shared<ResRowList<ShopGoldConfig>>();
    if (rows) {
        for (const auto& row : *rows) {
            if (row->LevelMin <= level && level <= row->LevelMax) list->push_back(row);
        }
    }
    return list;
}

const ShopGoldConfig* ShopConfigMgr::GetShopConfig(int32_t id) {
    return ConfigMgrUtil::Get(m_shopGoldDic, id);
}

std::vector<const ShopTypeConfig*> ShopConfigMgr::GetShopAllType() {
    return ConfigMgrUtil::Pointers(m_dicShopTypeCfg.RawList());
}

const ShopTypeConfig* ShopConfigMgr::GetShopTypeConfig(int32_t id) {
    return ConfigMgrUtil::Get(m_dicShopTypeCfg, id);
}

const ShopSpecialConfig* ShopConfigMgr::GetShopSpeicalConfig(int32_t id) {
    return ConfigMgrUtil::Get(m_dicShopSpecialConfig, id);
}

const TargetGiftShowLogicConfig* ShopConfigMgr::GetTargetGiftShowLogicConfig(int32_t targetGiftType) {
    return ConfigMgrUtil::Get(m_dictTargetGiftShowLogicConfig, targetGiftType);
}

const ShopItemConfig* ShopConfigMgr::GetShopItemConfigByItemIDAndCnt(uint32_t itemId, uint32_t cnt) {
    return ConfigMgrUtil::Get(m_shopItemDicByIdAndCnt, ResBinUtil::Make64Key(itemId, cnt));
}

const ResRowList<BuyBoxChanceConfig>* ShopConfigMgr::GetChanceCfgListByChancePoolID(int32_t poolID) {
    const ResRowList<BuyBoxChanceConfig>* rows = ConfigMgrUtil::FindList(m_dicBuyBoxChanceCfg, poolID);
    // FindList misses quietly, so the line is written here. GetStarCfgListByBoxID and
    // GetChanceByStar look up through this method and so report an unknown pool as well.
    if (!rows) ConfigMgrUtil::LogFailId<BuyBoxChanceConfig>(poolID);
    return rows;
}

const std::vector<int32_t>& ShopConfigMgr::GetStarCfgListByBoxID(int32_t boxID) {
    std::vector<int32_t>& stars = m_tempStarCfgList;
    // Cleared before the look-up, so that an unknown pool gives an empty list and not the stars of
    // the pool asked for last.
    stars.clear();
    if (const ResRowList<BuyBoxChanceConfig>* rows = GetChanceCfgListByChancePoolID(boxID)) {
        for (const auto& row : *rows) {
            if (std::find(stars.begin(), stars.end(), row->HeroStar) == stars.end()) stars.push_back(row->HeroStar);
        }
    }
    return stars;
}

float ShopConfigMgr::GetChanceByStar(int32_t boxID, int32_t star) {
    float chance = 0.0f;
    if (const ResRowList<BuyBoxChanceConfig>* rows = GetChanceCfgListByChancePoolID(boxID)) {
        for (const auto& row : *rows) {
            // A star may have several rows in a pool, and their chances add up: rows of 0.1 and
            // 0.3 give about 0.4.
            if (row->HeroStar == star) chance += row->Chance;
        }
    }
    return chance;
}

const ResRowList<UpBoxConfig>* ShopConfigMgr::GetUpBoxCfgList(int32_t upPoolID) {
    return ConfigMgrUtil::FindList(m_dicUpBoxConfig, upPoolID);
}

const UpBoxConfig* ShopConfigMgr::GetUpBoxCfgByHeroID(int32_t upPoolID, uint32_t heroID) {
    if (const ResRowList<UpBoxConfig>* rows = GetUpBoxCfgList(upPoolID)) {
        for (const auto& row : *rows) {
            // When a hero has several rows in the pool, the first one is returned.
            if (row->HeroID == heroID) return row.get();
        }
    }
    return nullptr;
}

const ResRowList<BuyBoxWishConfig>* ShopConfigMgr::GetBuyBoxWishConfigByBoxId(int32_t boxId) {
    return ConfigMgrUtil::FindList(m_dicBuyBoxWishConfig, boxId);
}

LadderPriceCfgMgr::LadderPriceCfgMgr() {
    m_dicLadderPriceCfg.Init([](const LadderPriceConfig& r) { return r.PriceID; },
                             [](const LadderPriceConfig& r) { return r.Num; });
    // Runs after Init, because it reads the rows of that table. The highest step is kept apart so
    // that GetLadderPriceCfg can limit a purchase number without searching the ladder.
    for (const auto& row : m_dicLadderPriceCfg.RawList()) {
        auto [it, added] = m_dicMaxNum.try_emplace(row->PriceID, row->Num);
        // Only a larger step replaces the stored one, so the order of the rows does not matter: 3,
        // 1, 2 leaves 3.
        if (!added && row->Num > it->second) it->second = row->Num;
    }
}

const LadderPriceConfig* LadderPriceCfgMgr::GetLadderPriceCfg(int32_t id, int32_t num) {
    auto it = m_dicMaxNum.find(id);
    // Limits from above only. With steps 1, 2 and 5, purchase 6 uses step 5, but purchase 3 stays
    // 3 and finds no row. An unknown ladder keeps `num` unchanged, and the look-up then misses.
    const int32_t step = it != m_dicMaxNum.end() && it->second < num ? it->second : num;
    const LadderPriceConfig* row = nullptr;
    m_dicLadderPriceCfg.TryGetValue(id, step, row, false);
    return row;
}

int32_t LadderPriceCfgMgr::GetMaxNum(int32_t ladderId) const {
    auto it = m_dicMaxNum.find(ladderId);
    return it == m_dicMaxNum.end() ? 0 : it->second;
}

}  // namespace KyvGame
