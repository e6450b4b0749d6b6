/*
 * Keeps the login reward's day list and day states and answers questions about them.
 * LoginRewardNetMgr registers three commands, unwraps each message and hands its body to
 * LoginRewardDataMgr, which stores a copy or shows the reward and then raises ILoginRewardUI
 * events. Callers ask by list index or by day: an index is first turned into a day through the
 * config, and that day is then searched for in the states. The two lists come in separate
 * messages, so a query must cope with either one being absent.
 */
#include "features/shop/LoginRewardDataMgr.h"

#include <algorithm>

#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

using net::netMacros;

namespace {

// The count comes from the server while the list has a fixed size, so the smaller one bounds each
// loop. For a list of 8 slots, a count of 3 gives 3 and a count of 20 gives 8.
template <class R>
size_t LoginCount(uint32_t n, const R& list) {
    return std::min<size_t>(n, list.size());
}

}  // namespace

// A null config keeps the stored one, but the event is raised either way.
void LoginRewardDataMgr::SaveServerCfg(const net::CSLoginAwardCfg* cfg) {
    if (cfg != nullptr) {
        m_loginAwardCfg = std::make_unique<net::CSLoginAwardCfg>();
        cfg->CopyTo(*m_loginAwardCfg);
    }
    if (auto* e = GameEvent::Get<ILoginRewardUI>()) e->OnLoginRewardEntrenceClose();
}

// The copy is stored before the events go out, so a listener that queries at once sees the new
// states. The red-dot check is raised before the entrance event.
void LoginRewardDataMgr::SaveServerData(const net::CSLoginAwardData* data) {
    if (data != nullptr) {
        m_loginAwardData = std::make_unique<net::CSLoginAwardData>();
        data->CopyTo(*m_loginAwardData);
    }
    if (auto* e = GameEvent::Get<ILoginRewardUI>()) {
        e->LoginRewardRedCheck();
        e->OnLoginRewardEntrenceClose();
    }
}

// Shows the reward but leaves the stored states alone: the claimed day still reads as before until
// SaveServerData gets the next state message.
void LoginRewardDataMgr::ResRecvHandle(const net::CSLoginAwardRes& answer) {
    ShopUi::ShowReward(answer.BootyAwardList);
    if (auto* e = GameEvent::Get<ILoginRewardUI>()) e->OnLoginRewardDataChanged();
}

// After a logout the records are empty but not null, whereas before the first message they are
// null. No event is raised here.
void LoginRewardDataMgr::OnRoleLogout() {
    m_loginAwardCfg = std::make_unique<net::CSLoginAwardCfg>();
    m_loginAwardData = std::make_unique<net::CSLoginAwardData>();
}

// Indexes count from 0, so with seven days 0 to 6 are valid. A null result covers both a bad index
// and a config that has not arrived.
const net::CSLoginAwardCfgEntry* LoginRewardDataMgr::CfgAt(int index) const {
    if (!m_loginAwardCfg || index < 0 || static_cast<size_t>(index) >= LoginCount(m_loginAwardCfg->CfgNum, m_loginAwardCfg->CfgList)) return nullptr;
    return &m_loginAwardCfg->CfgList[static_cast<size_t>(index)];
}

bool LoginRewardDataMgr::CheckRecvData() const {
    if (!m_loginAwardData) return false;
    const size_t n = LoginCount(m_loginAwardData->Num, m_loginAwardData->DataList);
    // The claimable state is 0, so stopping at the server's count matters: a zeroed slot beyond it
    // would read as a reward to claim.
    for (size_t i = 0; i < n; ++i)
        if (m_loginAwardData->DataList[i].State == kStateCanGet) return true;
    return false;
}

bool LoginRewardDataMgr::CheckRecvDayIsCanGet(uint32_t day) const {
    if (!m_loginAwardData) return false;
    const size_t n = LoginCount(m_loginAwardData->Num, m_loginAwardData->DataList);
    // The first entry of the day decides, while CheckBGState lets the last one win. With day 2
    // listed as state 0 and then 1, this answers true and CheckBGState gives 1 for that day.
    for (size_t i = 0; i < n; ++i)
        if (m_loginAwardData->DataList[i].Day == day) return m_loginAwardData->DataList[i].State == kStateCanGet;
    return false;
}

// Index 1 stands for whatever day the config's second entry names. One claimed entry for that day
// is enough, wherever it is in the list.
bool LoginRewardDataMgr::IsRecvAward(int index) const {
    const net::CSLoginAwardCfgEntry* cfg = CfgAt(index);
    if (cfg == nullptr || !m_loginAwardData) return false;
    const size_t n = LoginCount(m_loginAwardData->Num, m_loginAwardData->DataList);
    for (size_t i = 0; i < n; ++i)
        if (m_loginAwardData->DataList[i].Day == cfg->Day && m_loginAwardData->DataList[i].State == kStateGot) return true;
    return false;
}

