/*
 * Polls the client's ping on a looping timer and passes changes to widgets, each stored as a raw
 * pointer beside a weak liveness token. The token is tested before a stored pointer is called. The
 * client must outlive the manager, because ticks read it through a plain pointer.
 */
#include "net/game/NetworkPingMgr.h"

#include <algorithm>

#include "net/game/GameClient.h"

namespace KyvGame {

NetworkPingMgr::NetworkPingMgr() : NetworkPingMgr(GameClient::Instance()) {}

NetworkPingMgr::NetworkPingMgr(GameClient& client) : m_client(&client) {
    m_timerTick = GameTimerMgr::Instance().CreateLoopTimer("Networking", 1.0f, [this] { OnTimeTick(); });
}

NetworkPingMgr::~NetworkPingMgr() {
    // The timer's callback captures this, so the timer must not outlive the manager.
    if (GameTimerMgr::HasInstance()) GameTimerMgr::Instance().DestroyTimer(m_timerTick);
}

void NetworkPingMgr::RegisterPingValChange(NetWorkPingWidget* widget) {
    if (widget == nullptr) return;
    // Dead entries go first: a new widget may reuse a destroyed one's address and would otherwise
    // be taken for registered.
    std::erase_if(m_pingWidgets, [](const Registered& r) { return r.alive.expired(); });
    auto found = std::find_if(m_pingWidgets.begin(), m_pingWidgets.end(),
                              [&](const Registered& r) { return r.widget == widget; });
    if (found != m_pingWidgets.end()) return;
    m_pingWidgets.push_back({widget, widget->LivenessToken()});
    widget->UpdatePing(m_pingValue);
}

void NetworkPingMgr::UnRegisterPingValChange(NetWorkPingWidget* widget) {
    std::erase_if(m_pingWidgets, [&](const Registered& r) { return r.widget == widget || r.alive.expired(); });
}

void NetworkPingMgr::OnTimeTick() {
    const int32_t value = m_client->Ping();
    if (value == m_pingValue) return;
    m_pingValue = value;
    UpdateWidgets(value);
}

void NetworkPingMgr::UpdateWidgets(int32_t value) {
    // A widget may unregister itself while it is updated.
    const std::vector<Registered> snapshot = m_pingWidgets;
    for (const Registered& r : snapshot) {
        // Tested per call, since an earlier update may destroy a later widget.
        if (!r.alive.expired()) r.widget->UpdatePing(value);
    }
}

}  // namespace KyvGame
