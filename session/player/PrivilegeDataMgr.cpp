/*
 * Holds the latest privilege list received from the server and answers queries about it. Init
 * registers the notification handler, which stores a copy of the list and then tells listeners.
 * The queries all go through GetPrivilegeData, so before the first valid notification they report
 * no privilege and a value of 0.
 */
#include "session/player/PrivilegeDataMgr.h"

#include <cmath>
#include <limits>

#include "config/mgr/PlayerExpConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

void PrivilegeDataMgr::Init() {
    GameClient::Instance().RegCmdHandle(net::netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA,
                                        CSMsgDelegate::Method(this, &PrivilegeDataMgr::OnNotifyPrivilegeData));
}

void PrivilegeDataMgr::OnNotifyPrivilegeData(CSMsgResult result, const net::CSPkg* pkg) {
    // A failed or empty notification returns early and keeps the previous list.
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyPrivilegeData")) return;
    const net::CSNotifyPrivilegeData* body = pkg->Body ? pkg->Body->NotifyPrivilegeData() : nullptr;
    if (body == nullptr) return;
    body->CopyTo(m_svrNotifyPrivilegeData);
    // Sent after the copy, so listeners that query at once see the new list.
    if (auto* ev = GameEvent::Get<IPrivilegeLogic>()) ev->OnPrivilegeDataChange();
}

bool PrivilegeDataMgr::HasPrivilege(int32_t pType, bool showTips) const {
    // Presence in the list decides; an entry with value 0 still counts.
    if (GetPrivilegeData(pType) != nullptr) return true;
    if (showTips) {
        if (const ResDef::PowerConfig* cfg = PowerConfigMgr::Instance().GetPowerConfig(static_cast<uint32_t>(pType))) {
            CoreHooks::ShowTip(cfg->LockTips);
        }
    }
    return false;
}

const net::CSPrivilegeEntry* PrivilegeDataMgr::GetPrivilegeData(int32_t pType) const {
    if (!m_svrNotifyPrivilegeData) return nullptr;
    const auto& data = *m_svrNotifyPrivilegeData;
    const size_t count = std::min<size_t>(data.PrivilegeCnt, data.PrivilegeList.size());
    for (size_t i = 0; i < count; ++i) {
        if (data.PrivilegeList[i].PrivilegeType == static_cast<uint8_t>(pType)) return &data.PrivilegeList[i];
    }
    return nullptr;
}

float PrivilegeDataMgr::GetPrivilegeFloatVal(int32_t pType) const {
    const net::CSPrivilegeEntry* entry = GetPrivilegeData(pType);
    return entry != nullptr ? entry->Val : 0.0f;
}

uint32_t PrivilegeDataMgr::GetPrivilegeUIntVal(int32_t pType) const {
    const float value = GetPrivilegeFloatVal(pType);
    // Written as a negation so that NaN also gives 0, along with zero and negative values.
    if (!(value > 0.0f)) return 0;
    // As a float the limit rounds up to 4294967296, so anything below it fits. The cast then drops
    // the fraction: 2.9 gives 2.
    if (value >= static_cast<float>(std::numeric_limits<uint32_t>::max())) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(value);
}

}  // namespace KyvGame
