#include "features/welfare/events/WelfareEventsNetMgr.h"

#include "features/welfare/core/WelfareNetUtil.h"
#include "features/welfare/events/OpenRankDataMgr.h"
#include "features/welfare/events/WelfareEventsDataMgr.h"
#include "net/game/ProtoUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame {

using net::netMacros;

namespace {

WelfareEventsDataMgr& Events() { return WelfareEventsDataMgr::Instance(); }

}  // namespace

// ---- pushes

void WelfareEventsNetMgr::NotifyLianXuChargeActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyLianXuChargeActCfg", &net::CSPkgBody::NotifyLianXuChargeActCfg))
        Events().UpdateLianXuChargeCfg(*b);
}

void WelfareEventsNetMgr::NotifyLianXuChargeActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyLianXuChargeActData", &net::CSPkgBody::NotifyLianXuChargeActData))
        Events().UpdateLianXuChargeData(*b);
}

void WelfareEventsNetMgr::NotifyLianXuChargeAwardData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyLianXuChargeAwardData", &net::CSPkgBody::NotifyLianXuChargeAwardData))
        Events().UpdateLianXuChargeAwardData(*b);
}

void WelfareEventsNetMgr::HandGetCumuChargeConfRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSGetCumuChargeConfRes", &net::CSPkgBody::GetCumuChargeConfRes))
        Events().UpdataCumuChargeActEntry(*b);
}

void WelfareEventsNetMgr::HandGetCumuChargeDataRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSGetCumuChargeDataRes", &net::CSPkgBody::GetCumuChargeDataRes))
        Events().UpdataCumuChargeActData(*b);
}

void WelfareEventsNetMgr::OnGetCumuConsumeConfRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSGetCumuConsumeConfRes", &net::CSPkgBody::GetCumuConsumeConfRes))
        Events().UpdateConsumeGiftCfg(*b);
}

void WelfareEventsNetMgr::OnGetCumuConsumeDataRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSGetCumuConsumeDataRes", &net::CSPkgBody::GetCumuConsumeDataRes))
        Events().UpdateConsumeGiftData(*b);
}

void WelfareEventsNetMgr::NotifyCollectActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyCollectActCfg", &net::CSPkgBody::NotifyCollectActCfg))
        Events().NotifyCollectActCfg(*b);
}

void WelfareEventsNetMgr::CSNotifyCollectActBaseCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyCollectActBaseCfg", &net::CSPkgBody::NotifyCollectActBaseCfg))
        Events().NotifyCollectActBaseCfg(*b);
}

void WelfareEventsNetMgr::NotifyCollectActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyCollectActData", &net::CSPkgBody::NotifyCollectActData))
        Events().NotifyCollectActData(*b);
}

void WelfareEventsNetMgr::NotifyActRankCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyActRankCfg", &net::CSPkgBody::NotifyActRankCfg))
        OpenRankDataMgr::Instance().NotifyActRankCfg(*b);
}

void WelfareEventsNetMgr::NotifyActRankBootyCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyAllActRankBootyCfg", &net::CSPkgBody::NotifyAllActRankBootyCfg))
        OpenRankDataMgr::Instance().NotifyActRankBootyCfg(*b);
}

void WelfareEventsNetMgr::NotifyOpenRankTaskCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyActRankTaskCfg", &net::CSPkgBody::NotifyActRankTaskCfg))
        OpenRankDataMgr::Instance().NotifyOpenRankTaskCfg(*b);
}

void WelfareEventsNetMgr::NotifyOpenRankTaskData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyActRankTaskData", &net::CSPkgBody::NotifyActRankTaskData))
        OpenRankDataMgr::Instance().NotifyOpenRankTaskData(*b);
}

void WelfareEventsNetMgr::NotifyOpenRankUICfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyActOpenRankCfg", &net::CSPkgBody::NotifyActOpenRankCfg))
        OpenRankDataMgr::Instance().NotifyOpenRankUICfg(*b);
}

void WelfareEventsNetMgr::NotifyActResourceCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyActResourceCfg", &net::CSPkgBody::NotifyActResourceCfg))
        OpenRankDataMgr::Instance().NotifyActResourceCfg(*b);
}

void WelfareEventsNetMgr::NotifyHeroRecruitActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyHeroRecruitActCfg", &net::CSPkgBody::NotifyHeroRecruitActCfg))
        Events().NotifyHeroRecruitActCfg(*b);
}

