/*
 * Sends the shop's requests to the game server and turns the answers and pushes into stored data,
 * popups, tips and events. Init binds handlers for the pushes; apart from the daily-buy push,
 * which goes to a hook, their data ends up in ShopDataMgr. A typical request builds its packet,
 * fills the body and sends it with the answer's command and a callback, and gives up quietly when
 * the packet cannot be built. A real-money purchase is a chain of such steps: an optional target
 * gift, a goods query when the diamond flag is unknown, the charge check, then vouchers or
 * ChargeMgr.
 */
#include "features/shop/ShopNetMgr.h"

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Shop.h"
#include "core/app/DLogger.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukMath.h"
#include "core/util/WukUtil.h"
#include "features/shop/ChargeMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "platform/DWukLib.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/ItemBooty.h"
#include "protocol/schema/QuickBuy.h"
#include "protocol/schema/RoleProfile.h"
#include "protocol/schema/Shop.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ItemHelper.h"
#include "session/player/ItemShopNet.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Seconds of real time, counted from the last DoChargeCheckReq.
constexpr float kChargeCheckInterval = 2.0f;
// The award type that makes ChargeCheckReq mark a goods as holding diamonds.
constexpr int32_t kBootyItemTypeDiamond = 3;
// Type and id of the single award that BuyStmaReq makes up for its popup.
constexpr int32_t kBootyItemTypeStma = 7;
constexpr int32_t kStmaItemId = 99001;
// Text id of the voucher tip; its arguments are the vouchers spent and the vouchers left, in that
// order.
constexpr int32_t kTextVoucherUsed = 1621;
// Message type under which DWukLib gets the charge report. ShopNetMgr_test.cpp has its own copy of
// this value, and the two must match.
constexpr int32_t kDealCustomData = 1000;

// The common first two steps of a handler: the transport check, then a refusal's tip.
template <class R>
const R* Checked(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    // The transport check must stay first: pkg is dereferenced only after it has passed.
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return nullptr;
    // The accessor comes in as a member pointer, so R follows from it and one template serves
    // answers of different types. A packet without a body gives null here.
    const R* body = pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
    // ShowResultTip returns true for a refusal once its tip is shown, so a caller that gets null
    // just stops. A missing body brings no tip, because the null test ends the condition first.
    if (body == nullptr || ShowResultTip(body->Result)) return nullptr;
    return body;
}

// The body of a notification without a result.
template <class R>
const R* Notified(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    // Null covers both a transport error and an absent body, so callers cannot tell the two apart.
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return nullptr;
    return pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
}

}  // namespace

// Binds the messages that can arrive unasked. The shop list and goods answers are bound although
// requests wait for them too: such an answer reaches both the bound handler and the request's
// callback, and the bound handler is the one that stores the data. Answers that concern only their
// sender, such as the one to BuyGoldReq, are not bound.
void ShopNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_GET_SHOP_ITEM_RES, CSMsgDelegate::Method(this, &ShopNetMgr::GetShopItemRes));
    client.RegCmdHandle(netMacros::CS_CMD_CHARGE_DATA_RES, CSMsgDelegate::Method(this, &ShopNetMgr::OnChargeDataRes));
    client.RegCmdHandle(netMacros::CS_CMD_QUERY_GOODS_INFO_RES, CSMsgDelegate::Method(this, &ShopNetMgr::QueryGoodsInfoRes));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_DAILY_BUY_ACT_DATA, CSMsgDelegate::Method(this, &ShopNetMgr::NotifyDailyBuyGiftData));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_GOLD_SHOP_DATA, CSMsgDelegate::Method(this, &ShopNetMgr::NotifyGoldShopData));
    client.RegCmdHandle(netMacros::CS_CMD_SHOP_REFRESH_ITEM_NUM_NOTIFY, CSMsgDelegate::Method(this, &ShopNetMgr::NotifyShopRefreshItemNum));
    client.RegCmdHandle(netMacros::CS_CMD_QUICK_BUY_DATA, CSMsgDelegate::Method(this, &ShopNetMgr::NotifyQuickBuyData));
    client.RegCmdHandle(netMacros::CS_CMD_QUICK_BUY_CONFIG_NOTIFY, CSMsgDelegate::Method(this, &ShopNetMgr::NotifyQuickBuyConfig));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_LADDER_PRICE_CONFIG, CSMsgDelegate::Method(this, &ShopNetMgr::NotifyLadderPriceConfig));
}

