/*
 * Sends shop purchases to the server and shows the reward when the answer arrives. Item use,
 * fragment compose and booty table requests are passed on to hooks that another module fills in.
 * Without a hook a request is dropped with a warning, so callers get no sign of it. A purchase
 * runs from the request through the registered handler to the reward popup and the closing of the
 * quick-buy window.
 */
#include "session/player/ItemShopNet.h"

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Shop.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

void ShowRewardPopup(const net::CSBootyAwardList& list) {
    // The list is part of the response package, so the popup gets a shared copy that does not
    // depend on the package's lifetime.
    auto copy = std::make_shared<net::CSBootyAwardList>();
    list.CopyTo(*copy);
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowGetRewardUI(copy, false, true, true);
}

// Ties the package to the command id of the awaited answer and to the member that handles it; the
// two have to match, since the handler reads one particular body.
template <class M>
void Send(net::CSPkg& pkg, int32_t resCmd, ItemShopNet* self, M method) {
    GameClient::Instance().SendCSMsg(pkg, resCmd, CSMsgDelegate::Method(self, method), true);
}

}  // namespace

// With no hook set the player sees nothing; the full roster is only noted in the log.
void ShowHeroFullTips() {
    if (ItemShopNetHooks::showHeroFullTips) {
        ItemShopNetHooks::showHeroFullTips();
        return;
    }
    DLogger::Warning("the hero roster is full");
}

void ItemShopNet::BuyItemReq(int32_t shopId, int32_t itemCnt, uint8_t isQuickBuy) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_ITEM_REQ);
    // When no package could be built, the purchase ends here and no handler will run.
    if (!pkg) return;
    net::CSBuyItemReq& req = *pkg->Body->BuyItemReq();
    req.ShopID = shopId;
    req.ShopCnt = itemCnt;
    req.IsQuickBuy = isQuickBuy;
    Send(*pkg, netMacros::CS_CMD_BUY_ITEM_RES, this, &ItemShopNet::BuyItemRes);
}

void ItemShopNet::BuyItemRes(CSMsgResult result, const net::CSPkg* pkg) {
    // Has to come first: the package is dereferenced on the next line, after transport errors have
    // been sorted out.
    if (WukUtil::CheckHaveError(result, pkg, "CSBuyItemRes")) return;
    const net::CSBuyItemRes* res = pkg->Body ? pkg->Body->BuyItemRes() : nullptr;
    // When ShowResultTip returns true, the handler stops: no reward is shown and the quick-buy
    // window stays open.
    if (res == nullptr || ShowResultTip(res->Result)) return;
    ShowRewardPopup(res->BootyList);
    // Runs after every successful purchase, since the answer is not checked for having been a
    // quick buy.
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->CloseCommonQuickBuyUI();
}

void ItemShopNet::ItemUseReq(uint32_t itemGid, uint32_t itemNum, uint32_t itemId, uint32_t paramCnt,
                            std::span<const int32_t> param) {
    if (!ItemShopNetHooks::itemUseReq) {
        DLogger::Warning("item use of {0}: no shop request module", itemId);
        return;
    }
    ItemShopNetHooks::itemUseReq(itemGid, itemNum, itemId, paramCnt, param);
}

void ItemShopNet::OneKeyComposeSuipiamReq() {
    if (!ItemShopNetHooks::oneKeyComposeSuipiamReq) {
        DLogger::Warning("fragment compose: no shop request module");
        return;
    }
    ItemShopNetHooks::oneKeyComposeSuipiamReq();
}

void ItemShopNet::GetBootyCfgReq(uint32_t bootyId) {
    if (!ItemShopNetHooks::getBootyCfgReq) {
        DLogger::Warning("booty table {0}: no shop request module", bootyId);
        return;
    }
    ItemShopNetHooks::getBootyCfgReq(bootyId);
}

std::shared_ptr<net::CSGetBootyCfgRes> ItemShopNet::GetSvrBootyCfgEntryList(uint32_t bootyId) const {
    // A missing hook gives null without a warning, unlike the requests above, so callers have to
    // check the pointer.
    return ItemShopNetHooks::getSvrBootyCfgEntryList ? ItemShopNetHooks::getSvrBootyCfgEntryList(bootyId) : nullptr;
}

}  // namespace KyvGame
