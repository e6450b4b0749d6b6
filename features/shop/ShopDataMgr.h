#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "protocol/schema/ItemBooty.h"
#include "protocol/schema/QuickBuy.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/Shop.h"
#include "session/datacenter/DataCenterModule.h"

namespace KyvGame {

class FuncOpenTypeList;

// A gift bag or target gift of the catalogue, as the screens show it.
class GiftBagData {
public:
    GiftBagData() : BootyList(std::make_unique<net::CSBootyAwardList>()) {}
    explicit GiftBagData(const net::CSGoodsInfoEntry& entry) : GiftBagData() { Copy(entry); }
    void Copy(const net::CSGoodsInfoEntry& entry);
    void Copy(const GiftBagData& other);

    uint32_t GoodsID = 0;
    int32_t SortVal = 0;
    std::string Name;
    std::string Desc;
    int32_t Price = 0;
    float GreatValue = 0;
    std::unique_ptr<net::CSBootyAwardList> BootyList;
    int32_t DailyLimitNum = 0;
    int32_t HisLimitNum = 0;
    int32_t UnlockChapter = 0;
    std::string BGIconName;
    std::string ShowPrice1;
    std::string ShowPrice2;
    float DiscountRate = 0;
    int32_t SortingID = 0;
};

// A diamond pack of the catalogue.
class DiamondGoodsData {
public:
    explicit DiamondGoodsData(const net::CSGoodsInfoEntry& entry) { Copy(entry); }
    void Copy(const net::CSGoodsInfoEntry& entry);

    uint32_t GoodsID = 0;
    int32_t SortVal = 0;
    std::string Name;
    int32_t Price = 0;
    std::string FirstTimeDesc;
    std::string IconName;
    int32_t DiamondNum = 0;
    int32_t FirstTimeExtraDiamond = 0;
    std::string ShowPrice1;
    std::string ShowPrice2;
};

// A quick-buy offer: the server's configuration and how many were bought.
class QuickBuyItemData {
public:
    void UpdateItemData(const net::CSQuickBuyConfigEntry& entry);
    void UpdateBuyedCnt(uint32_t n) { m_buyedCnt = n; }
    // The asked count, cut to what the limit leaves (0 when it is used up); a limit of 0 is unlimited.
    uint32_t GetCanBuyCnt(uint32_t buyCnt) const;

    uint32_t m_itemID = 0;
    uint32_t m_limitCnt = 0;
    int32_t m_requiredLevel = 0;
    int32_t m_requiredDifficult = 0;
    int32_t m_requiredChapter = 0;
    int32_t m_currencyType = 0;
    int32_t m_currencyNum = 0;
    uint32_t m_buyedCnt = 0;
};

// The client's copy of what the server tells about the shops: the real-money catalogue, the charge
// records, each shop type's item list and refresh counters, the gold shop, the quick-buy offers, the
// ladder prices and the booty configs fetched on demand. Only m_chargeReturn is its own.
class ShopDataMgr : public DataCenterModule<ShopDataMgr>, public EventOwner {
public:
    ShopDataMgr();
    void Init() override;
    // The catalogue, charge records, shop lists, refresh counters, ladders and booty configs belong to
    // the role; so do the quick-buy bought counts and the gold-shop lists, which the next role must not
    // see. Target gifts and the quick-buy configuration stay for the next login to refresh.
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;
    // After the role has logged in: the whole catalogue, then the shop lists.
    void OnLoginData();
    void ReqUpdateGoodsInfoFromSrv();
    // Asks for the item list of every shop type whose function is open (nothing while the main shop
    // is closed).
    void GetShopItemReq();

    // Updates from ShopNetMgr.
    void UpdateGoodsInfo(const net::CSQueryGoodsInfoRes& res);
    void UpdateShopItemData(const net::CSGetShopItemRes& res);
    void UpdateChargeData(const net::CSChargeDataRes& res);
    void ShopRefreshItemNumNotify(const net::CSShopRefreshItemNumNotify& notify);
    void HandShopGoldDatas(const net::CSNotifyGoldShopData& data);
    void UpdateQuickBuyCfg(const net::CSQuickBuyConfigNotify& notify);
    void UpdateQuickBuyData(const net::CSQuickBuyData& data);
    void ClearQuickBuyData();
    void UpdateLadderPriceConfig(const net::CSNotifyLadderPriceConfig* msg);
    void UpdateSvrBootyCfgEntry(const std::shared_ptr<net::CSGetBootyCfgRes>& res);

