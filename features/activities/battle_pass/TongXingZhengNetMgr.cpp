/*
 * Binds the server's pass pushes to their handlers and sends claims and level purchases. A push is
 * unwrapped by PassBody, and a non-null body goes to one of two data modules: TongXingZhengDataMgr
 * for the level passes and the month card, ZhanLingTimeTypeDataMgr for the timed passes. A request
 * hands SendPassReq its own command, the command of its answer, the function that takes the answer
 * and a lambda that fills the body. The class declares no fields, and nothing here tests whether a
 * prize is due, so that check is left to the caller.
 */
#include "features/activities/battle_pass/TongXingZhengNetMgr.h"

#include <memory>
#include <string_view>

#include "features/activities/ActivitiesNet.h"
#include "features/activities/battle_pass/TongXingZhengDataMgr.h"
#include "features/activities/battle_pass/ZhanLingTimeTypeDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/MonthCardTrack.h"
#include "protocol/schema/TimedPass.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

using ActivitiesNet::PassBody;
using ActivitiesNet::PassClaimAnswer;
using ActivitiesNet::SendPassReq;

// Only pushes are registered here, because answer handlers travel with each request through
// SendPassReq. The delegates hold this, so the module must outlive the registrations. A new push
// needs a line here besides its handler, or the handler is never reached.
void TongXingZhengNetMgr::Init() {
    GameClient& c = GameClient::Instance();
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_YUEKA_CFG, CSMsgDelegate::Method(this, &TongXingZhengNetMgr::OnNotifyYueKaCfg));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_YUEKA_DATA, CSMsgDelegate::Method(this, &TongXingZhengNetMgr::OnNotifyYueKaData));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_ZHANLING_LEVEL_CONFIG, CSMsgDelegate::Method(this, &TongXingZhengNetMgr::OnNotifyZhanLingCfg));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_ZHANLING_ACT_PARAM_CONFIG, CSMsgDelegate::Method(this, &TongXingZhengNetMgr::OnNotifyZhanLingStageCfg));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_ZHANLING_DATA, CSMsgDelegate::Method(this, &TongXingZhengNetMgr::OnNotifyZhanLingData));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_SPEC_DATA, CSMsgDelegate::Method(this, &TongXingZhengNetMgr::OnNotifySpecData));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_SPEC_CFG, CSMsgDelegate::Method(this, &TongXingZhengNetMgr::OnNotifySpecCfg));
}

// ---- requests

void TongXingZhengNetMgr::ZhanLingGainPrizeReq(int32_t activityType, int32_t zhanLingLevel, bool isFree) {
    // The lambda captures the parameters by reference, so it has to run before this method
    // returns; a deferred fill would read dead variables. The same holds for the other requests
    // that capture with [&].
    SendPassReq(netMacros::CS_CMD_ZHANLING_LEVEL_AWARD_REQ, netMacros::CS_CMD_ZHANLING_LEVEL_AWARD_RES, &ZhanLingGainPrizeRes,
                [&](net::CSPkgBody& b) {
                    b.ZhanLingLevelAwardReq()->ActivityType = static_cast<uint32_t>(activityType);
                    b.ZhanLingLevelAwardReq()->ZhanLingLevel = zhanLingLevel;
                    b.ZhanLingLevelAwardReq()->IsFree = isFree ? 1 : 0;
                });
}

// No level is named: the activity type and the stage are all the request says about which prizes
// are wanted.
void TongXingZhengNetMgr::ZhanLingOneKeyReq(int32_t activityType, int32_t stage) {
    SendPassReq(netMacros::CS_CMD_ONEKEY_ZHANLING_LEVEL_AWARD_REQ, netMacros::CS_CMD_ONEKEY_ZHANLING_LEVEL_AWARD_RES, &ZhanLingOneKeyRes,
                [&](net::CSPkgBody& b) {
                    b.OneKeyZhanLingLevelAwardReq()->ActivityType = static_cast<uint32_t>(activityType);
                    b.OneKeyZhanLingLevelAwardReq()->Stage = stage;
                });
}