void WelfareEventsNetMgr::NotifyHeroRecruitActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyHeroRecruitActData", &net::CSPkgBody::NotifyHeroRecruitActData))
        Events().NotifyHeroRecruitActData(*b);
}

void WelfareEventsNetMgr::NotifyNoviceRewardActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyNoviceRewardActCfg", &net::CSPkgBody::NotifyNoviceRewardActCfg))
        Events().NotifyNoviceRewardActData(*b);
}

void WelfareEventsNetMgr::NotifyNoviceRewardActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyNoviceRewardActData", &net::CSPkgBody::NotifyNoviceRewardActData))
        Events().NotifyNoviceRewardActData(*b);
}

void WelfareEventsNetMgr::NotifyStoreCommentActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSStoreCommentGuideConfigNotify", &net::CSPkgBody::StoreCommentGuideConfigNotify))
        Events().UpdateStoreCommentCfg(*b);
}

void WelfareEventsNetMgr::NotifyStoreCommentActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSStoreCommentGuideDataNotify", &net::CSPkgBody::StoreCommentGuideDataNotify))
        Events().UpdateStoreCommentData(*b);
}

// ---- requests

void WelfareEventsNetMgr::LianXuAwardReq(uint32_t activityType, bool isDaily, int32_t day, int32_t tier) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GET_LIANXU_CHARGE_AWARD_REQ);
    net::CSGetLianXuChargeAwardReq& req = *pkg->Body->GetLianXuChargeAwardReq();
    req.ActivityType = activityType;
    req.IsDaily = isDaily ? 1 : 0;
    req.Day = day;
    req.RMBDangWei = tier;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_GET_LIANXU_CHARGE_AWARD_RES, &WelfareEventsNetMgr::LianXuAwardRes);
}

namespace {

void SendOnly(int32_t cmd) {
    if (auto pkg = ProtoUtil::BuildCSMsg(cmd)) GameClient::Instance().SendCSMsg(*pkg);
}

}  // namespace

void WelfareEventsNetMgr::SendGetCumuChargeConfReq() { SendOnly(netMacros::CS_CMD_GET_CUMU_CHARGE_CONF_REQ); }
void WelfareEventsNetMgr::SendGetCumuChargeDataReq() { SendOnly(netMacros::CS_CMD_GET_CUMU_CHARGE_DATA_REQ); }
void WelfareEventsNetMgr::GetCumuConsumeConfReq() { SendOnly(netMacros::CS_CMD_GET_CUMU_CONSUME_CONF_REQ); }
void WelfareEventsNetMgr::GetCumuConsumeDataReq() { SendOnly(netMacros::CS_CMD_GET_CUMU_CONSUME_DATA_REQ); }

void WelfareEventsNetMgr::SendGetCumuChargeAwardReq(int32_t money) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GET_CUMU_CHARGE_AWARD_REQ);
    pkg->Body->GetCumuChargeAwardReq()->CumuMoney = money;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_GET_CUMU_CHARGE_AWARD_RES, &WelfareEventsNetMgr::HandGetCumuChargeAwardRes);
}

void WelfareEventsNetMgr::GetCumuConsumeAward(int32_t cumuMoneyLv) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GET_CUMU_CONSUME_AWARD_REQ);
    pkg->Body->GetCumuConsumeAwardReq()->CumuMoneyLevel = cumuMoneyLv;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_GET_CUMU_CONSUME_AWARD_RES, &WelfareEventsNetMgr::OnGetCumuConsumeAward);
}

void WelfareEventsNetMgr::GetCollectActAwardReq(uint32_t taskID, uint32_t activitySubID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_COLLECT_ACT_RECV_REQ);
    pkg->Body->CollectActRecvReq()->ActivitySubID = activitySubID;
    pkg->Body->CollectActRecvReq()->TaskID = taskID;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_COLLECT_ACT_RECV_RES, &WelfareEventsNetMgr::GetCollectActAwardRes);
}

void WelfareEventsNetMgr::GetCollectActRoundAwardReq(uint32_t activitySubID, uint32_t actRound) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_COLLECT_ACT_ROUND_RECV_REQ);
    pkg->Body->CollectActRoundRecvReq()->ActivitySubID = activitySubID;
    pkg->Body->CollectActRoundRecvReq()->ActRound = actRound;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_COLLECT_ACT_ROUND_RECV_RES, &WelfareEventsNetMgr::GetCollectActRoundAwardRes);
}

