/*
 * Carries the claim requests of several timed activities to the server and routes what comes back.
 * Init ties the push commands to member handlers, so it has to run before a push can reach them.
 * Requests go through SendUpPoolReq, which either awaits an answer with a static handler or sends
 * and leaves the answer to a push. Incoming packages are unwrapped by UpPoolBody, which yields
 * null on an error. From there configuration and state go on to UpPoolDataMgr or to the hooks in
 * SummonHooks, while claim answers end in UpPoolAwardAnswer.
 */
#include "features/summon/uppool/UpPoolNetMgr.h"

#include <memory>
#include <string_view>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/uppool/UpPoolDataMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/MakeUpChargeRecruit.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// The body of a checked package, or null (the check has logged the error).
template <class R>
const R* UpPoolBody(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    // The check has to stay first, because the next line dereferences pkg without a null test of
    // its own.
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return nullptr;
    // A package that passed the check can still lack a body, so callers must treat null as
    // "nothing to do" in that case too.
    return pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
}

// A refusal shows its tip only; otherwise the reward display of the answer's list.
template <class R>
void UpPoolAwardAnswer(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    const R* body = UpPoolBody(result, pkg, typeName, member);
    // The null test must come before ShowResultTip, which reads body->Result. An answer type can
    // use this template only if it has both a Result and a BootyAwardList field.
    if (body == nullptr || ShowResultTip(body->Result)) return;
    ShopUi::ShowReward(body->BootyAwardList);
}

// Builds the package for cmd, lets fill write the request fields, then sends it. fill runs before
// this function returns and is not stored, so callers may capture their parameters by reference.
template <class Fill>
void SendUpPoolReq(int32_t cmd, int32_t resCmd, void (*handler)(CSMsgResult, const net::CSPkg*), Fill&& fill) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(cmd);
    // If no package or body could be built, the request is dropped silently: fill is not run,
    // nothing is sent and the handler is never called.
    if (!pkg || !pkg->Body) return;
    fill(*pkg->Body);
    // With a handler, the response command and the delegate are handed over together with the
    // package, so the answer needs no registration in Init.
    if (handler != nullptr)
        GameClient::Instance().SendCSMsg(*pkg, resCmd, CSMsgDelegate::Function(handler), true);
    else  // awaits nothing and shows no overlay: the answer reaches the push handler of its command
        GameClient::Instance().SendCSMsg(*pkg);
}

}  // namespace

// The delegates are bound to this, so the object must live as long as the client can still
// dispatch these commands.
void UpPoolNetMgr::Init() {
    GameClient& c = GameClient::Instance();
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_CFG, CSMsgDelegate::Method(this, &UpPoolNetMgr::NotifyBuQiLianChongCfg));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_ACT_DATA, CSMsgDelegate::Method(this, &UpPoolNetMgr::NotifyBuQiLianChongActData));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_BUQI_LIANXU_CHARGE_AWARD_DATA, CSMsgDelegate::Method(this, &UpPoolNetMgr::NotifyBuQiLianChongAwardData));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_LIANXU_CHARGE_PARAM_CFG, CSMsgDelegate::Method(this, &UpPoolNetMgr::NotifyBuQiLianChongParamCfg));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_CFG, CSMsgDelegate::Method(this, &UpPoolNetMgr::NotifyLoginActCfg));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_LOGIN_ACT_DATA, CSMsgDelegate::Method(this, &UpPoolNetMgr::NotifyLoginActData));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_CFG, CSMsgDelegate::Method(this, &UpPoolNetMgr::OnNotifyHeroUpStarActCfg));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_HERO_UP_STAR_ACT_DATA, CSMsgDelegate::Method(this, &UpPoolNetMgr::OnNotifyHeroUpStarActData));
    // The one claim answer registered here. SendHeroUpStarActRecvReq sends without a handler, so
    // without this line its answer would not reach OnHeroUpStarActRecvRes. The other five answers
    // travel with their requests.
    c.RegCmdHandle(netMacros::CS_CMD_HERO_UP_STAR_ACT_RECV_RES, CSMsgDelegate::Method(this, &UpPoolNetMgr::OnHeroUpStarActRecvRes));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_GOD_GIFT_CFG, CSMsgDelegate::Method(this, &UpPoolNetMgr::NotifyGodGiftCfg));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_GOD_GIFT_DATA, CSMsgDelegate::Method(this, &UpPoolNetMgr::NotifyGodGiftData));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_CFG, CSMsgDelegate::Method(this, &UpPoolNetMgr::NotifyTaskStandardCfg));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_TASK_STANDARD_DATA, CSMsgDelegate::Method(this, &UpPoolNetMgr::NotifyTaskStandardData));
}

