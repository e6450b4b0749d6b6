#pragma once

// The relay client: joins the battle's room on the relay server over UDP, reports the player
// ready, sends the local player's commands, receives the server's frame broadcasts into the frame
// store, re-readies when frames stop coming and leaves the room after the battle. One CSRelayPkg
// per datagram; the client sends login (1), frame sync (3), ready (6) and close (10), handles the
// login answer (2), broadcasts (4), ready answers (7) and need-re-ready notices (9), and keeps no
// heartbeat: liveness is judged by the arrival of broadcasts and ready answers.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/frame/Entity.h"
#include "battle/relay/IBattleHostClock.h"
#include "battle/relay/IBattleSocket.h"
#include "battle/relay/RelayFrameDataSet.h"
#include "battle/schema/CSRelayPkg.h"
#include "battle/schema/FrameCmd.h"
#include "battle/schema/RelayMacros.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"

namespace BattleCore {

enum class BattleClientStatus : int32_t {
    StatusInit = 0,
    StatusConnecting = 1,
    StatusConnected = 2,
    // Ready sent, waiting for the server to let the player in.
    StatusWaitBattle = 3,
    // In the battle but far behind the server: catching up.
    StatusWaitTraceReady = 4,
    StatusBattle = 5,
    StatusOffline = 6,
    StatusFinish = 7,
};
std::string ToString(BattleClientStatus status);

enum class BattleClientFinishReason : int32_t { NoReason = 0, SvrRoomStatusFinish = 1, SvrRoomReadyError = 2 };

// The first argument of the event callbacks; the second is an integer code.
enum class ClientSocketEventType : int32_t { EventConnected = 0, EventConnectFail = 1, EventConnectTimeout = 2 };

struct BattleClientConfig {
    // Repeat interval of the ready request while waiting.
    float SendReadyIntervalTime = 0.2f;
    // Server frames the client may lag at entry and still go straight to battle.
    int32_t EnterWaitReadyStatusFrameCount = 50;
    // Client frames of remaining lag at which catch-up ends.
    int32_t RecoveryReadyStatusFrameCount = 20;
    // Silence in battle after which the client re-readies.
    float OfflineTimeout = 2;
    // Waiting time of a re-ready after which the client counts as offline.
    float ReReadyTimeout = 2;
    // Login resends after the first.
    int32_t ConnectRetryCount = 3;
};

// Traffic statistics; the client feeds only the most frames seen in one package.
class BattleNetStat {
public:
    void Reset();
    void ReportSize(int32_t size, float now);
    void ReportOnePkgFrameCount(int32_t frameCount);

    float m_startTime = 0;
    int32_t m_totalSize = 0;
    int32_t m_thisSecTime = 0;
    int32_t m_thisSecSize = 0;
    int32_t m_thisSecMaxFrameOnce = 0;
    int32_t m_thisSecSpeed = 0;
};

class BattleClient : public IBattleContextHost {
public:
    using EventHandle = std::function<void(ClientSocketEventType type, int32_t code)>;

    static constexpr int32_t kSendBuffSize = 2048;
    // The text id the login reports when the answer names another room.
    static constexpr int32_t ID_ERROR_RELAY_ROOM_NOTMATCH = 20040018;
    // Commands of one player held between two flushes: one per type.
    static constexpr int32_t kMaxPendingCmd = 8;
    // A GM text's limit on the wire, its terminator included.
    static constexpr size_t kMaxGmStringSize = 128;

    explicit BattleClient(const IBattleHostClock& clock);
    ~BattleClient() override;
    BattleClient(const BattleClient&) = delete;
    BattleClient& operator=(const BattleClient&) = delete;

    // Where the client gets its sockets (a UdpSocket unless a maker is registered).
    BattleSockectFactory& SocketFactory() { return m_socketFactory; }
    void RegEventHandle(EventHandle handle) { m_eventHandle.push_back(std::move(handle)); }

    // Closes any previous connection, binds the frame store (which must outlive the connection),
    // makes the socket and sends the login request. False for an empty server name, a name that does
    // not resolve or a socket that cannot be made; the client then stays connecting and its timer
    // resends the login.
    bool Connect(float syncMinDurTime, RelayFrameDataSet& relaySourceData, const std::string& server, int32_t port,
                 uint32_t roomId, uint32_t roomSeq, uint64_t roleId, float timeout);
    // The ready request with the last server frame held; refused unless connected (or offline).
    bool SendReadyBattleData(uint32_t frameId);
    // Queues a local command for the next flush, one per type (a later one replaces the earlier);
    // only in battle, false otherwise.
    bool SendFrameCmdData(const BattleFrameCmd& cmd);
    // Once per host frame: receives, runs the timers, flushes the local commands.
    void Update();
    // A second receive pass late in the host frame.
    void LateUpdate();
    void TryReReadyFromOffline();
    // Leaves the room (telling the server when the battle finished while connected) and drops the
    // socket and the frame store.
    void Close(CSRelayClientCloseReason reason);
    // Closes and drops the event callbacks.
    void Destroy();

