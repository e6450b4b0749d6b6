#pragma once

// The session's side of a multi-player battle's relay connection: makes the relay client, connects
// it to the room the game server named, follows the connection, drives the client every frame, feeds
// the relay status screens and switches the visuals off while the client catches up. Once connected
// it holds the relay start parameter a relay level starts with.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/relay/BattleClient.h"
#include "battle_client/driver/BattleStartParams.h"

namespace BattleCore {
class IBattleHostClock;
class RelayFrameDataSet;
}  // namespace BattleCore

namespace KyvGame {

enum class RelayBattleStatus : int32_t { StatusInit = 0, StatusLogining = 1, StatusLoadingErr = 2, StatusLogined = 3 };

class RelayBattleMgr {
public:
    // The waiting overlay of the connect.
    static constexpr uint32_t kWaitUiKey = 1000007;
    // The text of a connect time-out.
    static constexpr int32_t kTimeoutText = 20090001;

    explicit RelayBattleMgr(const BattleCore::IBattleHostClock& clock);
    ~RelayBattleMgr();

    bool StartRelayLevel(uint32_t bttleSeq, const BattleParam& battleParam, const std::string& serverIp, int32_t port,
                         uint32_t roomId, uint32_t roomSeq);
    void Reset();
    void OnClientEventHandle(BattleCore::ClientSocketEventType eventType, int32_t errCode);
    void OnClientConnected();
    void OnClientConnectFailed(int32_t errCode);
    void CancelRelayBattle() {}
    void Update();
    void LateUpdate();
    bool IsInRelayBattle() const {
        return Status == RelayBattleStatus::StatusLogining || Status == RelayBattleStatus::StatusLogined;
    }
    bool IsWaitReady() const;

    BattleCore::BattleClient* Client() const { return m_client.get(); }
    // Made when the connection is made; none before.
    const std::optional<RelayBattleStartParam>& StartParam() const { return m_startParam; }
    uint32_t RelayBattleSeq() const { return m_relayBattleSeq; }

    RelayBattleStatus Status = RelayBattleStatus::StatusInit;

private:
    std::unique_ptr<BattleCore::BattleClient> CreateClient();

    const BattleCore::IBattleHostClock* m_clock;
    std::string m_lastError;
    uint32_t m_roomId = 0;
    uint32_t m_roomSeq = 0;
    BattleParam m_battleParam;
    uint32_t m_relayBattleSeq = 0;
    std::unique_ptr<BattleCore::BattleClient> m_client;
    std::unique_ptr<BattleCore::RelayFrameDataSet> m_relaySource;
    std::optional<RelayBattleStartParam> m_startParam;
};

}  // namespace KyvGame