// ---- requests

void UpPoolNetMgr::BuQiLianChongGetAwardReq(uint32_t activityType, int32_t day) {
    SendUpPoolReq(netMacros::CS_CMD_BUQI_LIANXU_CHARGE_AWARD_REQ, netMacros::CS_CMD_BUQI_LIANXU_CHARGE_AWARD_RES, &BuQiLianChongGetAwardRes,
                  [&](net::CSPkgBody& b) {
                      // The accessor is called once per field, so the values end up in one request
                      // only because it returns the same object each time.
                      b.BuQiLianXuChargeAwardReq()->ActivityType = activityType;
                      b.BuQiLianXuChargeAwardReq()->Day = day;
                  });
}

// The day is sent as given, with no range check here. A day that cannot be claimed is refused
// through the Result of the answer.
void UpPoolNetMgr::LoginActSignReq(uint32_t activityType, int32_t loginDay) {
    SendUpPoolReq(netMacros::CS_CMD_LOGIN_ACT_SIGN_REQ, netMacros::CS_CMD_LOGIN_ACT_SIGN_RES, &LoginActSignRes, [&](net::CSPkgBody& b) {
        b.LoginActSignReq()->ActivityType = activityType;
        b.LoginActSignReq()->LoginDay = loginDay;
    });
}

// Sends the activity type without a day, so which days are covered is not decided on this side.
void UpPoolNetMgr::OneKeyLoginActSignReq(uint32_t activityType) {
    SendUpPoolReq(netMacros::CS_CMD_ONEKEY_LOGIN_ACT_SIGN_REQ, netMacros::CS_CMD_ONEKEY_LOGIN_ACT_SIGN_RES, &OneKeyLoginActSignRes,
                  [&](net::CSPkgBody& b) { b.OneKeyLoginActSignReq()->ActivityType = activityType; });
}

void UpPoolNetMgr::SendHeroUpStarActRecvReq(uint32_t activityType, uint32_t activityId, uint32_t starLevel) {
    // The null handler selects the plain send in SendUpPoolReq. The response command is not used
    // on that path, which is why 0 is enough.
    SendUpPoolReq(netMacros::CS_CMD_HERO_UP_STAR_ACT_RECV_REQ, 0, nullptr, [&](net::CSPkgBody& b) {
        b.HeroUpStarActRecvReq()->ActivityType = activityType;
        b.HeroUpStarActRecvReq()->ActivityID = activityId;
        b.HeroUpStarActRecvReq()->StarLevel = starLevel;
    });
}

// Takes nothing from the caller: the request always carries Reverse = 1, so the lambda needs no
// captures.
void UpPoolNetMgr::SendGodGiftAwardReq() {
    SendUpPoolReq(netMacros::CS_CMD_GOD_GIFT_AWARD_REQ, netMacros::CS_CMD_GOD_GIFT_AWARD_RES, &GodGiftAwardRes,
                  [](net::CSPkgBody& b) { b.GodGiftAwardReq()->Reverse = 1; });
}

void UpPoolNetMgr::SendTaskStandardAwardReq(uint32_t activityType, uint32_t taskId) {
    SendUpPoolReq(netMacros::CS_CMD_TASK_STANDARD_AWARD_REQ, netMacros::CS_CMD_TASK_STANDARD_AWARD_RES, &TaskStandardAwardRes,
                  [&](net::CSPkgBody& b) {
                      b.TaskStandardAwardReq()->ActivityType = activityType;
                      b.TaskStandardAwardReq()->TaskID = taskId;
                  });
}

