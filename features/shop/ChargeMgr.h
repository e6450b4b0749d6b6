#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterSys.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// The payment order of a real-money purchase: the order request to the order service, the platform's
// purchase call (or, on PC builds only, the simulated payment to the pay service), and the server's
// charge-success push 4309, which alone completes a purchase. One per process; it keeps nothing
// between purchases.
class ChargeMgr : public IChargeMgr, public EventOwner {
public:
    // The process data centre's (it owns it).
    static ChargeMgr& Instance();

    // Registers the 4309 handler (once).
    void Init();

    void StartCharge(uint32_t goodID, uint32_t sdkGoodID);
    // The order answer: result 0 and the body, or a transport failure.
    void OnCreateOrder(int32_t result, const std::optional<std::string>& response);
    void SimulatorPay(float price, const std::string& appOrderId);
    void OnNotifyChargeSucc(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_inited = false;
};

}  // namespace KyvGame
