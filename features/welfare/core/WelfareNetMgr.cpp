/*
 * Connects the game server's welfare messages to the client's stores and popups, in both
 * directions. Init ties server commands to handlers; a handler first gets its record out of the
 * package and then passes it to WelfareDataMgr or NewServerRevelryDataMgr. A request method builds
 * a package, fills the body and sends it, in most cases naming the answer command and its handler
 * in the same call. Answer handlers write nothing to the stores, they only report the result to
 * the player. Init has to run before a push, or the answer to the level limit gift purchase, can
 * reach its handler here.
 */
#include "features/welfare/core/WelfareNetMgr.h"

#include <memory>
#include <string_view>

#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetUtil.h"
#include "features/welfare/revelry/NewServerRevelryDataMgr.h"
#include "features/welfare/signin/SevenDaySignInNetMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/FashionRankGuide.h"
#include "protocol/schema/QuickBuy.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

using WelfareNet::AwardAnswer;
using WelfareNet::Body;
using WelfareNet::SendWithAnswer;

namespace {

// Cast once here because the lookup by shop type works on the plain number that the configuration
// entries carry in ShopType, not on the enum.
constexpr int32_t kDailyShopTypeFree = static_cast<int32_t>(net::DailyChargeShopType::DC_SHOP_TYPE_FREE);

// The three second-week answers share one stateless handler each.
void SecondWeekTaskRes(CSMsgResult r, const net::CSPkg* p) {
    // The two member pointers are a path into the package: the first picks the record in the body,
    // the second the reward list inside that record. The command, the name string and both
    // pointers have to stay on the same message when one of these lines is copied for a new
    // answer.
    AwardAnswer(r, p, "CSSecondWeekActTaskRes", &net::CSPkgBody::SecondWeekActTaskRes, &net::CSSecondWeekActTaskRes::BootyAwardList);
}
void SecondWeekAwardRes(CSMsgResult r, const net::CSPkg* p) {
    // Differs from its neighbours only in the record it reads. A free function is enough, since an
    // answer is handled from its package alone and needs no state of the manager.
    AwardAnswer(r, p, "CSSecondWeekActAwardRes", &net::CSPkgBody::SecondWeekActAwardRes, &net::CSSecondWeekActAwardRes::BootyAwardList);
}
void SecondWeekGiftRes(CSMsgResult r, const net::CSPkg* p) {
    AwardAnswer(r, p, "CSSecondWeekActGiftRes", &net::CSPkgBody::SecondWeekActGiftRes, &net::CSSecondWeekActGiftRes::BootyAwardList);
}

}  // namespace