// ---- notifications

void ShopNetMgr::GetShopItemRes(CSMsgResult result, const net::CSPkg* pkg) {
    // A refused answer shows its tip and leaves the store untouched.
    if (const auto* res = Checked(result, pkg, "CSGetShopItemRes", &net::CSPkgBody::GetShopItemRes))
        ShopDataMgr::Instance().UpdateShopItemData(*res);
}

void ShopNetMgr::OnChargeDataRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = Notified(result, pkg, "CSChargeDataRes", &net::CSPkgBody::ChargeDataRes);
    if (res == nullptr) return;
    ShopDataMgr& data = ShopDataMgr::Instance();
    // The store takes the new totals before the quick-buy window closes and before the report
    // reads m_chargeReturn.
    data.UpdateChargeData(*res);
    ShopUi::CloseQuickBuyUI();
    // ordered_json writes the keys in the order they are added, and the tests compare the whole
    // string. A total of 60 after a successful charge gives
    // {"CustomDataType":"TotalCharge","Num":"60","ChargeReturn":"1"}; both values are strings, not
    // numbers.
    nlohmann::ordered_json report;
    report["CustomDataType"] = "TotalCharge";
    report["Num"] = std::to_string(res->Rmb);
    report["ChargeReturn"] = data.m_chargeReturn ? "1" : "0";
    WukGame::DWukLib::DealMessage(kDealCustomData, report.dump());
}

void ShopNetMgr::QueryGoodsInfoRes(CSMsgResult result, const net::CSPkg* pkg) {
    // The answer to a single-goods query passes through here as well as through the callback that
    // asked for it, so a refusal shows its tip twice.
    if (const auto* res = Checked(result, pkg, "CSQueryGoodsInfoRes", &net::CSPkgBody::QueryGoodsInfoRes))
        ShopDataMgr::Instance().UpdateGoodsInfo(*res);
}

void ShopNetMgr::NotifyDailyBuyGiftData(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = Notified(result, pkg, "CSNotifyDailyBuyActData", &net::CSPkgBody::NotifyDailyBuyActData);
    // This data bypasses ShopDataMgr. While the hook is unset the push is dropped.
    if (res != nullptr && ShopHooks::UpdateDailyBuyData) ShopHooks::UpdateDailyBuyData(*res);
}

void ShopNetMgr::NotifyGoldShopData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* res = Notified(result, pkg, "CSNotifyGoldShopData", &net::CSPkgBody::NotifyGoldShopData))
        ShopDataMgr::Instance().HandShopGoldDatas(*res);
}

void ShopNetMgr::NotifyShopRefreshItemNum(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = Notified(result, pkg, "CSShopRefreshItemNumNotify", &net::CSPkgBody::ShopRefreshItemNumNotify);
    if (res == nullptr) return;
    // Store first, then the event, so that a listener reading ShopDataMgr finds the new numbers.
    ShopDataMgr::Instance().ShopRefreshItemNumNotify(*res);
    if (auto* e = GameEvent::Get<IShopLogicEvent>()) e->OnRefreshDataChange();
}

void ShopNetMgr::NotifyQuickBuyData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* res = Notified(result, pkg, "CSQuickBuyData", &net::CSPkgBody::QuickBuyData))
        ShopDataMgr::Instance().UpdateQuickBuyData(*res);
}

void ShopNetMgr::NotifyQuickBuyConfig(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = Notified(result, pkg, "CSQuickBuyConfigNotify", &net::CSPkgBody::QuickBuyConfigNotify);
    if (res == nullptr) return;
    // The store works on a separate copy, so nothing it does to its argument reaches the received
    // packet. The copy is freed on return, so UpdateQuickBuyCfg must not keep a reference to it.
    auto copy = std::make_unique<net::CSQuickBuyConfigNotify>();
    res->CopyTo(*copy);
    ShopDataMgr::Instance().UpdateQuickBuyCfg(*copy);
}

