#pragma once

#include <cstdint>
#include <string>

namespace KyvGame {

class GameClient;

enum class ClientConnectWatcherStatus : int32_t {
    StatusInit = 0,
    // An automatic attempt is running.
    StatusReconnectAuto = 1,
    // The disconnect dialog is open.
    StatusReconnectConfirm = 2,
    StatusWaitExit = 3,  // never entered
};

// Brings a lost game connection back. Once enabled (after an account login), whenever the client is
// not entered it reconnects to the last server by itself: parameter 504 + 1 attempts, each given
// 1.2 x the answer time-out, then the disconnect dialog, whose reconnect button makes one more
// attempt. Before each attempt the update server is asked whether the client must be updated.
class ClientConnectWatcher {
public:
    explicit ClientConnectWatcher(GameClient& client);

    bool Enable() const { return m_enable; }
    // A change resets the watcher: StatusInit, count 0.
    void SetEnable(bool enable);
    void ResetStatus();
    void ResetReconnectCount();
    ClientConnectWatcherStatus Status() const { return m_status; }
    // A change stamps the time.
    void SetStatus(ClientConnectWatcherStatus status);
    int32_t ReconnectCount() const { return m_reconnetCnt; }
    int32_t DisconnectReason() const { return m_disconnectReason; }

    void Update();
    void OnReConnect();

    // Asks the update server (only when the build uses asset bundles) and, when an update is needed,
    // raises the dialog that quits or restarts.
    static void CheckClientVersion();
    // The answer of the version check.
    static void OnCheckVersionAnswer(int32_t result, const std::string* text);
    static float NowTime();

private:
    void UpdateOnInitStatus();
    void UpdateOnReconnectAuto();

    GameClient* m_client = nullptr;
    ClientConnectWatcherStatus m_status = ClientConnectWatcherStatus::StatusInit;
    float m_statusTime = 0;
    int32_t m_reconnetCnt = 0;
    int32_t m_disconnectReason = 0;
    bool m_enable = false;
};

}  // namespace KyvGame