// ---- notifications

void UpPoolNetMgr::NotifyBuQiLianChongCfg(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* n = UpPoolBody(result, pkg, "CSNotifyBuQiLianXuChargeActCfg", &net::CSPkgBody::NotifyBuQiLianXuChargeActCfg);
    // Configurations of other activity types are dropped. Nothing is redrawn here, unlike in the
    // two data handlers below.
    if (n != nullptr && n->ActivityType == UpPoolAct::kLianXuCharge) UpPoolDataMgr::Instance().UpdateBuQiLianChongCfg(*n);
}

void UpPoolNetMgr::NotifyBuQiLianChongActData(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* n = UpPoolBody(result, pkg, "CSNotifyBuQiLianXuChargeActData", &net::CSPkgBody::NotifyBuQiLianXuChargeActData);
    if (n == nullptr || n->ActivityType != UpPoolAct::kLianXuCharge) return;
    // The data must be stored before the UI call, which passes no data along and so leaves the
    // view to fetch it from elsewhere.
    UpPoolDataMgr::Instance().UpdateBuQiLianChongActData(*n);
    if (auto* ui = GameEvent::Get<IUpPoolUI>()) ui->UpdateSevenDayChargeData();
}

// Handles the award part of the same activity. It arrives separately from the activity data, so
// both handlers trigger the same redraw.
void UpPoolNetMgr::NotifyBuQiLianChongAwardData(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* n = UpPoolBody(result, pkg, "CSNotifyBQLianXuChargeAwardData", &net::CSPkgBody::NotifyBQLianXuChargeAwardData);
    if (n == nullptr || n->ActivityType != UpPoolAct::kLianXuCharge) return;
    UpPoolDataMgr::Instance().UpdateBuQiLianChongAwardData(*n);
    if (auto* ui = GameEvent::Get<IUpPoolUI>()) ui->UpdateSevenDayChargeData();
}

void UpPoolNetMgr::NotifyBuQiLianChongParamCfg(CSMsgResult result, const net::CSPkg* pkg) {
    // Unlike its three neighbours, this message is stored without a test of the activity type.
    if (const auto* n = UpPoolBody(result, pkg, "CSNotifyLianXuChargeParamCfg", &net::CSPkgBody::NotifyLianXuChargeParamCfg))
        UpPoolDataMgr::Instance().UpdateBuQiLianChongParamCfg(*n);
}

void UpPoolNetMgr::NotifyLoginActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* n = UpPoolBody(result, pkg, "CSNotifyLoginActCfg", &net::CSPkgBody::NotifyLoginActCfg);
    if (n == nullptr) return;
    // kSevenLogin belongs to another feature and goes only to its hook. Other login activities are
    // stored in UpPoolDataMgr, and this return keeps them away from the hook.
    if (n->ActivityType != UpPoolAct::kSevenLogin) return UpPoolDataMgr::Instance().UpdateLoginActCfg(*n);
    // The hook may be unset, and then the configuration is dropped.
    if (SummonHooks::SevenDayLoginActCfg) SummonHooks::SevenDayLoginActCfg(*n);
}

void UpPoolNetMgr::NotifyLoginActData(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* n = UpPoolBody(result, pkg, "CSNotifyLoginActData", &net::CSPkgBody::NotifyLoginActData);
    if (n == nullptr) return;
    // This split must match the one in NotifyLoginActCfg, or the configuration and the state of
    // one activity would end up in different places.
    if (n->ActivityType != UpPoolAct::kSevenLogin) return UpPoolDataMgr::Instance().UpdateLoginActData(*n);
    if (SummonHooks::SevenDayLoginActData) SummonHooks::SevenDayLoginActData(*n);
}

