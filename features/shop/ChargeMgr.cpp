/*
 * Takes a purchase from the order request to the server's confirmation. StartCharge asks the order
 * service for an order; the answer reaches OnCreateOrder, which checks it step by step and then
 * opens a purchase page, simulates a payment or calls the platform SDK. Those routes only start a
 * payment and record nothing as bought. The confirmation comes separately as a push to
 * OnNotifyChargeSucc, which needs Init to have run; it reports to the SDK and then raises the
 * charge event. No order is remembered in between, so each step works from the ids in the message
 * it receives.
 */
#include "features/shop/ChargeMgr.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/services/DEngineUtil.h"
#include "core/services/DPlatform.h"
#include "core/text/LocalizationManager.h"
#include "core/util/StringFormat.h"
#include "core/util/WukUtil.h"
#include "engine/Application.h"
#include "engine/JsonParse.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpRequestUrl.h"
#include "platform/DWukLib.h"
#include "platform/UrlSafety.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Shop.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/WorldDirMgr.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "session/player/PlayerData.h"

namespace KyvGame {

namespace {

// The three kDeal values are message ids passed as they stand to DWukLib::DealMessage, so changing
// one changes what the platform layer receives.
constexpr int32_t kDealChargeSuccess = 18;
constexpr int32_t kDealSubscribeMonthCard = 26;
constexpr int32_t kDealFirstPay = 27;
constexpr uint8_t kGoodMonthCard = 3;
// An exclusive bound: package ids 0 to 4 are accepted.
constexpr int32_t kMaxPackageIndex = 5;

// The order answer's fields, read strictly: a field of the wrong kind is a malformed answer.
struct OrderAnswer {
    // These two are optional so that a missing key can be told from a bad value; a missing goodid
    // or newItemID simply reads as 0 or empty text.
    std::optional<int64_t> ret;
    std::optional<std::string> orderId;
    int64_t goodId = 0;
    std::string newItemId;
};

// Gives nothing for text that is not a JSON object or that holds a field of the wrong kind. A
// missing field is no error here: {"OrderID":"A77"} comes back with ret unset, while {"ret":"0"}
// is refused whole.
std::optional<OrderAnswer> ReadOrderAnswer(const std::string& text) {
    std::string error;
    std::optional<nlohmann::ordered_json> json = Engine::ParseOrderedJson(text, error);
    if (!json || !json->is_object()) return std::nullopt;
    OrderAnswer answer;
    if (auto it = json->find("ret"); it != json->end()) {
        if (!it->is_number_integer()) return std::nullopt;
        answer.ret = it->get<int64_t>();
    }
    if (auto it = json->find("OrderID"); it != json->end()) {
        // The kind is tested before get because nlohmann's get throws when asked for a string from
        // a value of another kind.
        if (!it->is_string()) return std::nullopt;
        answer.orderId = it->get<std::string>();
    }
    if (auto it = json->find("goodid"); it != json->end()) {
        if (!it->is_number_integer()) return std::nullopt;
        answer.goodId = it->get<int64_t>();
    }
    // This is the one field that may be null; it then counts as no purchase page.
    if (auto it = json->find("newItemID"); it != json->end() && !it->is_null()) {
        if (!it->is_string()) return std::nullopt;
        answer.newItemId = it->get<std::string>();
    }
    return answer;
}

// Needs answer.orderId to be set, as it is dereferenced without a test; OnCreateOrder has checked
// it before the call.
void OpenPurchasePage(const OrderAnswer& answer) {
    // The address comes out of the server's answer and is handed to the system to open, so one
    // such as javascript:alert(1) is stopped here, with a log line and no tip.
    if (!WukGame::IsWebAddress(answer.newItemId)) {
        DLogger::Error("the order names a purchase page that is not a web address; the purchase ends");
        return;
    }
    WukGame::HttpRequestUrl url(answer.newItemId);
    url.AddParam("productid", std::to_string(answer.goodId));
    url.AddParam("app_order_id", *answer.orderId);
    url.AddParam("appid", "1000");
    Engine::Application::OpenURL(url.UrlFullPath());
}

}  // namespace

ChargeMgr& ChargeMgr::Instance() { return DataCenterSys::Instance().ChargeMgr<ChargeMgr>(); }

void ChargeMgr::Init() {
    // Keeps one handler for the push when Init runs again.
    if (m_inited) return;
    m_inited = true;
    GameClient::Instance().RegCmdHandle(net::netMacros::CS_CMD_NOTIFY_CHARGE_SUCC,
                                        CSMsgDelegate::Method(this, &ChargeMgr::OnNotifyChargeSucc));
}

// Returns as soon as the request is handed over; the outcome arrives later in OnCreateOrder.
// Without an order address it logs and ends.
void ChargeMgr::StartCharge(uint32_t goodID, uint32_t sdkGoodID) {
    std::optional<std::string> base = PlatformConfigMgr::Instance().CreateOrderUrl();
    if (!base || base->empty()) {
        DLogger::Error("platform create order url is null");
        return;
    }
    // A missing account or player does not stop the request: uin, platformid and roleid then go
    // out as 0 and channel as empty text.
    const std::shared_ptr<AuthAccountObject>& account = AccountAuthMgr::Instance().CurrAuthAccount();
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    WukGame::HttpRequestUrl url(*base);
    url.AddParam("statistics_name", WukGame::DWukLib::GetStatisticsName());
    url.AddParam("uin", std::to_string(account ? account->uin : 0u));
    url.AddParam("goodid", std::to_string(goodID));
    url.AddParam("sdk_goodid", std::to_string(sdkGoodID));
    url.AddParam("platformid", std::to_string(account ? account->channeltype : 0));
    url.AddParam("worldid", std::to_string(WorldDirMgr::Instance().LoginWorldId()));
    url.AddParam("channel", account ? account->channelname : std::string());
    url.AddParam("device_id", WukGame::DWukLib::GetDeviceID());
    url.AddParam("real_channel", WukGame::DWukLib::GetChannelName());
    url.AddParam("pid", std::to_string(WukGame::DWukLib::GetPackageID()));
    url.AddParam("roleid", std::to_string(player ? player->roleid : 0u));
    WukGame::DHttpRequest::Request(
        url.UrlFullPath(),
        [token = LivenessToken()](int32_t result, const std::optional<std::string>& text) {
            // The answer can arrive after this manager is gone. The callback therefore holds a
            // token instead of the object and tests it before asking for the instance.
            if (!token.expired()) ChargeMgr::Instance().OnCreateOrder(result, text);
        },
        WukGame::DHttpRequest::kDefaultTimeout, false);
}

// The checks run from transport to content, and each failure ends the purchase. Their order
// matters: ret and orderId are dereferenced only after the test that they are present.
void ChargeMgr::OnCreateOrder(int32_t result, const std::optional<std::string>& response) {
    if (result != 0 || !response) {
        ShopUi::ShowTipText(ShopText::kCreateOrderNetError, std::string("NetworkError"));
        return;
    }
    std::optional<OrderAnswer> answer = ReadOrderAnswer(*response);
    if (!answer) {
        DLogger::Error("parse json failed: {0}", *response);
        ShopUi::ShowTipText(ShopText::kParseCreateOrderJsonError);
        return;
    }
    // A missing key, ret here and OrderID below, is only logged; a nonzero ret or an empty order
    // id shows a tip.
    if (!answer->ret) {
        DLogger::Error("parse json failed no ret key {0}", *response);
        return;
    }
    if (*answer->ret != 0) {
        ShopUi::ShowTipText(ShopText::kCreateOrderRetError, *answer->ret);
        return;
    }
    if (!answer->orderId) {
        DLogger::Error("parse json failed no OrderID key {0}", *response);
        return;
    }
    if (answer->orderId->empty()) {
        ShopUi::ShowTipText(ShopText::kCreateOrderEmpty, 0);
        return;
    }
    // The goods are looked up by the id in the answer, since the id given to StartCharge was not
    // kept.
    const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(static_cast<uint32_t>(answer->goodId));
    if (goods == nullptr) {
        ShopUi::ShowTipText(ShopText::kGetGoodsInfoFailed, answer->goodId);
        return;
    }
    // A purchase page takes precedence over both kinds of payment below, whatever the platform.
    if (!answer->newItemId.empty()) {
        OpenPurchasePage(*answer);
        return;
    }
    const float price = static_cast<float>(goods->Price);
    // Asked before the SDK test, so a PC or editor run ends in the simulated payment and does not
    // reach Pay.
    if (WukGame::DPlatform::IsPcOrEditorPlatform()) {
        SimulatorPay(price, *answer->orderId);
        return;
    }
    if (!WukGame::DWukLib::IsSDKVersion()) return;
    int32_t packageId = WukGame::DWukLib::GetPackageID();
    // A negative id uses the first store product, so -1 behaves like 0.
    if (packageId < 0) packageId = 0;
    // The second test keeps the index inside the goods' own product list, should that be shorter
    // than the bound.
    if (packageId >= kMaxPackageIndex || static_cast<size_t>(packageId) >= goods->PlatformID.size()) {
        DLogger::Error("package id {0} has no store product for goods {1}", packageId, goods->GoodsID);
        ShopUi::ShowTipText(ShopText::kGetGoodsInfoFailed, goods->GoodsID);
        return;
    }
    const std::string platformId = goods->PlatformID[static_cast<size_t>(packageId)];
    std::string ext = *answer->orderId;
    // The ext is normally the bare order id, such as A77. With translated texts it becomes an
    // object that also names the store product, PlatformID first because ordered_json keeps
    // insertion order.
    if (LocalizationManager::Instance().NeedTranslate()) {
        nlohmann::ordered_json obj;
        obj["PlatformID"] = platformId;
        obj["OrderID"] = *answer->orderId;
        // The store's product id is the server's text: bytes that are not UTF-8 are replaced, not thrown on.
        ext = obj.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    // A missing pay address does not stop this route; the platform is given empty text in its
    // place.
    WukGame::DWukLib::Pay(std::to_string(answer->goodId), platformId, goods->Name, PlatformConfigMgr::Instance().PayUrl().value_or(""),
                          1, price, ext);
}

void ChargeMgr::SimulatorPay(float price, const std::string& appOrderId) {
    std::optional<std::string> base = PlatformConfigMgr::Instance().PayUrl();
    if (!base || base->empty()) {
        DLogger::Error("platform pay url is null");
        return;
    }
    WukGame::HttpRequestUrl url(*base);
    // A fresh id for the payment itself; the order being paid travels as app_order_id.
    url.AddParam("order_id", WukGame::DEngineUtil::GetGuidString());
    url.AddParam("app_order_id", appOrderId);
    url.AddParam("amount", StringFormat::Format("{0}", price));
    // The answer is ignored, because completion is reported by the server's push.
    WukGame::DHttpRequest::Request(url.UrlFullPath(), [](int32_t, const std::optional<std::string>&) {});
}

void ChargeMgr::OnNotifyChargeSucc(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyChargeSucc")) return;
    const net::CSNotifyChargeSucc* msg = pkg->Body ? pkg->Body->NotifyChargeSucc() : nullptr;
    if (msg == nullptr) return;
    // A refused charge ends here: no flag, no report to the SDK and no event.
    if (msg->Result.Ret != 0) {
        ShopUi::ShowTip(G::R(msg->Result.Ret));
        return;
    }
    ShopDataMgr& data = ShopDataMgr::Instance();
    data.m_chargeReturn = true;
    const net::CSGoodsInfoEntry* goods = data.GetGoodInfo(msg->GoodID);
    // Unknown goods or a build without the SDK skip only the reports; the flag above and the event
    // below do not depend on them.
    if (goods != nullptr && WukGame::DWukLib::IsSDKVersion()) {
        nlohmann::ordered_json charge;
        charge["GoodID"] = std::to_string(goods->GoodsID);
        charge["Price"] = std::to_string(goods->Price);
        charge["OrderID"] = std::to_string(msg->OrderNo);
        charge["GoodName"] = msg->GoodName;
        charge["Money"] = msg->Money;
        charge["Currency"] = msg->CurrencyType;
        charge["PayType"] = msg->PayType;
        const std::string text = charge.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        // The order is first pay, charge, subscription, with the event after them. First pay is
        // sent while the records hold no charge for these goods; an order number of 0 sends no
        // charge report.
        if (!data.CheckIsYHaveCharge(static_cast<int32_t>(msg->GoodID))) WukGame::DWukLib::DealMessage(kDealFirstPay, text);
        if (msg->OrderNo != 0) WukGame::DWukLib::DealMessage(kDealChargeSuccess, text);
        if (goods->GoodType == kGoodMonthCard) WukGame::DWukLib::DealMessage(kDealSubscribeMonthCard, "");
    }
    // The message belongs to the package, which this handler only borrows, so listeners get a
    // shared copy they may keep.
    auto copy = std::make_shared<net::CSNotifyChargeSucc>();
    msg->CopyTo(*copy);
    if (auto* e = GameEvent::Get<IShopLogicEvent>()) e->OnChargeSucc(copy);
}

}  // namespace KyvGame
