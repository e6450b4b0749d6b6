// The welfare net module's carnival pushes and requests.

#include "features/welfare/core/WelfareNetMgr.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/welfare/carnival/SevenDayHappyDataMgr.h"
#include "features/welfare/core/WelfareNetUtil.h"
#include "net/game/ProtoUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Can be null when nobody provides the interface, so the callers test it before raising an event.
IWelfareUI* CarnivalEvents() { return GameEvent::Get<IWelfareUI>(); }

// A configuration of another activity is dropped without event.
template <class R>
bool RouteCfg(const R& cfg, void (CarnivalSet::*update)(const R&)) {
    // The check is needed because Set gives the seven-day set for any id other than 21002: without
    // it a configuration for 30000 would overwrite the seven-day one.
    if (cfg.ActivityID != SevenDayHappyDataMgr::SevenActivity && cfg.ActivityID != SevenDayHappyDataMgr::FourteenActivity) return false;
    (SevenDayHappyDataMgr::Instance().Set(cfg.ActivityID).*update)(cfg);
    // Tells the caller that the configuration was stored, which is its condition for raising the
    // change event.
    return true;
}

}  // namespace

// The result of the routing is not used: the data-change event goes out even when no entry was
// stored, since the number of running carnivals may still have changed. It follows the entrance
// check that each stored entry raises on its own.
void WelfareNetMgr::NotifyCarnivalTaskData(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* b = WelfareNet::Body(result, pkg, "CSNotifyCarnivalTaskData", &net::CSPkgBody::NotifyCarnivalTaskData);
    if (b == nullptr) return;
    SevenDayHappyDataMgr::Instance().UpdateCarnivalTaskData(*b);
    if (IWelfareUI* e = CarnivalEvents()) e->OnSevenDayDataChange();
}

// The member pointer picks which map of the edition is replaced. The event comes after the store,
// so a listener reads the new sub-tasks.
void WelfareNetMgr::NotifyCarnivalSubTaskCfg(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* b = WelfareNet::Body(result, pkg, "CSNotifyCarnivalSubTaskCfg", &net::CSPkgBody::NotifyCarnivalSubTaskCfg);
    if (b != nullptr && RouteCfg(*b, &CarnivalSet::UpdateSubTaskCfg))
        if (IWelfareUI* e = CarnivalEvents()) e->OnSevenDaySubTaskCfgChange();
}

// Replaces the edition's tasks and day lists. Pointers taken earlier from GetTaskCfg are dead by
// the time the event goes out, so listeners have to look them up again.
void WelfareNetMgr::NotifyCarnivalTaskCfg(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* b = WelfareNet::Body(result, pkg, "CSNotifyCarnivalTaskCfg", &net::CSPkgBody::NotifyCarnivalTaskCfg);
    if (b != nullptr && RouteCfg(*b, &CarnivalSet::UpdateTaskCfg))
        if (IWelfareUI* e = CarnivalEvents()) e->OnSevenDayTaskCfgChange();
}

// Stores the count boxes but does not work out the red flag again; that happens with the edition's
// next progress push.
void WelfareNetMgr::NotifyCarnivalTaskCntAwardCfg(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* b = WelfareNet::Body(result, pkg, "CSNotifyCarnivalTaskCntAwardCfg", &net::CSPkgBody::NotifyCarnivalTaskCntAwardCfg);
    if (b != nullptr && RouteCfg(*b, &CarnivalSet::UpdateTaskAwardCfg))
        if (IWelfareUI* e = CarnivalEvents()) e->OnSevenDayTaskCntAwardCfgChange();
}

void WelfareNetMgr::NotifyCarnivalIconCfg(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* b = WelfareNet::Body(result, pkg, "CSNotifyCarnivalIconCfg", &net::CSPkgBody::NotifyCarnivalIconCfg);
    if (b == nullptr) return;
    // The push names no activity: it lands in the seven-day set.
    SevenDayHappyDataMgr::Instance().Set(SevenDayHappyDataMgr::SevenActivity).UpdateIconCfg(*b);
    // Raised for any push with a body, as there is no activity id here that could turn it away.
    if (IWelfareUI* e = CarnivalEvents()) e->OnSevenDayIconCfgChange();
}