void UpPoolNetMgr::OnNotifyHeroUpStarActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = UpPoolBody(result, pkg, "CSNotifyHeroUpStarActCfg", &net::CSPkgBody::NotifyHeroUpStarActCfg))
        UpPoolDataMgr::Instance().UpdateHeroUpStarActCfg(*n);
}

// Only stores the state. No UI event is raised from here.
void UpPoolNetMgr::OnNotifyHeroUpStarActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = UpPoolBody(result, pkg, "CSNotifyHeroUpStarActData", &net::CSPkgBody::NotifyHeroUpStarActData))
        UpPoolDataMgr::Instance().UpdateHeroUpStarActData(*n);
}

// A member rather than a static function like the other answers, since Init registers it through a
// delegate bound to this.
void UpPoolNetMgr::OnHeroUpStarActRecvRes(CSMsgResult result, const net::CSPkg* pkg) {
    UpPoolAwardAnswer(result, pkg, "CSHeroUpStarActRecvRes", &net::CSPkgBody::HeroUpStarActRecvRes);
}

void UpPoolNetMgr::NotifyGodGiftCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = UpPoolBody(result, pkg, "CSNotifyGodGiftConfig", &net::CSPkgBody::NotifyGodGiftConfig))
        UpPoolDataMgr::Instance().UpdateGodGiftCfg(*n);
}

void UpPoolNetMgr::NotifyGodGiftData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = UpPoolBody(result, pkg, "CSNotifyGodGiftData", &net::CSPkgBody::NotifyGodGiftData))
        UpPoolDataMgr::Instance().UpdateGodGiftData(*n);
}

void UpPoolNetMgr::NotifyTaskStandardCfg(CSMsgResult result, const net::CSPkg* pkg) {
    // The pointer is passed on even when it is null, so UpdateTaskStandardCfg is also called after
    // a failed check or an empty body and has to accept null.
    UpPoolDataMgr::Instance().UpdateTaskStandardCfg(UpPoolBody(result, pkg, "CSNotifyTaskStandardConfig", &net::CSPkgBody::NotifyTaskStandardConfig));
}

void UpPoolNetMgr::NotifyTaskStandardData(CSMsgResult result, const net::CSPkg* pkg) {
    // As with the configuration, null is passed through here instead of being filtered out first.
    UpPoolDataMgr::Instance().UpdateTaskStandardData(UpPoolBody(result, pkg, "CSNotifyTaskStandardData", &net::CSPkgBody::NotifyTaskStandardData));
}

// ---- answers

void UpPoolNetMgr::BuQiLianChongGetAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    UpPoolAwardAnswer(result, pkg, "CSBuQiLianXuChargeAwardRes", &net::CSPkgBody::BuQiLianXuChargeAwardRes);
    // Tests only the message result, not the Result in the body, so a claim the server refused
    // redraws the view as well. A failed message or a null package does not.
    if (result == CSMsgResult::NoError && pkg != nullptr)
        if (auto* ui = GameEvent::Get<IUpPoolUI>()) ui->UpdateSevenDayChargeData();
}

// Shows the outcome only. The signed days are updated later, when NotifyLoginActData stores the
// new state.
void UpPoolNetMgr::LoginActSignRes(CSMsgResult result, const net::CSPkg* pkg) {
    UpPoolAwardAnswer(result, pkg, "CSLoginActSignRes", &net::CSPkgBody::LoginActSignRes);
}

void UpPoolNetMgr::OneKeyLoginActSignRes(CSMsgResult result, const net::CSPkg* pkg) {
    UpPoolAwardAnswer(result, pkg, "CSOneKeyLoginActSignRes", &net::CSPkgBody::OneKeyLoginActSignRes);
}

void UpPoolNetMgr::GodGiftAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    UpPoolAwardAnswer(result, pkg, "CSGodGiftAwardRes", &net::CSPkgBody::GodGiftAwardRes);
}

void UpPoolNetMgr::TaskStandardAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    UpPoolAwardAnswer(result, pkg, "CSTaskStandardAwardRes", &net::CSPkgBody::TaskStandardAwardRes);
}

}  // namespace KyvGame
