/*
 * Server pushes and SDK callbacks are copied into long-lived managers, and an event then tells the
 * open window to read the new state. Account binding keeps its network handlers and its state in
 * one class; phone binding splits them, with BindPhoneNetMgr unpacking packages and
 * BindPhoneDataMgr storing what they carry. The network handlers follow one order: error check
 * first, then the body, then the change. Claim answers open the reward popup but do not mark the
 * reward as claimed; that state arrives in the data pushes. The resend countdown runs apart from
 * all this, on a timer that a role logout leaves alone.
 */
#include "session/player/BindRewardMgrs.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "platform/SDKCallback.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

void RefreshBindAccountUI() {
    if (auto* ui = GameEvent::Get<IBindAccountActUI>()) ui->RefreshBindAccountActUI();
}

void RefreshBindPhoneUI() {
    if (auto* ui = GameEvent::Get<IBindPhoneUI>()) ui->UpdateBindPhoneData();
}

// The reward popup with an answer's awarded list.
void ShowAwards(const net::CSBootyAwardList& awards) {
    // The popup receives shared ownership of a copy, so its list does not depend on the lifetime
    // of the answer's package.
    auto list = std::make_shared<net::CSBootyAwardList>();
    awards.CopyTo(*list);
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowGetRewardUI(list, false, true, true);
}

}  // namespace

// ---- BindAccountActNetMgr

BindAccountActNetMgr::BindAccountActNetMgr() : m_BindActAwardList(std::make_unique<net::CSBootyAwardList>()) {}

void BindAccountActNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_ACCOUNT_BIND_ACT_CFG,
                        CSMsgDelegate::Method(this, &BindAccountActNetMgr::HandleBindActCfg));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_ACCOUNT_BIND_ACT_DATA,
                        CSMsgDelegate::Method(this, &BindAccountActNetMgr::HandleBindActData));
    // A nonzero token means the SDK callback is already subscribed. Without this test a second
    // Init would add another subscription, and each binding would then refresh the window twice.
    // Logout keeps the token, because the subscription serves whichever role comes next.
    if (m_bindToken == 0) {
        m_bindToken = WukGame::SDKCallback::BindAccountSuccessAction.Add([this] { OnBindAccountSuccess(); });
    }
}

void BindAccountActNetMgr::OnRoleLogout() {
    // The server pushes the next role's configuration and claim; none of this role's may stay.
    m_bindSuccess = false;
    m_isBindActOpen = false;
    m_getAwardTime = 0;
    // Replaced by an empty list, not by null: BindActAwardList() and HoldsRoleData() dereference
    // the pointer without a check.
    m_BindActAwardList = std::make_unique<net::CSBootyAwardList>();
}

bool BindAccountActNetMgr::HoldsRoleData() const {
    return m_bindSuccess || m_isBindActOpen || m_getAwardTime != 0 || m_BindActAwardList->AwardItemCnt != 0;
}

void BindAccountActNetMgr::HandleBindActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    // The error check must stay first, since a time-out can arrive with a null package and the
    // next line dereferences it.
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyAccountBindActCfg")) return;
    const net::CSNotifyAccountBindActCfg* body = pkg->Body ? pkg->Body->NotifyAccountBindActCfg() : nullptr;
    if (body == nullptr) return;
    auto list = std::make_unique<net::CSBootyAwardList>();
    body->BootyLists.CopyTo(*list);
    // The old list is destroyed here, so a reference taken earlier from BindActAwardList() must
    // not be kept across a configuration push.
    m_BindActAwardList = std::move(list);
    m_isBindActOpen = body->IsOpen == 1;
    RefreshBindAccountUI();
}

void BindAccountActNetMgr::HandleBindActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyAccountBindActData")) return;
    const net::CSNotifyAccountBindActData* body = pkg->Body ? pkg->Body->NotifyAccountBindActData() : nullptr;
    if (body == nullptr) return;
    // Zero means not yet claimed; a time such as 1700000000 makes IsGetAwasrd() true.
    m_getAwardTime = body->AwardTime;
    RefreshBindAccountUI();
}

