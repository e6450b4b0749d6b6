/*
 * Stores what the server pushes about two reward features and turns player claims into requests.
 * Each push handler follows one path: reject an errored or bodyless package, store the values,
 * then raise a UI event so open windows read the getters again. Init has to register the handlers
 * before any push can arrive here. Claim replies only show the reward and refresh the UI; the
 * stored state changes through the pushes and the logout.
 */
#include "features/shop/PingLunActNetMgr.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// GameEvent::Get may return null, in which case the refresh is dropped; the stored state is
// unaffected.
void RaiseReviewRefresh() {
    if (auto* e = GameEvent::Get<IPingLunActUI>()) e->RefreshPingLunActUI();
}

void RaiseQuestionRefresh() {
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateQuestuionData();
}

}  // namespace

void PingLunActNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_PINGLUN_ACT_CFG, CSMsgDelegate::Method(this, &PingLunActNetMgr::HandlePinglunActCfg));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_PINGLUN_ACT_DATA, CSMsgDelegate::Method(this, &PingLunActNetMgr::HandlePinglunActData));
}

void PingLunActNetMgr::OnRoleLogout() {
    m_pinglunActAwardList.clear();
    m_getAwardTime = 0;
    m_isPingLunActOpen = false;
    m_openLv = 0;
}

// Replaces the whole award list instead of merging, so a repeated push does not double the items.
// The clear comes after the error and null checks, so a bad package leaves the previous
// configuration in place.
void PingLunActNetMgr::HandlePinglunActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyPingLunActCfg")) return;
    const net::CSNotifyPingLunActCfg* cfg = pkg->Body ? pkg->Body->NotifyPingLunActCfg() : nullptr;
    if (cfg == nullptr) return;
    m_pinglunActAwardList.clear();
    // The count is raised to 0 before the cast, because -1 as size_t would be huge and the min
    // would then select the whole array. A count of -1 gives 0 items, and a count above the array
    // size stops at that size.
    const size_t n = std::min<size_t>(static_cast<size_t>(std::max(cfg->BootyLists.AwardItemCnt, 0)), cfg->BootyLists.AwardItem.size());
    for (size_t i = 0; i < n; ++i) {
        auto copy = std::make_unique<net::CSBootyAwardItem>();
        cfg->BootyLists.AwardItem[i].CopyTo(*copy);
        m_pinglunActAwardList.push_back(std::move(copy));
    }
    m_openLv = cfg->OpenLv;
    m_isPingLunActOpen = cfg->IsOpen == 1;
    RaiseReviewRefresh();
}

void PingLunActNetMgr::HandlePinglunActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyPingLunActData")) return;
    const net::CSNotifyPingLunActData* data = pkg->Body ? pkg->Body->NotifyPingLunActData() : nullptr;
    if (data == nullptr) return;
    m_getAwardTime = data->AwardTime;
    RaiseReviewRefresh();
}

// The player-data test stands first so that the level is not asked for while no player is loaded.
// The level bound is inclusive: with m_openLv 20, level 19 is refused and level 20 passes.
bool PingLunActNetMgr::CheckPingLunActOpen() const {
    return DataCenterSys::Instance().CurPlayerData() != nullptr && m_isPingLunActOpen && ActorHelper::GetPlayerLevel() >= m_openLv;
}

// Neither the request nor its reply touches m_getAwardTime. CanGetAward turns false when
// HandlePinglunActData stores a positive time.
void PingLunActNetMgr::ReqGetPingLunActAward() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GET_PINGLUN_ACT_AWARD_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CMD_GET_PINGLUN_ACT_AWARD_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (WukUtil::CheckHaveError(result, res, "CSGetPingLunActAwardRes")) return;
        const auto* body = res->Body ? res->Body->GetPingLunActAwardRes() : nullptr;
        // A true return from ShowResultTip ends the handling, so no reward window opens for that
        // result.
        if (body == nullptr || ShowResultTip(body->Result)) return;
        ShopUi::ShowReward(body->BootyAwardList);
        RaiseReviewRefresh();
    });
}

// ---- questionnaire

void QuestionnaireDataMgr::Init() {
    m_isShow = 1;
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_QUESTIONNAIRE_CFG, CSMsgDelegate::Method(this, &QuestionnaireDataMgr::HandleQuestionnaireCfg));
    client.RegCmdHandle(netMacros::CS_CMD_QUESTIONNAIRE_DATA, CSMsgDelegate::Method(this, &QuestionnaireDataMgr::HandleIsQuestionnaireFinish));
}

// m_questionnaireCfg is deliberately absent here: Cfg() keeps returning the last configuration
// after a logout.
void QuestionnaireDataMgr::OnRoleLogout() {
    m_isDone = 0;
    m_isShow = 1;
}

void QuestionnaireDataMgr::HandleQuestionnaireCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSQuestionnaireCfg")) return;
    const net::CSQuestionnaireCfg* cfg = pkg->Body ? pkg->Body->QuestionnaireCfg() : nullptr;
    if (cfg == nullptr) return;
    // The old object is destroyed by this assignment, so a pointer taken from Cfg() must not be
    // kept across a configuration push.
    m_questionnaireCfg = std::make_unique<net::CSQuestionnaireCfg>();
    cfg->CopyTo(*m_questionnaireCfg);
    RaiseQuestionRefresh();
}

void QuestionnaireDataMgr::HandleIsQuestionnaireFinish(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSQuestionnaireData")) return;
    const net::CSQuestionnaireData* data = pkg->Body ? pkg->Body->QuestionnaireData() : nullptr;
    if (data == nullptr) return;
    m_isDone = data->IsAward;
    RaiseQuestionRefresh();
}

}  // namespace KyvGame