// Registers 46 commands: 15 through own and 31 through RegPush. Calling it again must leave one
// handler per command, because a doubled handler would apply each notification twice and show
// reward popups twice. A command added here also belongs in the table of the registration test.
void WelfareNetMgr::Init() {
    GameClient& c = GameClient::Instance();
    // For handlers that are ordinary methods: the delegate binds this object to the method, so the
    // manager has to stay alive as long as the registration does. The parameter type accepts only
    // non-static methods, so a static handler cannot go through here. Capturing the client by
    // reference is fine because the lambda is used only during Init.
    auto own = [this, &c](int32_t cmd, void (WelfareNetMgr::*handler)(CSMsgResult, const net::CSPkg*)) {
        c.RegCmdHandle(cmd, CSMsgDelegate::Method(this, handler));
    };
    using WelfareNet::RegPush;
    // One push handler per welfare notification, in this order.
    own(netMacros::CS_CMD_NOTIFY_FIRST_CHARGE_ACT_CFG, &WelfareNetMgr::NotifyFirstChargeActCfg);
    own(netMacros::CS_CMD_NOTIFY_FIRST_CHARGE_ACT_DATA, &WelfareNetMgr::NotifyFirstChargeActData);
    // Static handlers go through RegPush instead, since the address of a static method is a plain
    // function pointer and no object has to be bound. Making a handler static, or no longer
    // static, therefore means changing its registration line as well.
    RegPush(netMacros::CS_CMD_NOTIFY_FESTIVAL_SIGN_ACT_CFG, &WelfareNetMgr::NotifyFestivalSignActCfg);
    RegPush(netMacros::CS_CMD_NOTIFY_FESTIVAL_SIGN_ACT_DATA, &WelfareNetMgr::NotifyFestivalSignActData);
    own(netMacros::CS_CMD_NOTIFY_TARGET_GIFT_DATA, &WelfareNetMgr::NotifyTargetGiftData);
    RegPush(netMacros::CS_CMD_GET_DAILY_SIGN_ACT_DATA_RES, &WelfareNetMgr::SignInDataRes);
    RegPush(netMacros::CS_CMD_NOTIFY_CARNIVAL_TASK_DATA, &WelfareNetMgr::NotifyCarnivalTaskData);
    RegPush(netMacros::CS_CMD_NOTIFY_CARNIVAL_SUB_TASK_CFG, &WelfareNetMgr::NotifyCarnivalSubTaskCfg);
    RegPush(netMacros::CS_CMD_NOTIFY_CARNIVAL_TASK_CFG, &WelfareNetMgr::NotifyCarnivalTaskCfg);
    RegPush(netMacros::CS_CMD_NOTIFY_CARNIVAL_TASK_CNT_AWARD_CFG, &WelfareNetMgr::NotifyCarnivalTaskCntAwardCfg);
    RegPush(netMacros::CS_CMD_NOTIFY_CARNIVAL_ICON_CFG, &WelfareNetMgr::NotifyCarnivalIconCfg);
    RegPush(netMacros::CS_CMD_CHARGE_CARNIVAL_GIFT_NOTIFY, &WelfareNetMgr::NotifyChargeCarnivalGift);
    own(netMacros::CS_CMD_NOTIFY_DAILY_CHARGE_ACT_CFG, &WelfareNetMgr::NotifyDailyTeHuiActCfg);
    own(netMacros::CS_CMD_NOTIFY_DAILY_CHARGE_ACT_DATA, &WelfareNetMgr::NotifyDailyChargeActData);
    own(netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG, &WelfareNetMgr::NotifyLevelLimitGiftCfg);
    own(netMacros::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA, &WelfareNetMgr::NotifyLevelLimitGiftData);
    // An answer registered like a push: SendLevelLimitGiftBuyReq names no handler when it sends,
    // so this line is the only link in this file between that purchase and its reward popup.
    own(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_RES, &WelfareNetMgr::HandLevelLimitGiftBuyRes);
    // Also an answer command by name, yet registered for good. The matching request awaits
    // nothing, so the record is taken whenever it arrives.
    RegPush(netMacros::CS_CMD_GET_CUMU_CHARGE_CONF_RES, &WelfareNetMgr::HandGetCumuChargeConfRes);
    RegPush(netMacros::CS_CMD_GET_CUMU_CHARGE_DATA_RES, &WelfareNetMgr::HandGetCumuChargeDataRes);
    own(netMacros::CS_CMD_NOTIFY_SECOND_WEEK_ACT_CFG, &WelfareNetMgr::OnNotifySecondWeekActCfg);
    own(netMacros::CS_CMD_NOTIFY_SECOND_WEEK_ACT_DATA, &WelfareNetMgr::OnNotifySecondWeekActData);
    RegPush(netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_ACT_CFG, &WelfareNetMgr::NotifyLianXuChargeActCfg);
    RegPush(netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_ACT_DATA, &WelfareNetMgr::NotifyLianXuChargeActData);
    RegPush(netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_AWARD_DATA, &WelfareNetMgr::NotifyLianXuChargeAwardData);
    RegPush(netMacros::CS_CMD_NOTIFY_HERO_RECRUIT_ACT_CFG, &WelfareNetMgr::NotifyHeroRecruitActCfg);
    RegPush(netMacros::CS_CMD_NOTIFY_HERO_RECRUIT_ACT_DATA, &WelfareNetMgr::NotifyHeroRecruitActData);
    RegPush(netMacros::CS_CMD_NOTIFY_COLLECT_ACT_CFG, &WelfareNetMgr::NotifyCollectActCfg);
    RegPush(netMacros::CS_CMD_NOTIFY_COLLECT_ACT_BASE_CFG, &WelfareNetMgr::CSNotifyCollectActBaseCfg);
    RegPush(netMacros::CS_CMD_NOTIFY_COLLECT_ACT_DATA, &WelfareNetMgr::NotifyCollectActData);
    RegPush(netMacros::CS_CMD_NOTIFY_ACT_RANK_CFG, &WelfareNetMgr::NotifyActRankCfg);
    RegPush(netMacros::CS_CMD_NOTIFY_ACT_RANK_BOOTY_CFG, &WelfareNetMgr::NotifyActRankBootyCfg);
    RegPush(netMacros::CS_CMD_NOTIFY_ACT_RANK_TASK_DATA, &WelfareNetMgr::NotifyOpenRankTaskData);
    RegPush(netMacros::CS_CMD_NOTIFY_ACT_RANK_TASK_CFG, &WelfareNetMgr::NotifyOpenRankTaskCfg);
    RegPush(netMacros::CS_CMD_NOTIFY_ACT_OPEN_RANK_CFG, &WelfareNetMgr::NotifyOpenRankUICfg);
    own(netMacros::CS_CMD_NOTIFY_CUSTOM_BAY_CONFIG, &WelfareNetMgr::OnNotifyOptionalCfg);
    own(netMacros::CS_CMD_CUSTOM_BAG_DATA_RES, &WelfareNetMgr::OnNotifyOptionalData);
    own(netMacros::CS_CMD_NOTIFY_CUSTOM_BAG_BUY_SUCC_AWARD, &WelfareNetMgr::OnNotifyCustomBagBuySuccAward);
    RegPush(netMacros::CS_CMD_NOTIFY_ACT_RESOURCE_CFG, &WelfareNetMgr::NotifyActResourceCfg);
    RegPush(netMacros::CS_CMD_NOTIFY_NOVICE_REWARD_ACT_CFG, &WelfareNetMgr::NotifyNoviceRewardActCfg);
    RegPush(netMacros::CS_CMD_NOTIFY_NOVICE_REWARD_ACT_DATA, &WelfareNetMgr::NotifyNoviceRewardActData);
    RegPush(netMacros::CS_CMD_GET_CUMU_CONSUME_CONF_RES, &WelfareNetMgr::OnGetCumuConsumeConfRes);
    RegPush(netMacros::CS_CMD_GET_CUMU_CONSUME_DATA_RES, &WelfareNetMgr::OnGetCumuConsumeDataRes);
    own(netMacros::CS_CMD_MONEYTREE_CONFIG_NOTIFY, &WelfareNetMgr::NotifyMoneyTreeCfgs);
    own(netMacros::CS_CMD_MONEYTREE_DATA_NOTIFY, &WelfareNetMgr::NotifyMoneyTreeData);
    RegPush(netMacros::CS_CMD_STORE_COMMENT_GUIDE_CONFIG_NOTIFY, &WelfareNetMgr::NotifyStoreCommentActCfg);
    RegPush(netMacros::CS_CMD_STORE_COMMENT_GUIDE_DATA_NOTIFY, &WelfareNetMgr::NotifyStoreCommentActData);
}