void ShopNetMgr::NotifyLadderPriceConfig(CSMsgResult result, const net::CSPkg* pkg) {
    // Unlike the other notifications, a failed or empty one is not filtered out here: its null
    // goes on to UpdateLadderPriceConfig, which therefore has to accept a null pointer.
    ShopDataMgr::Instance().UpdateLadderPriceConfig(
        Notified(result, pkg, "CSNotifyLadderPriceConfig", &net::CSPkgBody::NotifyLadderPriceConfig));
}

// ---- requests

void ShopNetMgr::GetShopItemReq(int32_t shopType) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GET_SHOP_ITEM_REQ);
    if (!pkg) return;
    // The field is one byte, so only the low 8 bits go out: 0x105 is sent as 5.
    pkg->Body->GetShopItemReq()->ShopType = static_cast<uint8_t>(shopType);
    // The callback is empty because the handler bound in Init already stores the answer.
    ShopNet::Send(*pkg, netMacros::CS_CMD_GET_SHOP_ITEM_RES, this, [](CSMsgResult, const net::CSPkg*) {});
}

void ShopNetMgr::QueryGoodsInfoReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_QUERY_GOODS_INFO_REQ);
    if (!pkg) return;
    // Id 0 stands for all goods; the overload below names one.
    pkg->Body->QueryGoodsInfoReq()->GoodsID = 0;
    GameClient::Instance().SendCSMsg(*pkg);
}

void ShopNetMgr::QueryGoodsInfoReq(uint32_t goodsId, GoodsInfoCallback cb) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_QUERY_GOODS_INFO_REQ);
    if (!pkg) return;
    pkg->Body->QueryGoodsInfoReq()->GoodsID = goodsId;
    ShopNet::Send(*pkg, netMacros::CS_CMD_QUERY_GOODS_INFO_RES, this, [cb = std::move(cb)](CSMsgResult result, const net::CSPkg* res) {
        // A time-out also ends up here. The callback must run even then, because ChargeCheckReq
        // continues its purchase from it.
        if (WukUtil::CheckHaveError(result, res, "CSQueryGoodsInfoRes") || !res->Body || !res->Body->QueryGoodsInfoRes()) {
            if (cb) cb(0, 0, nullptr, false);
            return;
        }
        const net::CSQueryGoodsInfoRes& body = *res->Body->QueryGoodsInfoRes();
        // A refusal shows its tip but does not stop the callback, which gets the answer's id and
        // list either way.
        ShowResultTip(body.Result);
        // The list points into the answer packet, so a callback that needs the entries later has
        // to copy them.
        if (cb) cb(body.GoodsID, body.GoodsCount, body.GoodsList.data(), body.IsAll == 1);
    });
}

void ShopNetMgr::BuyGoldReq(int32_t goldId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_GOLD_REQ);
    if (!pkg) return;
    pkg->Body->BuyGoldReq()->GoldID = goldId;
    ShopNet::Send(*pkg, netMacros::CS_CMD_BUY_GOLD_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (const auto* body = Checked(result, res, "CSBuyGoldRes", &net::CSPkgBody::BuyGoldRes)) ShopUi::ShowReward(body->BootyList);
    });
}

void ShopNetMgr::ReflashShopItemReq(int32_t shopType) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_SHOP_REFRESH_ITEM_REQ);
    if (!pkg) return;
    pkg->Body->ShopRefreshItemReq()->ShopType = static_cast<uint8_t>(shopType);
    ShopNet::Send(*pkg, netMacros::CS_CMD_SHOP_REFRESH_ITEM_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        // Called for its tips alone; nothing is read from an accepted answer.
        Checked(result, res, "CSShopRefreshItemRes", &net::CSPkgBody::ShopRefreshItemRes);
    });
}

