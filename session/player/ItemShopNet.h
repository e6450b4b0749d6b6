#pragma once

// The item requests the shared popups send: buying a shop item, using a bag item, composing every
// fragment at once and asking the server for a booty table the client lacks. Using an item and
// composing fragments are the shop request module's (ShopNetMgr), which sits above these popups and
// is reached through ItemShopNetHooks; the others are sent from here. Answers become reward popups,
// tips and events; the server's booty tables are kept here until the role logs out.
//
//   ItemShopNet::Instance().BuyItemReq(shopId, count, 1);
//   ItemShopNet::Instance().ItemUseReq(gid, count, itemId, 0, {});

#include <cstdint>
#include <functional>
#include <map>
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
// roster is full, and the shop request module's item use and fragment compose.
struct ItemShopNetHooks {
    static inline std::function<void()> showHeroFullTips;
    static inline std::function<void(uint32_t itemGid, uint32_t itemNum, uint32_t itemId, uint32_t paramCnt,
                                     std::span<const int32_t> param)>
        itemUseReq;
    static inline std::function<void()> oneKeyComposeSuipiamReq;
    static void Reset() {
        showHeroFullTips = nullptr;
        itemUseReq = nullptr;
        oneKeyComposeSuipiamReq = nullptr;
    }
};

// The hero-full dialog of the summon feature, or a warning when none is wired.
void ShowHeroFullTips();

class ItemShopNet : public Singleton<ItemShopNet> {
public:
    // 4312 with the waiting overlay; the answer shows the reward popup and closes the quick-buy window.
    void BuyItemReq(int32_t shopId, int32_t itemCnt, uint8_t isQuickBuy);
    // The shop request module's item use (4007) and fragment compose (4050).
    void ItemUseReq(uint32_t itemGid, uint32_t itemNum, uint32_t itemId, uint32_t paramCnt, std::span<const int32_t> param);
    void OneKeyComposeSuipiamReq();
    // 4048; the answer is cached by its first entry's booty id and raised as ICommUI.GetBootyCfgInfo.
    void GetBootyCfgReq(uint32_t bootyId);

    void BuyItemRes(CSMsgResult result, const net::CSPkg* pkg);
    void GetBootyCfgRes(CSMsgResult result, const net::CSPkg* pkg);

    // The server's booty tables, cleared at logout with the rest of the shop data.
    void ClearSvrBootyCfg() { m_svrBootyCfg.clear(); }

    // Kept by the booty id of the answer's first entry; an answer without entries is not kept.
    void UpdateSvrBootyCfgEntry(const std::shared_ptr<net::CSGetBootyCfgRes>& res);
    // Null when the server was not asked or has not answered.
    std::shared_ptr<net::CSGetBootyCfgRes> GetSvrBootyCfgEntryList(uint32_t bootyId) const;
    size_t SvrBootyCfgCount() const { return m_svrBootyCfg.size(); }

private:
    std::map<uint32_t, std::shared_ptr<net::CSGetBootyCfgRes>> m_svrBootyCfg;
};

}  // namespace KyvGame