// Shows the reward and leaves the carnival sets alone; the bought count of the gift changes
// through a progress push.
void WelfareNetMgr::NotifyChargeCarnivalGift(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSChargeCarnivalGiftNotify", &net::CSPkgBody::ChargeCarnivalGiftNotify))
        ShopUi::ShowReward(b->BootyList);
}

// Asks for the award of one goal. The request and the handler of its answer are handed over
// together, so the two message ids and the handler must belong to the same exchange.
void WelfareNetMgr::ReqDrawnCarnivalTaskAward(uint32_t taskID, uint32_t taskSubID, uint32_t ActivityID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_DRAWN_CARNIVAL_TASK_AWARD_REQ);
    net::CSDrawnCarnivalTaskAwardReq& req = *pkg->Body->DrawnCarnivalTaskAwardReq();
    req.TaskID = taskID;
    req.TaskSubID = taskSubID;
    req.ActivityID = ActivityID;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_DRAWN_CARNIVAL_TASK_AWARD_RES, &WelfareNetMgr::ResDrawnCarnivalTaskAward);
}

// Asks for a count box, named by the number of completed tasks it needs, the same key as in
// GetTaskCntAwardDic, and not by a position in the list.
void WelfareNetMgr::ReqDrawnCarnivalTaskCntAward(int32_t taskCnt, uint32_t ActivityID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_DRAWN_CARNIVAL_TASK_CNT_AWARD_REQ);
    net::CSDrawnCarnivalTaskCntAwardReq& req = *pkg->Body->DrawnCarnivalTaskCntAwardReq();
    req.ActivityID = ActivityID;
    req.TaskCnt = taskCnt;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_DRAWN_CARNIVAL_TASK_CNT_AWARD_RES, &WelfareNetMgr::ResDrawnCarnivalTaskCntAward);
}

// The gift is named by its own id and also by the task and sub-task it sits under, so the caller
// has to pass ids from the same configuration entry.
void WelfareNetMgr::ReqBuyCarnivalGift(uint32_t taskID, uint32_t taskSubID, int32_t giftID, uint32_t ActivityID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_CARNIVAL_GIFT_REQ);
    net::CSBuyCarnivalGiftReq& req = *pkg->Body->BuyCarnivalGiftReq();
    req.GiftID = giftID;
    req.TaskID = taskID;
    req.TaskSubID = taskSubID;
    req.ActivityID = ActivityID;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_BUY_CARNIVAL_GIFT_RES, &WelfareNetMgr::ResBuyCarnivalGift);
}

// Hands over the accessor of the answer's body and the field with its rewards. The handler itself
// does not mark the goal as drawn in the carnival set; that state arrives with
// NotifyCarnivalTaskData.
void WelfareNetMgr::ResDrawnCarnivalTaskAward(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSDrawnCarnivalTaskAwardRes", &net::CSPkgBody::DrawnCarnivalTaskAwardRes,
                            &net::CSDrawnCarnivalTaskAwardRes::BootyAwardList);
}

// The reward field is called BootyList here and BootyAwardList in the goal's answer, which is why
// the field is passed along with the accessor.
void WelfareNetMgr::ResDrawnCarnivalTaskCntAward(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSDrawnCarnivalTaskCntAwardRes", &net::CSPkgBody::DrawnCarnivalTaskCntAwardRes,
                            &net::CSDrawnCarnivalTaskCntAwardRes::BootyList);
}

// Does not raise the bought count itself, so GetGiftBuyNum keeps its old value until the next
// progress push names the gift.
void WelfareNetMgr::ResBuyCarnivalGift(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSBuyCarnivalGiftRes", &net::CSPkgBody::BuyCarnivalGiftRes, &net::CSBuyCarnivalGiftRes::BootyList);
}

}  // namespace KyvGame
