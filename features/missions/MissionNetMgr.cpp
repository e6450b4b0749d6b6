/*
 * Carries the mission traffic between the game client and the mission data. Pushes arrive at the
 * handlers bound in RegCmdHandle, are unpacked by Body and handed to MissionDataMgr, which holds
 * the state. Requests are built by ProtoUtil, filled and sent together with the command of the
 * answer and a plain function to receive it. Those answer functions write no mission data
 * themselves: they show a tip or a reward popup, or raise an event for the dispatch window.
 * RegCmdHandle has to run before pushes can reach this class.
 */
#include "features/missions/MissionNetMgr.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "features/missions/MissionDataMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "protocol/schema/MailMission.h"
#include "protocol/schema/MonthCardTrack.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Unpacks one message: R is deduced from the getter passed as member, so the caller gets a typed
// body without a cast. Null means an error was reported, the packet has no body, or the getter
// itself gave null; callers test only for that.
template <class R>
const R* Body(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    // The error check has to stay first, because pkg is dereferenced on the next line without a
    // test of its own.
    if (WukUtil::CheckHaveError(result, pkg, typeName)) return nullptr;
    return pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
}

// The claim answers: a refusal's tip, or the reward popup.
template <class R>
void ShowAward(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const, bool showExp) {
    const R* res = Body(result, pkg, typeName, member);
    // ShowResultTip returning true means the result was a refusal and its tip is up, so no popup
    // follows.
    if (res == nullptr || ShowResultTip(res->Result)) return;
    // The popup takes shared ownership of its list, while res belongs to the packet; the copy
    // frees the popup from the packet's lifetime.
    auto list = std::make_shared<net::CSBootyAwardList>();
    res->BootyList.CopyTo(*list);
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowGetRewardUI(list, showExp, true, true);
}

// The handler is a bare function pointer, so an answer function can capture nothing: whatever it
// needs must come from the packet or a singleton.
void Send(net::CSPkg& pkg, int32_t resCmd, void (*handler)(CSMsgResult, const net::CSPkg*)) {
    GameClient::Instance().SendCSMsg(pkg, resCmd, CSMsgDelegate::Function(handler), true);
}

// The type name is turned into the string for the error check, and member picks the getter.
// OnDailyAward, for example, becomes ShowAward(r, p, "CSDrawnDailyMissionAwardRes",
// &net::CSPkgBody::DrawnDailyMissionAwardRes, false).
#define MISSION_AWARD_HANDLER(name, type, member, exp) \
    void name(CSMsgResult r, const net::CSPkg* p) { ShowAward(r, p, #type, &net::CSPkgBody::member, exp); }
// The last argument is passed to the popup as showExp; it is true just for the daily active award
// and the single challenge award.
MISSION_AWARD_HANDLER(OnDailyAward, CSDrawnDailyMissionAwardRes, DrawnDailyMissionAwardRes, false)
MISSION_AWARD_HANDLER(OnDailyActiveAward, CSDrawnDailyActiveAwardRes, DrawnDailyActiveAwardRes, true)
MISSION_AWARD_HANDLER(OnDailyAllAward, CSDailyMissionAllAwardRes, DailyMissionAllAwardRes, false)
MISSION_AWARD_HANDLER(OnAchieveAward, CSDrawnAchieveAwardRes, DrawnAchieveAwardRes, false)
MISSION_AWARD_HANDLER(OnAchieveAllAward, CSAchieveAllAwardRes, AchieveAllAwardRes, false)
MISSION_AWARD_HANDLER(OnChallengeAward, CSYueKaTaskAwardRes, YueKaTaskAwardRes, true)
MISSION_AWARD_HANDLER(OnChallengeAllAward, CSYueKaTaskAllAwardRes, YueKaTaskAllAwardRes, false)
#undef MISSION_AWARD_HANDLER

void RaiseOfferRewardData() {
    if (auto* e = GameEvent::Get<IMissionUI>()) e->UpdateOfferRewardData();
}

// Sending heroes pays nothing yet, so success only raises the event, and a refusal leaves the
// window as it is.
void StartRewardMissionRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = Body(result, pkg, "CSStartRewardMissionRes", &net::CSPkgBody::StartRewardMissionRes);
    if (res == nullptr || ShowResultTip(res->Result)) return;
    RaiseOfferRewardData();
}

// Does the same as ShowAward but also has to raise the dispatch event after the popup call, which
// ShowAward gives no sign of being able to do, as it does not report success.
void FinishRewardMissionRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = Body(result, pkg, "CSFinishRewardMissionRes", &net::CSPkgBody::FinishRewardMissionRes);
    if (res == nullptr || ShowResultTip(res->Result)) return;
    auto list = std::make_shared<net::CSBootyAwardList>();
    res->BootyList.CopyTo(*list);
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowGetRewardUI(list, false, true, true);
    RaiseOfferRewardData();
}

