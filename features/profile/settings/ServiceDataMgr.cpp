/*
 * Keeps the VIP service offer and the record state the server pushes, and tells the service window
 * about changes through IPersonalServiceUI. Init registers the handlers; the config push replaces
 * the offer, and the data push sets the record time and flag. Logout empties all of it for the
 * next role.
 */
#include "features/profile/settings/ServiceDataMgr.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/CheckedBody.h"

namespace KyvGame {

using net::netMacros;

ServiceDataMgr::ServiceDataMgr() : m_NotifyVipCfg(std::make_unique<net::CSNotifyVipServiceCfg>()) {}
// Defined here because the header only forward-declares the config type, and unique_ptr needs the
// complete type to delete it.
ServiceDataMgr::~ServiceDataMgr() = default;

void ServiceDataMgr::Init() {
    // The flag survives logout, so the handlers are registered once and serve every later role.
    if (m_registered) return;
    m_registered = true;
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_VIP_SERVICE_CFG, CSMsgDelegate::Method(this, &ServiceDataMgr::HandleNotifyVipServicecfg));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_VIP_SERVICE_DATA, CSMsgDelegate::Method(this, &ServiceDataMgr::HandleVipServiceData));
    client.RegCmdHandle(netMacros::CS_CMD_VIP_SERVICE_RECORD_REQ, CSMsgDelegate::Method(this, &ServiceDataMgr::HandleServiceRecord));
}

void ServiceDataMgr::OnRoleLogout() {
    if (auto* e = GameEvent::Get<IPersonalServiceUI>()) e->StopGameTimer();
    // A new empty object, not null, because NotifyVipCfg dereferences it unchecked. References
    // taken from NotifyVipCfg earlier end here.
    m_NotifyVipCfg = std::make_unique<net::CSNotifyVipServiceCfg>();
    m_showRedDot = 0;
    ServerRecordTime = 0;
    IsServerHaveRecorded = 0;
}

// Must stay in step with OnRoleLogout: whatever is tested here has to be emptied there, or a
// logged-out role still seems to hold data.
bool ServiceDataMgr::HoldsRoleData() const {
    const net::CSNotifyVipServiceCfg& c = *m_NotifyVipCfg;
    return c.UseQQ != 0 || !c.Url.empty() || c.QQ != 0 || c.NoticeCnt != 0 || m_showRedDot != 0 || ServerRecordTime != 0 ||
           IsServerHaveRecorded != 0;
}

void ServiceDataMgr::ReqServiceRecord() {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_VIP_SERVICE_RECORD_REQ);
    if (!pkg || !pkg->Body) return;
    pkg->Body->VipServiceRecordReq();
    // The answer comes back under the request's own command and goes to the registered handler; naming it
    // here hands a send that fails to that handler too.
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_VIP_SERVICE_RECORD_REQ, CSMsgDelegate(), false);
}

void ServiceDataMgr::HandleNotifyVipServicecfg(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* cfg = CheckedBody(result, pkg, "CSNotifyVipServiceCfg", &net::CSPkgBody::NotifyVipServiceCfg);
    if (cfg == nullptr) return;
    std::unique_ptr<net::CSNotifyVipServiceCfg> copy;
    // The offer must outlive the package, hence the copy. If copying fails, the previous offer
    // stays.
    if (ProtoUtil::Copy(*cfg, copy) == nullptr) return;
    m_NotifyVipCfg = std::move(copy);
    if (auto* e = GameEvent::Get<IPersonalServiceUI>()) e->RefreshServiceBtn();
}

void ServiceDataMgr::HandleVipServiceData(CSMsgResult result, const net::CSPkg* pkg) {
    const auto* data = CheckedBody(result, pkg, "CSNotifyVipServiceData", &net::CSPkgBody::NotifyVipServiceData);
    if (data == nullptr) return;
    ServerRecordTime = data->RecordTime;
    // A zero time is stored but neither clears the flag nor starts the count: 1700000100 followed
    // by 0 leaves the time at 0 and the flag at 1.
    if (data->RecordTime == 0) return;
    IsServerHaveRecorded = 1;
    if (auto* e = GameEvent::Get<IPersonalServiceUI>()) e->CountRecordTime();
}

// The check is the whole handling, since it reports a failed answer. The recorded flag is set by
// the data push, not here.
void ServiceDataMgr::HandleServiceRecord(CSMsgResult result, const net::CSPkg* pkg) {
    (void)CheckedBody(result, pkg, "CSVipServiceRecordReq", &net::CSPkgBody::VipServiceRecordReq);
}

}  // namespace KyvGame