void ShopNetMgr::BuyShopItemReq(int32_t shopId, int32_t) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_SHOP_ITEM_REQ);
    if (!pkg) return;
    pkg->Body->BuyShopItemReq()->ShopID = shopId;
    ShopNet::Send(*pkg, netMacros::CS_CMD_BUY_SHOP_ITEM_RES, this, [shopId](CSMsgResult result, const net::CSPkg* res) {
        const auto* body = Checked(result, res, "CSBuyShopItemRes", &net::CSPkgBody::BuyShopItemRes);
        if (body == nullptr) return;
        // The event goes out before the popup, an order the tests check. shopId comes from the
        // request and is captured by value, since this runs after BuyShopItemReq has returned.
        if (auto* e = GameEvent::Get<IShopLogicEvent>()) e->OnBuyShopItemSucc(shopId);
        ShopUi::ShowReward(body->BootyList);
    });
}

void ShopNetMgr::MoneyExchangeReq(uint32_t getMoneyType, uint32_t getMoneyCnt, uint32_t costMoneyType, std::function<void()> cb) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_MONEY_EXCHANGE_REQ);
    if (!pkg) return;
    net::CSMoneyExchangeReq& req = *pkg->Body->MoneyExchangeReq();
    req.GetMoneyType = getMoneyType;
    req.GetMoneyCnt = getMoneyCnt;
    req.CostMoneyType = costMoneyType;
    ShopNet::Send(*pkg, netMacros::CS_CMD_MONEY_EXCHANGE_RES, this, [cb = std::move(cb)](CSMsgResult result, const net::CSPkg* res) {
        // cb runs only after an accepted exchange; after an error or a refusal the caller is not
        // called back.
        if (Checked(result, res, "CSMoneyExchangeRes", &net::CSPkgBody::MoneyExchangeRes) && cb) cb();
    });
}

void ShopNetMgr::QuickBuyGoldReq(int32_t needDiamond, std::function<void()> onBuyGoldSuccessRes) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_QUICK_BUY_GOLD_REQ);
    if (!pkg) return;
    pkg->Body->QuickBuyGoldReq()->Diamond = needDiamond;
    ShopNet::Send(*pkg, netMacros::CS_CMD_QUICK_BUY_GOLD_RES, this,
                  [cb = std::move(onBuyGoldSuccessRes)](CSMsgResult result, const net::CSPkg* res) {
                      // Without an accepted answer neither the effect nor the callback runs, so cb
                      // can hold steps that need the gold.
                      if (!Checked(result, res, "CSQuickBuyGoldRes", &net::CSPkgBody::QuickBuyGoldRes)) return;
                      if (auto* e = GameEvent::Get<ICommUI>()) e->ShowCurrencyGetEffectUI(true, false);
                      if (cb) cb();
                  });
}

// One implementation of the item requests: the shared one of the session.
void ShopNetMgr::BuyItemReq(int32_t shopId, int32_t itemCnt, uint8_t isQuickBuy) { ItemShopNet::Instance().BuyItemReq(shopId, itemCnt, isQuickBuy); }

// The plain purchase goes out with both IsLeftStma and BuyCnt at 0.
void ShopNetMgr::BuyStmaReq() { BuyStmaReq(false, 0); }

void ShopNetMgr::BuyStmaReq(bool isLost, int32_t times) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_STMA_REQ);
    if (!pkg) return;
    net::CSBuyStmaReq& req = *pkg->Body->BuyStmaReq();
    req.IsLeftStma = isLost ? 1 : 0;
    req.BuyCnt = static_cast<uint8_t>(times);
    ShopNet::Send(*pkg, netMacros::CS_CMD_BUY_STMA_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        const auto* body = Checked(result, res, "CSBuyStmaRes", &net::CSPkgBody::BuyStmaRes);
        if (body == nullptr) return;
        // The popup wants an award list, but this answer is read only for its stamina count, so a
        // list with one entry is built around that count. It is shared so that the UI can hold it
        // after this callback ends.
        auto list = std::make_shared<net::CSBootyAwardList>();
        list->AwardItemCnt = 1;
        list->AwardItem[0].AwardItemType = kBootyItemTypeStma;
        list->AwardItem[0].AwardItemID = kStmaItemId;
        list->AwardItem[0].AwardItemCnt = body->StmaCnt;
        if (auto* e = GameEvent::Get<ICommUI>()) e->ShowGetRewardUI(list, false, true, true);
    });
}

