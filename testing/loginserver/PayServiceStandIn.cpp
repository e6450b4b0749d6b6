/*
 * Turns order and pay requests into JSON answers and queues paid orders for the game server. An
 * order is made first and found again by its id when the payment names it; the first payment puts
 * a copy in the queue, which TakePaid empties. One mutex guards the orders, paid marks, queue and
 * counter.
 */
#include "testing/loginserver/PayServiceStandIn.h"

#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

namespace StandIn {

namespace {

constexpr int kPayRetBadRequest = 3;
constexpr int kPayRetUnknownOrder = 4;
constexpr uint64_t kPayOrderNoBase = 880000000;

// The first match wins; a missing key gives nullopt, a key without a value an empty string.
std::optional<std::string> PayParam(const std::vector<std::pair<std::string, std::string>>& params, std::string_view key) {
    for (const auto& [k, v] : params)
        if (k == key) return v;
    return std::nullopt;
}

// The whole text must be a number that fits T: for uint32_t "12x", "-1" and "4294967296" all give
// nullopt.
template <class T>
std::optional<T> PayNumber(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    T value{};
    auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || ptr != text->data() + text->size()) return std::nullopt;
    return value;
}

}  // namespace

bool PayServiceStandIn::Handle(const std::string& path, const std::vector<std::pair<std::string, std::string>>& params,
                               std::string& body) {
    if (path == "/createorder") {
        body = CreateOrder(params);
        return true;
    }
    if (path == "/pay") {
        body = Pay(params);
        return true;
    }
    // The body is left untouched for other paths.
    return false;
}

std::string PayServiceStandIn::CreateOrder(const std::vector<std::pair<std::string, std::string>>& params) {
    const auto uin = PayNumber<uint32_t>(PayParam(params, "uin"));
    const auto roleId = PayNumber<uint64_t>(PayParam(params, "roleid"));
    const auto goodId = PayNumber<uint32_t>(PayParam(params, "goodid"));
    const auto sdkGoodId = PayNumber<uint32_t>(PayParam(params, "sdk_goodid"));
    // Refused before the lock, so no order number is used up. "sdk_goodid" may be missing or
    // unreadable and then counts as 0.
    if (!uin || !roleId || !goodId || *goodId == 0) return nlohmann::json{{"ret", kPayRetBadRequest}}.dump();
    std::lock_guard lock(m_mutex);
    Order order;
    // The first order gets 880000001 and the id "SO880000001".
    order.orderNo = kPayOrderNoBase + ++m_nextOrder;
    order.orderId = "SO" + std::to_string(order.orderNo);
    order.uin = *uin;
    order.roleId = *roleId;
    order.goodId = *goodId;
    order.sdkGoodId = sdkGoodId.value_or(0);
    m_orders[order.orderId] = order;
    return nlohmann::json{{"ret", 0}, {"OrderID", order.orderId}, {"goodid", order.goodId}}.dump();
}

std::string PayServiceStandIn::Pay(const std::vector<std::pair<std::string, std::string>>& params) {
    // "app_order_id" is the id made by CreateOrder; "order_id" must merely be non-empty and isn't
    // kept.
    const std::optional<std::string> orderId = PayParam(params, "app_order_id");
    const std::optional<std::string> payId = PayParam(params, "order_id");
    std::lock_guard lock(m_mutex);
    auto it = orderId ? m_orders.find(*orderId) : m_orders.end();
    if (it == m_orders.end() || !payId || payId->empty()) return nlohmann::json{{"ret", kPayRetUnknownOrder}}.dump();
    // A second payment of the same order grants nothing more.
    if (!m_paid[it->first]) {
        m_paid[it->first] = true;
        // The amount goes into the queued copy as unparsed text; the entry in m_orders stays
        // unchanged.
        Order paid = it->second;
        paid.amount = PayParam(params, "amount").value_or("");
        m_paidQueue.push_back(std::move(paid));
    }
    return nlohmann::json{{"ret", 0}}.dump();
}

std::vector<PayServiceStandIn::Order> PayServiceStandIn::TakePaid() {
    std::lock_guard lock(m_mutex);
    // Taking and emptying happen under one lock, so no paid order is handed out twice or lost.
    return std::exchange(m_paidQueue, {});
}

size_t PayServiceStandIn::OrderCount() const {
    std::lock_guard lock(m_mutex);
    return m_orders.size();
}

}  // namespace StandIn
