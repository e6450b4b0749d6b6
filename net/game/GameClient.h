#pragma once

#include <algorithm>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Singleton.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "core/util/CSMsgResult.h"
#include "net/game/ClientConnectWatcher.h"
#include "net/game/CSMsgDelegate.h"
#include "net/game/MsgDispatcher.h"
#include "protocol/schema/package.h"

namespace net {
class CSPkg;
class CSMiniPkg;
}  // namespace net

namespace WukGame {
class DClientConnection;
}

namespace ProtoBase {
class ProtoBaseStruct;
}

namespace KyvGame {

class IGameClientHooks;

enum class GameClientStatus : int32_t {
    StatusInit = 0,
    StatusReconnect = 1,
    StatusClose = 2,
    StatusLogin = 3,
    StatusEnter = 4,
};

// The answer commands that open the waiting overlay: all but the heartbeat's.
struct WaitingCmd {
    static bool IsWaittingCmd(int32_t resCmd);
};

// The game's one connection to its game server as the rest of the game sees it. The login layer
// connects it, sets its keys and moves it into StatusEnter; data modules send their requests through
// it and register push handlers with it. It owns the send buffer, the status that decides what may be
// sent (StatusLogin: the account login 2001 only; StatusEnter: everything), the dispatcher, the
// heartbeat (2009/2010: a package of any kind clears the misses; the miss limit of answer time-outs in
// a row closes the connection) and the reconnection watcher. Main thread only.
class GameClient : public Singleton<GameClient> {
public:
    static constexpr int32_t kSendBuffSize = 307200;
    static constexpr int32_t kRecvBuffSize = 512000;

    // With the installed hooks and a connection from the registered factory.
    GameClient();
    explicit GameClient(IGameClientHooks& hooks);
    ~GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    GameClientStatus Status() const { return m_status; }
    // The login layer writes StatusEnter after a successful account login.
    void SetStatus(GameClientStatus status) { m_status = status; }
    bool IsEntered() const { return m_status == GameClientStatus::StatusEnter; }
    bool IsNetworkOkAndLogined() const { return IsEntered(); }
    int32_t LastNetErrCode() const { return m_lastNetErrCode; }

    // Whether the status lets this command go; refused: an error line at most every 5 s and the
    // disconnect tip every time.
    bool IsStatusCanSendMsg(int32_t cmdId);
    // 1 over a local network (Wi-Fi), 2 over carrier data, 0 when not reachable.
    static int32_t GetNetworkType();

    // Starts a connection; false when the transport did not start (handled then as a failed connect).
    bool Connect(const std::string& host, int32_t port, bool reconnect);
    void Reconnect();
    void ResetParam();
    void SetWatchReconnect(bool needWatch);
    // Closes the connection (without an event) and sets StatusInit.
    void Shutdown();
    void Destroy();
    // For tests, which share one client per process: closes the connection and makes a new one from
    // the factory registered now (none without one); false when none was made.
    bool RemakeConnectionForTests();
    // For tests: takes the connection away (every send then fails at once) and puts it back.
    std::unique_ptr<WukGame::DClientConnection> TakeConnectionForTests();
    void PutConnectionForTests(std::unique_ptr<WukGame::DClientConnection> connection);

    bool SendCSMsg(net::CSPkg& pkg);
    // Sent with the 4-byte XOR key.
    bool SendCSMsg(net::CSMiniPkg& pkg);
    // Parks the handler under the package's echo; a package that could not be sent calls the handler
    // and the push handlers of resCmd with InternalError at once.
    bool SendCSMsg(net::CSPkg& pkg, int32_t resCmd, CSMsgDelegate resHandler, bool needShowWaitUI);

    void RegCmdHandle(int32_t cmdId, CSMsgDelegate handler) { m_dispatcher.RegCmdHandle(cmdId, std::move(handler)); }
    void RmvCmdHandle(int32_t cmdId, const CSMsgDelegate& handler) { m_dispatcher.RmvCmdHandle(cmdId, handler); }
    void NotifyMsgError(int32_t cmdId, CSMsgResult result) { m_dispatcher.NotifyCmdError(cmdId, result); }