void BindAccountActNetMgr::OnBindAccountSuccess() {
    m_bindSuccess = true;
    RefreshBindAccountUI();
}

bool BindAccountActNetMgr::CheckBindActOpen() const {
    // HasInstance() is tested before Instance() is called, and without current player data the
    // answer is false even if the open flag is set.
    return DataCenterSys::HasInstance() && DataCenterSys::Instance().CurPlayerData() != nullptr && m_isBindActOpen;
}

void BindAccountActNetMgr::ReqGetBindActAward() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GET_ACCOUNT_BIND_ACT_AWARD_REQ);
    if (!pkg) return;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_GET_ACCOUNT_BIND_ACT_AWARD_RES,
                                     CSMsgDelegate::Method(this, &BindAccountActNetMgr::HandleGetBindActAwardRes), true);
}

void BindAccountActNetMgr::HandleGetBindActAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSGetAccountBindActAwardRes")) return;
    const net::CSGetAccountBindActAwardRes* res = pkg->Body ? pkg->Body->GetAccountBindActAwardRes() : nullptr;
    // ShowResultTip returns true for a refusal, having shown its tip, so a refused claim opens no
    // popup and raises no refresh.
    if (res == nullptr || ShowResultTip(res->Result)) return;
    ShowAwards(res->BootyAwardList);
    RefreshBindAccountUI();
}

// ---- BindPhoneDataMgr

BindPhoneDataMgr::BindPhoneDataMgr() : m_mobileBindCfg(std::make_unique<net::CSMobileBindCfg>()) {}

void BindPhoneDataMgr::Init() { BindPhoneNetMgr::Instance().Init(); }

void BindPhoneDataMgr::OnRoleLogout() {
    // Unlike the account list, this becomes null, so users of MobileBindCfg() must check it. The
    // countdown fields are left alone, and a running timer goes on ticking.
    m_mobileBindCfg.reset();
    IsShowThis = false;
    IsReceivedReward = false;
    IsShowRedDot = false;
    BindTime = 0;
}

bool BindPhoneDataMgr::HoldsRoleData() const {
    return m_mobileBindCfg != nullptr || IsShowThis || IsReceivedReward || IsShowRedDot || BindTime != 0;
}

void BindPhoneDataMgr::UpdateMobileBindCfg(const net::CSMobileBindCfg* cfg) {
    if (cfg == nullptr) return;
    auto copy = std::make_unique<net::CSMobileBindCfg>();
    cfg->CopyTo(*copy);
    m_mobileBindCfg = std::move(copy);
    RefreshBindPhoneUI();
}

void BindPhoneDataMgr::UpdateMobileBindData(const net::CSMobileBindData* data) {
    // Null data changes no field, yet the window is still told to refresh.
    if (data != nullptr) {
        IsReceivedReward = data->IsDraw == 1;
        BindTime = data->BindTime;
        IsShowThis = true;
        // The server's flag is inverted: RedDot 0 lights the dot, and any other value turns it
        // off.
        IsShowRedDot = data->RedDot == 0;
    }
    RefreshBindPhoneUI();
}

bool BindPhoneDataMgr::CheckRedPoint() const {
    // An unclaimed reward wins over the server's flag. With BindTime 1700000000 and IsDraw 0 the
    // dot shows even if RedDot is 1; once IsDraw is 1, RedDot alone decides.
    if (BindTime != 0 && !IsReceivedReward) return true;
    return IsShowRedDot;
}

void BindPhoneDataMgr::StartTimer() {
    // A second call while the timer exists creates no second one, which would count down twice as
    // fast. RecoverTime is not set here, so the caller sets it before starting.
    if (m_gameTimer.IsNull()) {
        GameTimerMgr& timers = GameTimerMgr::Instance();
        m_gameTimer = ScopedGameTimer(timers, timers.CreateLoopTimer("BindPhoneRecover", 1.0f, [this] { UpdateTime(); }));
    }
    // UpdateTime is public and ignores calls made before the first StartTimer. StopTimer does not
    // clear this flag.
    m_inited = true;
    IsRecovering = true;
}

