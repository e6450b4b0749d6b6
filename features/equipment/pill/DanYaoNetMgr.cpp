/*
 * Sends the two use requests and passes the server's pushed pill counts on to DanYaoDataMgr. The
 * answer callbacks leave those counts alone, so a screen changes when the push arrives, not when
 * the answer does. Init must have run for pushes to reach NotifyDanYaoUseData.
 */
#include "features/equipment/pill/DanYaoNetMgr.h"

#include <memory>

#include "core/util/WukUtil.h"
#include "features/equipment/pill/DanYaoDataMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// The error check comes first, so the package is read here only after the result has passed it.
void DanYaoUseItemRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSDanYaoUseItemRes") || !pkg->Body) return;
    if (const auto* res = pkg->Body->DanYaoUseItemRes()) ShowResultTip(res->Result);
}

void DanYaoUseAllRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSDanYaoUseAllRes") || !pkg->Body) return;
    if (const auto* res = pkg->Body->DanYaoUseAllRes()) ShowResultTip(res->Result);
}

}  // namespace

void DanYaoNetMgr::Init() {
    // Repeated calls to Init register the handler once.
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_DANYAO_USE_DATA,
                                        CSMsgDelegate::Method(this, &DanYaoNetMgr::NotifyDanYaoUseData));
}

void DanYaoNetMgr::NotifyDanYaoUseData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyDanYaoUseData") || !pkg->Body) return;
    // A body that holds no such message is ignored and the counts stay as they were.
    if (const auto* n = pkg->Body->NotifyDanYaoUseData()) DanYaoDataMgr::Instance().UpdateUseData(*n);
}

// Sends the count as given, without looking at the bag or the limit; DanYaoPage asks
// CheckCanEatingById before it calls this.
void DanYaoNetMgr::DanYaoUseItemReq(uint32_t danYaoItemId, int32_t count) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_DANYAO_USE_ITEM_REQ);
    if (!pkg) return;
    pkg->Body->DanYaoUseItemReq()->DanYaoItemID = static_cast<int32_t>(danYaoItemId);
    pkg->Body->DanYaoUseItemReq()->ItemCnt = count;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_DANYAO_USE_ITEM_RES, CSMsgDelegate::Function(&DanYaoUseItemRes), true);
}

// The request names no pill and no amount, so that choice is not made on this side.
void DanYaoNetMgr::DanYaoUseAllReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_DANYAO_USE_ALL_REQ);
    if (!pkg) return;
    pkg->Body->DanYaoUseAllReq()->Reserve = 0;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_DANYAO_USE_ALL_RES, CSMsgDelegate::Function(&DanYaoUseAllRes), true);
}

}  // namespace KyvGame