void ShopNetMgr::QuickBuyReq(uint32_t itemId, uint32_t itemNum) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_QUICK_BUY_REQ);
    if (!pkg) return;
    pkg->Body->QuickBuyReq()->ItemID = itemId;
    pkg->Body->QuickBuyReq()->Cnt = itemNum;
    ShopNet::Send(*pkg, netMacros::CS_CMD_QUICK_BUY_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (const auto* body = Checked(result, res, "CSQuickBuyRes", &net::CSPkgBody::QuickBuyRes)) ShopUi::ShowReward(body->BootyList);
    });
}

void ShopNetMgr::OneKeyBuyShopItemReq(int32_t shopType) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ONE_KEY_BUY_SHOP_ITEM_REQ);
    if (!pkg) return;
    pkg->Body->OneKeyBuyShopItemReq()->ShopType = shopType;
    ShopNet::Send(*pkg, netMacros::CS_CMD_ONE_KEY_BUY_SHOP_ITEM_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (const auto* body = Checked(result, res, "CSOneKeyBuyShopItemRes", &net::CSPkgBody::OneKeyBuyShopItemRes))
            ShopUi::ShowReward(body->BootyList);
    });
}

void ShopNetMgr::ItemUseReq(uint32_t itemGid, uint32_t itemNum, uint32_t itemId, uint32_t paramCnt, std::span<const int32_t> param) {
    // Checked before anything is sent, so a use that could overfill the roster never reaches the
    // server. The answer can still report a full roster, which is handled below.
    if (!ItemHelper::CheckOpenBoxDropHeroIsEligible(itemId, itemNum)) {
        ShowHeroFullTips();
        return;
    }
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ITEM_USE_REQ);
    if (!pkg) return;
    net::CSItemUseReq& req = *pkg->Body->ItemUseReq();
    req.ItemGID = itemGid;
    req.ItemNum = itemNum;
    req.ItemID = itemId;
    // The count names only parameters that are there and that the record holds.
    const size_t n = std::min({static_cast<size_t>(paramCnt), param.size(), req.Param.size()});
    // n is the smallest of the three sizes: a paramCnt of 5 with a span of 3 copies 3 values and
    // sends ParamCnt 3. The count thus matches the filled slots, and the copy stays inside both
    // arrays.
    std::copy_n(param.begin(), n, req.Param.begin());
    req.ParamCnt = static_cast<uint32_t>(n);
    ShopNet::Send(*pkg, netMacros::CS_CMD_ITEM_USE_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        // Checked would show the refusal's tip before HeroFull could be read. The steps are
        // spelled out here so that a full roster brings the dialog in place of the tip, not both.
        if (WukUtil::CheckHaveError(result, res, "CSItemUseRes")) return;
        const net::CSItemUseRes* body = res->Body ? res->Body->ItemUseRes() : nullptr;
        if (body == nullptr) return;
        // HeroFull counts only beside a refusal: with Ret 0 and HeroFull 1 the use is a success.
        if (body->Result.Ret != 0) {
            if (body->HeroFull != 0) {
                ShowHeroFullTips();
            } else {
                ShowResultTip(body->Result);
            }
            return;
        }
        // The shop UI hears of the success before the reward popup is shown.
        if (auto* shop = GameEvent::Get<IShopUI>()) shop->UseItemSuccessRes();
        ShopUi::ShowReward(body->BootyAwardList);
    });
}

void ShopNetMgr::OneKeyComposeSuipiamReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ONE_KEY_COMPOSE_SUIPIAN_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CMD_ONE_KEY_COMPOSE_SUIPIAN_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (const auto* body = Checked(result, res, "CSOneKeyComposeSuipianRes", &net::CSPkgBody::OneKeyComposeSuipianRes))
            ShopUi::ShowReward(body->BootyAwardList);
    });
}

