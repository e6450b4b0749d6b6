/*
 * Connects the festival's server commands with the data manager and the reward display. Init
 * registers a handler for each push; a handler has the packet checked and passes its body, or a
 * copy of it, to one writer of HolidayActDataMgr. Claims, exchanges and level purchases go through
 * SendPassReq, which is given the answer command and a static answer function along with the
 * request. The plain configuration and data requests are sent without waiting, and their answers
 * come back through the handlers from Init, so Init has to run before them.
 */
#include "features/activities/festival/HolidayActNetMgr.h"

#include <memory>
#include <string_view>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/activities/ActivitiesNet.h"
#include "features/activities/festival/HolidayActDataMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/FestivalMissionCumu.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame {

using net::netMacros;
using ActivitiesNet::PassBody;
using ActivitiesNet::PassClaimAnswer;
using ActivitiesNet::SendPassReq;

namespace {

HolidayActDataMgr& FestData() { return HolidayActDataMgr::Instance(); }

// A request that awaits nothing: its answer arrives at the push handler of its command; no waiting overlay.
template <class Fill>
void SendFestNoWait(int32_t cmd, Fill&& fill) {
    // Without a package or a body there is nothing to fill, so the request is dropped without a
    // message to the player or the caller.
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(cmd);
    if (!pkg || !pkg->Body) return;
    // The fill function runs here, before the send and before this function returns, so it may
    // capture the caller's locals by reference.
    fill(*pkg->Body);
    GameClient::Instance().SendCSMsg(*pkg);
}

// A pushed record, as a copy the data module may keep (null when the check failed).
template <class R>
std::unique_ptr<R> FestCopy(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    // PassBody checks the result and the packet and picks the body through the member pointer, so
    // one template serves each push type.
    const R* body = PassBody(result, pkg, typeName, member);
    if (body == nullptr) return nullptr;
    // The pointer starts empty and CopyTo is handed the pointer itself to fill. The handlers test
    // what comes back, so a null from here stops the push before it reaches the data manager.
    std::unique_ptr<R> copy;
    body->CopyTo(copy);
    return copy;
}

// The reward display with the experience shown, for a list that holds anything.
void ShowFestReward(const net::CSBootyAwardList& list) {
    // An answer without items, such as AwardItemCnt 0, opens no reward window.
    if (list.AwardItemCnt < 1) return;
    // The list belongs to the received packet, while the reward window may still be open after
    // that packet is gone. The shared copy lives for as long as the window holds it.
    auto copy = std::make_shared<net::CSBootyAwardList>();
    list.CopyTo(*copy);
    // With no ICommUI registered the display is skipped. That loses only the picture of the
    // reward, since the records change through pushes and not here.
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowGetRewardUI(copy, true, true, true);
}

// Common end of the three mission claims. It works for an answer type that has both a Result and a
// BootyList member.
template <class R>
void FestMissionAnswer(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    const R* body = PassBody(result, pkg, typeName, member);
    // The null test has to come first, because it keeps body->Result from being read when the
    // check failed. When ShowResultTip returns true the answer ends there and no reward is shown.
    if (body == nullptr || ShowResultTip(body->Result)) return;
    ShowFestReward(body->BootyList);
}

}  // namespace

