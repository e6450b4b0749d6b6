#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "core/app/Singleton.h"
#include "core/events/EventOwner.h"

namespace KyvGame {

class GameClient;

// A widget that shows the ping; it stops receiving values when it is destroyed.
class NetWorkPingWidget : public EventOwner {
public:
    virtual ~NetWorkPingWidget() = default;
    virtual void UpdatePing(int32_t value) = 0;
};

enum class PingState : int32_t { CanNotConnectServer = 0, PingIng = 1, PingOK = 2 };

// Once a second reads the game client's ping and pushes a changed value to the registered widgets.
class NetworkPingMgr : public Singleton<NetworkPingMgr> {
public:
    static constexpr int32_t MaxShowPingVal = 600;

    // Over the process's game client.
    NetworkPingMgr();
    explicit NetworkPingMgr(GameClient& client);
    ~NetworkPingMgr();
    NetworkPingMgr(const NetworkPingMgr&) = delete;
    NetworkPingMgr& operator=(const NetworkPingMgr&) = delete;

    // A widget not yet registered is appended and given the current value at once.
    void RegisterPingValChange(NetWorkPingWidget* widget);
    void UnRegisterPingValChange(NetWorkPingWidget* widget);
    void OnTimeTick();
    void UpdateWidgets(int32_t value);

    int32_t PingValue() const { return m_pingValue; }
    const GameTimerHandle& TimerTick() const { return m_timerTick; }

    PingState m_PingResServerState = PingState::CanNotConnectServer;

private:
    struct Registered {
        NetWorkPingWidget* widget;
        std::weak_ptr<const void> alive;
    };

    GameClient* m_client = nullptr;
    std::vector<Registered> m_pingWidgets;
    GameTimerHandle m_timerTick;
    int32_t m_pingValue = 0;
};

}  // namespace KyvGame
