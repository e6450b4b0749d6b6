// The welfare net module's charge, event, ranking, novice and store-review pushes and requests.

#include "features/welfare/core/WelfareNetMgr.h"

#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetUtil.h"
#include "net/game/ProtoUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame {

using net::netMacros;

namespace {

// The same object the ranking handlers below fetch directly; the short name marks the calls that
// land in the event stores.
WelfareDataMgr& Events() { return WelfareDataMgr::Instance(); }

}  // namespace

// ---- pushes

void WelfareNetMgr::NotifyLianXuChargeActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    // The pattern of every push handler here: Body yields the wanted message or null, and on null
    // the store keeps what it had. The message name, the accessor and the store call belong
    // together and must be changed together when a handler is copied.
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyLianXuChargeActCfg", &net::CSPkgBody::NotifyLianXuChargeActCfg))
        Events().UpdateLianXuChargeCfg(*b);
}

// Brings the amounts charged per day and whether the next day is open, from which the store counts
// the days of each tier.
void WelfareNetMgr::NotifyLianXuChargeActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyLianXuChargeActData", &net::CSPkgBody::NotifyLianXuChargeActData))
        Events().UpdateLianXuChargeData(*b);
}

// Arrives apart from the charge data, and is the step that marks awards as taken after a claim.
void WelfareNetMgr::NotifyLianXuChargeAwardData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyLianXuChargeAwardData", &net::CSPkgBody::NotifyLianXuChargeAwardData))
        Events().UpdateLianXuChargeAwardData(*b);
}

// Answers SendGetCumuChargeConfReq, but is handled like a push, since that request registers no
// answer of its own.
void WelfareNetMgr::HandGetCumuChargeConfRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSGetCumuChargeConfRes", &net::CSPkgBody::GetCumuChargeConfRes))
        Events().UpdataCumuChargeActEntry(*b);
}

// Carries the total charged and the amounts already taken, so a tier turns from claimable to taken
// here.
void WelfareNetMgr::HandGetCumuChargeDataRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSGetCumuChargeDataRes", &net::CSPkgBody::GetCumuChargeDataRes))
        Events().UpdataCumuChargeActData(*b);
}

void WelfareNetMgr::OnGetCumuConsumeConfRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSGetCumuConsumeConfRes", &net::CSPkgBody::GetCumuConsumeConfRes))
        Events().UpdateConsumeGiftCfg(*b);
}

// May run before the configuration handler; the store keeps the spending and lights no dot until
// the levels are known.
void WelfareNetMgr::OnGetCumuConsumeDataRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSGetCumuConsumeDataRes", &net::CSPkgBody::GetCumuConsumeDataRes))
        Events().UpdateConsumeGiftData(*b);
}

// Brings the tasks, while the handler below brings the rounds; the two configurations are stored
// separately.
void WelfareNetMgr::NotifyCollectActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyCollectActCfg", &net::CSPkgBody::NotifyCollectActCfg))
        Events().NotifyCollectActCfg(*b);
}

void WelfareNetMgr::CSNotifyCollectActBaseCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyCollectActBaseCfg", &net::CSPkgBody::NotifyCollectActBaseCfg))
        Events().NotifyCollectActBaseCfg(*b);
}

// Sets the sub-activity in force, which decides which of the round entries apply.
void WelfareNetMgr::NotifyCollectActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyCollectActData", &net::CSPkgBody::NotifyCollectActData))
        Events().NotifyCollectActData(*b);
}

// From here to the resource configuration the handlers pass to WelfareDataMgr's own ranking and
// resource methods, which are not among the event stores' methods.
void WelfareNetMgr::NotifyActRankCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyActRankCfg", &net::CSPkgBody::NotifyActRankCfg))
        WelfareDataMgr::Instance().NotifyActRankCfg(*b);
}

// The message is named CSNotifyAllActRankBootyCfg, unlike the handler; the accessor follows the
// message.
void WelfareNetMgr::NotifyActRankBootyCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyAllActRankBootyCfg", &net::CSPkgBody::NotifyAllActRankBootyCfg))
        WelfareDataMgr::Instance().NotifyActRankBootyCfg(*b);
}

// The handlers say OpenRankTask where the messages say ActRankTask; search for both names when
// tracing this pair.
void WelfareNetMgr::NotifyOpenRankTaskCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyActRankTaskCfg", &net::CSPkgBody::NotifyActRankTaskCfg))
        WelfareDataMgr::Instance().NotifyOpenRankTaskCfg(*b);
}