// Binds the push commands to this object. Claim answers are missing from the list on purpose of
// design: each request names its own answer function when it is sent.
void HolidayActNetMgr::Init() {
    GameClient& c = GameClient::Instance();
    // The lambda is used only inside Init, so capturing the client by reference is fine. The
    // delegates it creates keep this, so the module has to outlive the registrations.
    auto reg = [&c, this](int32_t cmd, void (HolidayActNetMgr::*handler)(CSMsgResult, const net::CSPkg*)) {
        c.RegCmdHandle(cmd, CSMsgDelegate::Method(this, handler));
    };
    reg(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_CONF_RES, &HolidayActNetMgr::HandGetCumuChargeConfRes);
    reg(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_DATA_RES, &HolidayActNetMgr::HandGetCumuChargeDataRes);
    reg(netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_CONF_RES, &HolidayActNetMgr::HandGetRmbCumuChargeConfRes);
    reg(netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_DATA_RES, &HolidayActNetMgr::HandGetRmbCumuChargeDataRes);
    // The consumption tiers and progress have no request in this class; these two registrations
    // are the way they get in.
    reg(netMacros::CS_CMD_GET_FEST_CUMU_CONSUME_CONF_RES, &HolidayActNetMgr::NotifyCumuConsumeConfRes);
    reg(netMacros::CS_CMD_GET_FEST_CUMU_CONSUME_DATA_RES, &HolidayActNetMgr::NotifyCumuConsumeDataRes);
    reg(netMacros::CS_CMD_NOTIFY_FEST_ACT_CFG, &HolidayActNetMgr::HandNotifyFestActCfg);
    reg(netMacros::CS_CMD_NOTIFY_FESTIVAL_JIZI_CFG, &HolidayActNetMgr::NotifyFestivalExchangeCfg);
    reg(netMacros::CS_CMD_NOTIFY_FESTIVAL_JIZI_DATA, &HolidayActNetMgr::NotifyFestivalExchangeData);
    // Level table and player progress of the pass are separate commands, and either handler can
    // run without the other.
    reg(netMacros::CS_CMD_SEND_FESTIVAL_ZHANLING_LEVEL_CFG, &HolidayActNetMgr::OnNotifyFestivalZlLevelConfig);
    reg(netMacros::CS_CMD_SEND_FESTIVAL_ZHANLING_DATA, &HolidayActNetMgr::OnNotifyFestivalZlData);
    reg(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_DATA, &HolidayActNetMgr::OnNotifyFestivalMissionData);
    reg(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_DEGREE, &HolidayActNetMgr::OnNotifyFestivalMissionDegree);
    reg(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_CFG, &HolidayActNetMgr::OnNotifyFestivalMissionCfg);
}

// ---- requests

void HolidayActNetMgr::CumuConsumeAwardReq(int32_t costLevel) {
    // Gives SendPassReq the request command, the answer command and the function for the answer.
    // The tier is named by its cost level, not by its place in the sorted list.
    SendPassReq(netMacros::CS_CMD_GET_FEST_CUMU_CONSUME_AWARD_REQ, netMacros::CS_CMD_GET_FEST_CUMU_CONSUME_AWARD_RES, &CumuConsumeAwardRes,
                [&](net::CSPkgBody& b) { b.GetFestCumuConsumeAwardReq()->CumuMoneyLevel = costLevel; });
}

void HolidayActNetMgr::SendGetCumuChargeConfReq() {
    // The request carries no parameters, so only the reserved field is set. The tiers arrive later
    // in HandGetCumuChargeConfRes.
    SendFestNoWait(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_CONF_REQ, [](net::CSPkgBody& b) { b.GetFestCumuChargeConfReq()->Reserved = 0; });
}

void HolidayActNetMgr::SendGetCumuChargeDataReq() {
    // Asks for progress only. A caller that needs the tiers too must also send the configuration
    // request.
    SendFestNoWait(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_DATA_REQ, [](net::CSPkgBody& b) { b.GetFestCumuChargeDataReq()->Reserved = 0; });
}

// The money amount identifies the tier to claim; GetGiftIsRwardByDangwei looks up its claimed
// state by the same kind of value.
void HolidayActNetMgr::SendGetCumuChargeAwardReq(int32_t money) {
    SendPassReq(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_AWARD_REQ, netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_AWARD_RES, &HandGetCumuChargeAwardRes,
                [&](net::CSPkgBody& b) { b.GetFestCumuChargeAwardReq()->CumuMoney = money; });
}

void HolidayActNetMgr::SendGetRmbCumuChargeConfReq() {
    // Works like the diamond charge request, but the answer goes to HandGetRmbCumuChargeConfRes
    // and fills the separate money tier list.
    SendFestNoWait(netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_CONF_REQ, [](net::CSPkgBody& b) { b.GetFestRmbCumuChargeConfReq()->Reserved = 0; });
}

void HolidayActNetMgr::SendGetRmbCumuChargeDataReq() {
    SendFestNoWait(netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_DATA_REQ, [](net::CSPkgBody& b) { b.GetFestRmbCumuChargeDataReq()->Reserved = 0; });
}

