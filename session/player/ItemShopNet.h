#pragma once

// The item requests the shared popups send: buying a shop item, using a bag item, composing every
// fragment at once and asking the server for a booty table the client lacks. Using an item, composing
// fragments and the booty table are the shop request module's (ShopNetMgr), which sits above these
// popups and is reached through ItemShopNetHooks; the purchase is sent from here. Answers become
// reward popups, tips and events; the server's booty tables are the shop data's (ShopDataMgr), kept
// until the role logs out.
//
//   ItemShopNet::Instance().BuyItemReq(shopId, count, 1);
//   ItemShopNet::Instance().ItemUseReq(gid, count, itemId, 0, {});

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "core/util/CSMsgResult.h"
#include "protocol/schema/ItemBooty.h"
#include "core/app/Singleton.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// What the item requests need of the features above: the summon feature's dialog that the hero
// roster is full, the shop request module's item use, fragment compose and booty-table request, and
// the shop data's kept answers of that request.
struct ItemShopNetHooks {
    static inline std::function<void()> showHeroFullTips;
    static inline std::function<void(uint32_t itemGid, uint32_t itemNum, uint32_t itemId, uint32_t paramCnt,
                                     std::span<const int32_t> param)>
        itemUseReq;
    static inline std::function<void()> oneKeyComposeSuipiamReq;
    static inline std::function<void(uint32_t bootyId)> getBootyCfgReq;
    static inline std::function<std::shared_ptr<net::CSGetBootyCfgRes>(uint32_t bootyId)> getSvrBootyCfgEntryList;
    static void Reset() {
        showHeroFullTips = nullptr;
        itemUseReq = nullptr;
        oneKeyComposeSuipiamReq = nullptr;
        getBootyCfgReq = nullptr;
        getSvrBootyCfgEntryList = nullptr;
    }
};

// The hero-full dialog of the summon feature, or a warning when none is wired.
void ShowHeroFullTips();

class ItemShopNet : public Singleton<ItemShopNet> {
public:
    // 4312 with the waiting overlay; the answer shows the reward popup and closes the quick-buy window.
    void BuyItemReq(int32_t shopId, int32_t itemCnt, uint8_t isQuickBuy);
    // The shop request module's item use (4007), fragment compose (4050) and booty table (4048,
    // whose answer the shop data keeps and ICommUI.GetBootyCfgInfo raises).
    void ItemUseReq(uint32_t itemGid, uint32_t itemNum, uint32_t itemId, uint32_t paramCnt, std::span<const int32_t> param);
    void OneKeyComposeSuipiamReq();
    void GetBootyCfgReq(uint32_t bootyId);
    // The shop data's kept answer for the booty; null when the server was not asked or has not answered.
    std::shared_ptr<net::CSGetBootyCfgRes> GetSvrBootyCfgEntryList(uint32_t bootyId) const;

    void BuyItemRes(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