void WelfareNetMgr::NotifyOpenRankTaskData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyActRankTaskData", &net::CSPkgBody::NotifyActRankTaskData))
        WelfareDataMgr::Instance().NotifyOpenRankTaskData(*b);
}

// Reads CSNotifyActOpenRankCfg, not to be confused with CSNotifyActRankCfg handled above.
void WelfareNetMgr::NotifyOpenRankUICfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyActOpenRankCfg", &net::CSPkgBody::NotifyActOpenRankCfg))
        WelfareDataMgr::Instance().NotifyOpenRankUICfg(*b);
}

void WelfareNetMgr::NotifyActResourceCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyActResourceCfg", &net::CSPkgBody::NotifyActResourceCfg))
        WelfareDataMgr::Instance().NotifyActResourceCfg(*b);
}

void WelfareNetMgr::NotifyHeroRecruitActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyHeroRecruitActCfg", &net::CSPkgBody::NotifyHeroRecruitActCfg))
        Events().NotifyHeroRecruitActCfg(*b);
}

// May carry a single task; the store updates that task's state by its ID.
void WelfareNetMgr::NotifyHeroRecruitActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyHeroRecruitActData", &net::CSPkgBody::NotifyHeroRecruitActData))
        Events().NotifyHeroRecruitActData(*b);
}

// The store method has the same name for configuration and data. The type of the message picks the
// overload, so this call is right although it says Data.
void WelfareNetMgr::NotifyNoviceRewardActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyNoviceRewardActCfg", &net::CSPkgBody::NotifyNoviceRewardActCfg))
        Events().NotifyNoviceRewardActData(*b);
}

// The store counts online time on from the moment this runs, so any delay before it shifts the
// countdown.
void WelfareNetMgr::NotifyNoviceRewardActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSNotifyNoviceRewardActData", &net::CSPkgBody::NotifyNoviceRewardActData))
        Events().NotifyNoviceRewardActData(*b);
}

void WelfareNetMgr::NotifyStoreCommentActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSStoreCommentGuideConfigNotify", &net::CSPkgBody::StoreCommentGuideConfigNotify))
        Events().UpdateStoreCommentCfg(*b);
}

// The push that changes the commented and award-taken flags, and with them whether the review
// entry shows.
void WelfareNetMgr::NotifyStoreCommentActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = WelfareNet::Body(result, pkg, "CSStoreCommentGuideDataNotify", &net::CSPkgBody::StoreCommentGuideDataNotify))
        Events().UpdateStoreCommentData(*b);
}

// ---- requests

void WelfareNetMgr::LianXuAwardReq(uint32_t activityType, bool isDaily, int32_t day, int32_t tier) {
    // The command and the body accessor must name the same request, as the command is what tells
    // the server how to read the body.
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GET_LIANXU_CHARGE_AWARD_REQ);
    net::CSGetLianXuChargeAwardReq& req = *pkg->Body->GetLianXuChargeAwardReq();
    req.ActivityType = activityType;
    // A day and tier can carry both a day award and a days award, as day 3 of tier 6 may, so this
    // flag tells the server which one is claimed.
    req.IsDaily = isDaily ? 1 : 0;
    req.Day = day;
    req.RMBDangWei = tier;
    // Pairs the request with its answer: the response command given here leads to the handler
    // given beside it.
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_GET_LIANXU_CHARGE_AWARD_RES, &WelfareNetMgr::LianXuAwardRes);
}

namespace {

// For requests without fields whose answers arrive through the push handlers above. If no message
// can be built, nothing is sent.
void SendOnly(int32_t cmd) {
    if (auto pkg = ProtoUtil::BuildCSMsg(cmd)) WelfareNet::SendBare(*pkg);
}

}  // namespace

// The configuration and the data are asked for separately, and a page needs both before it can
// tell which tiers are claimable.
void WelfareNetMgr::SendGetCumuChargeConfReq() { SendOnly(netMacros::CS_CMD_GET_CUMU_CHARGE_CONF_REQ); }
void WelfareNetMgr::SendGetCumuChargeDataReq() { SendOnly(netMacros::CS_CMD_GET_CUMU_CHARGE_DATA_REQ); }
// The order of this request and the next does not matter to the store, which accepts spending
// before levels.
void WelfareNetMgr::GetCumuConsumeConfReq() { SendOnly(netMacros::CS_CMD_GET_CUMU_CONSUME_CONF_REQ); }
void WelfareNetMgr::GetCumuConsumeDataReq() { SendOnly(netMacros::CS_CMD_GET_CUMU_CONSUME_DATA_REQ); }