// Uses the money charge commands. An amount taken from the diamond tier list would name the wrong
// kind of tier here.
void HolidayActNetMgr::SendGetRmbCumuChargeAwardReq(int32_t money) {
    SendPassReq(netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_AWARD_REQ, netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_AWARD_RES,
                &HandGetRmbCumuChargeAwardRes, [&](net::CSPkgBody& b) { b.GetFestRmbCumuChargeAwardReq()->CumuMoney = money; });
}

// Sends tier and count as given, with no check on items or limits; CheckCurEntryCanExchange in the
// data manager is there for the caller to ask first.
void HolidayActNetMgr::SendFestivalExchangeExchangeReq(uint32_t dangwei, uint32_t exchangeCnt) {
    SendPassReq(netMacros::CS_CMD_FESTIVAL_JIZI_EXCHANGE_REQ, netMacros::CS_CMD_FESTIVAL_JIZI_EXCHANGE_RES, &HandFestivalExchangeExchangeRes,
                [&](net::CSPkgBody& b) {
                    b.FestivalJiziExchangeReq()->DangWei = dangwei;
                    b.FestivalJiziExchangeReq()->ExchangeCnt = exchangeCnt;
                });
}

// One command covers both a single claim and a claim of everything. The header's two wrappers set
// the flag and fill the unused values with 0.
void HolidayActNetMgr::ReqFestivalZlGetAward(uint8_t isGetAll, int32_t level, int32_t awardType) {
    SendPassReq(netMacros::CS_CMD_FESTIVAL_ZHANLING_GET_AWARD_REQ, netMacros::CS_CMD_FESTIVAL_ZHANLING_GET_AWARD_RES, &OnFestivalZlGetRewardRes,
                [&](net::CSPkgBody& b) {
                    b.FestivalZhanLingGetAwardReq()->IsGetAll = isGetAll;
                    b.FestivalZhanLingGetAwardReq()->Level = level;
                    b.FestivalZhanLingGetAwardReq()->AwardTpye = awardType;
                });
}

// Sends the level to reach, not the number of levels to add: going from level 5 up by 3 means
// passing 8.
void HolidayActNetMgr::FestivalZhanLingBuyLevelReq(int32_t TargetLevel) {
    SendPassReq(netMacros::CS_CMD_FESTIVAL_ZHANLING_BUY_LEVEL_REQ, netMacros::CS_CMD_FESTIVAL_ZHANLING_BUY_LEVEL_RES, &FestivalZhanLingBuyLevelRes,
                [&](net::CSPkgBody& b) { b.FestivalZhanLingBuyLevelReq()->TargetLevel = TargetLevel; });
}

// Claims one mission by its id. Its answer, like those of the two claims below, ends in
// FestMissionAnswer.
void HolidayActNetMgr::SendFestivalDrawnAwardReq(uint32_t missionId) {
    SendPassReq(netMacros::CS_CMD_DRAWN_FESTIVAL_MISSION_AWARD_REQ, netMacros::CS_CMD_DRAWN_FESTIVAL_MISSION_AWARD_RES, &HandFestivalDrawnAwardRes,
                [&](net::CSPkgBody& b) { b.DrawnFestivalMissionAwardReq()->MissionID = missionId; });
}

// Takes a degree value and not a mission id, although both are uint32_t and the compiler would
// accept either.
void HolidayActNetMgr::SendFestivalDrawnDegreeAwardReq(uint32_t activeDegree) {
    SendPassReq(netMacros::CS_CMD_DRAWN_FESTIVAL_DEGREE_AWARD_REQ, netMacros::CS_CMD_DRAWN_FESTIVAL_DEGREE_AWARD_RES,
                &HandFestivalDrawnDegreeAwardRes, [&](net::CSPkgBody& b) { b.DrawnFestivalDegreeAwardReq()->ActiveDegree = activeDegree; });
}

void HolidayActNetMgr::SendFestivalAllDrawnAwardReq() {
    // There is nothing to choose, so the body holds only its reserve field.
    SendPassReq(netMacros::CS_CMD_FESTIVAL_MISSION_ALL_AWARD_REQ, netMacros::CS_CMD_FESTIVAL_MISSION_ALL_AWARD_RES, &HandFestivalAllDrawnAwardRes,
                [](net::CSPkgBody& b) { b.FestivalMissionAllAwardReq()->Reserve = 0; });
}

// ---- notifications