// ---- notifications

void WelfareNetMgr::NotifyFirstChargeActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    // Body yields null when there is no usable record, and the handler then ends without touching
    // the store, which keeps what it had. The pointer leads into the received package, so it is
    // used at once and not kept here.
    if (const auto* b = Body(result, pkg, "CSNotifyFirstChargeActCfg", &net::CSPkgBody::NotifyFirstChargeActCfg))
        WelfareDataMgr::Instance().UpdataFirstChargeCfg(*b);
}

void WelfareNetMgr::NotifyFirstChargeActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = Body(result, pkg, "CSNotifyFirstChargeActData", &net::CSPkgBody::NotifyFirstChargeActData))
        WelfareDataMgr::Instance().UpdataFirstChargeData(*b);
}

void WelfareNetMgr::NotifyTargetGiftData(CSMsgResult result, const net::CSPkg* pkg) {
    // This handler checks for errors itself instead of going through Body, because a missing
    // record has to be passed on here and not dropped. The next line reads pkg directly, so it
    // counts on this check to have returned for a null package.
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyTargetGiftData")) return;
    // With no body the store is still called, with a null pointer, so UpdateTargetGiftData has to
    // accept null. Replacing this with the Body pattern of the other handlers would silently skip
    // that call.
    WelfareDataMgr::Instance().UpdateTargetGiftData(pkg->Body ? pkg->Body->NotifyTargetGiftData() : nullptr);
}

void WelfareNetMgr::NotifyDailyTeHuiActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    // The message is named after the daily charge activity while the store method carries the
    // TeHui name; both belong to the one configuration that ResFreeDailyTeHuiActAward later reads.
    if (const auto* b = Body(result, pkg, "CSNotifyDailyChargeActConfig", &net::CSPkgBody::NotifyDailyChargeActConfig))
        WelfareDataMgr::Instance().NotifyDailyTeHuiActCfg(*b);
}