// Claims by the tier's amount, the same key the award records use, so tiers of equal amount cannot
// be told apart here.
void WelfareNetMgr::SendGetCumuChargeAwardReq(int32_t money) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GET_CUMU_CHARGE_AWARD_REQ);
    pkg->Body->GetCumuChargeAwardReq()->CumuMoney = money;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_GET_CUMU_CHARGE_AWARD_RES, &WelfareNetMgr::HandGetCumuChargeAwardRes);
}

// Claims by level number, unlike the charge request above, because an amount means nothing without
// its currency.
void WelfareNetMgr::GetCumuConsumeAward(int32_t cumuMoneyLv) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GET_CUMU_CONSUME_AWARD_REQ);
    pkg->Body->GetCumuConsumeAwardReq()->CumuMoneyLevel = cumuMoneyLv;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_GET_CUMU_CONSUME_AWARD_RES, &WelfareNetMgr::OnGetCumuConsumeAward);
}

// Takes the task first and the sub-activity second, the reverse of the round request's order. Both
// are uint32_t, so the compiler does not notice a swap.
void WelfareNetMgr::GetCollectActAwardReq(uint32_t taskID, uint32_t activitySubID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_COLLECT_ACT_RECV_REQ);
    // Each accessor call leads to the same request body, so the fields can be set one by one.
    pkg->Body->CollectActRecvReq()->ActivitySubID = activitySubID;
    pkg->Body->CollectActRecvReq()->TaskID = taskID;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_COLLECT_ACT_RECV_RES, &WelfareNetMgr::GetCollectActAwardRes);
}

// The round need not be the current one: in round 3 an untaken round 1 or 2 can be claimed as
// well.
void WelfareNetMgr::GetCollectActRoundAwardReq(uint32_t activitySubID, uint32_t actRound) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_COLLECT_ACT_ROUND_RECV_REQ);
    pkg->Body->CollectActRoundRecvReq()->ActivitySubID = activitySubID;
    pkg->Body->CollectActRoundRecvReq()->ActRound = actRound;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_COLLECT_ACT_ROUND_RECV_RES, &WelfareNetMgr::GetCollectActRoundAwardRes);
}

// The answer handler is the one named HandGetOpenRankTaskRewardRes, though the command speaks of a
// drawn rank task award.
void WelfareNetMgr::GetOpenRankTaskRewardReq(uint32_t taskID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_DRAWN_ACT_RANK_TASK_AWARD_REQ);
    pkg->Body->DrawnActRankTaskAwardReq()->TaskID = taskID;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_DRAWN_ACT_RANK_TASK_AWARD_RES, &WelfareNetMgr::HandGetOpenRankTaskRewardRes);
}

// The activity number is fixed here, so a caller supplies nothing but the task.
void WelfareNetMgr::SendGetHeroRecruitAwardReq(uint32_t taskID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HERO_RECRUIT_ACT_RECV_REQ);
    pkg->Body->HeroRecruitActRecvReq()->ActivityType = WelfareDataMgr::kHeroRecruitActivity;
    pkg->Body->HeroRecruitActRecvReq()->TaskID = taskID;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_HERO_RECRUIT_ACT_RECV_RES, &WelfareNetMgr::HandGetHeroRecruitAwardRes);
}

// Sends its activity number as the hero recruit claim does; the server receives both the activity
// and the task.
void WelfareNetMgr::SendGetNoviceRewardReq(uint32_t taskID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_NOVICE_REWARD_ACT_RECV_REQ);
    pkg->Body->NoviceRewardActRecvReq()->ActivityType = WelfareDataMgr::kNoviceOnlineActivity;
    pkg->Body->NoviceRewardActRecvReq()->TaskID = taskID;
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_NOVICE_REWARD_ACT_RECV_RES, &WelfareNetMgr::HandGetNoviceRewardRes);
}