// Only the result tip is handled here. Unlike the two answers above, success raises no event and
// passes on no data.
void RefreshRewardMissionRes(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* res = Body(result, pkg, "CSRefreshRewardMissionRes", &net::CSPkgBody::RefreshRewardMissionRes);
    if (res != nullptr) ShowResultTip(res->Result);
}

}  // namespace

void MissionNetMgr::RegCmdHandle() {
    // Makes repeated calls harmless: the handlers are bound once per object, however often the
    // init step runs. The delegates hold this, so the object must outlive their registration.
    if (m_registered) return;
    m_registered = true;
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_DAILYMISSION_NOTIFY, CSMsgDelegate::Method(this, &MissionNetMgr::HandleDailyMissionCfg));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_YUEKA_TASK_DATA, CSMsgDelegate::Method(this, &MissionNetMgr::HandleChallengeMissionCfg));
    client.RegCmdHandle(netMacros::CS_CMD_DAILYMISSION_ACTIVE_DATA_NOTIFY, CSMsgDelegate::Method(this, &MissionNetMgr::HandleDailyMissionActiveData));
    client.RegCmdHandle(netMacros::CS_CMD_ACHIEVE_NOTIFY_RES, CSMsgDelegate::Method(this, &MissionNetMgr::HandleAchieveData));
    client.RegCmdHandle(netMacros::CS_CMD_REWARD_MISSION_NOTIFY, CSMsgDelegate::Method(this, &MissionNetMgr::RewardMissionNotify));
    client.RegCmdHandle(netMacros::CS_CMD_REWARD_MISSION_CONFIG_NOTIFY, CSMsgDelegate::Method(this, &MissionNetMgr::RewardMissionConfigNotify));
}

void MissionNetMgr::HandleDailyMissionCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = Body(result, pkg, "CSDailyMissionNotify", &net::CSPkgBody::DailyMissionNotify)) MissionDataMgr::Instance().UpdateMissionData(*b);
}

void MissionNetMgr::HandleChallengeMissionCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = Body(result, pkg, "CSNotifyYueKaTaskData", &net::CSPkgBody::NotifyYueKaTaskData))
        MissionDataMgr::Instance().UpdateChallengeMissionData(*b);
}

void MissionNetMgr::HandleDailyMissionActiveData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = Body(result, pkg, "CSDailyMissionActiveDataNotify", &net::CSPkgBody::DailyMissionActiveDataNotify))
        MissionDataMgr::Instance().UpdateMissionActiveData(*b);
}

void MissionNetMgr::HandleAchieveData(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* b = Body(result, pkg, "CSAchieveNotifyRes", &net::CSPkgBody::AchieveNotifyRes);
    if (b == nullptr) return;
    // The count comes from the packet and is forced into the array's bounds before the span is
    // built: -1 becomes 0, and a count above the array's size becomes that size.
    const int count = std::clamp<int>(b->AchieveCnt, 0, static_cast<int>(b->ArrAchieve.size()));
    std::span<const net::CSAchieveEntry> list(b->ArrAchieve.data(), static_cast<size_t>(count));
    // Only the value 1 replaces the whole list; any other value is merged as an increment.
    if (b->FullList == 1) {
        MissionDataMgr::Instance().Update(list, count);
    } else {
        MissionDataMgr::Instance().UpdateIncrement(list, count);
    }
}

void MissionNetMgr::RewardMissionNotify(CSMsgResult result, const net::CSPkg* pkg) {
    // The pointer is passed on untested, so UpdateOfferRewardData is also called with null when
    // the message has an error or no body. The other handlers skip the update in that case.
    MissionDataMgr::Instance().UpdateOfferRewardData(Body(result, pkg, "CSRewardMissionNotify", &net::CSPkgBody::RewardMissionNotify));
}

void MissionNetMgr::RewardMissionConfigNotify(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = Body(result, pkg, "CSRewardMissionConfigNotify", &net::CSPkgBody::RewardMissionConfigNotify))
        MissionDataMgr::Instance().UpdateOfferRewardConfig(*b);
}