// One command serves both month-card claims. ReqGetAward(5, type) sends getAllAward 0 with level 5
// and that type, while ReqGetAllAward sends 1 with level and type both 0.
void TongXingZhengNetMgr::YueKaAwardReq(uint8_t getAllAward, int32_t yueKaLevel, int32_t awardType) {
    SendPassReq(netMacros::CS_CMD_YUEKA_AWARD_REQ, netMacros::CS_CMD_YUEKA_AWARD_RES, &YueKaAwardRes, [&](net::CSPkgBody& b) {
        b.YueKaAwardReq()->GetAllAward = getAllAward;
        b.YueKaAwardReq()->YueKaLevel = static_cast<uint32_t>(yueKaLevel);
        // The field is eight bits wide, so the type has to lie within 0 to 255; 256 would go out
        // as 0.
        b.YueKaAwardReq()->AwardType = static_cast<uint8_t>(awardType);
    });
}

// No target level or count is sent, so a caller cannot ask for several levels in one request.
void TongXingZhengNetMgr::YueKaForceUpLvReq() {
    SendPassReq(netMacros::CS_CMD_YUEKA_FORCE_UP_LV_REQ, netMacros::CS_CMD_YUEKA_FORCE_UP_LV_RES, &YueKaForceUpLvRes, [](net::CSPkgBody& b) {
        b.YueKaForceUpLvReq()->Reserve = 0;
    });
}

// Single and collective claims share this request through isAll, which is passed on unchanged.
// There are no wrappers as for the month card, so the caller supplies level and type in both
// cases.
void TongXingZhengNetMgr::ZhanLingTimeGainPrizeReq(int32_t activityType, int32_t zhanLingLevel, int32_t type, uint8_t isAll) {
    SendPassReq(netMacros::CS_CMD_SPEC_AWARD_REQ, netMacros::CS_CMD_SPEC_AWARD_RES, &ZhanLingTimeGainPrizeRes, [&](net::CSPkgBody& b) {
        b.SpecAwardReq()->ActivityType = static_cast<uint32_t>(activityType);
        b.SpecAwardReq()->SpecLevel = static_cast<uint32_t>(zhanLingLevel);
        b.SpecAwardReq()->AwardType = static_cast<uint8_t>(type);
        b.SpecAwardReq()->GetAllAward = isAll;
    });
}

// Several timed passes can exist side by side, so the purchase names its activity type, which the
// month card's request has no need to do.
void TongXingZhengNetMgr::ZhanLingTimeUpdateLvReq(int32_t activityType) {
    SendPassReq(netMacros::CS_CMD_SPEC_FORCE_UP_LV_REQ, netMacros::CS_CMD_SPEC_FORCE_UP_LV_RES, &ZhanLingTimeUpdateLvRes,
                [&](net::CSPkgBody& b) { b.SpecForceUpLvReq()->ActivityType = static_cast<uint32_t>(activityType); });
}

// ---- notifications

void TongXingZhengNetMgr::OnNotifyYueKaCfg(CSMsgResult result, const net::CSPkg* pkg) {
    // A null from PassBody ends the handling here, and the data module keeps the records it had.
    // The other push handlers follow the same pattern.
    if (const auto* n = PassBody(result, pkg, "CSNotifyYueKaCfg", &net::CSPkgBody::NotifyYueKaCfg)) TongXingZhengDataMgr::Instance().OnNotifyYueKaCfg(*n);
}

void TongXingZhengNetMgr::OnNotifyYueKaData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = PassBody(result, pkg, "CSNotifyYueKaData", &net::CSPkgBody::NotifyYueKaData)) TongXingZhengDataMgr::Instance().OnNotifyYueKaData(*n);
}

