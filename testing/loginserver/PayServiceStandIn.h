#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace StandIn {

// Stand-in order and pay services, answered beside the login services (same origin): the order
// request ("/createorder", the client's query keys) makes an order for the role's goods and answers
// {"ret":0,"OrderID":...,"goodid":...}; the simulated payment of PC builds ("/pay" with "order_id",
// "app_order_id" and "amount") marks the order paid once. Paid orders wait in TakePaid() for the game
// server, which grants them and pushes the charge success. Thread-safe: the login services call it from
// their threads.
class PayServiceStandIn {
public:
    struct Order {
        std::string orderId;
        uint32_t uin = 0;
        uint64_t roleId = 0;
        uint32_t goodId = 0;
        uint32_t sdkGoodId = 0;
        // The order's number as the charge success carries it.
        uint64_t orderNo = 0;
        std::string amount;
    };

    // The answer body of a target ("/createorder?..." or "/pay?..."); false for another path.
    bool Handle(const std::string& path, const std::vector<std::pair<std::string, std::string>>& params, std::string& body);
    // The orders paid since the last call, in payment order.
    std::vector<Order> TakePaid();
    // Orders made so far (paid or not).
    size_t OrderCount() const;

private:
    std::string CreateOrder(const std::vector<std::pair<std::string, std::string>>& params);
    std::string Pay(const std::vector<std::pair<std::string, std::string>>& params);

    mutable std::mutex m_mutex;
    std::map<std::string, Order> m_orders;
    std::map<std::string, bool> m_paid;
    std::vector<Order> m_paidQueue;
    uint64_t m_nextOrder = 0;
};

}  // namespace StandIn