// Reports that the review was made. There are no fields to fill, but an answer is awaited, so
// SendOnly does not fit.
void WelfareNetMgr::StoreCommentFinishReq() {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_STORE_COMMENT_GUIDE_COMMENTED_REQ);
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_STORE_COMMENT_GUIDE_COMMENTED_RES, &WelfareNetMgr::StoreCommentFinishRes);
}

// A separate step from the report above: the store offers this award once IsCommented is set and
// IsGetAward is not.
void WelfareNetMgr::StoreCommentGetRewardReq() {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_STORE_COMMENT_GUIDE_GET_AWARD_REQ);
    WelfareNet::SendWithAnswer(*pkg, netMacros::CS_CMD_STORE_COMMENT_GUIDE_GET_AWARD_RES, &WelfareNetMgr::StoreCommentGetRewardRes);
}

// ---- answers

void WelfareNetMgr::LianXuAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    // Like the other award answers, this one writes nothing to the stores. The award stays
    // claimable there until the award data push arrives, so a page must not take this answer as
    // the new state.
    WelfareNet::AwardAnswer(result, pkg, "CSGetLianXuChargeAwardRes", &net::CSPkgBody::GetLianXuChargeAwardRes,
                            &net::CSGetLianXuChargeAwardRes::BootyAwardList);
}

// The tier is recorded as taken when HandGetCumuChargeDataRes next passes on the data.
void WelfareNetMgr::HandGetCumuChargeAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSGetCumuChargeAwardRes", &net::CSPkgBody::GetCumuChargeAwardRes,
                            &net::CSGetCumuChargeAwardRes::BootyAwardList);
}

// The level counts as taken once OnGetCumuConsumeDataRes delivers a record with a non-zero
// AwardTime.
void WelfareNetMgr::OnGetCumuConsumeAward(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSGetCumuConsumeAwardRes", &net::CSPkgBody::GetCumuConsumeAwardRes,
                            &net::CSGetCumuConsumeAwardRes::BootyAwardList);
}

// The task's dot goes out with the next collect data push, which carries its AwardTime.
void WelfareNetMgr::GetCollectActAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSCollectActRecvRes", &net::CSPkgBody::CollectActRecvRes, &net::CSCollectActRecvRes::BootyAwardList);
}

// The pointer to member tells the shared helper where this response keeps its award list, as the
// responses have no common type here.
void WelfareNetMgr::GetCollectActRoundAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSCollectActRoundRecvRes", &net::CSPkgBody::CollectActRoundRecvRes,
                            &net::CSCollectActRoundRecvRes::BootyAwardList);
}

void WelfareNetMgr::HandGetOpenRankTaskRewardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSDrawnActRankTaskAwardRes", &net::CSPkgBody::DrawnActRankTaskAwardRes,
                            &net::CSDrawnActRankTaskAwardRes::BootyAwardList);
}

// The dot depends on the task's IsGet, which comes with the hero recruit data push and not with
// this answer.
void WelfareNetMgr::HandGetHeroRecruitAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSHeroRecruitActRecvRes", &net::CSPkgBody::HeroRecruitActRecvRes,
                            &net::CSHeroRecruitActRecvRes::BootyAwardList);
}

// Receiving the last award likewise shows in the store only after the novice data push.
void WelfareNetMgr::HandGetNoviceRewardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSNoviceRewardActRecvRes", &net::CSPkgBody::NoviceRewardActRecvRes,
                            &net::CSNoviceRewardActRecvRes::BootyAwardList);
}

// Success shows nothing: the data push brings the new flags.
void WelfareNetMgr::StoreCommentFinishRes(CSMsgResult result, const net::CSPkg* pkg) {
    // This response is read through Body because it is used for its result code alone; there is no
    // award list to pass on.
    if (const auto* b = WelfareNet::Body(result, pkg, "CSStoreCommentGuideCommentedRes", &net::CSPkgBody::StoreCommentGuideCommentedRes))
        ShowResultTip(b->Result);
}

// The review entry closes when the data push sets IsGetAward, not at this point.
void WelfareNetMgr::StoreCommentGetRewardRes(CSMsgResult result, const net::CSPkg* pkg) {
    WelfareNet::AwardAnswer(result, pkg, "CSStoreCommentGuideGetAwardRes", &net::CSPkgBody::StoreCommentGuideGetAwardRes,
                            &net::CSStoreCommentGuideGetAwardRes::BootyAwardList);
}

}  // namespace KyvGame