// As in the other requests, a packet that could not be built ends the call silently, and nothing
// is marked as claimed locally at the time of sending.
void MissionNetMgr::RequestDailyMissionAward(uint32_t missionID) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_DRAWN_DAILY_MISSION_AWARD_REQ);
    if (!pkg) return;
    pkg->Body->DrawnDailyMissionAwardReq()->MissionID = missionID;
    Send(*pkg, netMacros::CS_CMD_DRAWN_DAILY_MISSION_AWARD_RES, &OnDailyAward);
}

void MissionNetMgr::RequestDailyMissionActiveAward(uint32_t activeDegree) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_DRAWN_DAILY_ACTIVE_AWARD_REQ);
    if (!pkg) return;
    pkg->Body->DrawnDailyActiveAwardReq()->ActiveDegree = activeDegree;
    Send(*pkg, netMacros::CS_CMD_DRAWN_DAILY_ACTIVE_AWARD_RES, &OnDailyActiveAward);
}

void MissionNetMgr::RequestDailyAllAward() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_DAILYMISSION_ALL_AWARD_REQ);
    if (pkg) Send(*pkg, netMacros::CS_CMD_DAILYMISSION_ALL_AWARD_RES, &OnDailyAllAward);
}

void MissionNetMgr::RequestDrawnAchieveAward(uint32_t id) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_DRAWN_ACHIEVE_AWARD_REQ);
    if (!pkg) return;
    pkg->Body->DrawnAchieveAwardReq()->AchieveID = id;
    Send(*pkg, netMacros::CS_CMD_DRAWN_ACHIEVE_AWARD_RES, &OnAchieveAward);
}

void MissionNetMgr::RequestAchieveAllAward() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACHIEVE_ALL_AWARD_REQ);
    if (pkg) Send(*pkg, netMacros::CS_CMD_ACHIEVE_ALL_AWARD_RES, &OnAchieveAllAward);
}

void MissionNetMgr::RequestChallengeMissionActiveAward(uint32_t missionId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_YUEKA_TASK_AWARD_REQ);
    if (!pkg) return;
    pkg->Body->YueKaTaskAwardReq()->MissionID = missionId;
    Send(*pkg, netMacros::CS_CMD_YUEKA_TASK_AWARD_RES, &OnChallengeAward);
}

void MissionNetMgr::RequestChallengeAllAward() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_YUEKA_TASK_ALL_AWARD_REQ);
    if (pkg) Send(*pkg, netMacros::CS_CMD_YUEKA_TASK_ALL_AWARD_RES, &OnChallengeAllAward);
}

void MissionNetMgr::StartRewardMissionReq(uint32_t missionID, const std::vector<uint32_t>& heroIdList) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_START_REWARD_MISSION_REQ);
    if (!pkg) return;
    net::CSStartRewardMissionReq& req = *pkg->Body->StartRewardMissionReq();
    req.MissionID = missionID;
    // Heroes beyond the fixed array are dropped without notice, and HeroNOCount tells how many
    // were really copied: with room for three, a list of five would send the first three. An empty
    // list is still sent, with count 0.
    const size_t n = std::min(heroIdList.size(), req.HeroNOList.size());
    req.HeroNOCount = static_cast<int32_t>(n);
    for (size_t i = 0; i < n; ++i) req.HeroNOList[i] = heroIdList[i];
    Send(*pkg, netMacros::CS_CMD_START_REWARD_MISSION_RES, &StartRewardMissionRes);
}

void MissionNetMgr::FinishRewardMissionReq(uint32_t missionId, bool isOneKey) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FINISH_REWARD_MISSION_REQ);
    if (!pkg) return;
    net::CSFinishRewardMissionReq& req = *pkg->Body->FinishRewardMissionReq();
    req.MissionID = missionId;
    // The mission ID is sent even when the one-key flag is set.
    req.IsOneKey = isOneKey ? 1 : 0;
    Send(*pkg, netMacros::CS_CMD_FINISH_REWARD_MISSION_RES, &FinishRewardMissionRes);
}

// Sends at once, without looking at free refreshes or cost; a caller that wants the player's
// consent must get it first.
void MissionNetMgr::RefreshRewardMissionReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_REFRESH_REWARD_MISSION_REQ);
    if (pkg) Send(*pkg, netMacros::CS_CMD_REFRESH_REWARD_MISSION_RES, &RefreshRewardMissionRes);
}

}  // namespace KyvGame