void ShopNetMgr::GetBootyCfgReq(uint32_t bootyId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GET_BOOTY_CFG_REQ);
    if (!pkg) return;
    pkg->Body->GetBootyCfgReq()->BootyID = bootyId;
    ShopNet::Send(*pkg, netMacros::CS_CMD_GET_BOOTY_CFG_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        const auto* body = Checked(result, res, "CSGetBootyCfgRes", &net::CSPkgBody::GetBootyCfgRes);
        if (body == nullptr) return;
        // The body belongs to the packet, so a deep copy is made that the store and the UI can
        // share beyond this callback.
        auto copy = std::make_shared<net::CSGetBootyCfgRes>();
        body->CopyTo(*copy);
        // Stored before the event, so a listener that looks in ShopDataMgr finds the entry.
        ShopDataMgr::Instance().UpdateSvrBootyCfgEntry(copy);
        if (auto* e = GameEvent::Get<ICommUI>()) e->GetBootyCfgInfo(copy);
    });
}

// ---- the real-money road

void ShopNetMgr::ChargeCheckReq(uint32_t goodId) {
    // A call inside the interval is dropped without a tip: after a check at 10.0 s, one at 11.9 s
    // is ignored and one at 12.0 s goes through. The stamp starts at 0, so the first 2 s of the
    // clock count as inside the interval too.
    if (GameTime::realtimeSinceStartup() - m_lastRequestTime < kChargeCheckInterval) return;
    // Tests whether the flag is known, not whether it is true, so goods without diamonds are not
    // queried again either.
    if (m_goodsHasDiamond.contains(goodId)) {
        DoChargeCheckReq(goodId);
        return;
    }
    // The purchase goes on whether the query worked or not. The asked goodId is captured for that,
    // because a failed query answers with id 0.
    QueryGoodsInfoReq(goodId, [this, goodId](uint32_t answerId, uint32_t count, const net::CSGoodsInfoEntry* list, bool) {
        bool hasDiamond = false;
        // Both loops stop at the first diamond award. After a failed query the list is null and
        // the flag stays false.
        for (uint32_t i = 0; list != nullptr && i < count && !hasDiamond; ++i) {
            const net::CSBootyAwardList& booty = list[i].BootyList;
            for (int32_t k = 0; k < booty.AwardItemCnt && !hasDiamond; ++k)
                hasDiamond = booty.AwardItem[static_cast<size_t>(k)].AwardItemType == kBootyItemTypeDiamond;
        }
        // try_emplace keeps the first flag stored for an id. After a failed query the entry lands
        // under id 0, so the asked goods stays unknown and its next ChargeCheckReq queries again.
        m_goodsHasDiamond.try_emplace(answerId, hasDiamond);
        DoChargeCheckReq(goodId);
    });
}

void ShopNetMgr::DoChargeCheckReq(uint32_t goodId) {
    // The interval starts here, so the wait for a goods query is not part of it. A direct call to
    // this method skips the interval test but still restarts the interval.
    m_lastRequestTime = GameTime::realtimeSinceStartup();
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CHARGE_CHECK_REQ);
    if (!pkg) return;
    pkg->Body->ChargeCheckReq()->GoodId = goodId;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_CHARGE_CHECK_RES, CSMsgDelegate::Method(this, &ShopNetMgr::ChargeCheckRes), true);
}

// False means either no diamonds or not known yet. The lookup must not insert an entry, as
// operator[] would, or ChargeCheckReq would take the goods as known and skip its query.
bool ShopNetMgr::GetGoodsHasDiamond(uint32_t goodId) const {
    auto it = m_goodsHasDiamond.find(goodId);
    return it != m_goodsHasDiamond.end() && it->second;
}