// Gives -1 when the index is out of range, the states are absent or the day has no entry. The loop
// has no early exit, so a day listed twice yields its last state.
int32_t LoginRewardDataMgr::CheckBGState(int index) const {
    const net::CSLoginAwardCfgEntry* cfg = CfgAt(index);
    if (cfg == nullptr || !m_loginAwardData) return -1;
    int32_t state = -1;
    const size_t n = LoginCount(m_loginAwardData->Num, m_loginAwardData->DataList);
    for (size_t i = 0; i < n; ++i)
        if (m_loginAwardData->DataList[i].Day == cfg->Day) state = m_loginAwardData->DataList[i].State;
    return state;
}

// The number comes from the position, not from the entry's Day: index 3 gives "4". Outside the
// config the text is empty.
std::string LoginRewardDataMgr::GetDayDisplay(int index) const { return CfgAt(index) != nullptr ? std::to_string(index + 1) : std::string(); }

// True when no time was ever saved, or when at least one daily reset lies between the saved time
// and now. Both times are put on the server's local clock before they are compared, and a negative
// reset parameter becomes 0, since the cast to unsigned would make it huge. The saved time is only
// read here.
bool LoginRewardDataMgr::CheckPerDayOpen() const {
    const int32_t saved = ClientSaveData::Instance().GetSaveData<ActorSaveData>().LoginRewardSaveTime;
    if (saved == 0) return true;
    const int32_t reset = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::DayResetTime);
    const auto from = static_cast<uint32_t>(TimeUtil::UTCToSvrLocalSec(saved));
    return TimeUtil::CalcPassTimes(from, static_cast<uint32_t>(TimeUtil::GetSvrLocalSec()), static_cast<uint32_t>(std::max(reset, 0))) != 0;
}

bool LoginRewardDataMgr::IsFirstShowLoginReward() const { return ClientSaveData::Instance().GetSaveData<ActorSaveData>().IsNeedShowLoginReward == 1; }

// Changes the record in place through the reference and saves it at once, so the choice does not
// wait for another save.
void LoginRewardDataMgr::SetIsFirstShowLoginReward(bool value) {
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    save.IsNeedShowLoginReward = value ? 1 : 0;
    save.Save();
}

// ---- requests

void LoginRewardNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_LOGIN_AWARD_CFG, CSMsgDelegate::Method(this, &LoginRewardNetMgr::HandleLoginRewardCfg));
    client.RegCmdHandle(netMacros::CS_CMD_LOGIN_AWARD_DATA, CSMsgDelegate::Method(this, &LoginRewardNetMgr::HandleLoginAwardData));
    client.RegCmdHandle(netMacros::CS_CMD_LOGIN_AWARD_RES, CSMsgDelegate::Method(this, &LoginRewardNetMgr::HandleReqCallBack));
}

// The error check comes first because pkg is dereferenced right after it. A package without this
// body is dropped, and the stored config stays.
void LoginRewardNetMgr::HandleLoginRewardCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSLoginAwardCfg")) return;
    if (const auto* msg = pkg->Body ? pkg->Body->LoginAwardCfg() : nullptr) LoginRewardDataMgr::Instance().SaveServerCfg(msg);
}

void LoginRewardNetMgr::HandleLoginAwardData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSLoginAwardData")) return;
    if (const auto* msg = pkg->Body ? pkg->Body->LoginAwardData() : nullptr) LoginRewardDataMgr::Instance().SaveServerData(msg);
}

void LoginRewardNetMgr::HandleReqCallBack(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSLoginAwardRes")) return;
    const auto* body = pkg->Body ? pkg->Body->LoginAwardRes() : nullptr;
    // ShowResultTip returns true once it has shown a refusal, which ends the handling. With Ret
    // 1621 the player sees a tip and no reward; with 0 the reward is shown.
    if (body != nullptr && !ShowResultTip(body->Result)) LoginRewardDataMgr::Instance().ResRecvHandle(*body);
}

void LoginRewardNetMgr::ReqLoginAward() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_LOGIN_AWARD_REQ);
    // No handler of its own: the answer 10088 arrives as a push at HandleReqCallBack. A send that fails is
    // reported to the listeners of the request's own command, of which there are none, so it stays silent.
    if (pkg) GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_LOGIN_AWARD_REQ, CSMsgDelegate(), false);
}

}  // namespace KyvGame
