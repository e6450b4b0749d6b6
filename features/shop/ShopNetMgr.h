#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
class CSGoodsInfoEntry;
}  // namespace net

namespace KyvGame {

// The shop's request module: every shop, item, currency and stamina purchase, the shop refresh, item
// use, fragment composing and the booty-config query, and the shop notifications. Answers go to
// ShopDataMgr or become reward popups, tips and events. Real-money purchases start here too (the
// charge check, vouchers and target gifts), and continue in ChargeMgr.
class ShopNetMgr : public DataCenterModule<ShopNetMgr>, public EventOwner {
public:
    using GoodsInfoCallback = std::function<void(uint32_t goodsId, uint32_t goodsCount, const net::CSGoodsInfoEntry* list, bool isAll)>;

    void Init() override;

    void GetShopItemReq(int32_t shopType);
    // The whole catalogue, send only: the push handler applies the answer.
    void QueryGoodsInfoReq();
    // One goods; the callback gets the answer's fields, or (0, 0, null, false) after a failed answer.
    void QueryGoodsInfoReq(uint32_t goodsId, GoodsInfoCallback cb);
    void BuyGoldReq(int32_t goldId);
    void ReflashShopItemReq(int32_t shopType);
    void BuyShopItemReq(int32_t shopId, int32_t effectId = 0);
    void MoneyExchangeReq(uint32_t getMoneyType, uint32_t getMoneyCnt, uint32_t costMoneyType, std::function<void()> cb);
    void QuickBuyGoldReq(int32_t needDiamond, std::function<void()> onBuyGoldSuccessRes);
    void BuyItemReq(int32_t shopId, int32_t itemCnt, uint8_t isQuickBuy);
    void BuyStmaReq();
    // Only the low 8 bits of times travel.
    void BuyStmaReq(bool isLost, int32_t times);
    void QuickBuyReq(uint32_t itemId, uint32_t itemNum);
    void OneKeyBuyShopItemReq(int32_t shopType);
    // 4007 with the waiting overlay, unless opening the items could give more heroes than the roster
    // holds (the hero-full dialog instead). At most 30 parameters travel. The shared popups reach it
    // through ItemShopNet.
    void ItemUseReq(uint32_t itemGid, uint32_t itemNum, uint32_t itemId, uint32_t paramCnt, std::span<const int32_t> param);
    // 4050; the answer shows the reward popup.
    void OneKeyComposeSuipiamReq();
    void GetBootyCfgReq(uint32_t bootyId);

    // The real-money road: a charge check at most every 2 s of real time; goods whose diamond flag is
    // not known yet are queried first.
    void ChargeCheckReq(uint32_t goodId);
    void DoChargeCheckReq(uint32_t goodId);
    // Selects a target gift on the server, then charge-checks its goods; one at a time.
    void SetTargetGiftReq(uint32_t giftId, uint32_t goodsId);
    void UseVoucherReq(uint32_t goodId, uint32_t sdkGoodId, uint32_t voucherId, uint32_t voucherCnt);
    void RequestCharge(uint32_t goodId, uint32_t sdkGoodId);
    bool GetGoodsHasDiamond(uint32_t goodId) const;

    // Push and answer handlers.
    void GetShopItemRes(CSMsgResult result, const net::CSPkg* pkg);
    void OnChargeDataRes(CSMsgResult result, const net::CSPkg* pkg);
    void QueryGoodsInfoRes(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyDailyBuyGiftData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyGoldShopData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyShopRefreshItemNum(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyQuickBuyData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyQuickBuyConfig(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyLadderPriceConfig(CSMsgResult result, const net::CSPkg* pkg);
    void ChargeCheckRes(CSMsgResult result, const net::CSPkg* pkg);
    void UseVoucherRes(CSMsgResult result, const net::CSPkg* pkg);
    void SetTargetGiftRes(CSMsgResult result, const net::CSPkg* pkg);

    // The purchase road's fields survive logout.
    float m_lastRequestTime = 0;
    std::map<uint32_t, bool> m_goodsHasDiamond;
    uint32_t m_targetGiftGoodsID = 0;
    bool m_IstargetGiftReqProcessing = false;
};

}  // namespace KyvGame