void WelfareEventsNetMgr::GetOpenRankTaskRewardReq(uint32_t taskID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_DRAWN_ACT_RANK_TASK_AWARD_REQ);
    pkg->Body->DrawnActRankTaskAwardReq()->TaskID = taskID;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_DRAWN_ACT_RANK_TASK_AWARD_RES, &WelfareEventsNetMgr::HandGetOpenRankTaskRewardRes);
}

void WelfareEventsNetMgr::SendGetHeroRecruitAwardReq(uint32_t taskID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_RECRUIT_ACT_RECV_REQ);
    pkg->Body->HeroRecruitActRecvReq()->ActivityType = WelfareEventsDataMgr::kHeroRecruitActivity;
    pkg->Body->HeroRecruitActRecvReq()->TaskID = taskID;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_HERO_RECRUIT_ACT_RECV_RES, &WelfareEventsNetMgr::HandGetHeroRecruitAwardRes);
}

void WelfareEventsNetMgr::SendGetNoviceRewardReq(uint32_t taskID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_NOVICE_REWARD_ACT_RECV_REQ);
    pkg->Body->NoviceRewardActRecvReq()->ActivityType = WelfareEventsDataMgr::kNoviceOnlineActivity;
    pkg->Body->NoviceRewardActRecvReq()->TaskID = taskID;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_NOVICE_REWARD_ACT_RECV_RES, &WelfareEventsNetMgr::HandGetNoviceRewardRes);
}

void WelfareEventsNetMgr::StoreCommentFinishReq() {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_STORE_COMMENT_GUIDE_COMMENTED_REQ);
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_STORE_COMMENT_GUIDE_COMMENTED_RES, &WelfareEventsNetMgr::StoreCommentFinishRes);
}

void WelfareEventsNetMgr::StoreCommentGetRewardReq() {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_STORE_COMMENT_GUIDE_GET_AWARD_REQ);
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_STORE_COMMENT_GUIDE_GET_AWARD_RES, &WelfareEventsNetMgr::StoreCommentGetRewardRes);
}

// ---- answers

void WelfareEventsNetMgr::LianXuAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSGetLianXuChargeAwardRes", &net::CSPkgBody::GetLianXuChargeAwardRes,
                            &net::CSGetLianXuChargeAwardRes::BootyAwardList);
}

void WelfareEventsNetMgr::HandGetCumuChargeAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSGetCumuChargeAwardRes", &net::CSPkgBody::GetCumuChargeAwardRes,
                            &net::CSGetCumuChargeAwardRes::BootyAwardList);
}

void WelfareEventsNetMgr::OnGetCumuConsumeAward(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSGetCumuConsumeAwardRes", &net::CSPkgBody::GetCumuConsumeAwardRes,
                            &net::CSGetCumuConsumeAwardRes::BootyAwardList);
}

void WelfareEventsNetMgr::GetCollectActAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSCollectActRecvRes", &net::CSPkgBody::CollectActRecvRes, &net::CSCollectActRecvRes::BootyAwardList);
}

void WelfareEventsNetMgr::GetCollectActRoundAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSCollectActRoundRecvRes", &net::CSPkgBody::CollectActRoundRecvRes,
                            &net::CSCollectActRoundRecvRes::BootyAwardList);
}

void WelfareEventsNetMgr::HandGetOpenRankTaskRewardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSDrawnActRankTaskAwardRes", &net::CSPkgBody::DrawnActRankTaskAwardRes,
                            &net::CSDrawnActRankTaskAwardRes::BootyAwardList);
}

void WelfareEventsNetMgr::HandGetHeroRecruitAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSHeroRecruitActRecvRes", &net::CSPkgBody::HeroRecruitActRecvRes,
                            &net::CSHeroRecruitActRecvRes::BootyAwardList);
}

void WelfareEventsNetMgr::HandGetNoviceRewardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSNoviceRewardActRecvRes", &net::CSPkgBody::NoviceRewardActRecvRes,
                            &net::CSNoviceRewardActRecvRes::BootyAwardList);
}

// Success shows nothing: the data push brings the new flags.
void WelfareEventsNetMgr::StoreCommentFinishRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSStoreCommentGuideCommentedRes", &net::CSPkgBody::StoreCommentGuideCommentedRes))
        ShowResultTip(b->Result);
}

void WelfareEventsNetMgr::StoreCommentGetRewardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSStoreCommentGuideGetAwardRes", &net::CSPkgBody::StoreCommentGuideGetAwardRes,
                            &net::CSStoreCommentGuideGetAwardRes::BootyAwardList);
}

}  // namespace KyvGame
