#pragma once

// The status screens of a relay battle: the relay client's state picks one of the UI statuses, and a
// small controller per status shows its overlay on entering and takes it away on leaving, so a
// dialog is shown once per change, not on every update.

#include <array>
#include <cstdint>
#include <memory>

#include "core/events/EventOwner.h"
#include "ui/framework/UISys.h"

namespace BattleCore {
class BattleClient;
}

namespace KyvGame {

enum class RelayBattleUICtrlStatus : int32_t {
    RelayUiIdle = 0,
    RelayWaitOtherReady = 1,
    RelayTraceReady = 2,
    RelayOffline = 3,
    RelayOfflineAutoConnect = 4,
    RelayTryReady = 5,
    RelayBattleFinish = 6,
    RelayUiStatusCount = 7,
};

class IRelayBattleUIStatusCtrl {
public:
    static constexpr uint32_t kWaitKey = 1000007;

    virtual ~IRelayBattleUIStatusCtrl() = default;
    virtual void OnEnter(BattleCore::BattleClient* client) = 0;
    virtual void OnLeave() = 0;
    virtual void Update() {}
};

class RelayBattleUIWaitOtherReady : public IRelayBattleUIStatusCtrl {
public:
    void OnEnter(BattleCore::BattleClient*) override {}
    void OnLeave() override {}
};

class RelayBattleUITraceReady : public IRelayBattleUIStatusCtrl {
public:
    void OnEnter(BattleCore::BattleClient* client) override;
    void OnLeave() override;
};

class RelayBattleUIOffline : public IRelayBattleUIStatusCtrl {
public:
    static constexpr int32_t kTextOffline = 20090006;

    void OnEnter(BattleCore::BattleClient* client) override;
    void OnLeave() override;
    // The dialog's second button: ready again from the offline state.
    void TryAgain();

private:
    BattleCore::BattleClient* m_client = nullptr;
};

class RelayBattleUIOfflineAutoConnect : public IRelayBattleUIStatusCtrl {
public:
    static constexpr int32_t kTextReconnecting = 20090008;

    void OnEnter(BattleCore::BattleClient* client) override;
    void OnLeave() override;
};

class RelayBattleUITryReady : public IRelayBattleUIStatusCtrl {
public:
    static constexpr int32_t kTextPreparing = 20090007;

    void OnEnter(BattleCore::BattleClient* client) override;
    void OnLeave() override;
};

class RelayBattleUIFinish : public IRelayBattleUIStatusCtrl {
public:
    static constexpr int32_t kTextFinished = 20090009;

    void OnEnter(BattleCore::BattleClient* client) override;
    void OnLeave() override;
};

class RelayBattleUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
    void OnUpdateRelayUI(BattleCore::BattleClient* client);
    void OnReset();
    void SwitchStatus(RelayBattleUICtrlStatus status, BattleCore::BattleClient* client);
    static RelayBattleUICtrlStatus GetDesiredStatus(const BattleCore::BattleClient& client);

    RelayBattleUICtrlStatus CurrentStatus() const { return m_currStatus; }
    IRelayBattleUIStatusCtrl* CurrentCtrl() const { return m_currCtrl; }

private:
    RelayBattleUICtrlStatus m_currStatus = RelayBattleUICtrlStatus::RelayUiIdle;
    IRelayBattleUIStatusCtrl* m_currCtrl = nullptr;
    std::array<std::unique_ptr<IRelayBattleUIStatusCtrl>, static_cast<size_t>(RelayBattleUICtrlStatus::RelayUiStatusCount)> m_registerCtrl;
};

}  // namespace KyvGame