    BattleClientStatus Status() const { return m_status; }
    BattleClientFinishReason FinishReason() const { return m_finishReason; }
    bool IsConnected() const;
    bool CanReReadyStatus() const;
    bool IsReady() const;
    bool IsTraceReady() const;
    bool IsWaitOtherReady() const;
    bool IsOfflined() const;
    bool IsOfflineAndAutoConnecting() const;
    bool IsFirstTryReady() const;
    int32_t ToRelayFrameSize() const { return static_cast<int32_t>(m_toRelayFrameList.size()); }
    const BattleClientConfig& Config() const { return m_config; }
    BattleClientConfig& Config() { return m_config; }
    // The relay battle the client serves: bound by the host once the battle has started, unbound when
    // the host destroys it. Asking without one is a programming error and throws.
    BattleContext& Context() const override;
    bool HasContext() const { return m_context != nullptr; }
    void BindContext(BattleContext* context) { m_context = context; }
    // The client sends no heartbeat, so nothing is measured.
    int32_t HeartBeatInterval() const { return 0; }
    // Half the age in ms (at most 999) of the oldest request sent after the last answered one; the
    // last measured ping while none is pending. The client sends no heartbeat, so it stays 20.
    int32_t CurPing() const;
    // Ping bookkeeping of requests that expect an answer, by their sequence ids.
    void RecordReqTime(uint32_t seq);
    void RefrshPing(uint32_t seq);
    // 1, 2, 3 ... per client.
    uint32_t GetNextSequeue() { return ++m_sequence; }
    void TickHeartBeat() {}
    uint8_t PlayerId() const { return m_playerId; }
    const BattleNetStat& SendStat() const { return m_sendStat; }
    const BattleNetStat& RecvStat() const { return m_recvStat; }
    int32_t PendingCmdCount() const;

private:
    bool DoConnect(const std::string& server, int32_t port, uint32_t roomId, uint32_t roomSeq, uint64_t roleId,
                   float timeout);
    bool OnConnected() { return SendConnectReq(); }
    bool SendConnectReq();
    CSRelayPkg& NewPkg(uint8_t cmd);
    CSRelayPkg& BuildCsPkg(uint8_t cmd) { return NewPkg(cmd); }
    void FillRoomInfo(CSRelayRoomInfo& roomInfo) const;
    bool SendCmdData(CSRelayPkg& pkg);
    void SendCloseSyncToPeer(CSRelayClientCloseReason reason);
    void CheckFlush(float now);
    void DoFlushFrameCmdToSvr(float now);
    int32_t FindExistCmd(uint8_t type) const;
    // Replaces the pending command of the type, or appends it.
    void AddOneFrameCmd(const BattleFrameCmd& cmd);
    // Removes the pending command of the type, keeping the others in order.
    void RmvExistCmd(uint8_t type);
    void AddToRelayFrameId(uint32_t svrFrameId) { m_toRelayFrameList.insert(svrFrameId); }
    void HandleUdpPkg(const uint8_t* data, int32_t dataLen, const IPEndPoint& endPoint);
    void HandleConnectAck(const CSRelayLoginRoomRes& res);
    void HandleReadyRes(const CSRelayReadyBattleRes& res);
    void HandleNotifyReReady(const CSRelayNotifyNeedReReady& notice);
    void ProcessFrameData(CSRelayBroadcastFrameData& cast);
    bool CompareRoomInfo(const CSRelayRoomInfo& room) const;
    void PrepareToReReady();
    bool CheckNeedFinishBattle(int32_t svrRoomStatus);
    void Finish(BattleClientFinishReason reason);
    void SetStatus(BattleClientStatus status);
    void OnStatusChanged(BattleClientStatus from, BattleClientStatus to);
    void NotifyConnectResult(ClientSocketEventType type, int32_t code);
    bool HasSocketAndRoom() const { return m_socket && m_roomInfo.RoomID != 0; }
    void PollSocket();
    float Now() const { return m_clock->GetHostRealTime(); }

    const IBattleHostClock* m_clock;
    BattleClientConfig m_config;
    BattleNetStat m_sendStat;
    BattleNetStat m_recvStat;
    BattleSockectFactory m_socketFactory;
    std::unique_ptr<IBattleSocket> m_socket;
    // A socket closed from inside its own receive pass, released once the pass is over.
    std::unique_ptr<IBattleSocket> m_closedSocket;
    bool m_inSocketUpdate = false;

    std::array<uint8_t, kSendBuffSize> m_sendBuff{};
    ProtoBase::PbWriteBuf m_sendProtoBuf;
    ProtoBase::PbStack m_pbStack;

    CSRelayRoomInfo m_roomInfo;
    uint64_t m_roleId = 0;
    uint8_t m_playerId = 0;
    BattleClientStatus m_status = BattleClientStatus::StatusInit;
    float m_statusTime = 0;
    BattleClientFinishReason m_finishReason = BattleClientFinishReason::NoReason;
    float m_connectTimeout = 2;
    int32_t m_connectRetryCount = 0;
    bool m_onceReadyed = false;
    bool m_waitOtherReady = false;
    float m_lastSendReadyBattleTime = 0;
    float m_lastRecvFrameTime = 0;
    float m_lastSendThisFrameTime = 0;
    float m_syncMinDurTime = 0.03f;
    std::unique_ptr<CSRelayOnePlayerFrameCmd> m_oneFrameData;
    std::set<uint32_t> m_toRelayFrameList;
    RelayFrameDataSet* m_frameDataSet = nullptr;
    BattleContext* m_context = nullptr;
    std::array<std::unique_ptr<CSRelayPkg>, 13> m_cachePkg;  // by command id
    CSRelayPkgHead m_pkgHead;
    std::vector<EventHandle> m_eventHandle;
    int32_t m_curPing = 20;
    std::map<uint32_t, float> m_seqID2TimeDic;
    uint32_t m_lastCalcSeqID = 0;
    uint32_t m_sequence = 0;
};

}  // namespace BattleCore