void BindPhoneDataMgr::StopTimer() {
    m_gameTimer.Reset();
    IsRecovering = false;
}

void BindPhoneDataMgr::UpdateTime() {
    if (!m_inited) return;
    const int32_t before = RecoverTime;
    --RecoverTime;
    auto* ui = GameEvent::Get<IBindPhoneUI>();
    // The value before the decrement decides. Starting from 60, the first tick reports 59; a tick
    // that finds 2 reports 1 and goes on; the one that finds 1 falls through, reports 0 and stops.
    if (before >= 2) {
        if (ui) ui->UpdateCountDown(RecoverTime);
        return;
    }
    // Listeners hear the final 0 while IsRecovering is still true, because the timer is stopped
    // afterwards.
    if (ui) ui->UpdateCountDown(0);
    StopTimer();
}

// ---- BindPhoneNetMgr

void BindPhoneNetMgr::Init() {
    // The flag makes repeated calls harmless: this Init can be reached directly as well as through
    // BindPhoneDataMgr::Init.
    if (m_registered) return;
    m_registered = true;
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_MOBILE_BIND_CFG, CSMsgDelegate::Method(this, &BindPhoneNetMgr::NotifyMobileBindCfg));
    client.RegCmdHandle(netMacros::CS_CMD_MOBILE_BIND_DATA, CSMsgDelegate::Method(this, &BindPhoneNetMgr::NotifyMobileBindData));
}

void BindPhoneNetMgr::NotifyMobileBindCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSMobileBindCfg")) return;
    // A package without this body is dropped here, so the stored configuration stays and no
    // refresh is raised.
    if (const net::CSMobileBindCfg* body = pkg->Body ? pkg->Body->MobileBindCfg() : nullptr) {
        BindPhoneDataMgr::Instance().UpdateMobileBindCfg(body);
    }
}

void BindPhoneNetMgr::NotifyMobileBindData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSMobileBindData")) return;
    if (const net::CSMobileBindData* body = pkg->Body ? pkg->Body->MobileBindData() : nullptr) {
        BindPhoneDataMgr::Instance().UpdateMobileBindData(body);
    }
}

void BindPhoneNetMgr::CSMobileBindAwardReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_MOBILE_BIND_AWARD_REQ);
    if (!pkg) return;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_MOBILE_BIND_AWARD_RES,
                                     CSMsgDelegate::Method(this, &BindPhoneNetMgr::HandleMobileBindAwardRes), true);
}

void BindPhoneNetMgr::HandleMobileBindAwardRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSMobileBindAwardRes")) return;
    const net::CSMobileBindAwardRes* res = pkg->Body ? pkg->Body->MobileBindAwardRes() : nullptr;
    // A refusal ends here with its tip. On success the popup opens, but IsReceivedReward keeps its
    // value until a data push brings IsDraw 1.
    if (res == nullptr || ShowResultTip(res->Result)) return;
    ShowAwards(res->Award);
}

void BindPhoneNetMgr::CSMobileBindClickReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_MOBILE_BIND_CLICK_REQ);
    if (!pkg) return;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_MOBILE_BIND_CLICK_RES,
                                     CSMsgDelegate::Method(this, &BindPhoneNetMgr::HandleMobileBindClickRes), true);
}

void BindPhoneNetMgr::HandleMobileBindClickRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSMobileBindClickRes")) return;
    if (const auto* res = pkg->Body ? pkg->Body->MobileBindClickRes() : nullptr) ShowResultTip(res->Result);
}

void ResetBindRewardsForTests() {
    BindAccountActNetMgr::Instance().OnRoleLogout();
    BindPhoneDataMgr& phone = BindPhoneDataMgr::Instance();
    phone.OnRoleLogout();
    // OnRoleLogout does not touch the countdown, so the timer and its remaining seconds are
    // cleared separately.
    phone.StopTimer();
    phone.RecoverTime = 0;
}

}  // namespace KyvGame