void ShopNetMgr::ChargeCheckRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = Checked(result, pkg, "CSChargeCheckRes", &net::CSPkgBody::ChargeCheckRes);
    if (res == nullptr) return;
    // The price is read from the stored catalogue, not from the answer, and decides between
    // vouchers and a charge.
    const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(res->GoodId);
    if (goods == nullptr) {
        // The price cannot be read: nothing is bought.
        DLogger::Error("charge check for goods {0} the catalogue lacks", res->GoodId);
        ShopUi::ShowTipText(ShopText::kGetGoodsInfoFailed, res->GoodId);
        return;
    }
    const int32_t price = goods->Price;
    const ResDef::VoucherConfig* voucher = ItemConfigMgr::Instance().GetVoucherConfig();
    // A face value of 0 would divide by zero below, so vouchers are set aside and the purchase
    // continues as an ordinary charge.
    if (voucher != nullptr && voucher->FaceValue < 1) {
        DLogger::Error("voucher {0} has no face value; paying without vouchers", voucher->ItemID);
        voucher = nullptr;
    }
    if (voucher != nullptr) {
        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        // Missing player data counts as having no vouchers.
        const int64_t have = player ? player->GetItemCountByItemId(voucher->ItemID) : 0;
        // Vouchers must cover the whole price; they are not mixed with money. At price 25 and face
        // value 10, three vouchers (30) are enough and ceil(2.5) = 3 are spent, while two (20) are
        // not and RequestCharge takes over. The product is computed in 64 bits so that a large
        // stock does not overflow 32.
        if (have * static_cast<int64_t>(voucher->FaceValue) >= price) {
            const int count = WukMath::CeilToInt(static_cast<float>(price) / static_cast<float>(voucher->FaceValue));
            // max keeps a negative count from becoming a huge unsigned one. The return that
            // follows is what stops the same goods from being charged as well.
            UseVoucherReq(res->GoodId, res->SDKGoodId, voucher->ItemID, static_cast<uint32_t>(std::max(count, 0)));
            return;
        }
    }
    RequestCharge(res->GoodId, res->SDKGoodId);
}

// Reached when vouchers are absent, unusable or too few.
void ShopNetMgr::RequestCharge(uint32_t goodId, uint32_t sdkGoodId) { ChargeMgr::Instance().StartCharge(goodId, sdkGoodId); }

void ShopNetMgr::UseVoucherReq(uint32_t goodId, uint32_t sdkGoodId, uint32_t voucherId, uint32_t voucherCnt) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_USE_VOUCHER_REQ);
    if (!pkg) return;
    net::CSUseVoucherReq& req = *pkg->Body->UseVoucherReq();
    req.SDKGoodID = sdkGoodId;
    req.GoodID = goodId;
    req.VoucherID = voucherId;
    req.VoucherCnt = voucherCnt;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_USE_VOUCHER_RES, CSMsgDelegate::Method(this, &ShopNetMgr::UseVoucherRes), true);
}

void ShopNetMgr::UseVoucherRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* res = Checked(result, pkg, "CSUseVoucherRes", &net::CSPkgBody::UseVoucherRes))
        ShopUi::ShowTipText(kTextVoucherUsed, res->CostCnt, res->LeftCnt);
}

void ShopNetMgr::SetTargetGiftReq(uint32_t giftId, uint32_t goodsId) {
    // There is room for one pending goods id only; a second choice before the answer would replace
    // the goods that the first one is to check.
    if (m_IstargetGiftReqProcessing) return;
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_SET_TARGET_GIFT_REQ);
    if (!pkg) return;
    // Set only once the packet exists, so a failed build leaves the flag clear and does not block
    // later choices.
    m_targetGiftGoodsID = goodsId;
    m_IstargetGiftReqProcessing = true;
    pkg->Body->SetTargetGiftReq()->GiftID = giftId;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_SET_TARGET_GIFT_RES, CSMsgDelegate::Method(this, &ShopNetMgr::SetTargetGiftRes), true);
}

void ShopNetMgr::SetTargetGiftRes(CSMsgResult result, const net::CSPkg* pkg) {
    // Cleared before the answer is checked, so an error or a refusal also frees the next choice.
    m_IstargetGiftReqProcessing = false;
    // The goods id comes from the member saved with the request, not from the answer.
    // ChargeCheckReq still applies its own interval.
    if (Checked(result, pkg, "CSSetTargetGiftRes", &net::CSPkgBody::SetTargetGiftRes)) ChargeCheckReq(m_targetGiftGoodsID);
}

}  // namespace KyvGame