    // Queries.
    bool CheckGoodsData() const { return !m_svrGoodsInfo.empty(); }
    const net::CSGoodsInfoEntry* GetGoodInfo(uint32_t goodsId) const;
    // The list of the shop type's low byte.
    std::shared_ptr<net::CSGetShopItemRes> GetShopItemDataByShoptype(int32_t shopType) const;
    const net::CSShopRefreshItemNumNotify* GetRefreshItemNum(int32_t shopType) const;
    std::vector<GiftBagData*> GetCurGiftBagDatas() const { return {}; }
    // Every diamond pack, by ascending SortVal (ties in catalogue order).
    std::vector<DiamondGoodsData*> GetCurDiamondGoodsDatas() const;
    const GiftBagData* GetTargetGiftBagDatas(uint32_t goodsId) const;
    // A gift bag of the catalogue, for a host of the gift-bag carousel; null when not sold.
    const GiftBagData* GetGiftBagData(uint32_t goodsId) const;
    int32_t GetRecommendIndex(const std::vector<DiamondGoodsData*>& list) const;
    const net::CSChargeDataEntry* GetChargeDataEntry(int32_t goodId) const;
    bool IsFirstBuy(int32_t goodId) const;
    bool IsDailyLimit(int32_t goodId, int32_t limitNum) const;
    bool IsHisLimit(int32_t goodId, int32_t limitNum) const;
    bool CheckIsYHaveCharge(int32_t goodsId) const { return GetChargeDataEntry(goodsId) != nullptr; }
    const net::CSGoodsInfoEntry* GetYueKaGoodsInfo() const { return FirstOfGoodType(3); }
    const net::CSGoodsInfoEntry* GetSevenDayBattleGoodsInfo() const { return FirstOfGoodType(14); }
    static int32_t GetDaliyItemRefreshTime() { return 18000; }
    static int32_t GetGoldRefreshTime() { return 18000; }
    static int32_t GetGiftBagRefreshTime() { return 0; }
    int32_t NextRefreshShopChipTime = 0;
    const std::vector<std::unique_ptr<net::CsGoldShopItemData>>* GetGoldShopItemDatas(int32_t currencyType) const;
    const net::CsGoldShopItemData* GetGoldShopItemData(int32_t currencyType, uint32_t goldId) const;
    QuickBuyItemData* GetQuickBuyItemData(uint32_t itemId);
    const net::CSLadderPriceCfgEntry* GetLadderPriceCfg(int32_t id, int32_t num) const;
    static uint64_t MakeLadderPriceConfigKey(int32_t priceID, int32_t num) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(priceID)) << 32) | static_cast<uint32_t>(num);
    }
    std::shared_ptr<net::CSGetBootyCfgRes> GetSvrBootyCfgEntryList(uint32_t bootyId) const;
    bool CheckMainSaleTargetGiftRed() const;
    bool CheckShopPageTargetGiftRed() const;

    const net::CSChargeDataRes& ChargeData() const { return *m_srvChargeData; }
    // Everything gone, target gifts and quick-buy offers too (tests).
    void ResetForTests();
    bool m_chargeReturn = false;

private:
    const net::CSGoodsInfoEntry* FirstOfGoodType(int goodType) const;
    bool TargetGiftRed(int64_t clickTime, bool mainSale) const;
    void OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list);

    std::map<uint32_t, std::unique_ptr<net::CSGoodsInfoEntry>> m_svrGoodsInfo;
    // The order the catalogue's goods arrived in, which "the first of a kind" follows.
    std::vector<uint32_t> m_goodsOrder;
    std::unique_ptr<net::CSChargeDataRes> m_srvChargeData;
    std::vector<std::shared_ptr<net::CSGetShopItemRes>> m_srvShopItemDatas;
    std::map<uint8_t, std::unique_ptr<net::CSShopRefreshItemNumNotify>> m_refreshNumDataDic;
    std::map<uint32_t, std::unique_ptr<GiftBagData>> m_disGiftBagDatas;
    std::map<uint32_t, std::unique_ptr<DiamondGoodsData>> m_disDiamondGoodsDatas;
    // The catalogue order of the diamond packs, which breaks ties of SortVal.
    std::vector<uint32_t> m_diamondOrder;
    std::map<uint32_t, std::unique_ptr<GiftBagData>> m_listTargetGiftGoodsDatas;
    std::map<uint32_t, QuickBuyItemData> m_quickBuyItemDataDic;
    std::map<uint64_t, std::unique_ptr<net::CSLadderPriceCfgEntry>> m_dicLadderPriceCfg;
    std::map<int32_t, int32_t> m_dicMaxNum;
    std::map<int32_t, std::vector<std::unique_ptr<net::CsGoldShopItemData>>> m_shopCurrencyDic;
    std::map<uint32_t, std::shared_ptr<net::CSGetBootyCfgRes>> m_dictSvrBootyCfg;
};

}  // namespace KyvGame