void TongXingZhengNetMgr::OnNotifyZhanLingCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = PassBody(result, pkg, "CSNotifyZhanLingLevelConfig", &net::CSPkgBody::NotifyZhanLingLevelConfig))
        TongXingZhengDataMgr::Instance().OnNotifyZhanLingCfg(*n);
}

void TongXingZhengNetMgr::OnNotifyZhanLingStageCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = PassBody(result, pkg, "CSNotifyZhanLingActParamConfig", &net::CSPkgBody::NotifyZhanLingActParamConfig))
        TongXingZhengDataMgr::Instance().OnNotifyZhanLingStageCfg(*n);
}

void TongXingZhengNetMgr::OnNotifyZhanLingData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = PassBody(result, pkg, "CSNotifyZhanLingData", &net::CSPkgBody::NotifyZhanLingData))
        TongXingZhengDataMgr::Instance().OnNotifyZhanLingData(*n);
}

void TongXingZhengNetMgr::OnNotifySpecData(CSMsgResult result, const net::CSPkg* pkg) {
    // The timed-pass module copies each entry it keeps, so it does not depend on pkg after the
    // handler returns.
    if (const auto* n = PassBody(result, pkg, "CSNotifySpecData", &net::CSPkgBody::NotifySpecData))
        ZhanLingTimeTypeDataMgr::Instance().UpdateZhanLingTimeData(*n);
}

void TongXingZhengNetMgr::OnNotifySpecCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = PassBody(result, pkg, "CSNotifySpecCfg", &net::CSPkgBody::NotifySpecCfg)) ZhanLingTimeTypeDataMgr::Instance().UpdateZhanLingTimeCfg(*n);
}

// ---- answers

void TongXingZhengNetMgr::ZhanLingGainPrizeRes(CSMsgResult result, const net::CSPkg* pkg) {
    // The two member pointers select the answer's body and the reward list inside it. The list is
    // called BootyAwardList in the level-pass answers but BootyList in those of the month card and
    // the timed passes, so a handler copied from another needs both pointers adapted.
    PassClaimAnswer(result, pkg, "CSZhanLingLevelAwardRes", &net::CSPkgBody::ZhanLingLevelAwardRes, &net::CSZhanLingLevelAwardRes::BootyAwardList);
}

void TongXingZhengNetMgr::ZhanLingOneKeyRes(CSMsgResult result, const net::CSPkg* pkg) {
    PassClaimAnswer(result, pkg, "CSOneKeyZhanLingLevelAwardRes", &net::CSPkgBody::OneKeyZhanLingLevelAwardRes,
                    &net::CSOneKeyZhanLingLevelAwardRes::BootyAwardList);
}

void TongXingZhengNetMgr::YueKaAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    PassClaimAnswer(result, pkg, "CSYueKaAwardRes", &net::CSPkgBody::YueKaAwardRes, &net::CSYueKaAwardRes::BootyList);
}

void TongXingZhengNetMgr::ZhanLingTimeGainPrizeRes(CSMsgResult result, const net::CSPkg* pkg) {
    PassClaimAnswer(result, pkg, "CSSpecAwardRes", &net::CSPkgBody::SpecAwardRes, &net::CSSpecAwardRes::BootyList);
}

void TongXingZhengNetMgr::YueKaForceUpLvRes(CSMsgResult result, const net::CSPkg* pkg) {
    // A level purchase has no reward list to pass on, so the result code goes to the tip instead,
    // whatever its value.
    if (const auto* r = PassBody(result, pkg, "CSYueKaForceUpLvRes", &net::CSPkgBody::YueKaForceUpLvRes)) ShowResultTip(r->Result);
}

void TongXingZhengNetMgr::ZhanLingTimeUpdateLvRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* r = PassBody(result, pkg, "CSSpecForceUpLvRes", &net::CSPkgBody::SpecForceUpLvRes)) ShowResultTip(r->Result);
}

}  // namespace KyvGame
