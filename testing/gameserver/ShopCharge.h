#pragma once

#include <cstdint>
#include <string>

namespace StandIn {

class GameServerStandIn;
class PlayerModel;
class Request;

// A paid real-money order, as the pay service hands it over.
struct PaidCharge {
    uint64_t roleId = 0;
    uint32_t goodId = 0;
    uint64_t orderNo = 0;
    std::string orderId;
};

// Grants a paid order to its role and pushes the charge success 4309, then the charge records 4304
// and the changed data. False (nothing granted) while the role is not logged in.
bool ConfirmCharge(GameServerStandIn& server, const PaidCharge& charge);

// Features that follow a granted charge (a first charge made, a pack's own reward) add a listener
// once; it runs after the charge's pushes. A listener added again is kept once.
using ChargeListener = void (*)(Request& req, PlayerModel& player, uint32_t goodId);
void AddChargeListener(ChargeListener listener);
// The price of a real-money goods of the server's table; 0 for an unknown one.
int32_t ChargePrice(uint32_t goodId);

}  // namespace StandIn