void WelfareNetMgr::NotifyDailyChargeActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = Body(result, pkg, "CSNotifyDailyChargeActData", &net::CSPkgBody::NotifyDailyChargeActData))
        WelfareDataMgr::Instance().NotifyDailyTeHuiActData(*b);
}

void WelfareNetMgr::NotifyLevelLimitGiftCfg(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* b = Body(result, pkg, "CSNotifyLevelLimitGiftCfg", &net::CSPkgBody::NotifyLevelLimitGiftCfg);
    if (b == nullptr) return;
    // The record is copied out of the package and the store gets a plain pointer to the copy. The
    // unique_ptr frees that copy when the handler returns, so the pointer is valid only during the
    // call and UpdataLevelLimitGiftRes must not hold on to it.
    auto copy = std::make_unique<net::CSNotifyLevelLimitGiftCfg>();
    b->CopyTo(*copy);
    WelfareDataMgr::Instance().UpdataLevelLimitGiftRes(copy.get());
}

void WelfareNetMgr::NotifyLevelLimitGiftData(CSMsgResult result, const net::CSPkg* pkg) {
    // Passes the pointer itself, without a copy as in the configuration handler above; it is never
    // null at this point.
    if (const auto* b = Body(result, pkg, "CSNotifyLevelLimitGiftData", &net::CSPkgBody::NotifyLevelLimitGiftData))
        WelfareDataMgr::Instance().HandLevelLimitGiftData(b);
}

void WelfareNetMgr::HandLevelLimitGiftBuyRes(CSMsgResult result, const net::CSPkg* pkg) {
    // A refusal ends in a tip even if the reward list is filled; with Ret at 0 the same list opens
    // the popup.
    AwardAnswer(result, pkg, "CSLevelLimitGiftBuyRes", &net::CSPkgBody::LevelLimitGiftBuyRes, &net::CSLevelLimitGiftBuyRes::BootyAwardList);
}

void WelfareNetMgr::OnNotifySecondWeekActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    // The second-week records go to a store of their own, not to WelfareDataMgr.
    if (const auto* b = Body(result, pkg, "CSNotifySecondWeekActCfg", &net::CSPkgBody::NotifySecondWeekActCfg))
        NewServerRevelryDataMgr::Instance().UpdateCfg(*b);
}

void WelfareNetMgr::OnNotifySecondWeekActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = Body(result, pkg, "CSNotifySecondWeekActData", &net::CSPkgBody::NotifySecondWeekActData))
        NewServerRevelryDataMgr::Instance().UpdateData(*b);
}

// ---- requests

void WelfareNetMgr::SendFirstChargeGiftAwardReq(int32_t dangWei) {
    // BuildCSMsg can come back empty. The request is then dropped without a tip and without a
    // handler being called, so a caller gets no sign that nothing was sent. The other request
    // methods below begin the same way.
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FIRST_CHARGE_GIFT_AWARD_REQ);
    if (!pkg) return;
    pkg->Body->FirstChargeGiftAwardReq()->DangWei = dangWei;
    // The answer command and its handler travel with the request, which is why
    // HandFirstChargeGiftAwardRes is missing from Init. Request, answer command and handler have
    // to be changed together.
    SendWithAnswer(*pkg, netMacros::CS_CMD_FIRST_CHARGE_GIFT_AWARD_RES, &WelfareNetMgr::HandFirstChargeGiftAwardRes);
}

void WelfareNetMgr::HandFirstChargeGiftAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    AwardAnswer(result, pkg, "CSFirstChargeGiftAwardRes", &net::CSPkgBody::FirstChargeGiftAwardRes,
                &net::CSFirstChargeGiftAwardRes::BootyAwardList);
}

void WelfareNetMgr::BuyTargetGiftReq(uint32_t giftID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_TARGET_GIFT_REQ);
    if (!pkg) return;
    pkg->Body->BuyTargetGiftReq()->GiftID = giftID;
    SendWithAnswer(*pkg, netMacros::CS_CMD_BUY_TARGET_GIFT_RES, &WelfareNetMgr::BuyTargetGiftRes);
}

void WelfareNetMgr::BuyTargetGiftRes(CSMsgResult result, const net::CSPkg* pkg) {
    // The list in this record is called BootyList, not BootyAwardList as in most of the other
    // answers.
    AwardAnswer(result, pkg, "CSBuyTargetGiftRes", &net::CSPkgBody::BuyTargetGiftRes, &net::CSBuyTargetGiftRes::BootyList);
}