    void SetEncryptKey(std::string_view key);
    void SetSimpleEncKey(uint32_t key);

    // The per-frame tick: time-outs, heartbeat, heartbeat loss, reconnection watcher.
    void OnUpdate();

    // Whether a package went to the server since the last one came from it: the client awaits an
    // answer that comes at the server's and the network's pace.
    bool AwaitsAnswer() const { return m_sentSinceRecv && m_connect != nullptr; }
    // The heartbeat's round trip in ms divided by 4 while entered and measured, else 0.
    int32_t Ping() const;
    bool IsPingValid() const { return IsEntered() && m_ping >= 0; }
    static float NowTime();
    static std::string GetCsVisiualInfo(ProtoBase::ProtoBaseStruct& record);
    // The traffic-log filter.
    static bool IsIgnorLog(int32_t cmdId);

    // The connection's events.
    void OnEventConnected();
    void OnEventConnectFail(int32_t errCode, const std::string& err);
    void OnEventClosed(int32_t errCode, const std::string& err);
    bool OnRecvData(ProtoBase::PbReadBuf& data);

    MsgDispatcher& Dispatcher() { return m_dispatcher; }
    ClientConnectWatcher& ConnectWatcher() { return m_connectWatcher; }
    IGameClientHooks& Hooks() const { return *m_hooks; }
    WukGame::DClientConnection* Connection() const { return m_connect.get(); }
    float HeartBeatDurTime() const { return m_heartBeatDurTime; }
    int32_t HeatBeatTimeoutMaxCount() const { return m_heatBeatTimeoutMaxCount; }
    // How long a connection may stay in StatusLogin: the answer time-out for each allowed heartbeat miss.
    float LoginTimeout() const { return m_dispatcher.Timeout() * static_cast<float>(std::max(m_heatBeatTimeoutMaxCount, 1)); }
    int32_t HeatBeatTimeoutNum() const { return m_heatBeatTimeoutNum; }
    float MsgTimeout() const { return m_dispatcher.Timeout(); }
    const std::string& LastHost() const { return m_lastHost; }
    int32_t LastPort() const { return m_lastPort; }

private:
    void Init();
    bool MakeConnection();
    bool SendPacked(ProtoBase::ProtoBaseStruct& pkg, int32_t cmdId, bool simpleEnc);
    void HandleHeatBeatRes(CSMsgResult result, const net::CSPkg* pkg);

    IGameClientHooks* m_hooks = nullptr;
    std::unique_ptr<WukGame::DClientConnection> m_connect;
    GameClientStatus m_status = GameClientStatus::StatusInit;
    std::vector<uint8_t> m_sendBytes;
    ProtoBase::PbWriteBuf m_sendBuff;
    ProtoBase::PbStack m_pbStack;
    MsgDispatcher m_dispatcher;
    // The head of each received package is peeked into this one.
    net::CSMiniPkgHead m_csMiniPkgHead;
    // The log clock of refused sends starts at 0, so the first seconds after start-up stay quiet.
    float m_lastLogDisconnectErrTime = 0;
    int32_t m_lastNetErrCode = 0;
    float m_lastHbTime = 0;
    float m_loginSince = 0;
    float m_heartBeatDurTime = 5;
    int32_t m_heatBeatTimeoutMaxCount = 2;
    int32_t m_heatBeatTimeoutNum = 0;
    int32_t m_ping = -1;
    ClientConnectWatcher m_connectWatcher;
    std::string m_lastHost;
    int32_t m_lastPort = 0;
    // Connect-failed events seen, so a refused start is handled once.
    uint32_t m_connectFailCount = 0;
    uint64_t m_logListener = 0;
    bool m_sentSinceRecv = false;
};

}  // namespace KyvGame
