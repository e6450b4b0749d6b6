#pragma once

// The VIP customer-service offer the server pushes (a contact number to copy or an address to open,
// with notice lines) and whether the server has recorded that the player took it up.

#include <cstdint>
#include <memory>

#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
class CSNotifyVipServiceCfg;
}  // namespace net

namespace KyvGame {

class ServiceDataMgr : public DataCenterModule<ServiceDataMgr> {
public:
    ServiceDataMgr();
    ~ServiceDataMgr() override;

    void Init() override;
    // Empties the offer and, unlike the offer alone, the record state too: the next role's server pushes
    // its own, and a kept flag would stop that role's first copy from being recorded.
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    // Tells the server the player took up the offer; its answer, under the same command, reaches
    // HandleServiceRecord.
    void ReqServiceRecord();
    void UpdateServiceRedDot(int show) { m_showRedDot = show; }

    void HandleNotifyVipServicecfg(CSMsgResult result, const net::CSPkg* pkg);
    void HandleVipServiceData(CSMsgResult result, const net::CSPkg* pkg);
    void HandleServiceRecord(CSMsgResult result, const net::CSPkg* pkg);

    // Never null: an empty offer before the first push.
    const net::CSNotifyVipServiceCfg& NotifyVipCfg() const { return *m_NotifyVipCfg; }
    int RedDot() const { return m_showRedDot; }
    void SetRedDot(int show) { m_showRedDot = show; }

    uint32_t ServerRecordTime = 0;
    uint32_t ServerDelayTime = 0;
    int IsServerHaveRecorded = 0;

private:
    std::unique_ptr<net::CSNotifyVipServiceCfg> m_NotifyVipCfg;
    int m_showRedDot = 0;
    bool m_registered = false;
};

}  // namespace KyvGame