void WelfareNetMgr::ReqFreeDailyTeHuiActAward(int32_t shopID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_AWARD_DAILY_CHARGE_ACT_REQ);
    if (!pkg) return;
    pkg->Body->AwardDailyChargeActReq()->ShopID = shopID;
    SendWithAnswer(*pkg, netMacros::CS_CMD_AWARD_DAILY_CHARGE_ACT_RES, &WelfareNetMgr::ResFreeDailyTeHuiActAward);
}

// Looks the offer up by its type, not by the shop ID that was requested. If the configuration
// holds a normal offer with 60 and a free one with 1000 and 5, the popup shows 1000 and 5. Without
// a free entry in the store nothing is shown, even though the award succeeded, so the
// configuration has to arrive before the answer.
void WelfareNetMgr::ResFreeDailyTeHuiActAward(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* body = Body(result, pkg, "CSAwardDailyChargeActRes", &net::CSPkgBody::AwardDailyChargeActRes);
    // The order matters: the null test guards the read of Result. ShowResultTip returns true once
    // it has dealt with a refusal, and stopping there keeps the popup from following a tip.
    if (body == nullptr || ShowResultTip(body->Result)) return;
    // The answer carries no list: the popup shows the free offer as configured.
    if (const net::CSDailyChargeActCfgEntry* free = WelfareDataMgr::Instance().GetDailyTeHuiActCfgByType(kDailyShopTypeFree))
        ShopUi::ShowReward(free->BootyAwardList);
}

void WelfareNetMgr::SendLevelLimitGiftBuyReq(uint32_t activityType, uint32_t dangwei, uint32_t giftType) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ);
    if (!pkg) return;
    // The body record is fetched once because three fields are filled. They share one type, so a
    // swapped pair of arguments would compile unnoticed.
    net::CSLevelLimitGiftBuyReq* req = pkg->Body->LevelLimitGiftBuyReq();
    req->ActivityType = activityType;
    req->DangWei = dangwei;
    req->GiftType = giftType;
    // Sent without an answer command, unlike its neighbours; the result comes back through the
    // handler that Init registered.
    WelfareNet::SendBare(*pkg);
}

void WelfareNetMgr::SendSecondWeekActTaskReq(uint32_t taskId) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_SECOND_WEEK_ACT_TASK_REQ);
    if (!pkg) return;
    pkg->Body->SecondWeekActTaskReq()->TaskID = taskId;
    // Passes a free function of this file where the other requests pass a static method;
    // SendWithAnswer takes either, as neither needs an object.
    SendWithAnswer(*pkg, netMacros::CS_CMD_SECOND_WEEK_ACT_TASK_RES, &SecondWeekTaskRes);
}

void WelfareNetMgr::SendSecondWeekActAwardReq(uint32_t taskDay) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_SECOND_WEEK_ACT_AWARD_REQ);
    if (!pkg) return;
    pkg->Body->SecondWeekActAwardReq()->TaskDay = taskDay;
    SendWithAnswer(*pkg, netMacros::CS_CMD_SECOND_WEEK_ACT_AWARD_RES, &SecondWeekAwardRes);
}

// Despite its general name this buys a second-week gift only: both commands and the answer handler
// belong to that activity.
void WelfareNetMgr::SendBuyGift(uint32_t giftId) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_SECOND_WEEK_ACT_GIFT_REQ);
    if (!pkg) return;
    pkg->Body->SecondWeekActGiftReq()->GiftID = giftId;
    SendWithAnswer(*pkg, netMacros::CS_CMD_SECOND_WEEK_ACT_GIFT_RES, &SecondWeekGiftRes);
}

void WelfareNetMgr::FuncOpenBootyReq(int32_t funcOpenId) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FUNC_OPEN_BOOTY_REQ);
    if (!pkg) return;
    pkg->Body->FuncOpenBootyReq()->FuncOpenID = funcOpenId;
    SendWithAnswer(*pkg, netMacros::CS_CMD_FUNC_OPEN_BOOTY_RES, &WelfareNetMgr::FuncOpenBootyRes);
}

void WelfareNetMgr::FuncOpenBootyRes(CSMsgResult result, const net::CSPkg* pkg) {
    // Reads BootyList, as the target gift answer does.
    AwardAnswer(result, pkg, "CSFuncOpenBootyRes", &net::CSPkgBody::FuncOpenBootyRes, &net::CSFuncOpenBootyRes::BootyList);
}

}  // namespace KyvGame