void HolidayActNetMgr::HandGetCumuChargeConfRes(CSMsgResult result, const net::CSPkg* pkg) {
    // Passes the packet's own body without a copy in between, so the writer must copy what it
    // keeps before this handler returns.
    if (const auto* r = PassBody(result, pkg, "CSGetFestCumuChargeConfRes", &net::CSPkgBody::GetFestCumuChargeConfRes)) FestData().UpdateCumuChargeActEntry(*r);
}

void HolidayActNetMgr::HandGetCumuChargeDataRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* r = PassBody(result, pkg, "CSGetFestCumuChargeDataRes", &net::CSPkgBody::GetFestCumuChargeDataRes)) FestData().UpdateCumuChargeActData(*r);
}

void HolidayActNetMgr::HandGetRmbCumuChargeConfRes(CSMsgResult result, const net::CSPkg* pkg) {
    // Fills the money tiers, which are kept apart from the diamond tiers even though both answers
    // are handled alike.
    if (const auto* r = PassBody(result, pkg, "CSGetFestRmbCumuChargeConfRes", &net::CSPkgBody::GetFestRmbCumuChargeConfRes))
        FestData().UpdateRmbCumuChargeActEntry(*r);
}

void HolidayActNetMgr::HandGetRmbCumuChargeDataRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* r = PassBody(result, pkg, "CSGetFestRmbCumuChargeDataRes", &net::CSPkgBody::GetFestRmbCumuChargeDataRes))
        FestData().UpdateRmbCumuChargeActData(*r);
}

void HolidayActNetMgr::NotifyCumuConsumeConfRes(CSMsgResult result, const net::CSPkg* pkg) {
    // The copy lives only as long as this if statement, so the data manager must make its own copy
    // of each tier.
    if (auto r = FestCopy(result, pkg, "CSGetFestCumuConsumeConfRes", &net::CSPkgBody::GetFestCumuConsumeConfRes)) FestData().UpdateLimitChargeData(*r);
}

void HolidayActNetMgr::NotifyCumuConsumeDataRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (auto r = FestCopy(result, pkg, "CSGetFestCumuConsumeDataRes", &net::CSPkgBody::GetFestCumuConsumeDataRes)) FestData().UpdateCumuConsumeData(*r);
}

void HolidayActNetMgr::HandNotifyFestActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    // The writer takes a pointer, but it is called only when PassBody returned a body, so it does
    // not get null from here.
    if (const auto* r = PassBody(result, pkg, "CSNotifyFestActCfg", &net::CSPkgBody::NotifyFestActCfg)) FestData().UpdateFestActCfg(r);
}

void HolidayActNetMgr::NotifyFestivalExchangeCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (auto r = FestCopy(result, pkg, "CSNotifyFestivalJiziCfg", &net::CSPkgBody::NotifyFestivalJiziCfg)) FestData().UpdataFestivalExchangeCfg(*r);
}

void HolidayActNetMgr::NotifyFestivalExchangeData(CSMsgResult result, const net::CSPkg* pkg) {
    // The exchange counts come in this push and not in the exchange answer, so the tiers on screen
    // change when it arrives.
    if (auto r = FestCopy(result, pkg, "CSNotifyFestivalJiziData", &net::CSPkgBody::NotifyFestivalJiziData)) FestData().UpdataFestivalExchangeData(*r);
}

void HolidayActNetMgr::OnNotifyFestivalZlLevelConfig(CSMsgResult result, const net::CSPkg* pkg) {
    if (auto r = FestCopy(result, pkg, "CSFestivalZLLevelConfig", &net::CSPkgBody::FestivalZLLevelConfig)) FestData().NotifyFestivalZlLevelConfig(*r);
}

void HolidayActNetMgr::OnNotifyFestivalZlData(CSMsgResult result, const net::CSPkg* pkg) {
    // Buying a level or claiming a pass reward becomes visible in the data through this push; the
    // answer functions below do not write records.
    if (auto r = FestCopy(result, pkg, "CSFestivalZhanLingData", &net::CSPkgBody::FestivalZhanLingData)) FestData().NotifyFestivalZlData(*r);
}

void HolidayActNetMgr::OnNotifyFestivalMissionData(CSMsgResult result, const net::CSPkg* pkg) {
    // r.get() only lends the record. The unique_ptr deletes it at the end of the statement, so
    // storing the pointer would leave it dangling.
    if (auto r = FestCopy(result, pkg, "CSNotifyFestivalMissionData", &net::CSPkgBody::NotifyFestivalMissionData)) FestData().UpdateMissionEntryList(r.get());
}

