#pragma once

#include <cstdint>
#include <memory>

#include "core/util/CSMsgResult.h"
#include "protocol/schema/RoleProfile.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// The privilege values the server pushes (2035); each push replaces the whole set.
class PrivilegeDataMgr : public DataCenterModule<PrivilegeDataMgr> {
public:
    void Init() override;
    void OnRoleLogout() override { ClearData(); }
    bool HoldsRoleData() const override { return m_svrNotifyPrivilegeData != nullptr; }

    // False without the privilege, showing its lock tip when asked.
    bool HasPrivilege(int32_t pType, bool showTips) const;
    const net::CSPrivilegeEntry* GetPrivilegeData(int32_t pType) const;
    float GetPrivilegeFloatVal(int32_t pType) const;
    // Truncated toward zero; negative and NaN values give 0.
    uint32_t GetPrivilegeUIntVal(int32_t pType) const;
    void ClearData() { m_svrNotifyPrivilegeData.reset(); }

    void OnNotifyPrivilegeData(CSMsgResult result, const net::CSPkg* pkg);

private:
    std::unique_ptr<net::CSNotifyPrivilegeData> m_svrNotifyPrivilegeData;
};

}  // namespace KyvGame