void HolidayActNetMgr::OnNotifyFestivalMissionDegree(CSMsgResult result, const net::CSPkg* pkg) {
    if (auto r = FestCopy(result, pkg, "CSNotifyFestivalMissionDegree", &net::CSPkgBody::NotifyFestivalMissionDegree)) FestData().UpdateMissionDegreeData(*r);
}

void HolidayActNetMgr::OnNotifyFestivalMissionCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (auto r = FestCopy(result, pkg, "CSNotifyFestivalMissionCfg", &net::CSPkgBody::NotifyFestivalMissionCfg)) FestData().UpdateMissionCfgList(r.get());
}

// ---- answers

void HolidayActNetMgr::CumuConsumeAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    // The two member pointers tell PassClaimAnswer where this answer type keeps its body and its
    // award list, so the four claim answers that use it need no code of their own.
    PassClaimAnswer(result, pkg, "CSGetFestCumuConsumeAwardRes", &net::CSPkgBody::GetFestCumuConsumeAwardRes,
                    &net::CSGetFestCumuConsumeAwardRes::BootyAwardList);
}

void HolidayActNetMgr::HandGetCumuChargeAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    PassClaimAnswer(result, pkg, "CSGetFestCumuChargeAwardRes", &net::CSPkgBody::GetFestCumuChargeAwardRes,
                    &net::CSGetFestCumuChargeAwardRes::BootyAwardList);
}

void HolidayActNetMgr::HandGetRmbCumuChargeAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    PassClaimAnswer(result, pkg, "CSGetFestRmbCumuChargeAwardRes", &net::CSPkgBody::GetFestRmbCumuChargeAwardRes,
                    &net::CSGetFestRmbCumuChargeAwardRes::BootyAwardList);
}

void HolidayActNetMgr::HandFestivalExchangeExchangeRes(CSMsgResult result, const net::CSPkg* pkg) {
    PassClaimAnswer(result, pkg, "CSFestivalJiziExchangeRes", &net::CSPkgBody::FestivalJiziExchangeRes, &net::CSFestivalJiziExchangeRes::BootyAwardList);
}

// Answers both the single claim and the claim of everything, because both wrappers send the same
// command.
void HolidayActNetMgr::OnFestivalZlGetRewardRes(CSMsgResult result, const net::CSPkg* pkg) {
    // A refused claim is silent: only the list decides.
    if (const auto* r = PassBody(result, pkg, "CSFestivalZhanLingGetAwardRes", &net::CSPkgBody::FestivalZhanLingGetAwardRes)) ShowFestReward(r->BootyList);
}

void HolidayActNetMgr::FestivalZhanLingBuyLevelRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* r = PassBody(result, pkg, "CSFestivalZhanLingBuyLevelRes", &net::CSPkgBody::FestivalZhanLingBuyLevelRes);
    // When ShowResultTip returns true the window stays open, so the player can choose again. A
    // missing body also leaves it open.
    if (r == nullptr || ShowResultTip(r->Result)) return;
    // Reached only after a successful purchase. The new level is not set here; it comes with the
    // pass data push.
    if (auto* e = GameEvent::Get<IHolidayActUI>()) e->CloseFestivalZlBuyLvUI();
}

void HolidayActNetMgr::HandFestivalDrawnAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    // The mission's own state is left as it is; the list changes when the mission data push comes.
    FestMissionAnswer(result, pkg, "CSDrawnFestivalMissionAwardRes", &net::CSPkgBody::DrawnFestivalMissionAwardRes);
}

void HolidayActNetMgr::HandFestivalDrawnDegreeAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    FestMissionAnswer(result, pkg, "CSDrawnFestivalDegreeAwardRes", &net::CSPkgBody::DrawnFestivalDegreeAwardRes);
}

void HolidayActNetMgr::HandFestivalAllDrawnAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    // Shows one reward window for the whole claim, built from the single list in the answer.
    FestMissionAnswer(result, pkg, "CSFestivalMissionAllAwardRes", &net::CSPkgBody::FestivalMissionAllAwardRes);
}

}  // namespace KyvGame
